// Covers the screen from the corners inward as _Radius runs from 0 to 1.
#include "ui_quad.glsl"

#ifndef VERTEX
uniform float _Radius;  // = -0.2
uniform float _xRatio;  // = 9
uniform float _yRatio;  // = 16

void main() {
    vec2 shape = vec2(_xRatio, _yRatio);
    float fromCorner = 1.0 - length((vUv - 0.5) * shape) / length(0.5 * shape);
    oColor = vColor * smoothstep(-0.01, 0.01, _Radius - fromCorner);
}
#endif
