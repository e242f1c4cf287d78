#include "common/CommonHelper.h"

#include <locale.h>
#include <regex.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <regex>
#include <type_traits>

#include "engine/core/CHandle.h"
#include "engine/core/Console.h"
#include "engine/core/Hex.h"

namespace Common {
namespace {

/// Gives the calling thread another locale for a while, if it is installed. Other threads, which
/// may be formatting numbers, are not disturbed.
class ThreadLocale {
public:
    explicit ThreadLocale(const char* name)
        : m_Locale(newlocale(LC_ALL_MASK, name, nullptr)), m_Previous(uselocale(m_Locale.get())) {}
    ~ThreadLocale() { uselocale(m_Previous); }

private:
    vorla::CHandle<std::remove_pointer_t<locale_t>, freelocale> m_Locale;
    locale_t m_Previous;
};

}  // namespace

std::string CommonHelper::Int2String(int value) {
    return std::to_string(value);
}

std::string CommonHelper::Long2String(long value) {
    return std::to_string(value);
}

std::string CommonHelper::Double2String(double value) {
    return vorla::format("%f", value);
}

std::string CommonHelper::Float2String(float value) {
    return Double2String(value);
}

std::string CommonHelper::Bool2String(bool value) {
    return value ? "1" : "0";
}

int CommonHelper::String2Int(const std::string& text) {
    return static_cast<int>(String2Long(text));
}

long CommonHelper::String2Long(const std::string& text) {
    return std::strtol(text.c_str(), nullptr, 10);
}

double CommonHelper::String2Double(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

float CommonHelper::String2Float(const std::string& text) {
    return static_cast<float>(String2Double(text));
}

bool CommonHelper::String2Bool(const std::string& text) {
    static const std::regex digits("[0-9]+", std::regex::ECMAScript);
    return std::regex_match(text, digits) && String2Int(text) > 0;
}

bool CommonHelper::IsDigit(const std::string& text) {
    return text.find_first_not_of("-.0123456789") == text.npos;
}

std::string CommonHelper::ClipFloatString(const std::string& text, int decimals) {
    if (!IsDigit(text)) return "";
    std::string clipped = text.find('.') == text.npos ? text + "." : text;
    const std::size_t point = clipped.rfind('.');
    clipped.resize(decimals > 0 ? point + 1 + decimals : point, '0');
    return clipped;
}

std::string CommonHelper::ClipIntString(const std::string& text, int width) {
    if (!IsDigit(text)) return "";
    if (std::ssize(text) >= width) return text;
    std::string padded = text + ".";
    padded.resize(width, '0');
    return padded;
}

unsigned long CommonHelper::GenBufferSize(unsigned long size, unsigned long block) {
    if (block == 0 || size <= block) return block;
    return ((size - 1) / block + 1) * block;
}

std::string CommonHelper::String2Hex(std::string_view bytes) {
    return vorla::hex::encode(bytes, vorla::hex::Letters::Upper);
}

std::string CommonHelper::String2Upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char byte) { return std::toupper(byte); });
    return text;
}

bool CommonHelper::MD5StringVerify(const std::string& first, const std::string& second) {
    return String2Upper(first) == String2Upper(second);
}

std::string CommonHelper::StringReplace(const std::string& text, const std::string& search,
                                        const std::string& replacement) {
    if (search.empty()) return text;
    std::string result;
    std::size_t position = 0;
    for (std::size_t found; (found = text.find(search, position)) != text.npos;) {
        result.append(text, position, found - position).append(replacement);
        position = found + search.size();
    }
    return result.append(text, position);
}

std::vector<std::string> CommonHelper::StringSplit(const std::string& text, const std::string& separator) {
    if (text.empty()) return {};
    if (separator.empty()) return {text};

    const std::string closed = text.substr(text.size() - 1) == separator ? text : text + separator;
    std::vector<std::string> pieces;
    for (std::size_t position = 0, found; (found = closed.find(separator, position)) != closed.npos;) {
        pieces.push_back(closed.substr(position, found - position));
        position = found + separator.size();
    }
    return pieces;
}

std::wstring CommonHelper::String2WString(const std::string& text) {
    const ThreadLocale locale("chs");
    std::wstring wide(text.size() + 1, L'\0');
    std::mbstowcs(wide.data(), text.c_str(), text.size());
    wide.resize(wide.find(L'\0'));
    return wide;
}

bool CommonHelper::match(const char* text, const char* pattern) {
    regex_t expression;
    if (regcomp(&expression, pattern, REG_EXTENDED | REG_NOSUB) != 0) return false;
    const vorla::CHandle<regex_t, regfree> compiled(&expression);
    return regexec(compiled.get(), text, 0, nullptr, 0) == 0;
}

}  // namespace Common
