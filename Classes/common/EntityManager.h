#pragma once

#include <map>

namespace Common {

class BaseGameEntity;

/// Finds entities by id. It owns none of them: an owner removes its entity before destroying it.
class EntityManager {
public:
    static EntityManager* instance();

    /// Does nothing when the id is taken.
    void registerEntity(BaseGameEntity* entity);
    /// Frees the entity's id.
    void removeEntity(const BaseGameEntity* entity);
    /// Null for an unknown id.
    BaseGameEntity* getEntityFromID(int id) const;

private:
    EntityManager() = default;

    std::map<int, BaseGameEntity*> m_Entities;
};

}  // namespace Common
