#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Common {

/// Conversions between numbers and text, and small operations on byte strings.
///
/// Nothing here keeps state, logs or throws, so every function may be used from any thread.
class CommonHelper {
public:
    CommonHelper() = delete;

    static std::string Int2String(int value);
    static std::string Long2String(long value);
    /// Fixed point with six decimals.
    static std::string Double2String(double value);
    static std::string Float2String(float value);
    /// "1" or "0".
    static std::string Bool2String(bool value);

    /// These read as much of a number as the text starts with, and give 0 when there is none.
    static int String2Int(const std::string& text);
    static long String2Long(const std::string& text);
    static double String2Double(const std::string& text);
    static float String2Float(const std::string& text);
    /// True only for a text of digits alone whose value is above 0.
    static bool String2Bool(const std::string& text);

    /// Whether the text holds only digits, points and minus signs, in whatever order.
    static bool IsDigit(const std::string& text);
    /// Cuts or pads a number to so many decimals, without rounding. Empty when it is no number.
    static std::string ClipFloatString(const std::string& text, int decimals);
    /// Pads a number to a width with a point and zeros, so that it still reads as the same integer.
    static std::string ClipIntString(const std::string& text, int width);
    /// The smallest positive multiple of `block` that holds `size`.
    static unsigned long GenBufferSize(unsigned long size, unsigned long block);

    /// Two upper-case digits for each byte.
    static std::string String2Hex(std::string_view bytes);
    static std::string String2Upper(std::string text);
    /// Compares two digest texts, whatever their letter case.
    static bool MD5StringVerify(const std::string& first, const std::string& second);

    /// Replaces every occurrence, left to right; a replacement is not searched again.
    static std::string StringReplace(const std::string& text, const std::string& search,
                                     const std::string& replacement);
    /// Empty pieces are kept, except the one after a final separator of a single character.
    static std::vector<std::string> StringSplit(const std::string& text, const std::string& separator);
    /// Converts up to the first invalid byte sequence.
    static std::wstring String2WString(const std::string& text);

    /// Whether a POSIX extended expression matches anywhere in the text; false if it does not compile.
    static bool match(const char* text, const char* pattern);
};

}  // namespace Common
