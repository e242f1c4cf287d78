#pragma once

#include <string>
#include <string_view>

namespace vorla {

/// The code points of a UTF-8 text. Each malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);

}  // namespace vorla
