/*
 * Draws a number as digit sprites on a grid whose cell is the size of the zero. setNum rebuilds
 * the row only when the number changes, and leadFor turns the layout into a shift to the left,
 * counted in cells.
 */
#include "shell/widgets/KepLabelPng.h"

#include "engine/core/Console.h"
#include "engine/scene/Sprite.h"

using namespace vorla;

KepLabelPng* KepLabelPng::labelWithPngName(const std::string& prefix, KeplabelPng_type type) {
    auto* label = make<KepLabelPng>();
    label->initWithString(prefix, type);
    return label;
}

bool KepLabelPng::initWithString(const std::string& prefix, KeplabelPng_type type) {
    m_Prefix = prefix;
    m_Layout = type;
    // No accepted number equals -1, so the next setNum builds the row, even for 0.
    m_LastNumber = -1;
    setAnchorPoint(anchor::kBottomLeft);
    return Layer::init();
}

void KepLabelPng::setNum(int value) {
    constexpr int kDigitZOrder = 9;
    // The sign is tested first, so a negative number is not remembered as the last one.
    if (value < 0 || std::exchange(m_LastNumber, value) == value) return;
    removeAllChildren();

    Node* zero = makeGlyph(0);
    const Size cell = zero->getContentSize();
    // For 0 the empty string keeps the loop below from adding a second zero.
    const std::string digits = value == 0 ? "" : std::to_string(value);
    const auto count = static_cast<float>(digits.size());
    setContentSize({count * cell.width, cell.height});
    if (value == 0) addChild(zero);

    const auto lead = leadFor(count);
    if (!lead) return;
    // Three digits when centred have a lead of 1 and take columns -1, 0 and 1; Leftwards has a
    // lead of 2 and takes -2, -1 and 0.
    float column = -*lead;
    for (const char digit : digits) {
        Node* glyph = makeGlyph(digit - '0');
        glyph->setAnchorPoint(anchor::kBottomLeft);
        glyph->setPosition(column++ * cell.width, 0);
        addChild(glyph, kDigitZOrder);
    }
}

Node* KepLabelPng::makeGlyph(int digit) const {
    return Sprite::createWithSpriteFrameName(format("%s%d.png", m_Prefix.c_str(), digit));
}

std::optional<float> KepLabelPng::leadFor(float digitCount) const {
    switch (m_Layout) {
        case KeplabelPng_type::Rightwards: return 0.0f;
        case KeplabelPng_type::Centred: return (digitCount - 1) / 2;
        case KeplabelPng_type::Leftwards: return digitCount - 1;
    }
    return std::nullopt;
}
