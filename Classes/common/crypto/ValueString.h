#pragma once

#include <string>

namespace Common {

/// One typed value held as text, padded with "0" to a multiple of a length such as a cipher's block.
///
/// The getters see through the padding, and throw `std::runtime_error` for any type but the stored
/// one. An alignment of 0 or less pads nothing.
class ValueString {
public:
    ValueString() = default;
    ValueString(int value, int alignment);
    /// The decimals are cut, not rounded.
    ValueString(float value, int alignment, int decimals);
    ValueString(double value, int alignment, int decimals);
    ValueString(bool value, int alignment);
    ValueString(std::string value, int alignment);
    /// Without this a literal would be stored as a bool.
    ValueString(const char* value, int alignment);

    /// The text padded to a multiple of `length`; empty for 0.
    std::string AlignTo(std::size_t length) const;
    void LocalAligin(std::size_t length);
    /// The text without its last `count` characters; all of it when it has fewer.
    std::string UnAlignTo(std::size_t count) const;
    void LocalUnAligin();

    int GetIntData() const;
    float GetFloatData() const;
    double GetDoubleData() const;
    bool GetBoolData() const;
    std::string GetStringData() const;

private:
    enum class Type { None, Int, Float, Double, Bool, String };

    ValueString(Type type, std::string text, int alignment);
    std::string unpaddedText(Type expected, const char* complaint) const;

    Type m_Type = Type::None;
    std::string m_Text;
    std::size_t m_Padding = 0;
};

}  // namespace Common
