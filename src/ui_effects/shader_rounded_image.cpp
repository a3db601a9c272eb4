/*
 * Draws an image with rounded corners, a border and gradients by feeding this component's settings
 * to a material of its own. The setters change the fields first and then have UpdateMaterial send
 * them to the shader, while the fill's gradient type goes separately through
 * UpdateGradientKeywords. EnsureMaterial makes the material when it is first needed, and
 * ApplyRoundedEffect hands it to the image. The late update keeps the shader's size in step with
 * the rectangle unless a manual size is set. While the fill is a gradient the image's own colour
 * is kept white.
 */
#include "ui_effects/shader_rounded_image.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace Quarrow::UI::Scripts::UIItem {
namespace {

using Easing = ShaderRoundedImage::GradientEasingType;

constexpr float kLargestRadius = 1000;
// The factor's limits serve both the inspector's ranges and SetParameters, so a value from code
// and one set by hand obey the same bounds.
constexpr float kSmallestFactor = 0.1f;
constexpr float kLargestFactor = 5;
constexpr float kFullTurn = 360;
constexpr float kSoftnessScale = 1.5f;
constexpr float kLeastSoftness = 0.1f;
constexpr Vec2 kSizeWithoutRectangle{512};

// Relies on the order of the enum: whatever stands before Horizontal counts as no gradient, so a
// new gradient type belongs after it.
bool IsGradient(ShaderRoundedImage::GradientType type) {
  return type >= ShaderRoundedImage::GradientType::Horizontal;
}

// Cuts off rather than wraps: 400 becomes 360, and -30 becomes 0.
float ClampAngle(float angle) { return std::clamp(angle, 0.f, kFullTurn); }

}  // namespace

// The settings of the fill's gradient, or of the border's: it refers to the component's own, so
// that one code serves both, and a change through it is a change of the component.
struct ShaderRoundedImage::Gradient {
  // Brings the values into range but sends nothing; the caller must update the material
  // afterwards. A factor of 8 becomes 5, and an offset of -0.2 becomes 0.
  void SetParameters(float newFactor, float newOffset, Easing newEasing) {
    factor = std::clamp(newFactor, kSmallestFactor, kLargestFactor);
    offset = Clamp01(newOffset);
    easing = newEasing;
  }

  // Puts the offset back to 0, so that one left by an earlier SetParameters does not shift the new
  // gradient.
  void MakeSmooth(float newFactor, Easing newEasing) {
    factor = newFactor;
    offset = 0;
    easing = newEasing;
  }

  void Feed(Material& material) const {
    material.SetFloat(properties.factor, factor);
    material.SetFloat(properties.offset, offset);
    // The shader receives the enum's number, so reordering the easing types changes what it is
    // told.
    material.SetFloat(properties.easing, static_cast<float>(easing));
    // The angle is kept in degrees and sent in radians: 90 goes out as about 1.571.
    material.SetFloat(properties.angle, angle * kRadiansPerDegree);
  }

  // The members are references, so a Gradient must not outlive its component. Fill and Border fill
  // them by position, and as the three floats share a type, a swapped pair would still compile.
  float &factor, &offset, &angle;
  Easing& easing;
  struct {
    std::string_view factor, offset, angle, easing;
  } properties;
};

ShaderRoundedImage::Gradient ShaderRoundedImage::Fill() {
  // The property names follow the order of the struct: factor, offset, angle, easing. Border must
  // keep the same order.
  return {gradientFactor,
          gradientOffset,
          gradientAngle,
          gradientEasing,
          {"_GradientFactor", "_GradientOffset", "_GradientAngle", "_GradientEasing"}};
}

ShaderRoundedImage::Gradient ShaderRoundedImage::Border() {
  return {borderGradientFactor,
          borderGradientOffset,
          borderGradientAngle,
          borderGradientEasing,
          {"_BorderGradientFactor", "_BorderGradientOffset", "_BorderGradientAngle",
           "_BorderGradientEasing"}};
}

