#include "common/VisibleRect.h"

#include <algorithm>
#include <cmath>

#include "common/CommonHelper.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

using namespace vorla;
using Common::CommonHelper;

namespace {

constexpr float kDefaultFrameDelay = 1.0f / 12;

template <class T, class Convert>
void parseList(const std::string& text, std::vector<T>& out, const std::string& delimiters, Convert convert) {
    std::vector<T> values;
    for (std::size_t begin, end = 0; (begin = text.find_first_not_of(delimiters, end)) != text.npos;) {
        end = text.find_first_of(delimiters, begin);
        values.push_back(convert(text.substr(begin, end - begin)));
    }
    out = std::move(values);
}

}  // namespace

void VisibleRect::lazyInit() {
    const Director* director = Director::getInstance();
    s_visibleRect = {director->getVisibleOrigin(), director->getVisibleSize()};
}

Rect VisibleRect::getVisibleRect() {
    lazyInit();
    return s_visibleRect;
}

ActionPtr VisibleRect::createAnimate(const char* name, int first, int last, float delay) {
    const std::string pattern = name;
    const std::string prefix = pattern.substr(0, pattern.find("%d.png"));
    const int step = last < first ? -1 : 1;
    std::vector<Handle<SpriteFrame>> frames;
    for (int number = first; number != last + step; number += step) {
        frames.emplace_back(
            SpriteFrameCache::getInstance()->getSpriteFrameByName(prefix + std::to_string(number) + ".png"));
    }
    return act::animate(std::move(frames), delay == 0 ? kDefaultFrameDelay : delay);
}

bool VisibleRect::checkCollisionWithRect(float px, float py, float r, float ax, float ay, float bx, float by,
                                         float cx, float cy) {
    // How far P lies outside the box along each of its axes.
    const Vec2 centre{ax, ay};
    const float alongC = DistanceFromPointToLine(px, py, ax, ay, bx, by) - centre.distance({cx, cy});
    const float alongB = DistanceFromPointToLine(px, py, ax, ay, cx, cy) - centre.distance({bx, by});
    if (alongC > r || alongB > r) return false;
    return alongC <= 0 || alongB <= 0 || alongC * alongC + alongB * alongB <= r * r;
}

void VisibleRect::stringToIntVector(const std::string& text, std::vector<int>& out,
                                    const std::string& delimiters) {
    parseList(text, out, delimiters, CommonHelper::String2Int);
}

void VisibleRect::stringToFloatVector(const std::string& text, std::vector<float>& out,
                                      const std::string& delimiters) {
    parseList(text, out, delimiters, CommonHelper::String2Float);
}

void VisibleRect::stringToStringVector(const std::string& text, std::vector<std::string>& out,
                                       const std::string& delimiters) {
    parseList(text, out, delimiters, std::identity{});
}

float DistanceFromPointToLine(float px, float py, float x1, float y1, float x2, float y2) {
    return std::abs((y2 - y1) * px + (x1 - x2) * py + x2 * y1 - x1 * y2) / Vec2{x1, y1}.distance({x2, y2});
}
