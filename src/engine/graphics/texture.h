// A picture: an SVG drawing, which the host rasterises at whatever size the screen needs, or pixels
// in memory. A ".yaml" texture is a palette, a row of named colours:
//
//   ink: "#241B4A"
//   gold: "#FFC53D"
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/scene/asset.h"

namespace Quarrow {

class Texture final : public Resource {
 public:
  static constexpr std::array<std::string_view, 2> kExtensions{".svg", ".yaml"};
  static std::shared_ptr<Texture> FromFile(const std::string& file);

  explicit Texture(int width = 1, int height = 1, Color32 fill = {});
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Of a drawing, its natural size.
  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  Vec2 Size() const { return Vec2(mWidth, mHeight); }

  // Pixels stand in rows from the bottom up. A drawing has none.
  std::span<const Color32> Pixels() const { return mPixels; }
  std::span<Color32> EditPixels();  // Good until the next drawing: ask again for each change.
  void Resize(int width, int height, Color32 fill);  // What fits keeps its pixel coordinates.

  Color SampleBilinear(Vec2 uv) const;  // Clamps at the edges. Raises for a drawing.

  // The middle of a palette's cell.
  std::optional<Vec2> FindColor(std::string_view name) const;

  // For the host, which keeps its own copy until the revision changes.
  bool IsDrawing() const { return !mDrawing.empty(); }
  const std::string& Drawing() const { return mDrawing; }  // The SVG text.
  const std::string& File() const { return mFile; }
  std::int64_t Id() const { return mId; }  // Never reused.
  int Revision() const { return mRevision; }

 private:
  void ReadDrawing();
  void ReadPalette();

  int mWidth, mHeight;
  std::vector<Color32> mPixels;
  std::vector<std::string> mColorNames;
  std::string mFile, mDrawing;
  std::int64_t mId;
  int mRevision = 0;
};

}  // namespace Quarrow
