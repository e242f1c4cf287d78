/*
 * Builds OpenGL ES programs and loads their uniforms. `create` compiles both stages, fixes the
 * attribute locations and links; a compile error is only logged on the way, and the failed link is
 * what makes the result null. The built-in programs are made on first request and kept. `use`
 * comes before drawing and takes the projection from the director's window size at each call, so a
 * changed size needs no rebuilding.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Console.h"
#include "engine/scene/Director.h"

namespace vorla {

// The position meets only the projection, so vertices from nodes with different transforms can
// share one draw call.
const char* const ShaderProgram::kTexturedColoredVertexSource = R"(
    attribute vec2 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform mat4 u_projection;
    varying lowp vec4 v_color;
    varying highp vec2 v_texCoord;
    void main() {
        gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
        v_color = a_color;
        v_texCoord = a_texCoord;
    })";

namespace {

// Medium precision cannot tell the pixels of a large atlas apart.
constexpr char kTexturedColoredFragmentSource[] = R"(
    precision highp float;
    uniform highp sampler2D u_texture;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })";

// Here the node's transform is applied on the GPU. The 1.0 appended to the position is what lets
// the matrix's third column move it.
constexpr char kPositionTextureVertexSource[] = R"(
    attribute vec2 a_position;
    attribute vec2 a_texCoord;
    uniform mat4 u_projection;
    uniform mat3 u_modelView;
    varying highp vec2 v_texCoord;
    void main() {
        gl_Position = u_projection * vec4((u_modelView * vec3(a_position, 1.0)).xy, 0.0, 1.0);
        v_texCoord = a_texCoord;
    })";

// No colour is read, so the colour array can stay off.
constexpr char kPositionTextureFragmentSource[] = R"(
    precision highp float;
    uniform highp sampler2D u_texture;
    varying vec2 v_texCoord;
    void main() { gl_FragColor = texture2D(u_texture, v_texCoord); })";

// A shader that fails to compile is attached all the same, and the link in `create` then fails.
void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[1024] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        console::error("cannot compile a shader: %s", message);
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on for as long as the program holds it.
}

/// A program that is never released. Without the built-in shaders nothing can be shown at all.
ShaderProgram* buildForGood(const char* vertexSource, const char* fragmentSource) {
    ShaderProgram* program = ShaderProgram::create(vertexSource, fragmentSource);
    // `create` also gives null while the director cannot draw, so asking for a built-in program
    // too early ends the process.
    if (!program) std::exit(EXIT_FAILURE);
    program->retain();
    return program;
}

}  // namespace

ShaderProgram* ShaderProgram::create(const std::string& vertexSource, const std::string& fragmentSource) {
    if (!Director::getInstance()->canDraw()) return nullptr;

    const GLuint name = glCreateProgram();
    attachShader(name, GL_VERTEX_SHADER, vertexSource);
    attachShader(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Locations take effect at the next link, so they are bound before it. Fixing them lets one
    // attribute set-up serve every program made here; a name the shader lacks does no harm.
    glBindAttribLocation(name, kPosition, "a_position");
    glBindAttribLocation(name, kColor, "a_color");
    glBindAttribLocation(name, kTexCoord, "a_texCoord");
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // From here the object owns the name and deletes it in its destructor; after a failed link it
    // is deleted below.
    if (linked) return make<ShaderProgram>(name);

    char message[1024] = {};
    glGetProgramInfoLog(name, sizeof message, nullptr, message);
    console::error("cannot link a shader program: %s", message);
    glDeleteProgram(name);
    return nullptr;
}

ShaderProgram* ShaderProgram::texturedColored() {
    static ShaderProgram* program =
        buildForGood(kTexturedColoredVertexSource, kTexturedColoredFragmentSource);
    return program;
}

ShaderProgram* ShaderProgram::positionTexture() {
    static ShaderProgram* program =
        buildForGood(kPositionTextureVertexSource, kPositionTextureFragmentSource);
    return program;
}

// All three arrays are set each time, so one left on by earlier drawing is not read through a
// stale pointer.
void ShaderProgram::enableAttributes(bool position, bool color, bool texCoord) {
    for (const auto& [attribute, wanted] :
         {std::pair{kPosition, position}, {kColor, color}, {kTexCoord, texCoord}}) {
        (wanted ? glEnableVertexAttribArray : glDisableVertexAttribArray)(attribute);
    }
}

// A uniform the program lacks gets location -1, which OpenGL ignores when it is set, so `use`
// works for programs without `u_modelView`. `u_texture` is left at its initial 0, the first
// texture unit.
ShaderProgram::ShaderProgram(unsigned name)
    : m_Name(name),
      m_Projection(glGetUniformLocation(name, "u_projection")),
      m_ModelView(glGetUniformLocation(name, "u_modelView")) {}

ShaderProgram::~ShaderProgram() {
    // Needs the same condition as `create`, since deleting is an OpenGL call too.
    if (Director::getInstance()->canDraw()) glDeleteProgram(m_Name);
}

void ShaderProgram::use(const Transform& modelView) const {
    const Size screen = Director::getInstance()->getWinSize();
    const auto& [xAxis, yAxis, origin] = modelView;
    // Maps the design space to -1 to 1: with a width of 800, x = 400 lands on 0.
    const glm::mat4 projection = glm::ortho(0.0f, screen.width, 0.0f, screen.height);
    // glm fills column by column, so a point becomes xAxis * x + yAxis * y + origin. With plain
    // axes and the origin at (10, 20), (1, 2) goes to (11, 22).
    const glm::mat3 model(xAxis.x, xAxis.y, 0, yAxis.x, yAxis.y, 0, origin.x, origin.y, 1);

    // Uniforms are written to the current program, so this must come first.
    glUseProgram(m_Name);
    glUniformMatrix4fv(m_Projection, 1, GL_FALSE, glm::value_ptr(projection));
    glUniformMatrix3fv(m_ModelView, 1, GL_FALSE, glm::value_ptr(model));
}

void checkGLError(const char* file, const char* function, int line) {
    // Reading an error also clears it, so the next check does not report it again.
    if (const GLenum error = glGetError()) {
        console::log("OpenGL error 0x%04X in %s %s %d\n", error, file, function, line);
    }
}

}  // namespace vorla