void ShaderRoundedImage::CornerRadius::Describe(Schema<CornerRadius>& s) {
  s.Setting("topLeft", &CornerRadius::topLeft).Range(0, kLargestRadius);
  s.Setting("topRight", &CornerRadius::topRight).Range(0, kLargestRadius);
  s.Setting("bottomLeft", &CornerRadius::bottomLeft).Range(0, kLargestRadius);
  s.Setting("bottomRight", &CornerRadius::bottomRight).Range(0, kLargestRadius);
}

void ShaderRoundedImage::Describe(Schema<ShaderRoundedImage>& s) {
  using Self = ShaderRoundedImage;
  s.Header("圆角设置");
  s.Setting("cornerRadius", &Self::cornerRadius);
  s.Header("边框设置");
  s.Setting("borderWidth", &Self::borderWidth)
      .Tooltip("边框宽度，单位为像素，数值越大边框越粗")
      .Range(0, 100);
  s.Setting("borderColor", &Self::borderColor);
  s.Header("边框渐变设置");
  s.Setting("enableBorderGradient", &Self::enableBorderGradient).Tooltip("是否启用边框渐变");
  s.Setting("borderInnerColor", &Self::borderInnerColor).Tooltip("边框渐变内侧颜色");
  s.Setting("borderOuterColor", &Self::borderOuterColor).Tooltip("边框渐变外侧颜色");
  s.Setting("borderGradientType", &Self::borderGradientType).Tooltip("边框渐变类型");
  s.Setting("borderGradientFactor", &Self::borderGradientFactor)
      .Tooltip("边框渐变因子，控制渐变的强度，值越大渐变越缓慢")
      .Range(kSmallestFactor, kLargestFactor);
  s.Setting("borderGradientOffset", &Self::borderGradientOffset)
      .Tooltip("边框渐变偏移，控制渐变的起始位置")
      .Range(0, 1);
  s.Setting("borderGradientAngle", &Self::borderGradientAngle)
      .Tooltip("边框渐变角度，仅在方向渐变(Directional)模式下有效")
      .Range(0, kFullTurn);
  s.Setting("borderGradientEasing", &Self::borderGradientEasing).Tooltip("边框渐变缓动类型");
  s.Header("效果设置");
  s.Setting("edgeSoftness", &Self::edgeSoftness)
      .Tooltip("边缘模糊程度，0表示锐利边缘，值越大边缘越模糊")
      .Range(0, 10);
  s.Header("填充渐变设置");
  s.Setting("_gradientType", &Self::_gradientType).Tooltip("渐变类型：无、水平、垂直、径向");
  s.Setting("centerColor", &Self::centerColor).Tooltip("渐变中心颜色");
  s.Setting("edgeColor", &Self::edgeColor).Tooltip("渐变边缘颜色");
  s.Setting("gradientFactor", &Self::gradientFactor)
      .Tooltip("渐变因子，控制渐变的强度，值越大渐变越缓慢")
      .Range(kSmallestFactor, kLargestFactor);
  s.Setting("gradientOffset", &Self::gradientOffset)
      .Tooltip("渐变偏移，控制渐变的起始位置")
      .Range(0, 1);
  s.Setting("gradientAngle", &Self::gradientAngle)
      .Tooltip("渐变角度，仅在方向渐变(Directional)模式下有效，用于任意角度渐变")
      .Range(0, kFullTurn);
  s.Setting("gradientEasing", &Self::gradientEasing).Tooltip("渐变缓动类型，控制渐变变化曲线");
  s.Header("尺寸设置");
  s.Setting("manualSize", &Self::manualSize).Tooltip("手动设置尺寸，如果为零则使用实际尺寸");
  s.Setting("customShader", &Self::customShader).Tooltip("指定用于圆角矩形的着色器");

  s.Command("应用圆角效果", &Self::ApplyRoundedEffect);
  s.Operation("ApplyRoundedEffect", &Self::ApplyRoundedEffect);
  s.Operation("SetImageColor", &Self::SetImageColor);
  s.Operation("SetUniformRadius", &Self::SetUniformRadius);
  s.Operation("SetTopLeftRadius", &Self::SetTopLeftRadius);
  s.Operation("SetTopRightRadius", &Self::SetTopRightRadius);
  s.Operation("SetBottomLeftRadius", &Self::SetBottomLeftRadius);
  s.Operation("SetBottomRightRadius", &Self::SetBottomRightRadius);
  s.Operation("SetGradientType", &Self::SetGradientType);
  s.Operation("DisableGradient", &Self::DisableGradient);
  s.Operation("UseSolidColor", &Self::UseSolidColor);
  s.Operation("EnableHorizontalGradient", &Self::EnableHorizontalGradient);
  s.Operation("EnableVerticalGradient", &Self::EnableVerticalGradient);
  s.Operation("EnableRadialGradient", &Self::EnableRadialGradient);
  s.Operation("EnableDirectionalGradient", &Self::EnableDirectionalGradient);
  s.Operation("SetGradientColors", &Self::SetGradientColors);
  // The three overloads share one operation name and differ in their number of arguments: two,
  // three or four.
  s.Operation("SetGradientParameters", Overload<float, float>(&Self::SetGradientParameters));
  s.Operation("SetGradientParameters",
              Overload<float, float, Easing>(&Self::SetGradientParameters));
  s.Operation("SetGradientParameters",
              Overload<float, float, float, Easing>(&Self::SetGradientParameters));
  s.Operation("SetGradientAngle", &Self::SetGradientAngle);
  s.Operation("SetGradientEasingType", &Self::SetGradientEasingType);
  s.Operation("CreateSmoothHorizontalGradient", &Self::CreateSmoothHorizontalGradient);
  s.Operation("CreateSmoothVerticalGradient", &Self::CreateSmoothVerticalGradient);
  s.Operation("CreateSmoothDirectionalGradient", &Self::CreateSmoothDirectionalGradient);
  s.Operation("CreateSmoothRadialGradient", &Self::CreateSmoothRadialGradient);
  s.Operation("CreateGlowRadialGradient", &Self::CreateGlowRadialGradient);
  s.Operation("SetBorderGradientType", &Self::SetBorderGradientType);
  s.Operation("EnableBorderGradient", &Self::EnableBorderGradient);
  s.Operation("SetBorderGradientColors", &Self::SetBorderGradientColors);
  s.Operation("SetBorderGradientParameters",
              Overload<float, float>(&Self::SetBorderGradientParameters));
  s.Operation("SetBorderGradientParameters",
              Overload<float, float, Easing>(&Self::SetBorderGradientParameters));
  s.Operation("SetBorderGradientParameters",
              Overload<float, float, float, Easing>(&Self::SetBorderGradientParameters));
  s.Operation("CreateSmoothBorderHorizontalGradient", &Self::CreateSmoothBorderHorizontalGradient);
  s.Operation("CreateSmoothBorderVerticalGradient", &Self::CreateSmoothBorderVerticalGradient);
  s.Operation("CreateSmoothBorderDirectionalGradient",
              &Self::CreateSmoothBorderDirectionalGradient);
  s.Operation("CreateSmoothBorderRadialGradient", &Self::CreateSmoothBorderRadialGradient);
}

