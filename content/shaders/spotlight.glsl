// Darkness with a window in it. Lengths are canvas units, from the middle of the screen.
#include "ui_quad.glsl"

#ifndef VERTEX
uniform vec4 _Center;
uniform vec4 _RectArea;
uniform float _Radius;
uniform float _Hardness;  // = 30
uniform float _Alpha;
uniform float _IsRadial;  // The window's shape: round at zero, else rectangular.

const float cornerRadius = 28.0;
const vec4 rimColor = vec4(1.0, 0.79, 0.2, 1.0);

void main() {
    vec2 point = (vUv - 0.5) * uRectSize - _Center.xy;
    vec2 beyond = abs(point) - _RectArea.xy * 0.5 + cornerRadius;
    float outsideBox = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - cornerRadius;
    float outside = _IsRadial < 0.5 ? length(point) - _Radius : outsideBox;
    vec4 shade = vColor * smoothstep(0.0, max(_Hardness, 1.0), outside);
    float rim = 1.0 - smoothstep(2.0, 4.5, abs(outside - _Hardness * 0.5));
    oColor = mix(shade, rimColor, rim) * _Alpha;
}
#endif
