#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// The saved place of one node inside its parent.
///
/// On each axis the reference (`rw`, `rh`) is the fraction of the parent from which the saved point
/// (`px`, `py`) is an offset. A reference above 99 makes the saved point itself a fraction of the parent.
struct SEdtNode {
    std::string name;
    float px = 0, py = 0;
    float rw = 0, rh = 0;
    float sx = 1, sy = 1;        ///< The scale.
    float ax = 0.5f, ay = 0.5f;  ///< The anchor point.
    vorla::Vec2 uiPoint;         ///< The position last given to the node.
    vorla::Weak<vorla::Node> node;
};

/// The entries of one screen or dialog, and the node that they were last applied to.
struct SEdtGoup {
    std::string name;
    std::vector<SEdtNode> entries;
    vorla::Weak<vorla::Node> root;
};

/// A node that waits to be placed.
struct SMarkedNode {
    std::string name;
    vorla::Weak<vorla::Node> node;
    bool parked = false;  ///< Goes to (50, 50), whatever its saved point.
};