// InitMaterial already applies the whole effect when it succeeds. When it fails, UpdateMaterial
// tries once more through EnsureMaterial.
void ShaderRoundedImage::OnCreate() {
  InitMaterial();
  UpdateMaterial();
}

void ShaderRoundedImage::OnEnable() {
  if (EnsureMaterial()) ApplyRoundedEffect();
}

// Late, so that a rectangle that a tween has just resized is drawn with its new size.
void ShaderRoundedImage::OnLateUpdate() {
  // A manual size does not follow the rectangle, so there is nothing to track from frame to frame.
  if (HasManualSize()) return;
  if (materialInstance) UpdateSize();
  // The exchange clears the flag as it reads it, so one request leads to one update.
  if (std::exchange(_needsUpdate, false)) UpdateMaterial();
}

void ShaderRoundedImage::ApplyRoundedEffect() {
  // InitMaterial has by now logged the particular cause, a missing image or a missing shader; this
  // adds that the effect was not applied.
  if (!EnsureMaterial()) return Log::Error("无法创建材质实例，请确保指定了有效的着色器");
  image->material = materialInstance;
  // Needed beside UpdateMaterial, which does not send the fill's gradient type.
  UpdateGradientKeywords();
  UpdateMaterial();
}

Color ShaderRoundedImage::ImageColor() const { return image ? image->GetColor() : kWhite; }

