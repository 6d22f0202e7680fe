// Unlit, textured triangles with premultiplied colour: particles, trails, lines, sprites and blob shadows.
varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
#include "view.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

void main() {
    vUv = aUv;
    vec3 color = mix(vec3(dot(aColor.rgb, vec3(0.3, 0.59, 0.11))), aColor.rgb, min(uGrade.z, 1.0));
    vColor = vec4(color, aColor.a) * (1.0 - 0.6 * clamp(FogAt(aPosition), 0.0, 1.0));
    gl_Position = uViewProjection * vec4(aPosition, 1);
}
#else
uniform sampler2D uTexture;

void main() { oColor = texture(uTexture, vUv) * vColor; }
#endif
