/*
 * Times two ways of drawing the same picture, so that their seconds per frame can be compared.
 * Both functions take the screen size from the director, build the same ball image and an equal
 * swarm, and hand medianFrame a callback that draws the frame of a given number. After the
 * warm-up, medianFrame leaves the timing to bench::medianSeconds. Positions and angles follow from
 * the frame number alone, so neither side carries movement over from frame to frame.
 */
#include "Sprites.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

#include "Measure.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace vorla;

namespace {

constexpr int kSide = 24;
constexpr int kWarmUpFrames = 20;
constexpr int kTimedFrames = 120;

/// A ball with a soft edge, premultiplied.
Image ballImage() {
    Image image{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4)};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float distance = std::hypot(x - kSide / 2.0f, y - kSide / 2.0f) / (kSide / 2.0f);
            // The factor 4 puts the fade in the outer quarter of the radius: of 12 pixels the
            // inner 9 are opaque, a distance of 10.5 gives 4 * (1 - 0.875) = 0.5 and so alpha 127,
            // and the corners clamp to 0.
            const auto alpha = static_cast<std::uint8_t>(255 * std::clamp(4 * (1 - distance), 0.0f, 1.0f));
            std::uint8_t* pixel = &image.pixels[(y * kSide + x) * 4];
            pixel[0] = static_cast<std::uint8_t>(alpha * (x < kSide / 2 ? 1.0f : 0.4f));
            pixel[1] = static_cast<std::uint8_t>(alpha * 0.6f);
            pixel[2] = static_cast<std::uint8_t>(alpha * (y < kSide / 2 ? 0.3f : 1.0f));
            pixel[3] = alpha;
        }
    }
    return image;
}

/// Where each sprite is in a frame: the same paths for both sides.
struct Swarm {
    struct Mover {
        float x, y, dx, dy, turn;
    };

    Swarm(int count, float width, float height) : width(width), height(height) {
        // The fixed seed gives equal movers for equal arguments, which keeps the two sides
        // comparable.
        std::mt19937 random(5);
        std::uniform_real_distribution<float> unit(0, 1);
        for (int index = 0; index < count; ++index) {
            // Braces evaluate from left to right, so the draws reach the fields in a fixed order.
            // Speeds stay within 2 pixels a frame and turns within 5 degrees.
            movers.push_back({unit(random) * width, unit(random) * height, unit(random) * 4 - 2,
                              unit(random) * 4 - 2, unit(random) * 10 - 5});
        }
    }

    Vec2 at(const Mover& mover, int frame) const {
        // fmod keeps the sign of its first argument, so ten widths are added first. With width
        // 800, x 10, dx -2 and frame 100, 7810 wraps to 610; without them the result would be
        // -190.
        const float x = std::fmod(mover.x + mover.dx * frame + 10 * width, width);
        const float y = std::fmod(mover.y + mover.dy * frame + 10 * height, height);
        return {x, y};
    }

    std::vector<Mover> movers;
    float width;
    float height;
};

/// The median seconds of a frame drawn and finished, after a few to warm up: the first frames fill the
/// buffers and caches of the device.
template <class DrawFrame>
double medianFrame(const std::string& name, DrawFrame&& drawFrame) {
    int frame = 0;
    for (; frame < kWarmUpFrames; ++frame) {
        drawFrame(frame);
        bench::finishDrawing();
    }
    // Asking for as many passes as are run means that a single skipped one throws.
    return bench::medianSeconds(name, kTimedFrames, kTimedFrames, [&](benchmark::State& state) {
        for (auto _ : state) {
            drawFrame(frame);
            bench::finishDrawing();
        }
        // Advances once per pass, outside the timed loop, so the numbers go on from where the
        // warm-up stopped.
        ++frame;
    });
}

}  // namespace

namespace bench {

double spriteFrameSeconds(int sprites) {
    Director& director = *Director::getInstance();
    const Size screen = director.getWinSize();
    const Swarm swarm(sprites, screen.width, screen.height);
    const Handle<Texture> texture = make<Texture>(ballImage(), 1.0f);
    const Handle<SpriteFrame> frame = make<SpriteFrame>(texture.get());

    Scene* scene = Scene::create();
    std::vector<Sprite*> nodes;
    for (int index = 0; index < sprites; ++index) {
        nodes.push_back(Sprite::createWithSpriteFrame(frame));
        scene->addChild(nodes.back());
    }
    // The timed frames only draw, so the new scene is put in place and stepped once beforehand.
    director.replaceScene(scene);
    director.step();

    return medianFrame("sprites", [&](int number) {
        for (std::size_t index = 0; index < nodes.size(); ++index) {
            const Swarm::Mover& mover = swarm.movers[index];
            nodes[index]->setPosition(swarm.at(mover, number));
            nodes[index]->setRotation(mover.turn * static_cast<float>(number));
        }
        director.draw();
    });
}

double sdlFrameSeconds(int sprites) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // SDL_Init reads this variable, so it must be set earlier; a driver chosen in the environment
    // is kept.
    if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());

    const Size screen = Director::getInstance()->getWinSize();
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, static_cast<int>(screen.width),
                                          static_cast<int>(screen.height), SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info{};
    // The driver hint is only a preference and SDL may fall back to another renderer, hence the
    // check by name. A failed window leaves the renderer null and ends here too.
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name) != "opengles2")
        throw std::runtime_error(std::string("no SDL GLES2 renderer: ") + SDL_GetError());

    const Image image = ballImage();
    // ABGR8888 names a packed integer: on a little-endian machine its bytes lie in memory as red,
    // green, blue, alpha, the order ballImage writes.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), kSide * 4);
    // The pixels are premultiplied, as the engine's are.
    SDL_SetTextureBlendMode(
        texture, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                            SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));

    const Swarm swarm(sprites, screen.width, screen.height);
    const double seconds = medianFrame("sprites_sdl", [&](int number) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Swarm::Mover& mover : swarm.movers) {
            const Vec2 center = swarm.at(mover, number);
            // SDL measures y downwards from the top and wants the corner, not the center: with
            // height 768, a center at y 100 gives a top edge of 768 - 100 - 12 = 656.
            const SDL_FRect target{center.x - kSide / 2.0f, screen.height - center.y - kSide / 2.0f, kSide,
                                   kSide};
            SDL_RenderCopyExF(renderer, texture, nullptr, &target, mover.turn * static_cast<float>(number),
                              nullptr, SDL_FLIP_NONE);
        }
        // SDL queues its draws when batching; without the flush, finishDrawing could return before
        // they were submitted.
        SDL_RenderFlush(renderer);
    });
    // The texture goes first, since destroying the renderer would free it as well.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return seconds;
}

}  // namespace bench
