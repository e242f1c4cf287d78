#include "engine/core/Ref.h"

#include <vector>

namespace vorla {
namespace {

std::vector<Ref*>& autoreleasePool() {
    static auto* pool = new std::vector<Ref*>;
    return *pool;
}

}  // namespace

Ref::~Ref() {
    if (m_Alive) *m_Alive = false;
}

void Ref::release() {
    if (--m_References > 0) return;
    // Weak references turn null first, so that no destructor can reach a half-destroyed object.
    if (m_Alive) *m_Alive = false;
    delete this;
}

void Ref::autorelease() {
    autoreleasePool().push_back(this);
}

std::shared_ptr<const bool> Ref::aliveFlag() const {
    if (!m_Alive) m_Alive = std::make_shared<bool>(m_References > 0);
    return m_Alive;
}

void drainAutoreleasePool() {
    std::vector<Ref*>& pool = autoreleasePool();
    while (!pool.empty()) {
        Ref* object = pool.back();
        pool.pop_back();
        object->release();
    }
}

}  // namespace vorla
