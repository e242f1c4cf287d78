/*
 * Turns each value into text and hands it to the private constructor, which pads it with "0" and
 * counts the added characters in `m_Padding`. The getters reverse this: `unpaddedText` checks the
 * type and cuts that count off, then the helper parses the rest. Text and count must change
 * together, because padding zeros look just like digits of the value.
 */
#include "common/crypto/ValueString.h"

#include <stdexcept>
#include <utility>

#include "common/CommonHelper.h"

namespace Common {

// The alignment is tested while still signed: a negative one would turn into a huge length on the
// way into `LocalAligin`.
ValueString::ValueString(Type type, std::string text, int alignment) : m_Type(type), m_Text(std::move(text)) {
    if (alignment > 0) LocalAligin(alignment);
}

ValueString::ValueString(int value, int alignment)
    : ValueString(Type::Int, CommonHelper::Int2String(value), alignment) {}

ValueString::ValueString(float value, int alignment, int decimals)
    : ValueString(Type::Float, CommonHelper::ClipFloatString(CommonHelper::Float2String(value), decimals),
                  alignment) {}

ValueString::ValueString(double value, int alignment, int decimals)
    : ValueString(Type::Double, CommonHelper::ClipFloatString(CommonHelper::Double2String(value), decimals),
                  alignment) {}

ValueString::ValueString(bool value, int alignment)
    : ValueString(Type::Bool, value ? "11111111" : "00000000", alignment) {}

ValueString::ValueString(std::string value, int alignment)
    : ValueString(Type::String, std::move(value), alignment) {}

ValueString::ValueString(const char* value, int alignment) : ValueString(Type::String, value, alignment) {}

std::string ValueString::AlignTo(std::size_t length) const {
    if (length == 0) return "";
    // The outer remainder keeps text that already fits from gaining a whole extra block: for
    // length 8, 5 characters get 3 zeros and 8 get (8 - 0) % 8 = 0.
    return m_Text + std::string((length - m_Text.size() % length) % length, '0');
}

void ValueString::LocalAligin(std::size_t length) {
    if (length == 0) return;
    std::string aligned = AlignTo(length);
    // Added up, so that one `LocalUnAligin` undoes several alignments: 5 characters aligned to 8
    // and then to 16 count 3 + 8 = 11.
    m_Padding += aligned.size() - m_Text.size();
    m_Text = std::move(aligned);
}

std::string ValueString::UnAlignTo(std::size_t count) const {
    // The comparison guards the unsigned subtraction, which would wrap for a larger count.
    return count > m_Text.size() ? m_Text : m_Text.substr(0, m_Text.size() - count);
}

void ValueString::LocalUnAligin() {
    m_Text = UnAlignTo(m_Padding);
    m_Padding = 0;
}

int ValueString::GetIntData() const {
    return CommonHelper::String2Int(unpaddedText(Type::Int, "storage data is not int type"));
}

float ValueString::GetFloatData() const {
    return CommonHelper::String2Float(unpaddedText(Type::Float, "storage data is not float type"));
}

double ValueString::GetDoubleData() const {
    return CommonHelper::String2Double(unpaddedText(Type::Double, "storage data is not double type"));
}

bool ValueString::GetBoolData() const {
    return CommonHelper::String2Bool(unpaddedText(Type::Bool, "storage data is not bool type"));
}

std::string ValueString::GetStringData() const {
    return unpaddedText(Type::String, "storage data is not string type");
}

std::string ValueString::unpaddedText(Type expected, const char* complaint) const {
    if (m_Type != expected) throw std::runtime_error(complaint);
    return UnAlignTo(m_Padding);
}

}  // namespace Common
