// Sprites and letters from the interface's atlas.
#include "ui_quad.glsl"

#ifndef VERTEX
#ifdef PLAIN
void main() { oColor = vColor; }
#else
uniform sampler2D uTexture;

void main() { oColor = texture(uTexture, vUv) * vColor; }
#endif
#endif
