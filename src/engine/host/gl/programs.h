// Compiles each shader with the stages that it needs, once, and feeds it a material's properties.
#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/material.h"

namespace Quarrow::Gl {

class Pictures;

class Program {
 public:
  // Raises, naming the shader's file, when it does not compile.
  Program(const Shader& shader, bool forMeshes);

  void Use(const DrawList::Pass& pass, const Material* material, Pictures& pictures) const;

 private:
  struct Uniform {
    std::string name;
    GLint location;
    GLenum type;
  };

  void FindProperties();

  GLuint mId;
  GLint mWorldToClip, mScreenSize, mTowardsSun, mSun, mSky, mGround;
  std::vector<Uniform> mProperties;
};

class Programs {
 public:
  // Null for a shader that is missing or broken, which is logged once.
  const Program* Find(const Material* material, bool forMeshes);

 private:
  std::map<std::pair<std::string, bool>, std::optional<Program>> mPrograms;  // By name.
};

}  // namespace Quarrow::Gl
