/*
 * Builds an image from at most nine quads. Draw gets four stops for each axis, each pairing a
 * place in the object's space with a texture coordinate, trims one axis for the fill, and makes a
 * quad wherever two bands that are not empty cross. Types other than Sliced put the stops in pairs
 * at the ends, which leaves one quad.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>

#include "engine/graphics/draw_list.h"

namespace Quarrow {

// How the picture lies along one axis: a border, the middle and a border, between four stops.
struct Image::Bands {
  struct Stop {
    float place;  // In the object's space.
    float uv;
  };

  // The doubled ends make both border bands empty, so only the middle one draws.
  static Bands Whole(Stop from, Stop to) { return {{from, from, to, to}}; }

  bool IsEmpty(int band) const { return stops[band].place >= stops[band + 1].place; }

  // Keeps what lies between two shares of the whole length.
  void Cut(float from, float to) {
    const float least = Lerp(stops.front().place, stops.back().place, from);
    const float most = Lerp(stops.front().place, stops.back().place, to);
    // The stops change during the loop, so StopAt has to read the uncut ones. Stops at 0, 20, 80
    // and 100 cut to the share 0 to 0.6 become 0, 20, 60 and 60: the last band is now empty, and
    // the texture coordinate at 60 lies two thirds of the way through the middle band.
    const Bands whole = *this;
    for (Stop& stop : stops) {
      if (stop.place < least) stop = whole.StopAt(least);
      if (stop.place > most) stop = whole.StopAt(most);
    }
  }

  Stop StopAt(float place) const {
    for (int band = 0; band < kCount; ++band) {
      const Stop &from = stops[band], &to = stops[band + 1];
      // Skipping empty bands also keeps the division below from being by zero.
      if (IsEmpty(band) || place > to.place) continue;
      return {place, Lerp(from.uv, to.uv, (place - from.place) / (to.place - from.place))};
    }
    // Reached when all bands are empty, or when rounding puts the place just past the end.
    return stops.back();
  }

  static constexpr int kCount = 3;
  std::array<Stop, kCount + 1> stops;
};

void Image::Describe(Schema<Image>& s) {
  s.Setting("sprite", &Image::sprite).Tooltip("没有精灵时，图像是一块纯色");
  s.Include<Graphic>();
  s.Setting("material", &Image::material);
  s.Setting("type", &Image::type);
  s.Header("Sliced 类型");
  s.Setting("border", &Image::border).Tooltip("左、下、右、上，按精灵的单位计");
  s.Setting("borderScale", &Image::borderScale).Tooltip("边框的一个单位对应多少画布单位");
  s.Header("填充");
  s.Setting("fillAmount", &Image::mFillAmount).Range(0, 1);
  s.Setting("fillFrom", &Image::fillFrom);
}

void Image::Draw(DrawList& list, const Rect& rect, float opacity) {
  const Color32 color = ToBytes(GetColor().WithAlpha(GetColor().a * opacity));
  if (color.a == 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;

  Bands across = BandsAlong(0, rect), up = BandsAlong(1, rect);
  if (const float shown = Clamp01(mFillAmount); shown < 1) {
    Bands& filled = fillFrom == Side::Left || fillFrom == Side::Right ? across : up;
    const bool fromStart = fillFrom == Side::Left || fillFrom == Side::Bottom;
    // A fill of 0.25 from the right or the top keeps the shares 0.75 to 1.
    filled.Cut(fromStart ? 0 : 1 - shown, fromStart ? shown : 1);
  }

  const Pose& pose = Owner().WorldPose();
  const auto corner = [&](int column, int row) {
    const Bands::Stop x = across.stops[column], y = up.stops[row];
    return Vertex{pose.ToOuter(Vec3(x.place, y.place, 0)), {x.uv, y.uv}, color};
  };
  std::vector<Vertex> quads;
  for (int row = 0; row < Bands::kCount; ++row) {
    for (int column = 0; column < Bands::kCount; ++column) {
      if (across.IsEmpty(column) || up.IsEmpty(row)) continue;
      quads.insert(quads.end(), {corner(column, row), corner(column, row + 1),
                                 corner(column + 1, row + 1), corner(column + 1, row)});
    }
  }
  list.AddQuads(quads, TextureOf(sprite), material.Get());
}

Image::Bands Image::BandsAlong(int axis, const Rect& rect) const {
  const float from = rect.min[axis], to = rect.max[axis];
  // Without a sprite there is no natural size to go by, so the type is ignored.
  if (!sprite || type == Sizing::Simple) return Bands::Whole({from, 0}, {to, 1});

  const Vec2 natural = sprite->Size();
  if (type == Sizing::Sliced) {
    // A rectangle too small for the borders shrinks them all alike, so that corners stay round.
    const Vec2 borders = glm::max(Vec2(border.x + border.z, border.y + border.w), Vec2(1e-3f));
    // The floor under the borders keeps this finite when none are set.
    const Vec2 room = rect.Size() / borders;
    // Borders of 40 and 40 in a width of 60 give 0.75, so each is drawn 30 wide and the middle
    // vanishes.
    const float scale = std::min({borderScale, room.x, room.y});
    const float first = border[axis], last = border[axis + 2];
    // Only the places are scaled; the texture coordinates still mark the border's full share of
    // the sprite.
    return {{{{from, 0},
              {from + first * scale, first / natural[axis]},
              {to - last * scale, 1 - last / natural[axis]},
              {to, 1}}}};
  }

  const Vec2 stretch = rect.Size() / natural;
  if (type == Sizing::Fit) {
    // A 50 by 50 sprite in a 200 by 100 rectangle is enlarged twice, which leaves 50 free on the
    // left and right and nothing above or below.
    const float spare = (to - from - natural[axis] * std::min(stretch.x, stretch.y)) / 2;
    return Bands::Whole({from + spare, 0}, {to - spare, 1});
  }
  // The same sprite is enlarged four times here, so it loses a quarter at the top and at the
  // bottom: v runs from 0.25 to 0.75.
  const float lost = (1 - stretch[axis] / std::max(stretch.x, stretch.y)) / 2;
  return Bands::Whole({from, lost}, {to, 1 - lost});
}

}  // namespace Quarrow
