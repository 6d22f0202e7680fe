// The vertex of a model, and how it gets into the world. Included by vertex stages.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;  // w: the shade baked into still scenery, from the sky
layout(location = 2) in vec4 aColor;  // alpha is glow
layout(location = 3) in vec4 aSkin;   // two bones, the second's weight, shine; 0 to 255
layout(location = 4) in vec4 aHull;    // the normal with creases smoothed over; w: baked shade from the sun

#ifdef SKINNED
uniform vec4 uBones[123];  // three rows a bone

mat4 ToWorld() {
    int a = 3 * int(aSkin.x), b = 3 * int(aSkin.y);
    float weight = aSkin.z / 255.0;
    return transpose(mat4(mix(uBones[a], uBones[b], weight), mix(uBones[a + 1], uBones[b + 1], weight),
                          mix(uBones[a + 2], uBones[b + 2], weight), vec4(0, 0, 0, 1)));
}
#else
uniform mat4 uModel;

mat4 ToWorld() { return uModel; }
#endif

vec3 WorldDirection(mat4 toWorld, vec3 direction) {
    vec3 turned = mat3(toWorld) * direction;
    return turned * inversesqrt(max(dot(turned, turned), 1e-12));
}
