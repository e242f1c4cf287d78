/*
 * Turns the text of a particle file into a ParticleRecipe, or into nothing when the essentials are
 * missing. Keys looks up entries in the parsed property list and fills gaps with zeros or
 * defaults, so parse itself needs no checks on single values. The order of reading matters: the
 * default rate needs the count and life, and the default end colour needs the start colour.
 */
#include "engine/scene/ParticleRecipe.h"

#include "engine/io/PropertyList.h"

namespace vorla {
namespace {

constexpr float kMostParticles = 5000;
// In seconds. ParticleSystem simulates the whole warm-up within one frame, so this bounds that
// work.
constexpr float kLongestWarmUp = 60;

/// The keys of a particle file. Numbers that are left out read as 0, unless a default is given.
class Keys {
public:
    // A pugixml node only points into its document, which must therefore outlive this object.
    explicit Keys(pugi::xml_node dictionary) : m_Dictionary(dictionary) {}

    bool has(const char* key) const { return !plist::find(m_Dictionary, key).empty(); }
    std::string word(const char* key) const { return plist::find(m_Dictionary, key).child_value(); }
    // The default applies only to a missing key; one that is present but holds no numbers reads as
    // 0.
    float number(const char* key, float otherwise = 0) const {
        return has(key) ? numbers(key)[0] : otherwise;
    }

    template <class Pair>
    Pair pair(const char* key) const {
        const std::vector<float> values = numbers(key);
        return {values[0], values[1]};
    }

    // A colour given with three numbers gets alpha 0, not full opacity.
    Color4F color(const char* key, Color4F otherwise) const {
        const std::vector<float> values = numbers(key);
        return has(key) ? Color4F{values[0], values[1], values[2], values[3]} : otherwise;
    }

private:
    std::vector<float> numbers(const char* key) const {
        std::vector<float> values = plist::numbers(plist::find(m_Dictionary, key));
        // Pads or cuts to four values, so callers may index 0 to 3 unchecked. A range written as
        // one number thus gets a spread of 0.
        values.resize(4);
        return values;
    }

    pugi::xml_node m_Dictionary;
};

}  // namespace

std::optional<ParticleRecipe> ParticleRecipe::parse(std::string_view plist) {
    pugi::xml_document document;
    const Keys keys(plist::parse(document, plist));

    ParticleRecipe recipe;
    recipe.texture = keys.word("texture");
    // The limit comes before the cast, as converting a float beyond the range of int is undefined.
    // A count of 0.5 becomes 0 and is rejected below.
    recipe.count = static_cast<int>(std::min(keys.number("count"), kMostParticles));
    recipe.life = keys.pair<Range>("life");
    if (recipe.texture.empty() || recipe.count <= 0 || recipe.life.mean <= 0) return std::nullopt;

    recipe.blend = keys.word("blend") == "additive" ? Blend::Additive : Blend::Normal;
    recipe.burst = static_cast<int>(keys.number("burst"));
    recipe.duration = keys.number("duration", recipe.duration);
    // By default, just enough to keep the system full: 100 particles living 2 seconds need 50 per
    // second.
    recipe.rate = keys.number("rate", static_cast<float>(recipe.count) / recipe.life.mean);
    recipe.warmUp = std::min(keys.number("warmUp"), kLongestWarmUp);
    recipe.drag = keys.number("drag");
    recipe.fadeIn = keys.number("fadeIn");
    recipe.alignToMotion = keys.number("alignToMotion") != 0;

    recipe.area = keys.pair<Vec2>("area");
    recipe.offset = keys.pair<Vec2>("offset");
    recipe.gravity = keys.pair<Vec2>("gravity");
    recipe.ring = keys.pair<Range>("ring");
    recipe.angle = keys.pair<Range>("angle");
    recipe.speed = keys.pair<Range>("speed");
    recipe.radial = keys.pair<Range>("radial");
    recipe.tangential = keys.pair<Range>("tangential");
    recipe.rotation = keys.pair<Range>("rotation");
    recipe.spin = keys.pair<Range>("spin");
    recipe.startSize = keys.pair<Range>("startSize");
    // Left empty when missing, which keeps each particle at its start size; an explicit 0 shrinks
    // it to nothing.
    if (keys.has("endSize")) recipe.endSize = keys.pair<Range>("endSize");

    recipe.startColor = keys.color("startColor", recipe.startColor);
    recipe.endColor = keys.color("endColor", recipe.startColor);
    recipe.colorSpread = keys.color("colorSpread", recipe.colorSpread);
    return recipe;
}

}  // namespace vorla
