#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Actions.h"

/// The visible part of the design area and its named points, read from the view on every query;
/// also frame animations from numbered frames, a hit test and three list parsers.
class VisibleRect {
public:
    VisibleRect() = delete;

    static vorla::Rect getVisibleRect();
    static vorla::Vec2 left() { return at(0, 0.5f); }
    static vorla::Vec2 right() { return at(1, 0.5f); }
    static vorla::Vec2 top() { return at(0.5f, 1); }
    static vorla::Vec2 bottom() { return at(0.5f, 0); }
    static vorla::Vec2 center() { return at(0.5f, 0.5f); }
    static vorla::Vec2 leftTop() { return at(0, 1); }
    static vorla::Vec2 rightTop() { return at(1, 1); }
    static vorla::Vec2 leftBottom() { return at(0, 0); }
    static vorla::Vec2 rightBottom() { return at(1, 0); }

    /// One run through the frames `first` to `last`, upwards or downwards. The name is a prefix, with
    /// or without "%d.png"; a delay of 0 means twelve frames a second.
    static vorla::ActionPtr createAnimate(const char* name, int first, int last, float delay);

    /// Whether the circle about P overlaps the box with centre A whose half-axes end at B and C.
    static bool checkCollisionWithRect(float px, float py, float r, float ax, float ay, float bx, float by,
                                       float cx, float cy);

    /// These split at any of the delimiters, skip empty pieces and replace the output's content.
    static void stringToIntVector(const std::string& text, std::vector<int>& out,
                                  const std::string& delimiters);
    static void stringToFloatVector(const std::string& text, std::vector<float>& out,
                                    const std::string& delimiters);
    static void stringToStringVector(const std::string& text, std::vector<std::string>& out,
                                     const std::string& delimiters);

private:
    static void lazyInit();
    static vorla::Vec2 at(float x, float y) { return getVisibleRect().at({x, y}); }

    static inline vorla::Rect s_visibleRect;
};

/// From P to the straight line through two different points.
float DistanceFromPointToLine(float px, float py, float x1, float y1, float x2, float y2);
