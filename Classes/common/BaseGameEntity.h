#pragma once

#include <iosfwd>

namespace Common {

/// A message from one entity to another, both named by their ids.
struct Telegram {
    int sender = 0;
    int receiver = 0;
    int message = 0;
};

/// The base of objects that the `EntityManager` finds by id. Its hooks do nothing until overridden.
/// Ids are the caller's to choose: they need be neither ascending nor unique.
class BaseGameEntity {
public:
    explicit BaseGameEntity(int id) { _setID(id); }
    virtual ~BaseGameEntity() = default;

    virtual void updateEntity(float /*dt*/) {}
    virtual void renderEntity() {}
    /// Whether the message was handled.
    virtual bool handleMessage(const Telegram& /*telegram*/) { return false; }
    virtual void write(std::ostream& /*stream*/) const {}
    virtual void read(std::ifstream& /*stream*/) {}

    void _setID(int id) {
        entityID = id;
        m_NextValidID = static_cast<int>(id + 1L);
    }

    int entityID = 0;
    /// One more than the id given last.
    static inline int m_NextValidID = 0;
};

}  // namespace Common
