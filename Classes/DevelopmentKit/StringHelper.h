#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace dk {

/// These append one value for each field, empty fields included.
void split(const std::string& text, std::vector<int>& out, const std::string& separator);
void split(const std::string& text, std::vector<float>& out, const std::string& separator);
void split(const std::string& text, std::vector<std::string>& out, const std::string& separator);

/// Cuts at the first separator; without one, both outputs stay as they are.
void split(std::string text, std::string& first, std::string& second, std::string separator);

/// Replaces every occurrence; a replacement is not searched again.
std::string replace_all_distinct(const std::string& text, const std::string& pattern,
                                 const std::string& replacement);

/// 1234567 as "1,234,567".
std::string addCommaInNumber(int number);

/// A stream kept for conversions of the callers' own; the helpers above do not touch it.
inline std::stringstream streamforconvert;

}  // namespace dk
