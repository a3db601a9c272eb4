// A sprite, or a plain colour, in an object's rectangle.
//
//   Image: {color: "#241B4ACC"}
//   Image: {sprite: Art/Icons/Coin, type: Fit}
//   Image: {sprite: Art/Panel, type: Sliced, border: [40, 48, 40, 40], borderScale: 1.5}
//   Image: {sprite: Art/Bar, type: Sliced, border: 20, fillAmount: 0.6, fillFrom: Left}
//   Image: {material: {shader: UI/RoundedRect}}   # Its uv runs from 0 to 1 across the rectangle.
#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"

namespace Quarrow {

class Image : public Graphic {
 public:
  enum class Sizing {
    Simple,  // Stretched over the rectangle.
    Fit,     // In its own shape, as large as fits.
    Cover,   // In its own shape, covering the rectangle and cut to it.
    Sliced   // Stretched, but for its border.
  };
  enum class Side { Left, Right, Bottom, Top };

  static void Describe(Schema<Image>& s);

  // The share of the picture that shows, of any type, counted from the side `fillFrom`.
  float FillAmount() const { return mFillAmount; }
  void SetFillAmount(float amount) { mFillAmount = Clamp01(amount); }

  void Draw(DrawList& list, const Rect& rect, float opacity) override;

  Asset<Sprite> sprite;
  Asset<Material> material;  // Shared by copies: give the image a Copy() before changing it.
  Sizing type = Sizing::Simple;
  Vec4 border{0};  // Left, bottom, right, top, in the sprite's own units.
  float borderScale = 1;
  Side fillFrom = Side::Left;

 private:
  struct Bands;

  Bands BandsAlong(int axis, const Rect& rect) const;

  float mFillAmount = 1;
};

}  // namespace Quarrow
