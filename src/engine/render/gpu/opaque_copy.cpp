/*
 * Copies a target's colour, depth or both into textures by blitting into a framebuffer that they
 * are attached to. The constructor fixes the size and the kinds, Take refreshes the contents, and
 * Is tells whether an existing copy fits what is wanted.
 */
#include "engine/render/gpu/opaque_copy.h"

#include <GLES3/gl3.h>

namespace duskline {

OpaqueCopy::OpaqueCopy(int width, int height, bool keepsColor, bool keepsDepth) : width(width), height(height) {
    if (keepsColor) color = std::make_unique<GpuTexture>(width, height, GpuTexture::Format::Rgba);
    if (keepsDepth) depth = std::make_unique<GpuTexture>(width, height, GpuTexture::Format::Depth);
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (color) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color->Id(), 0);
    if (depth) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth->Id(), 0);
    // Binding to GL_FRAMEBUFFER sets the read binding too, so both end on the target that was
    // bound for drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
}

OpaqueCopy::~OpaqueCopy() {
    glDeleteFramebuffers(1, &framebuffer);
}

bool OpaqueCopy::Is(int w, int h, bool keepsColor, bool keepsDepth) const {
    return w == width && h == height && keepsColor == bool(color) && keepsDepth == bool(depth);
}

void OpaqueCopy::Take() const {
    GLint source = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &source);
    const bool scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    // Scissoring also clips a blit, so a leftover rectangle would leave part of the copy stale.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(source));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // A multisampled source is resolved on the way, which takes the same rectangle and no filtering.
    const GLbitfield parts = (color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0);
    // OpenGL ES blits depth only between equal formats; the copy's 24 bits match RenderTarget's
    // own depth buffer.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, parts, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(source));
    if (scissor) glEnable(GL_SCISSOR_TEST);
}

}  // namespace duskline
