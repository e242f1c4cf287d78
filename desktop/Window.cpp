/*
 * Opens the game's SDL window with its GL context and fits the picture's frame into it. open
 * settles the frame's shape once, between 16:9 and 1664:768, and followSurface fits that same
 * shape into each new surface. Frames are measured in the surface's pixels but mouse positions in
 * window units, which toDesign has to bridge.
 */
#include "desktop/Window.h"

#include <algorithm>

#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"

using namespace vorla;

namespace desktop {
namespace {

constexpr float kNarrowestShape = 16.0f / 9;
constexpr float kWidestShape = 1664.0f / 768;

// SDL uses these values when it creates the window and the context, so they must be set before
// both.
void requestContext(const ContextAttributes& wanted) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, wanted.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, wanted.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, wanted.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, wanted.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, wanted.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, wanted.stencilBits);
}

}  // namespace

// For 1920 by 1200 the shape 1.6 is raised to 16:9, so the height becomes 1080 and the frame
// starts at y 60. For 2560 by 1080 it is cut to 2.167, so the width becomes 2340 and the frame
// starts at x 110. The 0.01 keeps a float error from costing a pixel, as when 1080 comes out as
// 1079.9999.
Rect letterbox(Size surface, float narrowest, float widest) {
    const float shape = std::clamp(surface.width / surface.height, narrowest, widest);
    const float height = std::max(std::min(surface.height, std::floor(surface.width / shape + 0.01f)), 1.0f);
    const float width = std::min(surface.width, std::ceil(height * shape - 0.01f));
    return {std::floor((surface.width - width) / 2), std::floor((surface.height - height) / 2), width,
            height};
}

std::unique_ptr<Window> Window::open(int width, int height, bool fullscreen) {
    requestContext(getContextAttributes());
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    auto window = std::make_unique<Window>();
    window->m_Window.reset(SDL_CreateWindow(window->getName().c_str(), SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (!window->m_Window) return nullptr;
    window->m_Context.reset(SDL_GL_CreateContext(window->m_Window.get()));
    if (!window->m_Context) return nullptr;

    // The interval applies to the current context, which SDL_GL_CreateContext has just set. With
    // 1, present waits for the display's refresh.
    SDL_GL_SetSwapInterval(1);
    window->loadIcon();
    window->setFrame(letterbox(window->surfaceSize(), kNarrowestShape, kWidestShape));
    window->m_Shape = window->getFrameSize().width / window->getFrameSize().height;
    return window;
}

void Window::toggleFullscreen() {
    // SDL's desktop full-screen flag contains this bit too, so the test holds for the mode set
    // below.
    const bool fullscreen = SDL_GetWindowFlags(m_Window.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(m_Window.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::followSurface() {
    setFrame(letterbox(surfaceSize(), m_Shape, m_Shape));
}

Vec2 Window::toDesign(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_Window.get(), &width, &height);
    // Works in fractions, since on a high-density display the surface has more pixels than the
    // window has units. The half aims at the middle of a unit, and the subtraction from 1 turns
    // SDL's downward y upward.
    return surfaceToDesign(surfaceSize().at({(x + 0.5f) / width, 1 - (y + 0.5f) / height}));
}

Size Window::surfaceSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_Window.get(), &width, &height);
    return Size(std::max(width, 1), std::max(height, 1));
}

void Window::loadIcon() {
    std::optional<Image> icon = Image::decode(FileUtils::getInstance()->getStringFromFile("icon.webp"));
    if (!icon) return;
    // The surface borrows the icon's pixels without copying them, so icon must outlive it.
    const CHandle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon->pixels.data(), icon->width, icon->height, 32, icon->width * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(m_Window.get(), surface.get());
}

}  // namespace desktop
