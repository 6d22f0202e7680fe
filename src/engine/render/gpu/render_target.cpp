/*
 * Draws off screen into a framebuffer and carries the result on: to another target, to the window
 * or into a Picture. The constructors, Bind and the copies change global bindings and do not
 * restore them; a TargetKeeper made beforehand rebinds the earlier target when it goes out of
 * scope. The depth-only kind has no colour to copy or read.
 */
#include "engine/render/gpu/render_target.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/gpu/gpu_texture.h"

namespace duskline {

RenderTarget::RenderTarget(int width, int height, int samples) : width(width), height(height), samples(samples) {
    glGenFramebuffers(1, &id);
    glGenRenderbuffers(2, buffers);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    Attach(buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    Attach(buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

RenderTarget::RenderTarget(const GpuTexture& depth) : width(depth.Width()), height(depth.Height()) {
    glGenFramebuffers(1, &id);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &id);
    // A depth-only target still has zeros here, which OpenGL ignores. Its texture is not deleted,
    // as it belongs to someone else.
    glDeleteRenderbuffers(2, buffers);
}

void RenderTarget::Attach(unsigned buffer, unsigned format, unsigned attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples gives plain storage, so 0 and 1 come to the same. The framebuffer must already
    // be bound, as the attachment below goes to the bound one.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
}

void RenderTarget::CopyTo(const RenderTarget& other) const {
    Blit(other.id, other.width, other.height);
}

void RenderTarget::CopyToWindow() const {
    Blit(0, width, height);
}

void RenderTarget::Blit(unsigned destination, int w, int h) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // At equal size each pixel maps onto one, so nothing needs blending; otherwise linear
    // filtering smooths the stretch.
    const GLenum filter = w == width && h == height ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, width, height, 0, 0, w, h, GL_COLOR_BUFFER_BIT, filter);
}

Picture RenderTarget::Read() const {
    Picture picture(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL gives the bottom row first, so the rows are turned over. With 5 rows, 0 swaps with 4
    // and 1 with 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(picture.At(0, y), picture.At(0, y + 1), picture.At(0, height - 1 - y));
    }
    return picture;
}

void RenderTarget::ClearColor(float red, float green, float blue, float alpha) {
    glClearColor(red, green, blue, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

void RenderTarget::ClearDepth() {
    // glClear leaves depth alone while depth writes are off. They stay on afterwards.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

TargetKeeper::TargetKeeper() : scissor(glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glGetIntegerv(GL_VIEWPORT, viewport);
}

TargetKeeper::~TargetKeeper() {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (scissor) glEnable(GL_SCISSOR_TEST);
}

}  // namespace duskline
