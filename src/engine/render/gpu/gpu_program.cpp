/*
 * Builds a program from one source text that holds both stages, and sets its uniforms by name. The
 * constructor compiles the text twice under different preludes, links, and lists the active
 * uniforms with their types. Set then looks up each name and lets the type choose the call.
 * Uniforms go to the program in use, so Bind must come before any Set.
 */
#include "engine/render/gpu/gpu_program.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace duskline {
namespace {

// The version must open the text, so the prelude owns it. VERTEX tells the source which stage it
// is in, `varying` becomes out here and in below, and the last line makes errors count from the
// source's own first line.
constexpr const char* vertexPrelude = "#version 300 es\n#define VERTEX\n#define varying out\n#line 1\n";
constexpr const char* fragmentPrelude =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n#define varying in\nout vec4 oColor;\n#line 1\n";

using Words = std::array<char, 2048>;

/// Gives what the compiler had to say.
std::string AttachStage(GLuint program, GLenum kind, const char* prelude, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const std::array texts{prelude, source.c_str()};
    glShaderSource(stage, texts.size(), texts.data(), nullptr);
    glCompileShader(stage);
    // Zeroed, so that it reads as an empty string when the compiler says nothing.
    Words log{};
    glGetShaderInfoLog(stage, log.size(), nullptr, log.data());
    glAttachShader(program, stage);
    // Only marks the stage for deletion; it lives on while attached to the program.
    glDeleteShader(stage);
    return log.data();
}

}  // namespace

GpuProgram::GpuProgram(const std::string& name, const std::string& source) : id(glCreateProgram()) {
    std::string messages = AttachStage(id, GL_VERTEX_SHADER, vertexPrelude, source);
    messages += AttachStage(id, GL_FRAGMENT_SHADER, fragmentPrelude, source);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    // A stage that failed to compile makes linking fail too, so this one check covers both, and
    // the stages' messages join the error.
    if (linked == GL_FALSE) {
        Words log{};
        glGetProgramInfoLog(id, log.size(), nullptr, log.data());
        // The destructor does not run when a constructor throws, so the program is deleted by
        // hand.
        glDeleteProgram(id);
        throw std::runtime_error("shader " + name + ": " + messages + log.data());
    }
    ListUniforms();
}

GpuProgram::~GpuProgram() {
    glDeleteProgram(id);
}

void GpuProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        Words text{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(id, i, text.size(), nullptr, &length, &type, text.data());
        const std::string name = text.data();
        // Arrays are listed with their first index, so `uRows[0]` is kept as `uRows`, the name
        // that SetArray is given.
        uniforms[name.substr(0, name.find('['))] = {glGetUniformLocation(id, name.c_str()), type};
    }
}

GpuProgram::Uniform GpuProgram::Find(std::string_view uniform) const {
    const auto found = uniforms.find(uniform);
    // OpenGL ignores a location of -1, so setting a uniform that the compiler dropped or the
    // shader lacks does nothing.
    return found != uniforms.end() ? found->second : Uniform{-1, GL_FLOAT};
}

void GpuProgram::Bind() const {
    glUseProgram(id);
}

void GpuProgram::Set(std::string_view uniform, Vec4 value) const {
    // The declared type decides how many components are sent, and the rest are dropped.
    const auto [location, type] = Find(uniform);
    switch (type) {
        case GL_FLOAT: return glUniform1f(location, value.x);
        case GL_FLOAT_VEC2: return glUniform2f(location, value.x, value.y);
        case GL_FLOAT_VEC3: return glUniform3f(location, value.x, value.y, value.z);
        case GL_FLOAT_VEC4: return glUniform4f(location, value.x, value.y, value.z, value.w);
        // Samplers, integers and booleans take x cut to a whole number.
        default: return glUniform1i(location, static_cast<GLint>(value.x));
    }
}

void GpuProgram::Set(std::string_view uniform, const Mat4& value) const {
    // The matrix is stored column by column, as OpenGL expects, so it is not transposed.
    glUniformMatrix4fv(Find(uniform).location, 1, GL_FALSE, &value[0].x);
}

void GpuProgram::SetArray(std::string_view uniform, std::span<const Vec4> values) const {
    // The check also keeps `values[0]` from being read when there is none.
    if (!values.empty()) glUniform4fv(Find(uniform).location, static_cast<GLsizei>(values.size()), &values[0].x);
}

}  // namespace duskline
