#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleRecipe.h"

namespace vorla {

/// Emits particles from its position, as a ".plist" file describes. It starts at once.
class ParticleSystem : public Node {
public:
    static constexpr float kEndless = -1;

    /// What the particles in flight move with.
    enum class PositionType {
        Free,      ///< Nothing: they stay where they are on screen. The default.
        Relative,  ///< The system's parent.
        Grouped,   ///< The system.
    };

    /// Never null: a missing or damaged file is reported, and the system emits nothing.
    static ParticleSystem* create(const std::string& file);

    explicit ParticleSystem(ParticleRecipe recipe);

    /// How long it emits.
    void setDuration(float seconds) { m_Recipe.duration = seconds; }
    void setPositionType(PositionType type) { m_PositionType = type; }
    /// Whether it leaves its parent once it has stopped and the last particle has died.
    void setAutoRemoveOnFinish(bool remove) { m_AutoRemove = remove; }

    /// Stops emitting; the particles in flight live on.
    void stopSystem() { m_Active = false; }
    /// Drops all particles and starts anew.
    void resetSystem();
    bool isActive() const { return m_Active; }

    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Transform& transform, Color4B tint) override;

private:
    struct Particle {
        Vec2 birthplace;  ///< Where the system stood, in the space that its position type names.
        Vec2 position;    ///< From the birthplace.
        Vec2 velocity;
        float age, life;
        float radial, tangential;
        float startSize, endSize;
        float rotation, spin;
        Color4F colorShift;
    };

    void simulate(float dt);
    void emit(int count);
    void move(Particle& particle, float dt) const;
    Color4B colorOf(const Particle& particle, Color4B tint) const;
    Transform toBirthSpace() const;

    ParticleRecipe m_Recipe;
    Handle<SpriteFrame> m_Picture;
    std::vector<Particle> m_Particles;
    PositionType m_PositionType = PositionType::Free;
    float m_Elapsed = 0;
    float m_Owed = 0;  ///< The fraction of a particle that is due.
    bool m_Started = false;
    bool m_Active = true;
    bool m_AutoRemove = false;
};

}  // namespace vorla
