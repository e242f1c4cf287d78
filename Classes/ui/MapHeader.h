#pragma once

#include "engine/ui/Widget.h"

class KepLabel;

/// The back button and star count at the top of the chapter map, the level pages and the unlock panel.
/// All but `add` do nothing to a layer that has no header.
namespace mapHeader {

/// Marks its nodes for the layout group that the owner applies next. Gives the star count's label.
KepLabel* add(vorla::Node* owner, vorla::ui::TouchCallback onBack, int stars, int zOrder = 0);
void shrinkOnNarrowScreen(vorla::Node* owner);
void slideIn(vorla::Node* owner);
void hide(vorla::Node* owner);

}  // namespace mapHeader
