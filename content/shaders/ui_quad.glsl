// The vertex stage of all that the interface draws. Positions arrive in clip space, colours premultiplied.
varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = aPosition;
}
#else
uniform vec2 uRectSize;
#endif
