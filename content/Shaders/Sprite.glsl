// A tinted picture.
vec4 Shade(vec2 uv, vec4 color) { return Picture() * color; }