void ShaderRoundedImage::SetImageColor(Color color) {
  if (image) image->SetColor(color);
  // Under a gradient the update is left out, because UpdateMaterial would turn the image white
  // again at once.
  if (!IsGradient(_gradientType)) UpdateExistingMaterial();
}

void ShaderRoundedImage::SetUniformRadius(float radius) {
  cornerRadius = CornerRadius(radius);
  // Does not create a material: without one the radius waits in the field until InitMaterial sends
  // everything.
  UpdateExistingMaterial();
}

// The corner must be a field of this component's cornerRadius, since UpdateMaterial reads the
// radii from there.
void ShaderRoundedImage::SetRadius(float& corner, float radius) {
  corner = radius;
  UpdateExistingMaterial();
}

void ShaderRoundedImage::SetGradientType(GradientType type) {
  if (type == _gradientType) return;
  // The image has been white during the gradient, so on leaving it the image takes the centre
  // colour. This must come before _gradientType changes, as it compares the old type with the new.
  if (IsGradient(_gradientType) && !IsGradient(type) && image) image->SetColor(centerColor);
  _gradientType = type;
  // Without a material the new type is only stored; InitMaterial sends it later through
  // ApplyRoundedEffect.
  if (!materialInstance) return;
  UpdateGradientKeywords();
  UpdateMaterial();
}

void ShaderRoundedImage::UseSolidColor(Color solidColor) {
  // The type goes first: leaving a gradient paints the image with centerColor, which would
  // overwrite the solid colour. SetImageColor also updates the material only once the fill is no
  // gradient.
  SetGradientType(GradientType::SolidColor);
  SetImageColor(solidColor);
}

// SetGradientType returns early when the type is unchanged, but SetGradientColors updates the
// material in any case, so whatever the caller stored beforehand still reaches the shader.
void ShaderRoundedImage::ShowFill(GradientType type, Color center, Color edge) {
  SetGradientType(type);
  SetGradientColors(center, edge);
}

void ShaderRoundedImage::EnableHorizontalGradient(Color center, Color edge) {
  ShowFill(GradientType::Horizontal, center, edge);
}

void ShaderRoundedImage::EnableVerticalGradient(Color center, Color edge) {
  ShowFill(GradientType::Vertical, center, edge);
}

void ShaderRoundedImage::EnableRadialGradient(Color center, Color edge) {
  ShowFill(GradientType::Radial, center, edge);
}

void ShaderRoundedImage::EnableDirectionalGradient(Color center, Color edge, float angle) {
  // Stored before ShowFill, whose update then carries the angle along with the type and the
  // colours.
  gradientAngle = angle;
  ShowFill(GradientType::Directional, center, edge);
}

void ShaderRoundedImage::SetGradientColors(Color center, Color edge) {
  centerColor = center;
  edgeColor = edge;
  // Unlike UpdateExistingMaterial, this creates the material if there is none yet.
  UpdateMaterial();
}

void ShaderRoundedImage::SetGradientAngle(float angle) {
  gradientAngle = ClampAngle(angle);
  UpdateMaterial();
}

void ShaderRoundedImage::SetGradientParameters(float factor, float offset) {
  // Passes the present easing on, so the shorter overload leaves it as it was.
  SetGradientParameters(factor, offset, gradientEasing);
}

void ShaderRoundedImage::SetGradientParameters(float factor, float offset, Easing easingType) {
  Fill().SetParameters(factor, offset, easingType);
  UpdateMaterial();
}

void ShaderRoundedImage::SetGradientParameters(float factor, float offset, float angle,
                                               Easing easingType) {
  // The angle is stored first and goes out with the update at the end of the three-argument
  // overload.
  gradientAngle = ClampAngle(angle);
  SetGradientParameters(factor, offset, easingType);
}

void ShaderRoundedImage::SetGradientEasingType(Easing easingType) {
  gradientEasing = easingType;
  UpdateMaterial();
}

void ShaderRoundedImage::ShowSmoothFill(GradientType type, Color center, Color edge, float factor,
                                        Easing easing) {
  // Set before ShowFill, so that none of its updates shows the new type with the old factor and
  // easing.
  Fill().MakeSmooth(factor, easing);
  ShowFill(type, center, edge);
}

