/*
 * Gathers a picture's light, fog and grade into one value, either from the live scene or as a
 * fixed studio, and hands it to a program as uniforms. A scene's lamps are kept as plain pointers
 * to live lights, so the value must not outlast them.
 */
#include "engine/render/drawing/lighting.h"

#include "engine/render/color_grade.h"
#include "engine/render/gpu/gpu_program.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/live_list.h"
#include "engine/render/material.h"
#include "engine/scene/transform.h"

namespace duskline {
namespace {

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// As `Grade` in "view.glsl".
Vec3 Graded(Vec3 color, Vec3 grade) {
    // Contrast turns about the middle grey: at a factor of 1.2, 0.75 becomes 0.8 and 0.5 stays.
    color = (color * grade.x - 0.5f) * grade.y + 0.5f;
    return Mix(Vec3(Dot(color, {0.3f, 0.59f, 0.11f})), color, grade.z);
}

void AddLight(Lighting& lighting, const Light& light) {
    if (light.kind != Light::Kind::Directional) {
        // The mesh painter divides by a lamp's range, so one without any must not get into the
        // list.
        if (light.intensity > 0 && light.range > 0) lighting.lamps.push_back(&light);
        return;
    }
    // There is one sun: with several directional lights, the last in the live list sets all three
    // values.
    lighting.toSun = -light.GetTransform()->Forward();
    lighting.sunColor = Radiance(light);
    lighting.shadowDistance = light.shadows ? light.shadowDistance : 0;
}

void AddAtmosphere(Lighting& lighting, const Atmosphere& air) {
    lighting.fogColor = Rgb(air.fogColor);
    lighting.fogStart = air.fogStart;
    lighting.fogEnd = air.fogEnd;
    // Without a sky, the ambient and rim colours keep their defaults.
    if (!air.sky) return;
    lighting.ambientSky = Vec3(air.sky->Value("_AmbientSky"));
    lighting.ambientGround = Vec3(air.sky->Value("_AmbientGround"));
    lighting.rimColor = Vec3(air.sky->Value("_RimColor"));
}

}  // namespace

Vec3 Radiance(const Light& light) {
    // Squaring stands in for the conversion to linear light: a channel of 0.5 counts as 0.25.
    return Rgb(light.color * light.color) * light.intensity;
}

Lighting Lighting::OfScene() {
    // Black until a directional light is found; the default colour is for the studio.
    Lighting lighting{.sunColor = {}, .fromProbes = true};
    for (const Light* light : LiveList<Light>::All()) AddLight(lighting, *light);
    AddAtmosphere(lighting, Use<Graphics>().atmosphere);
    for (const ColorGrade* grade : LiveList<ColorGrade>::All()) {
        // An exposure of 1 gives a factor of about 1.41, a contrast of 20 gives 1.2, and a
        // saturation of -100 gives 0, which is grey. The last live grade wins.
        lighting.grade = {std::exp2(grade->exposure / 2), 1 + grade->contrast / 100, 1 + grade->saturation / 100};
    }
    return lighting;
}

Lighting Lighting::Studio(const View& view) {
    return {.toSun = view.rotation * Normalized(Vec3(-0.45f, 0.7f, -0.6f))};
}

void Lighting::ApplyTo(const GpuProgram& program, const View& view) const {
    constexpr float farBehind = 1000;
    program.Set("uViewProjection", view.Matrix());
    // Parallel rays come from far away; the fog is moved out by as much.
    const float setBack = view.orthographic ? farBehind : 0;
    program.Set("uEye", view.position - view.Forward() * setBack);
    // Fog from 20 to 70 is sent as (20, 0.02), or as (1020, 0.02) when orthographic. The floor
    // keeps equal ends from dividing by zero.
    program.Set("uFog", Vec2(fogStart + setBack, 1 / std::max(fogEnd - fogStart, 0.01f)));
    program.Set("uForward", view.Forward());
    program.Set("uToSun", toSun);
    program.Set("uSunColor", sunColor);
    // A caller that wants another fog colour, as additive materials do, must set it after this
    // call.
    program.Set("uFogColor", Graded(fogColor, grade));
    program.Set("uGrade", grade);
    program.Set("uAmbientSky", ambientSky * ambientSky);
    program.Set("uAmbientGround", ambientGround * ambientGround);
    program.Set("uRimColor", rimColor * 0.7f);
}

}  // namespace duskline
