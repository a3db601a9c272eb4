// A shader with values for its properties. In a file of its own, or written in place:
//
//   shader: Lit          # By name. Left out: "Lit" for meshes, "Sprite" for the rest.
//   blend: Opaque        # Or Alpha or Additive. Left out: Opaque for meshes, Alpha for the rest.
//   depthTest: false     # Shows through whatever stands in front.
//   twoSided: true       # A mesh's back faces show too.
//   _Color: "#FF6B57"    # Any key that begins with "_" is a property: a number, a list of two to
//   _MainTex: Art/Rays   # four numbers, a colour, or the resource path of a texture.
//
// Materials that differ only in "_Color" are drawn together.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"

namespace Quarrow {

struct Node;
struct Place;

enum class Blend { Usual, Opaque, Alpha, Additive };

class Material final : public Resource {
 public:
  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kMainTexture = "_MainTex";

  Material() = default;
  explicit Material(Asset<Shader> shader) : mShader(std::move(shader)) {}

  Asset<Material> Copy() const;

  const Asset<Shader>& GetShader() const { return mShader; }  // May be empty.
  void SetShader(Asset<Shader> shader);

  // "_Color", white at first.
  Color GetColor() const { return mColor; }
  void SetColor(Color color) { mColor = color; }

  // A property that was never set reads as zero.
  bool Has(std::string_view name) const;
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  Vec4 GetVector(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  Asset<Texture> GetTexture(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetVector(std::string_view name, Vec4 value);
  void SetColor(std::string_view name, Color c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
  void SetTexture(std::string_view name, Asset<Texture> texture);

  // Whether one draw call can serve both.
  bool BatchesWith(const Material& other) const;

  void ReadFrom(const Node& node, const Place& place);
  Node ToNode(const Place& place) const;

  Blend blend = Blend::Usual;
  bool depthTest = true;
  bool twoSided = false;

 private:
  struct Property {
    bool operator==(const Property&) const = default;

    std::string name;
    Vec4 value{0};
    Asset<Texture> texture;
  };

  const Property* Find(std::string_view name) const;
  Property& FindOrAdd(std::string_view name);
  void ReadProperty(const Node& node);

  Asset<Shader> mShader;
  Color mColor;
  std::vector<Property> mProperties;
};

// The same for materials that may be missing.
inline bool BatchTogether(const Material* a, const Material* b) {
  return a == b || (a && b && a->BatchesWith(*b));
}

}  // namespace Quarrow
