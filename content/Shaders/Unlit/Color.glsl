// One flat colour, whatever the light.
vec4 Shade(vec2 uv, vec4 color) { return color; }
