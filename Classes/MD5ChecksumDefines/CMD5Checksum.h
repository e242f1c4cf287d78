#pragma once

#include <string>

#include "common/MD5.h"

/// An MD5 digest as an object, written as 32 lower-case hexadecimal digits.
class CMD5Checksum {
public:
    virtual ~CMD5Checksum() = default;

    /// Of a file; empty when it cannot be read.
    static std::string GetMD5(const std::string& path);
    static std::string GetMD5OfString(const std::string& text);

    void Update(const unsigned char* data, unsigned int length) {
        Common::MD5::md5_update(&m_Context, data, length);
    }
    void Transform(const unsigned char* block) { Common::MD5::md5_handle(m_Context.state.data(), block); }
    std::string Final();

private:
    Common::_tag_ctx_md5 m_Context;
};
