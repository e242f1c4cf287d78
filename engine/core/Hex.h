#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorla::hex {

enum class Letters { Lower, Upper };

/// Each byte as two hexadecimal digits, the high one first.
std::string encode(std::string_view bytes, Letters letters = Letters::Lower);

/// Takes digits of either case; empty when the text is not whole pairs of them.
std::optional<std::string> decode(std::string_view hex);

}  // namespace vorla::hex
