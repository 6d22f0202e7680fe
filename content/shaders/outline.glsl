// A model swollen on screen and pushed away from the eye, so that only its silhouette shows around the model itself.
#ifdef VERTEX
#include "view.glsl"
#include "mesh_vertex.glsl"

uniform vec2 uWidth;  // in clip space
uniform float uPush;  // metres

void main() {
    mat4 toWorld = ToWorld();
    vec4 position = toWorld * vec4(aPosition, 1);
    vec4 clip = uViewProjection * position;
    vec4 pushed = uViewProjection * vec4(position.xyz + uForward * uPush, 1);
    vec4 along = uViewProjection * vec4(WorldDirection(toWorld, aHull.xyz), 0);
    vec2 outward = (along.xy - clip.xy / clip.w * along.w) / uWidth;
    clip.xy += outward / max(length(outward), 1e-6) * uWidth * clip.w;
    gl_Position = vec4(clip.xy, pushed.w > 0.0 ? pushed.z / pushed.w * clip.w : clip.z, clip.w);
}
#else
uniform vec4 uColor;

void main() { oColor = vec4(uColor.rgb, 1) * uColor.a; }
#endif
