#pragma once

#include <unistd.h>

namespace vorla {

/// Owns the result of `open`, which may have failed.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : m_Descriptor(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (*this) ::close(m_Descriptor);
    }

    explicit operator bool() const { return m_Descriptor >= 0; }
    int get() const { return m_Descriptor; }

private:
    int m_Descriptor;
};

}  // namespace vorla
