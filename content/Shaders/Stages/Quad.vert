// The vertex stage for quads.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aPictureUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uWorldToClip;

out vec2 vUv;
out vec2 vPictureUv;
out vec4 vColor;

void main() {
  vUv = aUv;
  vPictureUv = aPictureUv;
  vColor = aColor;
  gl_Position = uWorldToClip * vec4(aPosition, 1.0);
}
