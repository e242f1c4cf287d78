/*
 * Gives the engine's view a pixel buffer to draw into, through EGL on Mesa's surfaceless platform,
 * and reads the drawn pixels back. The constructor goes from display to config to surface to
 * context, and makes the context current on the calling thread. Both readers take their pixels
 * from the framebuffer bound at that moment, so they must run on that thread, after the drawing
 * that they are to see.
 */
#include "offscreen/OffscreenView.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <stb_image_write.h>

#include <stdexcept>
#include <vector>

using namespace vorla;

// The context stays current until the process ends, like the engine's own textures and shaders.
OffscreenView::OffscreenView(Size size) : View("offscreen", size) {
    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE,
                             8,
                             EGL_ALPHA_SIZE,
                             8,
                             EGL_STENCIL_SIZE,
                             8,
                             EGL_NONE};
    const EGLint extent[] = {EGL_WIDTH, static_cast<EGLint>(size.width), EGL_HEIGHT,
                             static_cast<EGLint>(size.height), EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

    const EGLDisplay display =
        eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig() also succeeds when nothing matches, so the count is checked as well.
    if (!eglInitialize(display, nullptr, nullptr) || !eglChooseConfig(display, wanted, &config, 1, &count) ||
        count == 0) {
        throw std::runtime_error("no offscreen display");
    }
    const EGLSurface surface = eglCreatePbufferSurface(display, config, extent);
    if (!eglMakeCurrent(display, surface, surface,
                        eglCreateContext(display, config, EGL_NO_CONTEXT, version))) {
        throw std::runtime_error("no OpenGL ES 2.0 context");
    }
}

// glReadPixels() counts from the bottom left, and gives undefined values outside the surface.
Color3B OffscreenView::colorAt(Vec2 point) const {
    const Vec2 pixel = designToSurface(point);
    Color4B color;
    glReadPixels(static_cast<GLint>(pixel.x), static_cast<GLint>(pixel.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 &color);
    return {color.r, color.g, color.b};
}

void OffscreenView::save(const std::string& path) const {
    const int width = static_cast<int>(getFrameSize().width);
    const int height = static_cast<int>(getFrameSize().height);
    std::vector<Color4B> pixels(static_cast<std::size_t>(width) * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Blending can leave any alpha in the surface, which would make parts of the picture
    // see-through.
    for (Color4B& pixel : pixels) pixel.a = 255;
    // OpenGL hands over the bottom row first, while PNG starts at the top. The setting is global
    // to stb_image_write and stays on.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), 0))
        throw std::runtime_error("cannot write " + path);
}