void ShaderRoundedImage::CreateSmoothHorizontalGradient(Color center, Color edge, float factor) {
  ShowSmoothFill(GradientType::Horizontal, center, edge, factor, Easing::EaseInOut);
}

void ShaderRoundedImage::CreateSmoothVerticalGradient(Color center, Color edge, float factor) {
  ShowSmoothFill(GradientType::Vertical, center, edge, factor, Easing::EaseInOut);
}

void ShaderRoundedImage::CreateSmoothDirectionalGradient(Color center, Color edge, float angle,
                                                         float factor) {
  gradientAngle = angle;
  ShowSmoothFill(GradientType::Directional, center, edge, factor, Easing::EaseInOut);
}

void ShaderRoundedImage::CreateSmoothRadialGradient(Color center, Color edge, float factor) {
  ShowSmoothFill(GradientType::Radial, center, edge, factor, Easing::EaseOut);
}

void ShaderRoundedImage::CreateGlowRadialGradient(Color center, Color edge, float factor) {
  ShowSmoothFill(GradientType::Radial, center, edge, factor, Easing::Exponential);
}

void ShaderRoundedImage::SetBorderGradientType(GradientType type) {
  borderGradientType = type;
  // One update is enough here, since UpdateMaterial sends the border's gradient type itself,
  // unlike the fill's.
  UpdateMaterial();
}

void ShaderRoundedImage::EnableBorderGradient(bool enable) {
  enableBorderGradient = enable;
  // Switching the gradient off also sends the plain border colour, which UpdateMaterial holds back
  // while the gradient is on.
  UpdateMaterial();
}

void ShaderRoundedImage::SetBorderGradientColors(Color innerColor, Color outerColor) {
  borderInnerColor = innerColor;
  borderOuterColor = outerColor;
  UpdateMaterial();
}

void ShaderRoundedImage::SetBorderGradientParameters(float factor, float offset) {
  SetBorderGradientParameters(factor, offset, borderGradientEasing);
}

void ShaderRoundedImage::SetBorderGradientParameters(float factor, float offset,
                                                     Easing easingType) {
  Border().SetParameters(factor, offset, easingType);
  UpdateMaterial();
}

void ShaderRoundedImage::SetBorderGradientParameters(float factor, float offset, float angle,
                                                     Easing easingType) {
  borderGradientAngle = ClampAngle(angle);
  SetBorderGradientParameters(factor, offset, easingType);
}

void ShaderRoundedImage::ShowSmoothBorder(GradientType type, Color inner, Color outer, float factor,
                                          Easing easing) {
  // Switches the border gradient on as well, so no call of EnableBorderGradient is needed. The
  // fields are all set before SetBorderGradientColors, whose single update sends them together.
  enableBorderGradient = true;
  borderGradientType = type;
  Border().MakeSmooth(factor, easing);
  SetBorderGradientColors(inner, outer);
}

void ShaderRoundedImage::CreateSmoothBorderHorizontalGradient(Color inner, Color outer,
                                                              float factor) {
  ShowSmoothBorder(GradientType::Horizontal, inner, outer, factor, Easing::EaseInOut);
}

void ShaderRoundedImage::CreateSmoothBorderVerticalGradient(Color inner, Color outer,
                                                            float factor) {
  ShowSmoothBorder(GradientType::Vertical, inner, outer, factor, Easing::EaseInOut);
}

void ShaderRoundedImage::CreateSmoothBorderDirectionalGradient(Color inner, Color outer,
                                                               float angle, float factor) {
  // Stored before ShowSmoothBorder, whose update sends it.
  borderGradientAngle = angle;
  ShowSmoothBorder(GradientType::Directional, inner, outer, factor, Easing::EaseInOut);
}

void ShaderRoundedImage::CreateSmoothBorderRadialGradient(Color inner, Color outer, float factor) {
  ShowSmoothBorder(GradientType::Radial, inner, outer, factor, Easing::EaseOut);
}

void ShaderRoundedImage::EnsureImageComponent() {
  // Looks up only what is still missing, so a component added to the object later is found by the
  // next call.
  if (!image) image = Owner().Get<Image>();
  if (!rectTransform) rectTransform = Owner().Get<RectTransform>();
}

