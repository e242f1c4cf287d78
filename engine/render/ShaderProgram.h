#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace vorla {

/// A linked pair of shaders with the engine's attributes (`a_position`, `a_color`, `a_texCoord`) and
/// uniforms (`u_projection`, `u_modelView`, `u_texture`).
class ShaderProgram : public Ref {
public:
    /// The attributes' locations.
    enum Attribute : unsigned { kPosition = 0, kColor = 1, kTexCoord = 2 };

    /// The vertex shader for textured, coloured vertices that are already in the design space. It
    /// passes on `v_color` and `v_texCoord`.
    static const char* const kTexturedColoredVertexSource;

    /// Null, with the compiler's message logged, if it does not build or there is no display.
    static ShaderProgram* create(const std::string& vertexSource, const std::string& fragmentSource);

    /// The built-in programs; only while drawing. The first is the renderer's own. The second reads
    /// only positions, in a node's space, and texture coordinates.
    static ShaderProgram* texturedColored();
    static ShaderProgram* positionTexture();

    /// Switches the attribute arrays on or off.
    static void enableAttributes(bool position, bool color, bool texCoord);

    explicit ShaderProgram(unsigned name);
    ~ShaderProgram() override;

    /// Makes the program current and sets the engine's uniforms.
    void use(const Transform& modelView = {}) const;

private:
    unsigned m_Name;
    int m_Projection;
    int m_ModelView;
};

/// Logs a pending OpenGL error with the place where it was noticed.
void checkGLError(const char* file, const char* function, int line);

}  // namespace vorla
