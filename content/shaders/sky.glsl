// A graded sky that meets the fog at the horizon, with a sun or moon, drifting clouds and stars.
#include "view.glsl"

varying vec3 vDirection;

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;

uniform vec3 uRight;  // these two reach from the middle of the picture to its edge, one metre ahead
uniform vec3 uUp;

void main() {
    vDirection = uForward + uRight * aPosition.x + uUp * aPosition.y;
    gl_Position = vec4(aPosition, 1, 1);
}
#else
uniform vec4 _ZenithColor;   // = 0.16 0.3 0.6 1
uniform vec4 _HorizonColor;  // = 0.95 0.7 0.55 1
uniform vec4 _CloudColor;    // = 1 0.9 0.85 0.7
uniform float _Clouds;       // = 0.45
uniform float _Stars;        // = 0
uniform vec4 _SunColor;      // = 1 0.93 0.75 1
uniform float _SunSize;      // = 0.04
uniform vec3 _SunDirection;  // = 0.2 0.3 1
// The light that this sky gives to models.
uniform vec4 _AmbientSky;     // = 0.6 0.65 0.8 1
uniform vec4 _AmbientGround;  // = 0.45 0.42 0.42 1
uniform vec4 _RimColor;       // = 0.7 0.78 0.9 1
uniform float uSeconds;
uniform sampler2D uNoise;

void main() {
    vec3 direction = normalize(vDirection);
    float height = max(direction.y, 0.0);
    float rise = min(height * 1.7, 1.0);
    vec3 color = mix(_HorizonColor.rgb, _ZenithColor.rgb, rise * (2.0 - rise));

    vec3 cell = direction * 110.0;
    vec3 chance = fract(floor(cell) * vec3(0.1031, 0.1130, 0.0973));
    chance += dot(chance, chance.yzx + 33.33);
    float star = max(fract((chance.x + chance.y) * chance.z) * 30.0 - 29.0, 0.0);
    color += _Stars * rise * star * max(1.5 - 5.0 * length(fract(cell) - 0.5), 0.0) * 2.0;

    float fromSun = distance(direction, normalize(_SunDirection));
    float halo = max(1.0 - fromSun * 1.8, 0.0);
    float disc = clamp((_SunSize - fromSun) * 400.0, 0.0, 1.0);
    color = mix(color, _SunColor.rgb, _SunColor.a * max(disc, 0.55 * halo * halo * halo));

    vec2 overhead = direction.xz / (height + 0.3) * vec2(0.26, 0.5) + vec2(uSeconds * 0.002, 0);
    float cloud = texture(uNoise, overhead).r + _Clouds - 1.0;
    vec3 cloudColor = mix(_CloudColor.rgb, color, clamp(cloud * 2.0, 0.0, 0.4));
    color = mix(color, cloudColor, _CloudColor.a * clamp(cloud * 9.0, 0.0, 1.0) * min(height * 6.0, 1.0));

    float haze = max(1.0 - height * 7.0, 0.0);
    oColor = vec4(mix(Grade(color), uFogColor, haze * haze), 1);
}
#endif
