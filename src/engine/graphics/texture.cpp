/*
 * Loads textures from files, or builds them in memory, and samples and edits their pixels. A file
 * load starts from an empty texture, then fills in either SVG text with its size or one row of
 * pixels with a name for each. Held SVG text is what marks a drawing, and it bars resizing.
 * Resizing and asking for editable pixels both raise the revision, by which the host knows that
 * its copy is stale.
 */
#include "engine/graphics/texture.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/value_type.h"
#include "engine/storage/files.h"

namespace Quarrow {
namespace {

constexpr float kLargestDrawing = 8192;

std::int64_t gNextId = 1;

// The value of an attribute in the text of one tag; empty when it has none.
std::string_view AttributeOf(std::string_view tag, const std::string& name) {
  // In a tag with stroke-width="2" width="64", the first match for width follows a hyphen and is
  // passed over, so the answer is 64.
  for (auto at = tag.find(name + "="); at != tag.npos; at = tag.find(name + "=", at + 1)) {
    const std::size_t quote = at + name.size() + 1;
    if (at == 0 || !Trim(tag.substr(at - 1, 1)).empty() || quote >= tag.size()) continue;
    // Whatever character follows the equals sign must also close the value, so single and double
    // quotes both work.
    return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
  }
  return {};
}

Vec2 SizeOfDrawing(std::string_view svg) {
  const std::size_t start = svg.find("<svg");
  if (start == svg.npos) return {};
  const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
  const auto width = ParseFloat(AttributeOf(tag, "width"));
  const auto height = ParseFloat(AttributeOf(tag, "height"));
  // Both must parse, or the view box decides: "0 0 64 32" gives 64 by 32. A size that cannot be
  // found comes out as zero, which ReadDrawing rejects.
  if (width && height) return {*width, *height};
  const std::vector<std::string> box = Split(AttributeOf(tag, "viewBox"), ' ');
  if (box.size() != 4) return {};
  return {ParseFloat(box[2]).value_or(0), ParseFloat(box[3]).value_or(0)};
}

}  // namespace

std::shared_ptr<Texture> Texture::FromFile(const std::string& file) {
  auto texture = std::make_shared<Texture>(0, 0);
  texture->mFile = file;
  if (file.ends_with(".svg")) {
    texture->ReadDrawing();
  } else {
    texture->ReadPalette();
  }
  return texture;
}

Texture::Texture(int width, int height, Color32 fill) : mWidth(0), mHeight(0), mId(gNextId++) {
  Resize(width, height, fill);
}

std::span<Color32> Texture::EditPixels() {
  // Raised when the span is handed out, not when it is written to, so later writes through an old
  // span go unannounced.
  ++mRevision;
  return mPixels;
}

void Texture::Resize(int width, int height, Color32 fill) {
  if (width < 0 || height < 0 || IsDrawing()) {
    throw Error(Format("This texture cannot be resized to {0} by {1}", width, height));
  }
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * height, fill);
  for (int y = 0; y < std::min(height, mHeight); ++y) {
    // Old and new rows differ in length, so each is copied by itself. From 4 by 4 to 2 by 6, rows
    // 0 to 3 keep their first two pixels and rows 4 and 5 hold the fill.
    std::copy_n(mPixels.begin() + y * mWidth, std::min(width, mWidth), pixels.begin() + y * width);
  }
  mPixels = std::move(pixels);
  mWidth = width;
  mHeight = height;
  ++mRevision;
}

Color Texture::SampleBilinear(Vec2 uv) const {
  if (mPixels.empty()) throw Error(Format("The texture '{0}' has no pixels to sample", mFile));
  // Pixel centres lie at halves. In a row of 4, a u of 0.5 gives 1.5: an even mix of pixels 1 and
  // 2.
  const Vec2 place = Vec2(Clamp01(uv.x), Clamp01(uv.y)) * Size() - 0.5f;
  const int left = FloorToInt(place.x);
  const int bottom = FloorToInt(place.y);
  const auto along = [&](int y) {
    const Color32* row = &mPixels[std::clamp(y, 0, mHeight - 1) * mWidth];
    return Lerp(ToFloats(row[std::max(left, 0)]), ToFloats(row[std::min(left + 1, mWidth - 1)]),
                place.x - left);
  };
  return Lerp(along(bottom), along(bottom + 1), place.y - bottom);
}

std::optional<Vec2> Texture::FindColor(std::string_view name) const {
  const auto found = std::ranges::find(mColorNames, name);
  if (found == mColorNames.end()) return {};
  // The third of four names gives (2 + 0.5) / 4 = 0.625, the centre of its pixel.
  return Vec2((found - mColorNames.begin() + 0.5f) / mWidth, 0.5f);
}

void Texture::ReadDrawing() {
  // A file that cannot be read counts as empty text, and so fails the size test below.
  mDrawing = ReadFile(mFile).value_or("");
  const Vec2 size = SizeOfDrawing(mDrawing);
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestDrawing) {
    throw ContentError(
        Format("{0}:1: not an SVG drawing with a size from 1 to {1}", mFile, kLargestDrawing));
  }
  mWidth = RoundToInt(size.x);
  mHeight = RoundToInt(size.y);
}

void Texture::ReadPalette() {
  const Node palette = Node::FromFile(mFile);
  for (const Node& entry : palette.Entries()) {
    mColorNames.push_back(entry.key);
    mPixels.push_back(ToBytes(ReadAs<Color>(entry)));
  }
  mWidth = Count(mPixels);
  mHeight = 1;
}

}  // namespace Quarrow