// There is a material only where there is an image.
bool ShaderRoundedImage::EnsureMaterial() {
  EnsureImageComponent();
  if (!materialInstance) InitMaterial();
  return static_cast<bool>(materialInstance);
}

// Makes a new material at every call; EnsureMaterial is the way to ask for one without replacing
// it. A failure leaves materialInstance empty, so the next EnsureMaterial tries again and logs
// again.
void ShaderRoundedImage::InitMaterial() {
  EnsureImageComponent();
  if (!image) return Log::Error("无法获取Image组件");
  // A shader set in the inspector takes precedence over the one found by name.
  const Asset<Shader> shader = customShader ? customShader : Shader::Find(ShaderName);
  if (!shader) {
    return Log::Error("找不到Shader: {0}，请确保已导入RoundedRectShader文件", ShaderName);
  }
  // Must be assigned before ApplyRoundedEffect, which calls EnsureMaterial: with the field still
  // empty, that would come back here without end.
  materialInstance = MakeAsset<Material>(shader);
  ApplyRoundedEffect();
}

// Needs a material, which both callers check for. The manual size wins over the rectangle's, and
// without a rectangle the size falls back to kSizeWithoutRectangle.
void ShaderRoundedImage::UpdateSize() {
  const Vec2 actual = rectTransform ? rectTransform->Size() : kSizeWithoutRectangle;
  materialInstance->SetVector("_Size", Vec4(HasManualSize() ? manualSize : actual, 0, 0));
}

void ShaderRoundedImage::UpdateMaterial() {
  // If this call creates the material, InitMaterial has run a whole update before it returns, and
  // the steps below send the same values again.
  if (!EnsureMaterial()) return;
  UpdateSize();

  Material& material = *materialInstance;
  material.SetFloat("_CornerRadiusTopLeft", cornerRadius.topLeft);
  material.SetFloat("_CornerRadiusTopRight", cornerRadius.topRight);
  material.SetFloat("_CornerRadiusBottomLeft", cornerRadius.bottomLeft);
  material.SetFloat("_CornerRadiusBottomRight", cornerRadius.bottomRight);

  material.SetFloat("_BorderWidth", borderWidth);
  material.SetFloat("_EnableBorderGradient", enableBorderGradient ? 1 : 0);
  material.SetColor("_BorderInnerColor", borderInnerColor);
  material.SetColor("_BorderOuterColor", borderOuterColor);
  material.SetFloat("_BorderGradientType", static_cast<float>(borderGradientType));
  Border().Feed(material);
  // Sent only for a plain border. With the gradient on, the material keeps whatever _BorderColor
  // it had, and a changed borderColor goes out once the gradient is off.
  if (!enableBorderGradient) material.SetColor("_BorderColor", borderColor);

  // Zero stays exactly zero for a sharp edge, while any positive softness is sent as at least 0.1:
  // a setting of 2 gives 3, and 0.05 gives 0.075, raised to 0.1.
  const float softness = std::max(edgeSoftness * kSoftnessScale, kLeastSoftness);
  material.SetFloat("_EdgeSoftness", edgeSoftness > 0 ? softness : 0);

  material.SetColor("_CenterColor", centerColor);
  material.SetColor("_EdgeColor", edgeColor);
  Fill().Feed(material);
  // Replaces any colour the image had. The old one is not kept, which is why SetGradientType falls
  // back on centerColor when the gradient ends.
  if (IsGradient(_gradientType)) image->SetColor(kWhite);
}

// For setters that may run before there is a material: the value stays in its field and creation
// is left to others.
void ShaderRoundedImage::UpdateExistingMaterial() {
  if (materialInstance) UpdateMaterial();
}

// Sends the fill's gradient type, as the enum's number, and is the one place that does. A change
// of _gradientType therefore needs this call as well as UpdateMaterial.
void ShaderRoundedImage::UpdateGradientKeywords() {
  if (!EnsureMaterial()) return;
  materialInstance->SetFloat("_GradientType", static_cast<float>(_gradientType));
}

}  // namespace Quarrow::UI::Scripts::UIItem
