#include "MD5ChecksumDefines/CMD5Checksum.h"

#include "engine/core/Console.h"
#include "engine/io/FileUtils.h"

using namespace vorla;

std::string CMD5Checksum::GetMD5(const std::string& path) {
    console::log("strFilePath = %s", path.c_str());
    if (const auto content = FileUtils::readFile(path)) return GetMD5OfString(*content);
    console::log("NULLNULLNULL");
    return "";
}

std::string CMD5Checksum::GetMD5OfString(const std::string& text) {
    CMD5Checksum checksum;
    checksum.Update(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return checksum.Final();
}

std::string CMD5Checksum::Final() {
    unsigned char digest[Common::MD5::kDigestSize];
    Common::MD5::md5_finish(&m_Context, digest);
    std::string text;
    for (const unsigned char byte : digest) text += format("%02x", byte);
    return text;
}
