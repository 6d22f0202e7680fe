#pragma once

#include "engine/content/asset.h"
#include "engine/render/gpu/gpu_context.h"
#include "engine/render/property_set.h"
#include "engine/render/shader.h"

namespace duskline {

/// A shader and values for its properties, in "materials/NAME.yaml". What is set on it changes all who share it.
struct Material {
    static constexpr std::string_view folder = "materials";
    void Describe(Fields& fields);

    /// The value in force: from `overrides`, else its own, else the global one, else the shader's default, else 0.
    Vec4 Value(std::string_view name, const PropertySet* overrides = nullptr) const;
    /// Puts the shader in use with every property set. The draw state is the caller's to set.
    GpuProgram& Bind(const PropertySet* overrides = nullptr, const std::string& defines = {}) const;

    Asset<Shader> shader;
    BlendMode blend = BlendMode::Opaque;
    PropertySet properties;
};

}  // namespace duskline
