// The fragment stage. A material's shader follows this text, and defines Shade.
in vec2 vUv;
in vec2 vPictureUv;
in vec4 vColor;

uniform sampler2D uPicture;
uniform vec2 uScreenSize;

out vec4 oColor;

vec4 Picture() { return texture(uPicture, vPictureUv); }

vec4 Shade(vec2 uv, vec4 color);

void main() { oColor = Shade(vUv, vColor); }
