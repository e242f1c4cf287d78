/*
 * Captures the visible screen area once, when shared() first builds the instance, and offers a
 * collision test that uses none of that state. The Director needs its view before that first call.
 */
#include "game/RakGlobal.h"

#include "engine/scene/Director.h"

using namespace vorla;

RakGlobal* RakGlobal::shared() {
    static auto* instance = [] {
        auto* global = new RakGlobal;
        global->init();
        return global;
    }();
    return instance;
}

bool RakGlobal::init() {
    constexpr float kReferenceWidth = 1365;
    m_VisibleSize = Director::getInstance()->getVisibleSize();
    m_VisibleOrigin = Director::getInstance()->getVisibleOrigin();
    m_VisibleCenter = m_VisibleOrigin + m_VisibleSize.center();
    m_WidthScale = m_VisibleSize.width / kReferenceWidth;
    return true;
}

bool RakGlobal::movingPointHitMovingEllipse(Vec2 pointStart, Vec2 pointMove, Vec2 ellipseStart,
                                            float firstSemiAxis, float secondSemiAxis, float degrees,
                                            Vec2 ellipseMove, float& t) {
    // In this space the ellipse is a resting circle about the origin.
    const auto toCircleSpace = [&](Vec2 vector) {
        // Turning back by `degrees` lines the first semi-axis up with x, and the crosswise scaling
        // makes both axes equally long. With semi-axes 3 and 2, (3, 0) becomes (6, 0) and (0, 2)
        // becomes (0, 6).
        const Vec2 turned = vector.rotated(-toRadians(degrees));
        return Vec2{turned.x * secondSemiAxis, turned.y * firstSemiAxis};
    };
    const Vec2 start = toCircleSpace(pointStart - ellipseStart);
    const Vec2 move = toCircleSpace(pointMove - ellipseMove);
    const double radius = firstSemiAxis * secondSemiAxis;
    const double a = move.lengthSquared();
    const double b = 2 * move.dot(start);
    const double c = start.lengthSquared() - radius * radius;

    t = 0;
    if (c <= 0) return true;
    const double discriminant = b * b - 4 * a * c;
    if (a <= 1e-6 || discriminant < 0) return false;
    // The smaller root is the moment of entry. Start (-10, 0), move (8, 0) and radius 6 give (160
    // - 96) / 128 = 0.5.
    const double entry = (-b - std::sqrt(discriminant)) / (2 * a);
    if (entry < 0 || entry > 1) return false;
    t = static_cast<float>(entry);
    return true;
}
