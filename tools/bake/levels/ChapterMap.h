#pragma once

#include <string>

#include "tools/bake/levels/Campaign.h"

namespace bake {

/// The tile map of the chapter screen: one row of painted tiles, the chapters and the coming-soon sign.
std::string chapterMapText(const Campaign& campaign);

}  // namespace bake
