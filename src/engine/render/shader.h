#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/property_set.h"

namespace duskline {

class GpuProgram;

/// Both stages of a program in "shaders/NAME.glsl"; see docs/rendering.md. Nothing is compiled until it is drawn with.
class Shader {
public:
    static constexpr std::string_view folder = "shaders";
    static std::shared_ptr<Shader> Load(const std::string& name);

    Shader(std::string name, std::string source);
    ~Shader();

    /// Puts the program in use. `defines` are whole "#define" lines. Throws when it does not compile.
    GpuProgram& Bind(const std::string& defines = {});
    /// Whether the program with these defines has been compiled already.
    bool HasCompiled(const std::string& defines) const { return variants.contains(defines); }
    /// The properties that it declares, with their default values.
    const PropertySet& Defaults() const { return defaults; }

private:
    std::string name;
    std::string source;
    PropertySet defaults;
    std::map<std::string, std::unique_ptr<GpuProgram>> variants;
};

}  // namespace duskline
