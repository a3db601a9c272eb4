/*
 * Builds GL programs from a shared vertex stage, a shared fragment opening and a shader's own
 * source, and keeps them by shader name and kind of geometry. Linking is followed by a search for
 * the uniforms that a material may set, and each use then sends the pass's view and light along
 * with those values. Errors raised while building end in the lookup, which logs them and remembers
 * the failure.
 */
#include "engine/host/gl/programs.h"

#include <array>

#include "engine/core/log.h"
#include "engine/host/gl/pictures.h"
#include "engine/scene/resources.h"
#include "engine/storage/files.h"

namespace Quarrow::Gl {
namespace {

// GLSL wants the version ahead of all other code, so AttachStage puts this before everything else.
constexpr std::string_view kHeading = "#version 300 es\nprecision highp float;\n";
constexpr std::string_view kLitSwitch = "#define LIT\n";

using Message = std::array<char, 1024>;

[[noreturn]] void RaiseMissingFile(std::string_view name) {
  throw Error(Format("The shader file 'Shaders/{0}' is missing", name));
}

std::string ReadStage(const std::string& name) {
  const std::optional<std::string> file = Resources::Locate("Shaders/" + name);
  if (!file) RaiseMissingFile(name);
  return ReadFile(*file).value_or("");
}

Asset<Shader> Require(const std::string& name) {
  Asset<Shader> shader = Shader::Find(name);
  if (!shader) RaiseMissingFile(name + ".glsl");
  return shader;
}

// Raises with the compiler's log, cut to fit Message. The error names the culprit's file even when
// the fault lies in the shared text joined to it.
void AttachStage(GLuint program, GLenum kind, const std::string& body, const Shader& culprit) {
  const std::string source = std::string(kHeading) + body;
  const char* text = source.c_str();
  const GLuint stage = glCreateShader(kind);
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  GLint compiled = 0;
  glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
  Message message{};
  glGetShaderInfoLog(stage, message.size(), nullptr, message.data());
  glAttachShader(program, stage);
  // An attached shader is only marked by this, and goes when the program no longer holds it.
  glDeleteShader(stage);
  if (!compiled) {
    throw Error(Format("{0} does not compile: {1}", culprit.file, Trim(message.data())));
  }
}

void SetColor(GLint location, Color color) { glUniform3f(location, color.r, color.g, color.b); }

}  // namespace

Program::Program(const Shader& shader, bool forMeshes) : mId(glCreateProgram()) {
  // The shader's own text reaches the fragment stage alone, so its switch is repeated here for the
  // vertex stage.
  const std::string switches(Contains(shader.source, Trim(kLitSwitch)) ? kLitSwitch : "");
  AttachStage(mId, GL_VERTEX_SHADER,
              switches + ReadStage(forMeshes ? "Stages/Mesh.vert" : "Stages/Quad.vert"), shader);
  // The #line restarts the count, so that messages about the shader's source give its own line
  // numbers. Surface.frag has to end in a line break, as a directive must begin a line.
  AttachStage(mId, GL_FRAGMENT_SHADER,
              ReadStage("Stages/Surface.frag") + "#line 1\n" + shader.source, shader);
  glLinkProgram(mId);
  GLint linked = 0;
  glGetProgramiv(mId, GL_LINK_STATUS, &linked);
  if (!linked) {
    Message message{};
    glGetProgramInfoLog(mId, message.size(), nullptr, message.data());
    throw Error(Format("{0} does not link: {1}", shader.file, Trim(message.data())));
  }

  // A uniform that the linked program does not use gets location -1, which the glUniform calls
  // ignore.
  mWorldToClip = glGetUniformLocation(mId, "uWorldToClip");
  mScreenSize = glGetUniformLocation(mId, "uScreenSize");
  mTowardsSun = glGetUniformLocation(mId, "uTowardsSun");
  mSun = glGetUniformLocation(mId, "uSun");
  mSky = glGetUniformLocation(mId, "uSky");
  mGround = glGetUniformLocation(mId, "uGround");
  FindProperties();
}

void Program::Use(const DrawList::Pass& pass, const Material* material, Pictures& pictures) const {
  glUseProgram(mId);
  const Mat4 worldToClip = pass.view.WorldToClip();
  // The lighting holds the direction in which the light travels; the shader is given the opposite
  // one.
  const Vec3 towardsSun = -Normalized(pass.lighting.direction);
  glUniformMatrix4fv(mWorldToClip, 1, GL_FALSE, &worldToClip[0].x);
  glUniform2fv(mScreenSize, 1, &pass.view.screenSize.x);
  glUniform3fv(mTowardsSun, 1, &towardsSun.x);
  SetColor(mSun, pass.lighting.sun);
  SetColor(mSky, pass.lighting.sky);
  SetColor(mGround, pass.lighting.ground);

  int unit = 0;  // Unit 0 is the picture's.
  for (const auto& [name, location, type] : mProperties) {
    // With no material, numbers are 0 and samplers get the white texture. Uniforms of a type not
    // listed here are left alone.
    const Vec4 value = material ? material->GetVector(name) : Vec4(0);
    if (type == GL_FLOAT) glUniform1f(location, value.x);
    if (type == GL_FLOAT_VEC2) glUniform2f(location, value.x, value.y);
    if (type == GL_FLOAT_VEC3) glUniform3f(location, value.x, value.y, value.z);
    if (type == GL_FLOAT_VEC4) glUniform4f(location, value.x, value.y, value.z, value.w);
    if (type == GL_SAMPLER_2D) {
      // Whole may bind a texture while it uploads, so the unit has to be selected before it is
      // called. The first sampler gets unit 1, the second unit 2.
      glActiveTexture(GL_TEXTURE0 + ++unit);
      glBindTexture(GL_TEXTURE_2D,
                    pictures.Whole(material ? material->GetTexture(name).Get() : nullptr));
      glUniform1i(location, unit);
    }
  }
  // Later binds are then for the picture again, not for the last property.
  glActiveTexture(GL_TEXTURE0);
}

void Program::FindProperties() {
  GLint count = 0;
  glGetProgramiv(mId, GL_ACTIVE_UNIFORMS, &count);
  for (int i = 0; i < count; ++i) {
    Message name{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(mId, i, name.size(), nullptr, &size, &type, name.data());
    // An underscore marks a material's property; the engine's own uniforms, found by name above,
    // start with a u.
    if (name.front() != '_') continue;
    mProperties.push_back({name.data(), glGetUniformLocation(mId, name.data()), type});
  }
}

const Program* Programs::Find(const Material* material, bool forMeshes) {
  const Asset<Shader> chosen = material ? material->GetShader() : Asset<Shader>();
  const std::string name = chosen ? chosen->Name() : forMeshes ? "Lit" : "Sprite";
  const auto [entry, isNew] = mPrograms.try_emplace({name, forMeshes});
  // A failed build leaves the optional empty but its entry in place, so it is neither tried nor
  // logged again. The map never moves its entries, so returned pointers hold while this object
  // lives.
  if (isNew) {
    try {
      entry->second.emplace(*(chosen ? chosen : Require(name)), forMeshes);
    } catch (const Error& failure) {
      Log::Error(failure.what());
    }
  }
  return entry->second ? &*entry->second : nullptr;
}

}  // namespace Quarrow::Gl
