// A mesh's own colours in the scene's light.
#define LIT

vec4 Shade(vec2 uv, vec4 color) { return color; }
