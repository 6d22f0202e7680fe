// Models as the sun sees them, for the shadow map.
#ifdef VERTEX
#include "mesh_vertex.glsl"

uniform mat4 uViewProjection;

void main() {
    gl_Position = uViewProjection * ToWorld() * vec4(aPosition, 1);
    gl_Position.z = max(gl_Position.z, -1.0);
}
#else
void main() {}
#endif
