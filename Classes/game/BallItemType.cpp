#include "game/BallItemType.h"

#include <array>
#include <string_view>

#include "game/BallColor.h"

namespace {

/// The icon frame of each item kind, from 1 on, without its "game_ball_" and ".png". The word after
/// "item_" also names the kind's tip counter.
constexpr std::array<std::string_view, kItemTypeCount> kIconNames{
    "item_jiansu", "item_tingzhi", "item_huixi", "item_bianshen", "item_juji", "item_zhadan", "item_tongse",
};
constexpr std::string_view kIconPrefix = "item_";

/// Empty for no item.
std::string_view iconNameOf(BallItemType type) {
    const int kind = static_cast<int>(type);
    return kind >= 1 && kind <= kItemTypeCount ? kIconNames[static_cast<std::size_t>(kind - 1)] : "";
}

}  // namespace

std::string itemWord(BallItemType type) {
    const std::string_view icon = iconNameOf(type);
    return std::string(icon.empty() ? icon : icon.substr(kIconPrefix.size()));
}

std::string itemIconName(BallItemType type) {
    return ballAtlasName(std::string(iconNameOf(type)));
}
