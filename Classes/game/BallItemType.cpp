#include "game/BallItemType.h"

#include "game/BallColor.h"

std::string itemWord(BallItemType type) {
    switch (type) {
        case BallItemType::Slow: return "jiansu";
        case BallItemType::Stop: return "tingzhi";
        case BallItemType::Rollback: return "huixi";
        case BallItemType::Transform: return "bianshen";
        case BallItemType::Sniper: return "juji";
        case BallItemType::Bomb: return "zhadan";
        case BallItemType::SameColor: return "tongse";
        default: return "";
    }
}

std::string itemIconName(BallItemType type) {
    return ballAtlasName("item_" + itemWord(type));
}
