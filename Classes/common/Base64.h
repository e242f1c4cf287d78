#pragma once

#include <cstddef>
#include <string>

/// The standard alphabet, padded with "=", without line breaks.
std::string base64_encode(const unsigned char* bytes, std::size_t length);

/// Stops at the first character outside the alphabet, so it never fails.
std::string base64_decode(const std::string& text);
