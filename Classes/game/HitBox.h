#pragma once

#include "common/VisibleRect.h"

/// An upright box that a round projectile can hit.
struct HitBox {
    vorla::Vec2 center;
    vorla::Size size;

    bool touches(vorla::Vec2 point, float radius) const {
        return VisibleRect::checkCollisionWithRect(point.x, point.y, radius, center.x, center.y, center.x,
                                                   center.y + size.height / 2, center.x + size.width / 2,
                                                   center.y);
    }
};
