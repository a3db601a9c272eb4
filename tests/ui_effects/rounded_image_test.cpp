#include <functional>

#include "effects_world.h"
#include "ui_effects/shader_rounded_image.h"

namespace Quarrow {
namespace {

using UI::Scripts::UIItem::ShaderRoundedImage;
using Type = ShaderRoundedImage::GradientType;
using Easing = ShaderRoundedImage::GradientEasingType;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

const Material& MaterialOf(Ref<Object> object) { return *object->Get<Image>()->material; }

TEST(ShaderRoundedImage, EachFeedsAMaterialOfItsOwnWithItsSize) {
  EffectsWorld world;
  const Ref<Object> free =
      world.Element("ShaderRoundedImage: {manualSize: [300, 0], edgeSoftness: 0.05}");
  const Ref<Object> fixed =
      world.Element("ShaderRoundedImage: {manualSize: [300, 150], edgeSoftness: 2}");
  const Ref<Object> copy = Instantiate(free, free->Parent());
  for (const Ref<Object>& object : {free, fixed}) object->Get<RectTransform>()->SetSize({50, 60});
  world.Step();

  EXPECT_EQ(MaterialOf(free).GetVector("_Size"), Vec4(50, 60, 0, 0));
  EXPECT_EQ(MaterialOf(fixed).GetVector("_Size"), Vec4(300, 150, 0, 0));
  EXPECT_EQ(MaterialOf(copy).GetVector("_Size"), Vec4(200, 100, 0, 0));
  EXPECT_EQ(MaterialOf(free).GetFloat("_EdgeSoftness"), 0.1f);
  EXPECT_EQ(MaterialOf(fixed).GetFloat("_EdgeSoftness"), 3);
}

TEST(ShaderRoundedImage, OperationsReachTheMaterialAtOnceAndOnlyTheSettersClamp) {
  struct Case {
    std::function<void(ShaderRoundedImage&)> act;
    std::vector<std::pair<const char*, float>> expected;
  };
  const Case cases[] = {
      {[](auto&) {}, {{"_GradientType", 1}, {"_CornerRadiusTopLeft", 10}, {"_EdgeSoftness", 0}}},
      {[](auto& r) { r.SetUniformRadius(30), r.SetBottomLeftRadius(4); },
       {{"_CornerRadiusTopRight", 30}, {"_CornerRadiusBottomLeft", 4}}},
      {[](auto& r) { r.SetGradientParameters(7, -1, 400, Easing::EaseIn); },
       {{"_GradientFactor", 5},
        {"_GradientOffset", 0},
        {"_GradientAngle", 2 * kPi},
        {"_GradientEasing", 1}}},
      {[](auto& r) { r.CreateSmoothDirectionalGradient(kRed, kBlue, -90, 7); },
       {{"_GradientType", 4},
        {"_GradientFactor", 7},
        {"_GradientAngle", -kPi / 2},
        {"_EdgeColor", 0}}},
      {[](auto& r) {
         r.EnableRadialGradient(kRed, kRed), r.CreateGlowRadialGradient(kBlue, kRed, 1);
       },
       {{"_GradientType", 5}, {"_GradientEasing", 4}, {"_CenterColor", 0}}},
      {[](auto& r) { r.SetBorderGradientParameters(0, 2); },
       {{"_BorderGradientFactor", 0.1f}, {"_BorderGradientOffset", 1}, {"_GradientFactor", 2.5f}}},
      {[](auto& r) { r.CreateSmoothBorderRadialGradient(kBlue, kRed, 9); },
       {{"_EnableBorderGradient", 1},
        {"_BorderGradientType", 5},
        {"_BorderGradientEasing", 2},
        {"_BorderGradientFactor", 9},
        {"_BorderInnerColor", 0},
        {"_BorderOuterColor", 1}}},
  };
  EffectsWorld world;
  for (const Case& c : cases) {
    const Ref<Object> object = world.Element("ShaderRoundedImage: {}");
    c.act(*object->Get<ShaderRoundedImage>());
    for (const auto& [property, value] : c.expected) {
      EXPECT_TRUE(MaterialOf(object).Has(property)) << property;
      EXPECT_FLOAT_EQ(MaterialOf(object).GetFloat(property), value) << property;
    }
  }
}

TEST(ShaderRoundedImage, AGradientHoldsTheImageWhiteAndLeavesItTheCentreColour) {
  EffectsWorld world;
  const auto rounded = world.Element("ShaderRoundedImage: {}")->Get<ShaderRoundedImage>();
  rounded->UseSolidColor(kBlue);
  EXPECT_EQ(rounded->ImageColor(), kBlue);
  rounded->EnableVerticalGradient(kRed, kBlue);
  EXPECT_EQ(rounded->ImageColor(), kWhite);
  rounded->DisableGradient();
  EXPECT_EQ(rounded->ImageColor(), kRed);
  EXPECT_EQ(rounded->GetGradientType(), Type::None);
}

TEST(ShaderRoundedImage, WithoutAnImageItSaysSoAndTriesAgainLater) {
  EffectsWorld world;
  const Ref<Object> object = world.Put("ShaderRoundedImage: {}");
  object->SendMessage("ApplyRoundedEffect");
  EXPECT_THAT(
      world.TakeErrors(),
      testing::IsSupersetOf({"无法获取Image组件", "无法创建材质实例，请确保指定了有效的着色器"}));
  object->Add<Image>();
  object->Get<ShaderRoundedImage>()->SetGradientAngle(10);
  EXPECT_EQ(MaterialOf(object).GetVector("_Size"), Vec4(512, 512, 0, 0));
}

}  // namespace
}  // namespace Quarrow
