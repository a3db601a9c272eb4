// Turns the image on its object into a rounded rectangle with a border, a soft edge and gradients,
// by feeding a material of its own. The shader's file says what each gradient looks like.
//
//   Image: {color: "#7B5CFF"}
//   ShaderRoundedImage:
//     cornerRadius: {topLeft: 32, topRight: 32, bottomLeft: 32, bottomRight: 32}
//     borderWidth: 6
//     borderColor: "#241B4A"
//
// Two of them share a draw call only when their sizes and settings are the same.
#pragma once

#include <string_view>

#include "engine/graphics/material.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Quarrow::UI::Scripts::UIItem {

class ShaderRoundedImage final : public Component {
 public:
  static constexpr std::string_view ShaderName = "UI/RoundedRect";

  // With the first two, the fill has the image's colour. The others hold that colour at white.
  enum class GradientType { None, SolidColor, Horizontal, Vertical, Directional, Radial };
  enum class GradientEasingType { Linear, EaseIn, EaseOut, EaseInOut, Exponential };

  struct CornerRadius {
    static void Describe(Schema<CornerRadius>& s);

    explicit CornerRadius(float radius = 10)
        : topLeft(radius), topRight(radius), bottomLeft(radius), bottomRight(radius) {}

    float topLeft, topRight, bottomLeft, bottomRight;
  };

  static void Describe(Schema<ShaderRoundedImage>& s);

  void ApplyRoundedEffect();

  Color ImageColor() const;
  void SetImageColor(Color color);

  void SetUniformRadius(float radius);
  void SetTopLeftRadius(float radius) { SetRadius(cornerRadius.topLeft, radius); }
  void SetTopRightRadius(float radius) { SetRadius(cornerRadius.topRight, radius); }
  void SetBottomLeftRadius(float radius) { SetRadius(cornerRadius.bottomLeft, radius); }
  void SetBottomRightRadius(float radius) { SetRadius(cornerRadius.bottomRight, radius); }

  // The fill. Leaving a gradient gives the image the centre colour. The Set operations clamp to the
  // settings' ranges; Enable and Create take their numbers as they are.
  GradientType GetGradientType() const { return _gradientType; }
  void SetGradientType(GradientType type);
  void DisableGradient() { SetGradientType(GradientType::None); }
  void UseSolidColor(Color solidColor);
  void EnableHorizontalGradient(Color center, Color edge);
  void EnableVerticalGradient(Color center, Color edge);
  void EnableRadialGradient(Color center, Color edge);
  void EnableDirectionalGradient(Color center, Color edge, float angle);
  void SetGradientColors(Color center, Color edge);
  void SetGradientAngle(float angle);
  void SetGradientParameters(float factor, float offset);
  void SetGradientParameters(float factor, float offset, GradientEasingType easingType);
  void SetGradientParameters(float factor, float offset, float angle,
                             GradientEasingType easingType);
  void SetGradientEasingType(GradientEasingType easingType);
  void CreateSmoothHorizontalGradient(Color center, Color edge, float factor);
  void CreateSmoothVerticalGradient(Color center, Color edge, float factor);
  void CreateSmoothDirectionalGradient(Color center, Color edge, float angle, float factor);
  void CreateSmoothRadialGradient(Color center, Color edge, float factor);
  void CreateGlowRadialGradient(Color center, Color edge, float factor);

  // The border.
  void SetBorderGradientType(GradientType type);
  void EnableBorderGradient(bool enable);
  void SetBorderGradientColors(Color innerColor, Color outerColor);
  void SetBorderGradientParameters(float factor, float offset);
  void SetBorderGradientParameters(float factor, float offset, GradientEasingType easingType);
  void SetBorderGradientParameters(float factor, float offset, float angle,
                                   GradientEasingType easingType);
  void CreateSmoothBorderHorizontalGradient(Color inner, Color outer, float factor);
  void CreateSmoothBorderVerticalGradient(Color inner, Color outer, float factor);
  void CreateSmoothBorderDirectionalGradient(Color inner, Color outer, float angle, float factor);
  void CreateSmoothBorderRadialGradient(Color inner, Color outer, float factor);

  void OnBeforeSerialize() { UpdateExistingMaterial(); }
  void OnAfterDeserialize() { _needsUpdate = true; }

  void OnSettingsLoaded() override { OnAfterDeserialize(); }
  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnBeforeSave() override { OnBeforeSerialize(); }

  CornerRadius cornerRadius;
  float borderWidth = 0;
  Color borderColor = kBlack;
  bool enableBorderGradient = false;
  Color borderInnerColor{1, 0, 0, 1};
  Color borderOuterColor{0, 1, 0, 1};
  GradientType borderGradientType = GradientType::Horizontal;
  float borderGradientFactor = 1;
  float borderGradientOffset = 0;
  float borderGradientAngle = 0;
  GradientEasingType borderGradientEasing = GradientEasingType::Linear;
  float edgeSoftness = 0;
  Color centerColor = kWhite;
  Color edgeColor{0.8f, 0.8f, 0.8f, 1};
  float gradientFactor = 2.5f;
  float gradientOffset = 0;
  float gradientAngle = 0;
  GradientEasingType gradientEasing = GradientEasingType::EaseInOut;
  Vec2 manualSize{0};  // Counts only when both parts are above 0.
  Asset<Shader> customShader;

 private:
  struct Gradient;
  Gradient Fill();
  Gradient Border();

  void SetRadius(float& corner, float radius);
  void ShowFill(GradientType type, Color center, Color edge);
  void ShowSmoothFill(GradientType type, Color center, Color edge, float factor,
                      GradientEasingType easing);
  void ShowSmoothBorder(GradientType type, Color inner, Color outer, float factor,
                        GradientEasingType easing);

  bool HasManualSize() const { return manualSize.x > 0 && manualSize.y > 0; }
  void EnsureImageComponent();
  bool EnsureMaterial();
  void InitMaterial();
  void UpdateSize();
  void UpdateMaterial();
  void UpdateExistingMaterial();
  void UpdateGradientKeywords();

  GradientType _gradientType = GradientType::SolidColor;
  bool _needsUpdate = false;
  Ref<Image> image;
  Ref<RectTransform> rectTransform;
  Asset<Material> materialInstance;
};

}  // namespace Quarrow::UI::Scripts::UIItem
