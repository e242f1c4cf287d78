#include "DevelopmentKit/StringHelper.h"

#include "common/CommonHelper.h"

using Common::CommonHelper;

namespace dk {

void split(const std::string& text, std::vector<int>& out, const std::string& separator) {
    for (const auto& field : CommonHelper::StringSplit(text, separator))
        out.push_back(CommonHelper::String2Int(field));
}

void split(const std::string& text, std::vector<float>& out, const std::string& separator) {
    for (const auto& field : CommonHelper::StringSplit(text, separator))
        out.push_back(CommonHelper::String2Float(field));
}

void split(const std::string& text, std::vector<std::string>& out, const std::string& separator) {
    for (auto& field : CommonHelper::StringSplit(text, separator)) out.push_back(std::move(field));
}

void split(std::string text, std::string& first, std::string& second, std::string separator) {
    const std::size_t position = text.find(separator);
    if (position == text.npos) return;
    first = text.substr(0, position);
    second = text.substr(position + separator.size());
}

std::string replace_all_distinct(const std::string& text, const std::string& pattern,
                                 const std::string& replacement) {
    return CommonHelper::StringReplace(text, pattern, replacement);
}

std::string addCommaInNumber(int number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    for (auto position = std::ssize(text) - 3; position > firstDigit; position -= 3)
        text.insert(position, ",");
    return text;
}

}  // namespace dk
