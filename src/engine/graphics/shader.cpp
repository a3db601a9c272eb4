/*
 * Loads shader files as resources and converts between a shader's name and its resource path,
 * which differ by the kFolder prefix.
 */
#include "engine/graphics/shader.h"

#include "engine/scene/resources.h"
#include "engine/storage/files.h"

namespace Quarrow {
namespace {

const std::string kFolder = "Shaders/";

}  // namespace

std::shared_ptr<Shader> Shader::FromFile(const std::string& file) {
  auto shader = std::make_shared<Shader>();
  shader->file = file;
  // When ReadFile yields nothing, the shader still exists, with an empty source.
  shader->source = ReadFile(file).value_or("");
  return shader;
}

Asset<Shader> Shader::Find(std::string_view name) {
  return Resources::Load<Shader>(kFolder + std::string(name));
}

std::string Shader::Name() const {
  return resourcePath.substr(resourcePath.starts_with(kFolder) ? kFolder.size() : 0);
}

}  // namespace Quarrow
