/*
 * Finds or makes the OpenGL context, and keeps the frame's counters and the fixed draw state in
 * one place. The counters are a single shared object that the renderer resets and the draws add
 * to.
 */
#include "engine/render/gpu/gpu_context.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace duskline {
namespace {

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

bool CreateWindowlessContext() {
    if (SDL_VideoInit("offscreen") != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    return window != nullptr && SDL_GL_CreateContext(window) != nullptr;
}

}  // namespace

void EnsureGpuContext() {
    // A context that is already current wins; the windowless one is tried only without it.
    if (SDL_GL_GetCurrentContext() != nullptr || CreateWindowlessContext()) return;
    throw std::runtime_error(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
}

bool IsSoftwareGpu() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // No name counts as an empty one, which matches none of the words.
    const std::string_view renderer = name != nullptr ? name : "";
    for (const char* word : {"llvmpipe", "softpipe", "SwiftShader", "Software"}) {
        if (renderer.find(word) != std::string_view::npos) return true;
    }
    return false;
}

void FinishDrawing() {
    glFinish();
}

DrawCounts& FrameDrawCounts() {
    static DrawCounts counts;
    return counts;
}

void SetDrawState(BlendMode blend, DepthMode depth, CullMode cull) {
    Switch(GL_BLEND, blend != BlendMode::Opaque);
    // Colours come already multiplied by alpha: half-transparent red adds 0.5 and keeps 1 - 0.5 of
    // what is behind. Additive keeps all of it.
    glBlendFunc(GL_ONE, blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, depth != DepthMode::Off);
    // Lets equal depths pass, so a surface can be drawn again over itself.
    glDepthFunc(GL_LEQUAL);
    // The mask also governs clearing: while it is off, a depth clear changes nothing.
    glDepthMask(depth == DepthMode::TestAndWrite ? GL_TRUE : GL_FALSE);
    Switch(GL_CULL_FACE, cull != CullMode::Off);
    // OpenGL's default is counter-clockwise, so this must be set for culling to pick the right
    // side.
    glFrontFace(GL_CW);
    glCullFace(cull == CullMode::Front ? GL_FRONT : GL_BACK);
}

}  // namespace duskline
