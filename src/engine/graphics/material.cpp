/*
 * Keeps shader properties in a list searched by name, and turns materials into nodes and back.
 * `_Color` has a field of its own: GetVector and SetVector divert that name to it, and the float
 * and colour forms go through those two. This lets BatchesWith compare the lists and pass over the
 * colour. Reading from a node uses the same setters as code does.
 */
#include "engine/graphics/material.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/value_type.h"

namespace Quarrow {

Asset<Material> Material::Copy() const {
  Asset<Material> copy = MakeAsset<Material>(*this);
  // Without the path, the copy does not pass for the resource it was made from.
  copy->resourcePath.clear();
  return copy;
}

void Material::SetShader(Asset<Shader> shader) { mShader = std::move(shader); }

// The colour's field has a value from the start, so it counts as present even if nobody set it.
bool Material::Has(std::string_view name) const { return name == kColor || Find(name); }

Vec4 Material::GetVector(std::string_view name) const {
  if (name == kColor) return {mColor.r, mColor.g, mColor.b, mColor.a};
  const Property* property = Find(name);
  return property ? property->value : Vec4(0);
}

Color Material::GetColor(std::string_view name) const {
  const Vec4 value = GetVector(name);
  return {value.r, value.g, value.b, value.a};
}

Asset<Texture> Material::GetTexture(std::string_view name) const {
  const Property* property = Find(name);
  return property ? property->texture : Asset<Texture>();
}

void Material::SetVector(std::string_view name, Vec4 value) {
  if (name == kColor) {
    mColor = {value.r, value.g, value.b, value.a};
  } else {
    FindOrAdd(name).value = value;
  }
}

void Material::SetTexture(std::string_view name, Asset<Texture> texture) {
  FindOrAdd(name).texture = std::move(texture);
}

bool Material::BatchesWith(const Material& other) const {
  // Lists are compared in order, so the same properties set in a different order keep two
  // materials apart.
  return this == &other ||
         (mShader == other.mShader && blend == other.blend && depthTest == other.depthTest &&
          twoSided == other.twoSided && mProperties == other.mProperties);
}

// Changes only what the node names; other settings keep the values they had.
void Material::ReadFrom(const Node& node, const Place&) {
  for (const Node& entry : node.Entries()) {
    if (entry.key.starts_with('_')) {
      ReadProperty(entry);
    } else if (entry.key == "shader") {
      mShader = Shader::Find(entry.Text());
      if (!mShader) entry.Fail(Format("there is no shader 'Shaders/{0}.glsl'", entry.Text()));
    } else if (entry.key == "blend") {
      blend = ReadAs<Blend>(entry);
    } else if (entry.key == "depthTest") {
      depthTest = ReadAs<bool>(entry);
    } else if (entry.key == "twoSided") {
      twoSided = ReadAs<bool>(entry);
    } else {
      entry.Fail(Format("a material has no setting '{0}'", entry.key));
    }
  }
}

Node Material::ToNode(const Place&) const {
  Node node = Node::Map();
  if (mShader) node.Add("shader", Node::Scalar(mShader->Name()));
  // The qualifier is needed because the member ToNode hides the free functions of that name.
  node.Add("blend", Quarrow::ToNode(blend));
  node.Add("depthTest", Quarrow::ToNode(depthTest));
  node.Add("twoSided", Quarrow::ToNode(twoSided));
  node.Add(std::string(kColor), Quarrow::ToNode(mColor));
  for (const auto& [name, value, texture] : mProperties) {
    // An entry can hold both numbers and a texture; the texture then is what gets written.
    node.Add(name, texture ? Quarrow::ToNode(texture) : Quarrow::ToNode(value));
  }
  return node;
}

const Material::Property* Material::Find(std::string_view name) const {
  const auto found = std::ranges::find(mProperties, name, &Property::name);
  return found == mProperties.end() ? nullptr : &*found;
}

// The reference lasts until the next property is added, which may move the list.
Material::Property& Material::FindOrAdd(std::string_view name) {
  const auto found = std::ranges::find(mProperties, name, &Property::name);
  if (found != mProperties.end()) return *found;
  return mProperties.emplace_back(Property{std::string(name)});
}

void Material::ReadProperty(const Node& node) {
  // The form of the value decides its kind, in this order: a list, a colour, a number, and
  // whatever is left is read as a texture.
  if (node.IsList()) {
    // Starts from the present value, so a short list leaves the rest alone: [1, 0, 0] on a white
    // `_Color` keeps its alpha of 1. More than four would write past the vector.
    Vec4 value = GetVector(node.key);
    if (Count(node.Items()) > value.length()) node.Fail("a property has four numbers at most");
    for (int i = 0; i < Count(node.Items()); ++i) value[i] = ReadAs<float>(node.Items()[i]);
    SetVector(node.key, value);
  } else if (node.key == kColor || node.Text().starts_with('#')) {
    SetColor(node.key, ReadAs<Color>(node));
  } else if (const std::optional<float> number = ParseFloat(node.Text())) {
    SetFloat(node.key, *number);
  } else {
    SetTexture(node.key, ReadAs<Asset<Texture>>(node));
  }
}

}  // namespace Quarrow
