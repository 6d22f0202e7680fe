/*
 * Works out a material's property values and sends them to its shader. Bind walks the shader's
 * defaults, not the material's own entries, so each declared property is set afresh, whatever an
 * earlier Bind left in the program.
 */
#include "engine/render/material.h"

#include "engine/render/gpu/gpu_program.h"
#include "engine/render/graphics.h"

namespace duskline {

REGISTER_ASSET(Material);

void Material::Describe(Fields& fields) {
    fields.Required("shader", shader);
    fields.Optional("blend", blend);
    fields.Optional("properties", properties);
    // Without a shader there are no defaults to check the names against.
    if (!shader) return;
    for (const auto& [name, value] : properties.Entries()) {
        fields.Expect(shader->Defaults().Find(name) != nullptr, "properties", "the shader has no property " + name);
    }
}

Vec4 Material::Value(std::string_view name, const PropertySet* overrides) const {
    const PropertySet* globals = &Use<Graphics>().globals;
    // The shader must be present even when an override wins, since the list reaches for its
    // defaults up front.
    for (const PropertySet* set : {overrides, &properties, globals, &shader->Defaults()}) {
        if (const Vec4* value = set ? set->Find(name) : nullptr) return *value;
    }
    return {};
}

GpuProgram& Material::Bind(const PropertySet* overrides, const std::string& defines) const {
    GpuProgram& program = shader->Bind(defines);
    for (const auto& entry : shader->Defaults().Entries()) program.Set(entry.first, Value(entry.first, overrides));
    return program;
}

}  // namespace duskline
