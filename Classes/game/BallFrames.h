#pragma once

#include <vector>

#include "engine/render/SpriteFrame.h"

/// The rolling pictures of every colour, looked up once for a level so that no frame has to.
class BallFrames {
public:
    /// One full turn of a ball.
    static constexpr int kRollFrames = 180;

    /// Takes the pictures of the present colour mode from the loaded atlases.
    void load();
    vorla::SpriteFrame* get(int color, int rollFrame) const;

private:
    std::vector<vorla::Handle<vorla::SpriteFrame>> m_Frames;
};
