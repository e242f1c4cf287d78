/*
 * Keeps the rolling pictures in one flat list, colour by colour, so that a picture is found by
 * arithmetic instead of by name.
 */
#include "game/BallFrames.h"

#include "engine/render/SpriteFrameCache.h"
#include "game/BallColor.h"

using namespace vorla;

void BallFrames::load() {
    m_Frames.clear();
    m_Frames.reserve(kBallColorCount * kRollFrames);
    for (int color = 1; color <= kBallColorCount; ++color) {
        for (int frame = 0; frame < kRollFrames; ++frame) {
            m_Frames.emplace_back(loadPicture(ballPictureName(color, frame), PictureSource::Frame));
        }
    }
}

SpriteFrame* BallFrames::get(int color, int rollFrame) const {
    // An unknown colour falls back to the first row; colour 2 at frame 5 is entry 185.
    const int row = BallColor::find(color) ? color - 1 : 0;
    return m_Frames[row * kRollFrames + rollFrame];
}
