/*
 * Wraps one OpenGL texture from creation to deletion. Storage, filters and edge clamping are set
 * up in the first constructor, which the picture constructor delegates to. Later changes bind the
 * texture to unit 0 first, so they displace whatever was bound there.
 */
#include "engine/render/gpu/gpu_texture.h"

#include <GLES3/gl3.h>

#include "engine/render/picture.h"

namespace duskline {

GpuTexture::GpuTexture(int width, int height, Format format, const std::uint8_t* pixels)
    : width(width), height(height), format(format) {
    glGenTextures(1, &id);
    Bind();
    // Rows come tightly packed. With OpenGL's default alignment of 4, a red row 5 pixels wide
    // would be read as 8 bytes. The setting is global, and Update relies on it too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (format == Format::ShadowDepth) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, width, height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else if (format == Format::Depth) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, width, height);
    } else {
        const bool red = format == Format::Red;
        glTexImage2D(GL_TEXTURE_2D, 0, red ? GL_R8 : GL_RGBA8, width, height, 0, red ? GL_RED : GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels);
    }
    // Depth of that precision cannot be filtered.
    const GLint filter = format == Format::Depth ? GL_NEAREST : GL_LINEAR;
    // A new texture's default minifying filter expects mipmaps, so with its single level the
    // texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GpuTexture::GpuTexture(const Picture& picture)
    : GpuTexture(picture.width, picture.height, Format::Rgba, picture.Premultiplied().pixels.data()) {}

GpuTexture::~GpuTexture() {
    glDeleteTextures(1, &id);
}

void GpuTexture::Update(int x, int y, int w, int h, const std::uint8_t* pixels) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, format == Format::Red ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// Update writes the largest level only, so after it the smaller ones keep their old pixels until
// this is called again.
void GpuTexture::BuildMipmaps() {
    Bind();
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void GpuTexture::Repeat() {
    Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void GpuTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
}

}  // namespace duskline
