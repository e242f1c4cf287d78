/*
 * Reads a fragment shader's text, pairs it with the stock textured vertex shader and reports a
 * null program as failure.
 */
#include "game/ShaderBase.h"

#include "engine/io/FileUtils.h"

using namespace vorla;

bool ShaderBase::initGLProgramState(const std::string& fragmentFile) {
    // A failed call also replaces an earlier program with null.
    m_Program = ShaderProgram::create(ShaderProgram::kTexturedColoredVertexSource,
                                      FileUtils::getInstance()->getStringFromFile(fragmentFile));
    return m_Program != nullptr;
}
