// What every shader of the 3D picture knows about the view. Included, never drawn by itself.
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uForward;
uniform vec3 uToSun;
uniform vec3 uSunColor;  // linear
uniform vec3 uFogColor;  // already graded
uniform vec2 uFog;       // start, 1 / depth of the bank
uniform vec3 uGrade;     // exposure, contrast and saturation as factors

vec3 Grade(vec3 color) {
    color = (color * uGrade.x - 0.5) * uGrade.y + 0.5;
    return mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, uGrade.z);
}

// Not clamped, so that it stays exact across a large triangle.
float FogAt(vec3 position) { return (dot(position - uEye, uForward) - uFog.x) * uFog.y; }
