#pragma once

#include <string>

#include "engine/scene/Node.h"

/// A number or a short text as a row of sprites, each the frame "<prefix><character>.png".
///
/// It is as wide as its glyphs and as high as the digit 0. Its colour tints the glyphs.
class KepLabel : public vorla::Node {
public:
    static KepLabel* create(const std::string& prefix);

    bool initWithString(const std::string& prefix);
    /// A negative number changes nothing.
    void setNumber(int value);
    /// A text that begins or ends with a dot empties the label.
    void setString(const std::string& text);
    /// The word that stands for a symbol in frame names, or "null".
    static std::string getSymbolStr(char character);

private:
    std::string frameNameOf(char character) const;

    std::string m_Prefix;
};
