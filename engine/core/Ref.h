#pragma once

#include <memory>
#include <utility>

namespace vorla {

/// Base of every reference-counted object. Main thread only.
///
/// A new object has one reference, which belongs to its maker. `make` and `create` hand that one to
/// the autorelease pool, so the object dies at the end of the frame unless a parent or a `Handle`
/// has taken it by then.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++m_References; }
    void release();
    /// Gives up one reference when the pool is next drained.
    void autorelease();
    int getReferenceCount() const { return m_References; }

    /// A flag that is true until the last reference is released; see `Weak`.
    std::shared_ptr<const bool> aliveFlag() const;

protected:
    Ref() = default;

private:
    int m_References = 1;
    mutable std::shared_ptr<bool> m_Alive;
};

/// Releases everything autoreleased so far. The director does this after each frame.
void drainAutoreleasePool();

/// Constructs an autoreleased object.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// Two-step construction: an autoreleased object on which `init(args...)` succeeded, or null.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

/// Owns one reference to an object, or nothing. Converts to and from a plain pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : m_Object(object) {
        if (m_Object) m_Object->retain();
    }
    Handle(const Handle& other) : Handle(other.m_Object) {}
    Handle(Handle&& other) noexcept : m_Object(std::exchange(other.m_Object, nullptr)) {}
    ~Handle() {
        if (m_Object) m_Object->release();
    }

    Handle& operator=(Handle other) noexcept {
        std::swap(m_Object, other.m_Object);
        return *this;
    }

    T* get() const { return m_Object; }
    T* operator->() const { return m_Object; }
    operator T*() const { return m_Object; }

private:
    T* m_Object = nullptr;
};

/// Refers to an object without keeping it alive, and reads as null once it is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : m_Object(object), m_Alive(object ? object->aliveFlag() : nullptr) {}

    T* get() const { return m_Alive && *m_Alive ? m_Object : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_Object = nullptr;
    std::shared_ptr<const bool> m_Alive;
};

}  // namespace vorla
