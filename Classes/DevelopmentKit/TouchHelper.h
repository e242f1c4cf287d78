#pragma once

#include "engine/scene/Layer.h"

/// Makes a layer modal: nothing drawn below it gets a touch.
vorla::TouchListener* Vorla_AddTouchSwallow(vorla::Layer* layer);

/// For `Vorla_SwitchParentNode`: the node keeps the z order it has.
inline constexpr int kKeepZOrder = -999;

/// Moves a node, with its running actions, under another parent without moving it on screen.
void Vorla_SwitchParentNode(vorla::Node* node, vorla::Node* newParent, int zOrder);
