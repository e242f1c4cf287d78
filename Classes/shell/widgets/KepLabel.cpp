/*
 * Draws a text as one sprite per character, from left to right, with frames looked up by prefix
 * and character. Each new text rebuilds all the glyphs, and setNumber goes the same way through
 * setString. Symbols in a small table appear in frame names as words.
 */
#include "shell/widgets/KepLabel.h"

#include "engine/core/Console.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

using namespace vorla;

namespace {

constexpr int kGlyphZOrder = 9;
constexpr char kNoWord[] = "null";
constexpr std::pair<char, const char*> kSymbolWords[] = {
    {'$', "dollar"}, {'%', "percent"}, {'+', "plus"}, {'-', "minus"}, {'.', "dot"},
    {'/', "slash"},  {':', "coma"},    {'<', "less"}, {'>', "more"},  {'x', "multiple"},
};

}  // namespace

KepLabel* KepLabel::create(const std::string& prefix) {
    auto* label = make<KepLabel>();
    return label->initWithString(prefix) ? label : nullptr;
}

bool KepLabel::initWithString(const std::string& prefix) {
    m_Prefix = prefix;
    setCascadeColorEnabled(true);
    return Node::init();
}

void KepLabel::setNumber(int value) {
    if (value >= 0) setString(std::to_string(value));
}

void KepLabel::setString(const std::string& text) {
    // Comes before the dot test, so a refused text still clears the old glyphs; the content size
    // then keeps its last value.
    removeAllChildren();
    if (text.starts_with('.') || text.ends_with('.')) return;

    float width = 0;
    for (const char character : text) {
        Sprite* glyph = Sprite::createWithSpriteFrameName(frameNameOf(character));
        glyph->setAnchorPoint(anchor::kBottomLeft);
        glyph->setPosition(width, 0);
        addChild(glyph, kGlyphZOrder);
        // Glyphs may differ in width: after one of 10 and one of 6, the next starts at 16.
        width += glyph->getContentSize().width;
    }
    // Looked up even if the text has no 0, so the height does not change with the characters
    // shown.
    const SpriteFrame* zero = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameNameOf('0'));
    setContentSize({width, zero->getSize().height});
}

std::string KepLabel::getSymbolStr(char character) {
    for (const auto& [symbol, word] : kSymbolWords) {
        if (symbol == character) return word;
    }
    return kNoWord;
}

std::string KepLabel::frameNameOf(char character) const {
    const std::string word = getSymbolStr(character);
    // With the prefix "n_", '7' gives "n_7.png" and '+' gives "n_plus.png".
    if (word == kNoWord) return format("%s%c.png", m_Prefix.c_str(), character);
    return format("%s%s.png", m_Prefix.c_str(), word.c_str());
}
