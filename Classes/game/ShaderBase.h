#pragma once

#include "engine/render/ShaderProgram.h"

/// Builds and keeps a program from a fragment shader file and the built-in vertex shader.
class ShaderBase {
public:
    /// False if the file is missing or does not build.
    bool initGLProgramState(const std::string& fragmentFile);
    vorla::ShaderProgram* getProgram() const { return m_Program; }

private:
    vorla::Handle<vorla::ShaderProgram> m_Program;
};
