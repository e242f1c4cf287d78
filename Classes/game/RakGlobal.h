#pragma once

#include "engine/scene/Node.h"

/// The screen's measures as they were on first use, and a swept collision test.
class RakGlobal : public vorla::Node {
public:
    static RakGlobal* shared();

    bool init() override;

    /// Whether a point meets an ellipse while both make their moves. `t` becomes the fraction of the
    /// move at which they meet, or 0. The first semi-axis is the one turned by `degrees` from the x axis.
    static bool movingPointHitMovingEllipse(vorla::Vec2 pointStart, vorla::Vec2 pointMove,
                                            vorla::Vec2 ellipseStart, float firstSemiAxis,
                                            float secondSemiAxis, float degrees, vorla::Vec2 ellipseMove,
                                            float& t);

    vorla::Size m_VisibleSize;
    vorla::Vec2 m_VisibleOrigin;
    vorla::Vec2 m_VisibleCenter;
    float m_WidthScale = 0;
};
