// Lit, vertex-coloured models. Nearly all the work is done per vertex: a pixel only picks between sun and shade and
// adds fog, which is what keeps a software rasteriser at speed.
#include "view.glsl"

varying vec3 vLit;
varying float vFog;
#ifdef SHADOWS
varying vec3 vShaded;
varying vec3 vShadowPosition;
#endif
#ifdef GRAIN
varying vec3 vGrain;  // where in the texture, and how strongly
#endif
#ifdef LAMPS
uniform vec4 uLamps[3 * LAMPS];  // position and 1 / range²; colour and cone scale; direction and cone offset
// Each lamp's light on this surface as it faces the lamp, which changes slowly enough to be found per vertex.
varying vec3 vLampColor[LAMPS];
#ifndef LAMPS_PER_VERTEX
varying vec3 vPosition;
#endif

// How much of a lamp's light reaches a point, by its distance and its cone.
float LampShare(int i, vec3 toLamp) {
    float squared = max(dot(toLamp, toLamp), 1e-4);
    float reach = max(1.0 - squared * uLamps[3 * i].w, 0.0);
    float facing = -dot(toLamp, uLamps[3 * i + 2].xyz) * inversesqrt(squared);
    float cone = clamp(facing * uLamps[3 * i + 1].w + uLamps[3 * i + 2].w, 0.0, 1.0);
    return reach * reach * cone * cone;
}
#endif

uniform vec4 _Color;  // = 1 1 1 1

#ifdef VERTEX
#include "mesh_vertex.glsl"

uniform vec4 _Tint;           // = 1 1 1 1
uniform vec4 _EmissionColor;  // = 0 0 0 1
uniform float _Glow;          // = 1
uniform float _Pulse;         // = 0
uniform float _Grain;         // = 0.3
uniform float ShaderTime;     // = 0
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uRimColor;
uniform mat4 uShadowMatrix;
uniform float uShadowOffset;
uniform vec2 uBaked;  // the light probes' share of the sky and of the sun, for what is not still scenery

void main() {
    mat4 toWorld = ToWorld();
    vec3 position = (toWorld * vec4(aPosition, 1)).xyz;
    vec3 normal = WorldDirection(toWorld, aNormal.xyz);
    vec3 toEye = normalize(uEye - position);
    vec3 albedo = aColor.rgb * _Color.rgb * _Tint.rgb;
    float glow = aColor.a * _Glow * (1.0 - _Pulse * (0.5 + 0.5 * sin(ShaderTime * 62.832 + position.y * 2.0)));
    float shine = aSkin.w / 255.0;

    // Baked light: how much of the sky and of the sun reaches this place past the scenery around it. Light thrown
    // back from the walls around keeps an enclosed place from going black; it is squared as the light's square root
    // is taken below, so that shade darkens in step with the sky that is hidden.
    vec2 baked = uBaked * (1.0 - vec2(aNormal.w, aHull.w));
    float open = 0.25 + 0.75 * baked.x;
    // The side term keeps two shaded walls of one building apart.
    vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5) * (1.0 + 0.2 * normal.x - 0.1 * normal.z) *
                   (open * open);
    // Creases and corners that little of the sky reaches take less of the sun too, as their surroundings would
    // throw less of it back.
    float crease = mix(1.0, open, 0.5);
    vec3 sun = uSunColor * clamp(dot(normal, uToSun) * 0.92 + 0.08, 0.0, 1.0) * baked.y * (crease * crease);
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    vec3 rim = uRimColor * edge * edge * edge * (1.0 - normal.y * normal.y * normal.y * normal.y) * (0.25 + albedo * 0.5);
    vec3 mirrored = uAmbientSky * baked.x * shine * 0.3 * smoothstep(-0.2, 0.8, reflect(-toEye, normal).y);
    vec3 highlight = sun * shine * 0.5 * pow(max(dot(normal, normalize(uToSun + toEye)), 0.0), 14.0);
    vec3 added = rim + mirrored + _EmissionColor.rgb;
    vec3 glowing = albedo * 1.15 + _EmissionColor.rgb;

    vLit = Grade(mix(albedo * sqrt(ambient + sun) + added + highlight, glowing, glow));
    vFog = FogAt(position) * (1.0 - 0.7 * glow);
#ifdef SHADOWS
    vShaded = Grade(mix(albedo * sqrt(ambient) + added, glowing, glow));
    vShadowPosition = (uShadowMatrix * vec4(position + normal * uShadowOffset, 1)).xyz * 0.5 + 0.5;
#endif
#ifdef GRAIN
    vec2 onWall = vec2(position.x + position.z, position.y);
    vec2 onFace = abs(normal.y) > 0.75 ? position.xz : onWall;
    // Only faces that are nearly level or upright have it: on a curve it would be smeared between the two.
    float flatness = smoothstep(0.12, 0.24, abs(abs(normal.y) - 0.75)) * mix(0.55, 1.0, abs(normal.y));
    vGrain = vec3(onFace / 7.0, _Grain * flatness * (1.0 - glow) * (1.0 - shine));
#endif
#ifdef LAMPS
    vec3 lampLit = albedo * albedo * (1.0 - glow);
    for (int i = 0; i < LAMPS; i++) {
        vec3 toLamp = uLamps[3 * i].xyz - position;
        vLampColor[i] = uLamps[3 * i + 1].rgb * lampLit * max(dot(normal, normalize(toLamp)) * 0.8 + 0.2, 0.0);
#ifdef LAMPS_PER_VERTEX
        vLampColor[i] *= LampShare(i, toLamp);
#endif
    }
#ifndef LAMPS_PER_VERTEX
    vPosition = position;
#endif
#endif
    gl_Position = uViewProjection * vec4(position, 1);
}

#else

#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;

float Sunlight() {
#ifdef SOFT_SHADOWS
    vec3 a = vec3(0.9, 0.4, 0) * uShadowTexel, b = vec3(-0.4, 0.9, 0) * uShadowTexel;
    float light = 0.25 * (texture(uShadowMap, vShadowPosition + a) + texture(uShadowMap, vShadowPosition - a) +
                          texture(uShadowMap, vShadowPosition + b) + texture(uShadowMap, vShadowPosition - b));
#else
    float light = texture(uShadowMap, vShadowPosition);
#endif
    vec3 fromMiddle = abs(vShadowPosition - 0.5);
    return max(light, clamp(max(fromMiddle.x, max(fromMiddle.y, fromMiddle.z)) * 16.0 - 7.0, 0.0, 1.0));
}
#endif

#ifdef LAMPS
vec3 LampLight() {
    vec3 light = vec3(0);
    for (int i = 0; i < LAMPS; i++) {
#ifdef LAMPS_PER_VERTEX
        light += vLampColor[i];
#else
        // The reach and the cone are found per pixel: they draw the edge of a pool of light.
        light += vLampColor[i] * LampShare(i, uLamps[3 * i].xyz - vPosition);
#endif
    }
    return light;
}
#endif

#ifdef GRAIN
uniform sampler2D uGrain;
#endif

void main() {
    vec3 color = vLit;
#ifdef SHADOWS
    color = mix(vShaded, vLit, Sunlight());
#endif
#ifdef LAMPS
    color = sqrt(color * color + LampLight());
#endif
#ifdef GRAIN
    color *= 1.0 + (texture(uGrain, vGrain.xy).r - 0.5) * vGrain.z;
#endif
    oColor = vec4(mix(color, uFogColor, clamp(vFog, 0.0, 1.0)), 1) * _Color.a;
}
#endif
