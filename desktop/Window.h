#pragma once

#include <SDL.h>

#include <memory>

#include "engine/core/CHandle.h"
#include "engine/render/View.h"

namespace desktop {

/// The largest frame of an allowed shape, centred in a surface. Shapes are widths over heights.
vorla::Rect letterbox(vorla::Size surface, float narrowest, float widest);

/// A resizable window with an OpenGL ES 2.0 context. Its frame is letterboxed: never narrower than 16:9,
/// so that the play field is whole, and never wider than the backgrounds.
class Window : public vorla::View {
public:
    /// Null on failure; `SDL_GetError` tells why.
    static std::unique_ptr<Window> open(int width, int height, bool fullscreen);

    Window() : View("Tavo") {}
    bool canDraw() const override { return true; }

    void present() { SDL_GL_SwapWindow(m_Window.get()); }
    void toggleFullscreen();
    /// The screens are laid out once, so after a resize the frame keeps the shape that it had.
    void followSurface();

    /// From the window's coordinates, as in mouse events, to the design space.
    vorla::Vec2 toDesign(int x, int y) const;

private:
    vorla::Size surfaceSize() const;
    void loadIcon();

    vorla::CHandle<SDL_Window, SDL_DestroyWindow> m_Window;
    vorla::CHandle<void, SDL_GL_DeleteContext> m_Context;
    float m_Shape = 0;
};

}  // namespace desktop
