// The vertex stage for meshes. All lighting is done here, which suits flat-sided models and leaves
// next to nothing to do for each pixel.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

// Of the instance.
layout(location = 4) in vec3 aPlace;
layout(location = 5) in vec4 aRotation;
layout(location = 6) in vec3 aScale;
layout(location = 7) in vec4 aTint;
layout(location = 8) in vec4 aFill;

uniform mat4 uWorldToClip;
uniform vec3 uTowardsSun;
uniform vec3 uSun;
uniform vec3 uSky;
uniform vec3 uGround;

out vec2 vUv;
out vec2 vPictureUv;
out vec4 vColor;

// How far the sunlight reaches round a form, past the side that faces it.
const float kWrap = 0.25;

vec3 Turned(vec3 v) { return v + 2.0 * cross(aRotation.xyz, cross(aRotation.xyz, v) + aRotation.w * v); }

vec3 Light() {
  if (aNormal == vec3(0.0)) return vec3(1.0);
  vec3 normal = normalize(Turned(aNormal * sign(aScale) / max(abs(aScale), 1e-4)));
  float sunlight = max((dot(normal, uTowardsSun) + kWrap) / (1.0 + kWrap), 0.0);
  return mix(uGround, uSky, normal.y * 0.5 + 0.5) + uSun * sunlight;
}

void main() {
  vUv = aUv;
  vPictureUv = aUv;
  vColor = aColor * aTint;
#ifdef LIT
  vColor.rgb *= Light();
#endif
  // Outlines and faces, which are unlit, show through a flash.
  if (aNormal != vec3(0.0)) vColor.rgb = mix(vColor.rgb, aFill.rgb, aFill.a);
  gl_Position = uWorldToClip * vec4(aPlace + Turned(aPosition * aScale), 1.0);
}
