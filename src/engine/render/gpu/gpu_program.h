#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace duskline {

/// A linked pair of shader stages.
class GpuProgram {
public:
    /// The source is compiled twice, once with VERTEX defined. `varying` stands for what passes between the stages,
    /// and the fragment stage writes `oColor`. Throws, with the compiler's words, when it is wrong.
    GpuProgram(const std::string& name, const std::string& source);
    ~GpuProgram();
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;

    void Bind() const;

    // These need the program bound, and pass over a uniform that it does not use.
    /// Takes as many of the four numbers as the uniform holds; also for an int or a sampler's unit.
    void Set(std::string_view uniform, Vec4 value) const;
    void Set(std::string_view uniform, Vec3 value) const { Set(uniform, Vec4(value, 0)); }
    void Set(std::string_view uniform, Vec2 value) const { Set(uniform, Vec4(value, 0, 0)); }
    void Set(std::string_view uniform, float value) const { Set(uniform, Vec4(value, 0, 0, 0)); }
    void Set(std::string_view uniform, Color value) const { Set(uniform, Vec4(value.r, value.g, value.b, value.a)); }
    void Set(std::string_view uniform, const Mat4& value) const;
    void SetArray(std::string_view uniform, std::span<const Vec4> values) const;

private:
    struct Uniform {
        int location;
        unsigned type;
    };

    void ListUniforms();
    Uniform Find(std::string_view uniform) const;

    unsigned id = 0;
    std::map<std::string, Uniform, std::less<>> uniforms;
};

}  // namespace duskline
