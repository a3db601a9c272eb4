// A picture for an image, a sprite renderer or particles to show. Content names it by the resource
// path of an ".svg" file.
#pragma once

#include "engine/graphics/texture.h"

namespace Quarrow {

class Sprite final : public Resource {
 public:
  static constexpr std::array<std::string_view, 1> kExtensions{".svg"};
  static std::shared_ptr<Sprite> FromFile(const std::string& file) {
    return std::make_shared<Sprite>(Texture::FromFile(file));
  }

  explicit Sprite(Asset<Texture> texture) : mTexture(std::move(texture)) {}

  const Texture& GetTexture() const { return *mTexture; }
  Vec2 Size() const { return mTexture->Size(); }  // The drawing's own width and height.

 private:
  Asset<Texture> mTexture;
};

// Null for no sprite, which draws as plain white.
inline const Texture* TextureOf(const Asset<Sprite>& sprite) {
  return sprite ? &sprite->GetTexture() : nullptr;
}

}  // namespace Quarrow
