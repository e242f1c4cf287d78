#pragma once

#include "engine/scene/Layer.h"

enum class KeplabelPng_type { Rightwards = 0, Centred = 1, Leftwards = 2 };

/// A number that is not negative, as a row of the frames "<prefix><digit>.png", each as wide as the zero.
class KepLabelPng : public vorla::Layer {
public:
    static KepLabelPng* labelWithPngName(const std::string& prefix, KeplabelPng_type type);

    bool initWithString(const std::string& prefix, KeplabelPng_type type);
    /// Ignores a negative number. A lone zero is centred on the origin, whatever the layout.
    void setNum(int value);

private:
    vorla::Node* makeGlyph(int digit) const;
    /// How many digit widths the row starts left of the origin; nothing for an unknown layout.
    std::optional<float> leadFor(float digitCount) const;

    std::string m_Prefix;
    int m_LastNumber = -1;
    KeplabelPng_type m_Layout = KeplabelPng_type::Rightwards;
};
