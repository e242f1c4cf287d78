/*
 * Simulates and draws a particle effect. Once per frame, update calls simulate, which moves and
 * ages the particles, drops the dead and emits new ones; draw then places the picture once for
 * each survivor. A particle stores its birthplace in the space chosen by the position type, and
 * its own motion as an offset from there. Both emit and draw go through toBirthSpace, so the
 * position type should be settled before particles are in flight.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/core/Console.h"
#include "engine/core/Entropy.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"

namespace vorla {
namespace {

constexpr float kWarmUpStep = 1.0f / 30;

// Stretches a fraction from 0..1 to -spread..spread: with spread 5, 0.25 gives -2.5. A spread of 0
// takes nothing from the random stream.
float scatter(float spread) {
    return spread == 0 ? 0 : spread * (2 * entropy::fraction(entropy::Stream::Looks) - 1);
}

float pick(ParticleRecipe::Range range) {
    return range.mean + scatter(range.spread);
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    const auto recipe = ParticleRecipe::parse(FileUtils::getInstance()->getStringFromFile(file));
    if (!recipe) console::reportMissing("particle file", file);
    return make<ParticleSystem>(recipe.value_or(ParticleRecipe{.duration = 0}));
}

ParticleSystem::ParticleSystem(ParticleRecipe recipe) : m_Recipe(std::move(recipe)) {
    if (!m_Recipe.texture.empty()) m_Picture = loadPicture(m_Recipe.texture, PictureSource::File);
    m_Particles.reserve(static_cast<std::size_t>(m_Recipe.count));
    scheduleUpdate();
}

// Clearing m_Started makes the next update repeat the burst and warm-up.
void ParticleSystem::resetSystem() {
    m_Particles.clear();
    m_Elapsed = 0;
    m_Owed = 0;
    m_Started = false;
    m_Active = true;
}

void ParticleSystem::update(float dt) {
    // The burst waits for the first frame, when the system has been put in its place.
    if (!std::exchange(m_Started, true) && m_Active) {
        emit(m_Recipe.burst);
        // The burst ages along with the rest, and warm-up time counts towards the duration. Steps
        // are whole: 0.08 seconds takes three of them, 0.1 seconds in all.
        for (float time = 0; time < m_Recipe.warmUp; time += kWarmUpStep) simulate(kWarmUpStep);
    }
    simulate(dt);
    if (m_AutoRemove && !m_Active && m_Particles.empty()) removeFromParent();
}

void ParticleSystem::simulate(float dt) {
    for (Particle& particle : m_Particles) move(particle, dt);
    // The dead go before new ones are emitted, which frees their places under the count limit.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!m_Active) return;

    // Fractions carry over between frames: 10 per second over 0.25 seconds owes 2.5, so 2 are
    // emitted now and 3 after the next such step. The clamp stops a long frame from owing more
    // than the system can hold.
    m_Owed = std::clamp(m_Owed + m_Recipe.rate * dt, 0.0f, static_cast<float>(m_Recipe.count));
    const float due = std::floor(m_Owed);
    m_Owed -= due;
    emit(static_cast<int>(due));

    m_Elapsed += dt;
    // Tested after emitting, so even a duration of 0 emits for one step. Negative durations never
    // end.
    if (m_Recipe.duration >= 0 && m_Elapsed >= m_Recipe.duration) m_Active = false;
}

void ParticleSystem::emit(int count) {
    const ParticleRecipe& recipe = m_Recipe;
    for (; count > 0 && std::ssize(m_Particles) < recipe.count; --count) {
        // One direction serves both the ring offset and the velocity, so particles with positive
        // speed leave the ring outwards.
        const Vec2 direction = Vec2::fromAngle(toRadians(pick(recipe.angle)));
        const Vec2 inArea{scatter(recipe.area.x), scatter(recipe.area.y)};
        const float startSize = pick(recipe.startSize);
        const Color4F& spread = recipe.colorSpread;
        // The lower bound on life keeps age / life from dividing by zero. Without an end size, the
        // particle keeps the start size picked for it, not the recipe's mean.
        m_Particles.push_back({
            .birthplace = toBirthSpace().origin,
            .position = recipe.offset + inArea + direction * pick(recipe.ring),
            .velocity = direction * pick(recipe.speed),
            .age = 0,
            .life = std::max(pick(recipe.life), kTimeTolerance),
            .radial = pick(recipe.radial),
            .tangential = pick(recipe.tangential),
            .startSize = startSize,
            .endSize = recipe.endSize ? pick(*recipe.endSize) : startSize,
            .rotation = pick(recipe.rotation),
            .spin = pick(recipe.spin),
            .colorShift = {scatter(spread.r), scatter(spread.g), scatter(spread.b), scatter(spread.a)},
        });
    }
}

void ParticleSystem::move(Particle& particle, float dt) const {
    Vec2 acceleration = m_Recipe.gravity;
    if (particle.radial != 0 || particle.tangential != 0) {
        const Vec2 outward = particle.position.normalized();
        // The tangential push is the outward direction turned a quarter anticlockwise: (1, 0)
        // becomes (0, 1).
        acceleration += outward * particle.radial + Vec2{-outward.y, outward.x} * particle.tangential;
    }
    // Strong drag stops a particle instead of reversing it: drag 3 over 0.5 seconds gives -0.5,
    // raised to 0.
    particle.velocity = (particle.velocity + acceleration * dt) * std::max(1 - m_Recipe.drag * dt, 0.0f);
    particle.position += particle.velocity * dt;
    particle.age += dt;
}

Color4B ParticleSystem::colorOf(const Particle& particle, Color4B tint) const {
    const float progress = particle.age / particle.life;
    const auto channel = [&](float Color4F::*part) {
        return std::lerp(m_Recipe.startColor.*part, m_Recipe.endColor.*part, progress);
    };
    const Color4F& shift = particle.colorShift;
    // Alpha is scaled where the other channels are shifted, so a colour that fades to alpha 0
    // still ends invisible.
    Color4F color{channel(&Color4F::r) + shift.r, channel(&Color4F::g) + shift.g,
                  channel(&Color4F::b) + shift.b, channel(&Color4F::a) * (1 + shift.a)};
    // The fade-in is a fraction of the life, not seconds: 0.2 of a 5 second life lasts 1 second.
    if (progress < m_Recipe.fadeIn) color.a *= progress / m_Recipe.fadeIn;
    return vertexColor(tinted(color, tint), m_Recipe.blend);
}

Transform ParticleSystem::toBirthSpace() const {
    switch (m_PositionType) {
        case PositionType::Free: return getNodeToWorldTransform();
        case PositionType::Relative: return getNodeToParentTransform();
        case PositionType::Grouped: break;
    }
    return {};
}

void ParticleSystem::draw(Renderer& renderer, const Transform& transform, Color4B tint) {
    if (m_Particles.empty()) return;

    // Brings birthplaces into the system's present space. If a free system moves 30 to the right,
    // older birthplaces land at -30, so their particles stay put.
    const Transform fromBirthSpace = toBirthSpace().inverse();
    const Size picture = m_Picture->getSize();
    for (const Particle& particle : m_Particles) {
        const float size = std::lerp(particle.startSize, particle.endSize, particle.age / particle.life);
        const float heading = m_Recipe.alignToMotion ? particle.velocity.angle() : 0;
        const float angle = heading + toRadians(particle.rotation + particle.spin * particle.age);
        // Size is the drawn width: 32 for a picture 64 wide scales both axes by 0.5. Negative
        // sizes would mirror it, so they count as 0.
        const Vec2 across = Vec2::fromAngle(angle) * (std::max(size, 0.0f) / picture.width);

        Transform placed{across, {-across.y, across.x}, {}};
        // Subtracting the turned and scaled centre puts the middle of the picture, not its corner,
        // on the particle.
        placed.origin = fromBirthSpace.apply(particle.birthplace) + particle.position -
                        placed.applyToVector(picture.center());
        m_Picture->draw(renderer, transform * placed, colorOf(particle, tint));
    }
}

}  // namespace vorla
