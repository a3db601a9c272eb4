/*
 * Checks how a component that rounds, borders and shades an Image passes its settings to a
 * material. The early tests set fields or call methods and read the material's properties back
 * without drawing. Two more go without the Image or the shader and look at the logged errors. The
 * last one draws a table of settings off screen and compares single pixels with colours worked out
 * by hand, so it is the one that notices a change in the shader's arithmetic.
 */
#include <functional>

#include "effects_world.h"
#include "engine/host/offscreen_canvas.h"
#include "ui_effects/shader_rounded_image.h"

namespace Quarrow {
namespace {

using UI::Scripts::UIItem::ShaderRoundedImage;
using Type = ShaderRoundedImage::GradientType;
using Easing = ShaderRoundedImage::GradientEasingType;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Dereferences the Image and its material unchecked, so the object must have both.
const Material& MaterialOf(Ref<Object> object) { return *object->Get<Image>()->material; }

TEST(ShaderRoundedImage, EachFeedsAMaterialOfItsOwnWithItsSize) {
  EffectsWorld world;
  // A manual size counts when both sides are set: [300, 0] gives way to the rectangle, while [300,
  // 150] wins over it.
  const Ref<Object> free =
      world.Element("ShaderRoundedImage: {manualSize: [300, 0], edgeSoftness: 0.05}");
  const Ref<Object> fixed =
      world.Element("ShaderRoundedImage: {manualSize: [300, 150], edgeSoftness: 2}");
  // Copied before the resize, the clone stays at 200 by 100. If it shared its source's material,
  // both would report one size.
  const Ref<Object> copy = Instantiate(free, free->Parent());
  for (const Ref<Object>& object : {free, fixed}) object->Get<RectTransform>()->SetSize({50, 60});
  world.Step();

  EXPECT_EQ(MaterialOf(free).GetVector("_Size"), Vec4(50, 60, 0, 0));
  EXPECT_EQ(MaterialOf(fixed).GetVector("_Size"), Vec4(300, 150, 0, 0));
  EXPECT_EQ(MaterialOf(copy).GetVector("_Size"), Vec4(200, 100, 0, 0));
  const std::pair<const char*, Color> colours[] = {{"_CenterColor", kWhite},
                                                   {"_EdgeColor", {0.8f, 0.8f, 0.8f, 1}},
                                                   {"_BorderColor", kBlack},
                                                   {"_BorderInnerColor", kRed},
                                                   {"_BorderOuterColor", {0, 1, 0, 1}}};
  for (const auto& [property, colour] : colours) {
    EXPECT_EQ(MaterialOf(fixed).GetColor(property), colour) << property;
  }
  // The softness does not arrive as configured: 0.05 becomes 0.1 and 2 becomes 3.
  EXPECT_EQ(MaterialOf(free).GetFloat("_EdgeSoftness"), 0.1f);
  EXPECT_EQ(MaterialOf(fixed).GetFloat("_EdgeSoftness"), 3);
}

TEST(ShaderRoundedImage, OperationsReachTheMaterialAtOnceAndOnlyTheSettersClamp) {
  struct Case {
    std::function<void(ShaderRoundedImage&)> act;
    std::vector<std::pair<const char*, float>> expected;
  };
  // GetFloat reads the red part of a colour, so blue gives 0 and red gives 1.
  // SetGradientParameters limits 7, -1 and 400 degrees to 5, 0 and a full turn.
  // SetBorderGradientParameters limits 0 and 2 to 0.1 and 1, and leaves the fill's factor at 2.5.
  // The Enable and Create calls pass numbers on unlimited: factor 7 stays 7, and 400 degrees is
  // merely turned into radians.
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
         // The first call leaves a red centre, so reading 0 below proves that the second replaced
         // it.
         r.EnableRadialGradient(kRed, kRed), r.CreateGlowRadialGradient(kBlue, kRed, 1);
       },
       {{"_GradientType", 5}, {"_GradientEasing", 4}, {"_CenterColor", 0}}},
      {[](auto& r) { r.EnableDirectionalGradient(kRed, kBlue, 400); },
       {{"_GradientType", 4}, {"_GradientAngle", 400 * kRadiansPerDegree}}},
      {[](auto& r) { r.CreateSmoothHorizontalGradient(kRed, kBlue, 2); },
       {{"_GradientType", 2}, {"_GradientEasing", 3}, {"_GradientFactor", 2}}},
      {[](auto& r) { r.CreateSmoothVerticalGradient(kRed, kBlue, 2); },
       {{"_GradientType", 3}, {"_GradientEasing", 3}}},
      {[](auto& r) { r.CreateSmoothRadialGradient(kRed, kBlue, 2); },
       {{"_GradientType", 5}, {"_GradientEasing", 2}}},
      {[](auto& r) { r.CreateSmoothBorderHorizontalGradient(kRed, kBlue, 2); },
       {{"_BorderGradientType", 2}, {"_BorderGradientEasing", 3}, {"_EnableBorderGradient", 1}}},
      {[](auto& r) { r.CreateSmoothBorderVerticalGradient(kRed, kBlue, 2); },
       {{"_BorderGradientType", 3}, {"_BorderGradientEasing", 3}}},
      {[](auto& r) { r.CreateSmoothBorderDirectionalGradient(kRed, kBlue, 400, 2); },
       {{"_BorderGradientType", 4},
        {"_BorderGradientEasing", 3},
        {"_BorderGradientAngle", 400 * kRadiansPerDegree}}},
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
    // A fresh object keeps one case's operations out of the next. No Step runs before the reads,
    // so a change put off until the next frame would fail.
    const Ref<Object> object = world.Element("ShaderRoundedImage: {}");
    c.act(*object->Get<ShaderRoundedImage>());
    for (const auto& [property, value] : c.expected) {
      // Some expected values are 0, so Has makes an absent property fail whatever GetFloat returns
      // for it.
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
  rounded->DisableGradient();  // From one plain fill to another: the colour stays.
  EXPECT_EQ(rounded->ImageColor(), kBlue);
  // Red is the centre colour here, and it replaces the earlier blue once the gradient is switched
  // off.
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
  // With an Image in place, an ordinary setter is enough to build the material that could not be
  // made before.
  object->Get<ShaderRoundedImage>()->SetGradientAngle(10);
  EXPECT_EQ(MaterialOf(object).GetVector("_Size"), Vec4(512, 512, 0, 0));
}

TEST(ShaderRoundedImage, WithoutItsShaderItSaysSoAndLeavesTheImageAlone) {
  TestWorld world{WorldSetup()};
  RegisterUIEffectComponents();
  const Ref<Object> object = world.Spawn("{Image: {}, ShaderRoundedImage: {}}");
  EXPECT_FALSE(object->Get<Image>()->material);
  // Each also accepts an empty list, so the IsEmpty check is what demands at least one error.
  EXPECT_THAT(
      world.TakeErrors(),
      testing::AllOf(
          testing::Not(testing::IsEmpty()),
          testing::Each("找不到Shader: UI/RoundedRect，请确保已导入RoundedRectShader文件")));
}

// The image fills a screen of 200 by 100, in front of black.
TEST(ShaderRoundedImage, ItsShaderDrawsEveryProperty) {
  // y counts up from the bottom, and a pixel is judged at its centre. Pixel (14, 0) lies at (14.5,
  // 0.5), 20.26 from the centre (20, 20) of a corner of radius 20. Being 0.26 outside leaves a
  // coverage of 0.5 - 0.26 = 0.24. The radius 999 acts as 50, half the height.
  struct Pixel {
    int x, y;
    Color color;
  };
  struct Case {
    std::string settings;
    std::vector<Pixel> pixels;
    // Stands before the frame's RectTransform entry, so text given here must end with a comma. In
    // the last case the frame spans x from 50 to 150, so pixel 45 is clipped.
    std::string around = "";
  };
  // Horizontally, x 50 gives t = 50.5 / 200, about 0.25. Vertical gradients count from the top, so
  // y 25 gives 0.75.
  const auto mix = [](float t) { return Lerp(kRed, kBlue, t); };
  const auto grey = [](float level) { return Lerp(kBlack, kWhite, level); };
  // Ends at an open key, so a case goes on with the type and may add settings. From t = 0.25,
  // EaseIn gives t * t = 0.06 and EaseOut 1 - 0.75 * 0.75 = 0.44.
  const std::string fill = "centerColor: '#F00', edgeColor: '#00F', _gradientType: ";
  // Under Linear, an offset of 0.5 is subtracted from t: x 90 falls below 0 and stays red, x 199
  // gives 0.5, and the factor of 5 changes nothing.
  const std::string linear = "gradientEasing: Linear, " + fill;
  // A radial border gradient runs across the border's width, from the inside out: y 0 is 0.5 into
  // a width of 20, so t = 1 - 0.5 / 20 = 0.975.
  const std::string border =
      "borderWidth: 20, enableBorderGradient: true, borderInnerColor: '#F00', "
      "borderOuterColor: '#00F', borderGradientType: ";
  const Case cases[] = {
      {"cornerRadius: {topLeft: 40, topRight: 0, bottomLeft: 20, bottomRight: 999}",
       {{8, 91, kBlack},
        {199, 99, kWhite},
        {8, 8, kWhite},
        {3, 3, kBlack},
        {186, 13, kBlack},
        {183, 16, kWhite},
        {14, 0, grey(0.24f)}}},
      {"borderWidth: 10, borderColor: '#F00'", {{0, 50, kRed}, {9, 50, kRed}, {10, 50, kWhite}}},
      {"edgeSoftness: 10", {{0, 50, kBlack}, {7, 50, grey(0.5f)}, {15, 50, kWhite}}},
      {linear + "Horizontal", {{0, 50, kRed}, {50, 50, mix(0.25f)}, {199, 50, kBlue}}},
      {linear + "Vertical", {{100, 99, kRed}, {100, 25, mix(0.75f)}}},
      {linear + "Directional, gradientAngle: 90", {{30, 25, mix(0.25f)}}},
      {linear + "Radial", {{100, 50, kRed}, {150, 50, mix(0.5f)}, {100, 0, kBlue}}},
      {linear + "Horizontal, gradientOffset: 0.5, gradientFactor: 5",
       {{90, 50, kRed}, {199, 50, mix(0.5f)}}},
      {fill + "Horizontal, gradientEasing: EaseIn", {{50, 50, mix(0.06f)}}},
      {fill + "Horizontal, gradientEasing: EaseOut", {{50, 50, mix(0.44f)}}},
      {fill + "Horizontal, gradientEasing: EaseInOut", {{50, 50, mix(0.16f)}}},
      {fill + "Horizontal, gradientEasing: Exponential", {{50, 50, mix(0.6f)}}},
      {border + "Horizontal", {{50, 5, mix(0.25f)}, {100, 50, kWhite}}},
      {border + "Radial", {{100, 0, mix(0.975f)}, {100, 15, mix(0.225f)}}},
      {border + "Directional, borderGradientAngle: 180, borderGradientOffset: 0.5, "
                "borderGradientFactor: 2, borderGradientEasing: EaseIn",
       {{150, 5, kRed}, {0, 50, mix(0.25f)}}},
      {"borderWidth: 10, borderColor: '#FFF'",
       {{55, 5, grey(0.5f)}, {55, 50, grey(0.5f)}, {45, 50, kBlack}},
       "ClipRect: {}, CanvasGroup: {alpha: 0.5}, "},
  };

  EffectsWorld world;
  world.GetWorld().screen.size = {200, 100};
  OffscreenCanvas canvas;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    world.Put("{RectTransform: {anchor: stretch}, Image: {color: '#000'}}");
    const Ref<Object> frame = world.Put("{" + c.around + "RectTransform: {size: 100}}");
    world.Spawn(
        "{RectTransform: {size: [200, 100]}, Image: {}, ShaderRoundedImage: {" + c.settings + "}}",
        frame);
    world.Step();
    const Bitmap picture = canvas.Draw();
    for (const auto& [x, y, color] : c.pixels) {
      const Color drawn = ToFloats(picture.At(x, y));
      const Color off = drawn - color;
      // Alpha is left out. Between red and blue two channels change together, so 0.03 allows t an
      // error of about 0.02.
      EXPECT_LT(glm::length(Vec3(off.r, off.g, off.b)), 0.03f)
          << x << ", " << y << " is " << drawn.ToHtml();
    }
  }
}

}  // namespace
}  // namespace Quarrow
