#include "common/EntityManager.h"

#include "common/BaseGameEntity.h"

namespace Common {

EntityManager* EntityManager::instance() {
    static EntityManager manager;
    return &manager;
}

void EntityManager::registerEntity(BaseGameEntity* entity) {
    m_Entities.try_emplace(entity->entityID, entity);
}

void EntityManager::removeEntity(const BaseGameEntity* entity) {
    m_Entities.erase(entity->entityID);
}

BaseGameEntity* EntityManager::getEntityFromID(int id) const {
    const auto found = m_Entities.find(id);
    return found == m_Entities.end() ? nullptr : found->second;
}

}  // namespace Common
