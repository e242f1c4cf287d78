#pragma once

#include <AL/al.h>

namespace vorla {

/// Owns one OpenAL object of the current context.
template <auto Create, auto Delete>
class AlObject {
public:
    AlObject() { Create(1, &m_Name); }
    AlObject(const AlObject&) = delete;
    AlObject& operator=(const AlObject&) = delete;
    ~AlObject() { Delete(1, &m_Name); }

    ALuint get() const { return m_Name; }

private:
    ALuint m_Name = 0;
};

/// A buffer must outlive every source that holds it.
using AlBuffer = AlObject<alGenBuffers, alDeleteBuffers>;
using AlSource = AlObject<alGenSources, alDeleteSources>;

inline ALint sourceValue(const AlSource& source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source.get(), property, &value);
    return value;
}

}  // namespace vorla
