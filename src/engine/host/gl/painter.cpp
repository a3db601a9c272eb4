#include "engine/host/gl/painter.h"

#include "engine/scene/world.h"

namespace Quarrow::Gl {
namespace {

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

Blend BlendOf(const DrawList::Command& command) {
  if (command.material && command.material->blend != Blend::Usual) return command.material->blend;
  return command.mesh ? Blend::Opaque : Blend::Alpha;
}

void SetClip(const std::optional<Rect>& clip, Vec2 screenSize) {
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const Vec2 min = glm::clamp(clip->min, Vec2(0), screenSize);
  const Vec2 max = glm::clamp(clip->max, min, screenSize);
  const int x = RoundToInt(min.x), y = RoundToInt(min.y);
  glScissor(x, y, RoundToInt(max.x) - x, RoundToInt(max.y) - y);
}

void ClearWhole(GLbitfield buffers) {
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(buffers);
}

}  // namespace

int Painter::Paint() {
  mList.Capture();
  mPictures.Age();
  mQuads.Upload(mList, mPictures);
  mMeshes.Upload(mList);
  Clear();

  int drawCalls = 0;
  const std::vector<DrawList::Command>& commands = mList.Commands();
  for (int first = 0, next = 0; first < Count(commands); first = next) {
    const DrawList::Command& command = commands[first];
    int count = command.count;
    for (next = first + 1; next < Count(commands) && Joins(first, next); ++next) {
      count += commands[next].count;
    }
    if (command.clearsDepth) ClearWhole(GL_DEPTH_BUFFER_BIT);
    if (!Prepare(command)) continue;

    if (command.mesh) {
      const Material* material = command.material;
      glBindTexture(
          GL_TEXTURE_2D,
          mPictures.Whole(material ? material->GetTexture(Material::kMainTexture).Get() : nullptr));
      mMeshes.Draw(*command.mesh, command.first, count);
    } else {
      glBindTexture(GL_TEXTURE_2D, mQuads.TextureOf(first));
      mQuads.Draw(command.first, count);
    }
    ++drawCalls;
  }
  return drawCalls;
}

void Painter::Clear() const {
  const Vec2 size = World::Current().screen.size;
  const Color background = mList.Background();
  glViewport(0, 0, RoundToInt(size.x), RoundToInt(size.y));
  glClearColor(background.r, background.g, background.b, 1);
  ClearWhole(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool Painter::Joins(int command, int next) const {
  const DrawList::Command& a = mList.Commands()[command];
  const DrawList::Command& b = mList.Commands()[next];
  return !a.mesh && !b.mesh && !b.clearsDepth && a.pass == b.pass && a.clip == b.clip &&
         a.testsDepth == b.testsDepth && mQuads.TextureOf(command) == mQuads.TextureOf(next) &&
         BatchTogether(a.material, b.material);
}

bool Painter::Prepare(const DrawList::Command& command) {
  const Program* program = mPrograms.Find(command.material, command.mesh != nullptr);
  if (!program) return false;
  const DrawList::Pass& pass = mList.Passes()[command.pass];
  program->Use(pass, command.material, mPictures);
  SetClip(command.clip, pass.view.screenSize);

  const Blend blend = BlendOf(command);
  Switch(GL_BLEND, blend != Blend::Opaque);
  glBlendFuncSeparate(GL_SRC_ALPHA, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA,
                      GL_ZERO, GL_ONE);
  Switch(GL_DEPTH_TEST, command.testsDepth);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(blend == Blend::Opaque);
  Switch(GL_CULL_FACE, command.mesh && !(command.material && command.material->twoSided));
  glFrontFace(command.mirrored ? GL_CCW : GL_CW);
  return true;
}

}  // namespace Quarrow::Gl
