/*
 * Paints a frame from the draw list into an off-screen result. Paint captures the list, uploads
 * quads and meshes, and then picks two ranges of commands: those up to the last with a mesh or
 * depth test go through a multisampled buffer, the rest straight onto the result. Within each
 * range, neighbouring commands that can share a draw call are joined, and GL state is set once for
 * the run. The order of commands is kept throughout.
 */
#include "engine/host/gl/painter.h"

#include <algorithm>
#include <array>

#include "engine/core/text.h"
#include "engine/host/heap.h"
#include "engine/scene/world.h"

namespace Quarrow::Gl {
namespace {

constexpr float kUnseenGap = 0.1f;  // In pixels.
constexpr int kVerticesPerFlush = 15000;

bool RendersInSoftware() {
  return Contains(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe");
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

// A material's blend wins unless it is the usual one, which means opaque for meshes and alpha for
// all else.
Blend BlendOf(const DrawList::Command& command) {
  if (command.material && command.material->blend != Blend::Usual) return command.material->blend;
  return command.mesh ? Blend::Opaque : Blend::Alpha;
}

void SetClip(const std::optional<Rect>& clip, Vec2 screenSize) {
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const Vec2 min = glm::clamp(clip->min, Vec2(0), screenSize);
  // Clamping to min gives a clip that lies off the screen a size of 0; glScissor refuses negative
  // ones.
  const Vec2 max = glm::clamp(clip->max, min, screenSize);
  const int x = RoundToInt(min.x), y = RoundToInt(min.y);
  // Edges are rounded, not the width, so clips that share an edge meet without a gap: 10.4 to 20.6
  // becomes 10 to 21, 11 wide.
  glScissor(x, y, RoundToInt(max.x) - x, RoundToInt(max.y) - y);
}

// With one upright quad, drawn in the usual way and at full strength.
bool FillsScreen(const DrawList::Command& command, const DrawList& list) {
  if (command.count != 4 || command.material || command.clip || command.testsDepth) return false;
  const View& view = list.Passes()[command.pass].view;
  // The corners must come in this order: bottom left, top left, top right, bottom right.
  constexpr std::array<Vec2, 4> kOutwards{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
  for (int i = 0; i < command.count; ++i) {
    const Vertex& corner = list.Vertices()[command.first + i];
    const Vec3 seen = view.ToScreen(corner.position);
    const Vec2 half = view.screenSize * 0.5f;
    // How far the corner reaches past the screen's edges. On a screen 800 wide, a right corner at
    // 810 gives 10 and one at 799 gives -1, which is too far inside.
    const Vec2 beyond = (Vec2(seen) - half) * kOutwards[i] - half;
    if (corner.color.a < 255 || std::min(beyond.x, beyond.y) < -kUnseenGap) return false;
  }
  return view.orthographic && command.pass > 0;
}

void ClearWhole(GLbitfield buffers) {
  // glClear obeys both the scissor and the depth mask, so a state left by the last command would
  // limit it. Prepare sets both again.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(buffers);
}

}  // namespace

Painter::Painter() : mInSoftware(RendersInSoftware()) { KeepFreedMemory(); }

void Painter::Paint() {
  mList.Capture();
  mPictures.Age();
  mQuads.Upload(mList, mPictures);
  mMeshes.Upload(mList);
  mDrawCalls = mUnflushedVertices = 0;

  // Multisampling smooths the edges of meshes. It is slow, and pictures and text have no need of
  // it, so it ends with the last thing that has a place in depth.
  const glm::ivec2 size(glm::round(World::Current().screen.size));
  // Reads the pictures of the quads, so it must follow their upload.
  const int first = FirstVisible();
  const int firstFlat = EndOfSolids(first);
  // Sized even when the solids are drawn elsewhere first, as the copy needs a target of the same
  // size.
  mResult.DrawInto(size);
  if (first < firstFlat) {
    mSampled.DrawInto(size);
    Clear();
    DrawAll(first, firstFlat);
    // Covers the whole result, which therefore needs no clearing, and leaves it bound for the flat
    // commands.
    mSampled.CopyTo(mResult.Id());
  } else {
    Clear();
  }
  DrawAll(firstFlat, Count(mList.Commands()));
}

// Whatever lies behind a solid picture that fills the screen, such as a menu's, need not be drawn.
int Painter::FirstVisible() const {
  for (int i = Count(mList.Commands()) - 1; i > 0; --i) {
    const DrawList::Command& command = mList.Commands()[i];
    if (mQuads.PictureOf(i).opaque && FillsScreen(command, mList)) return i;
  }
  return 0;
}

int Painter::EndOfSolids(int first) const {
  const std::vector<DrawList::Command>& commands = mList.Commands();
  // Only the flat tail is cut off: a picture that lies before a later mesh stays in the
  // multisampled range, or the order would change.
  int end = Count(commands);
  while (end > first && !commands[end - 1].mesh && !commands[end - 1].testsDepth) --end;
  return end;
}

void Painter::Clear() const {
  const Color background = mList.Background();
  glClearColor(background.r, background.g, background.b, 1);
  ClearWhole(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Painter::DrawAll(int first, int end) {
  for (int next = 0; first < end; first = next) {
    // Each candidate is compared with the first of the run, whose state serves for all of it.
    for (next = first + 1; next < end && Joins(first, next);) ++next;
    const DrawList::Command& command = mList.Commands()[first];
    // Done before Prepare, so that the depth is cleared even if the command has no program and its
    // run is skipped.
    if (command.clearsDepth) ClearWhole(GL_DEPTH_BUFFER_BIT);
    if (!Prepare(command)) continue;
    DrawTogether(first, next);
    ++mDrawCalls;
    if (mInSoftware) KeepPixelThreadsBusy(first, next);
  }
}

bool Painter::Joins(int command, int next) const {
  const DrawList::Command& a = mList.Commands()[command];
  const DrawList::Command& b = mList.Commands()[next];
  const bool alike = a.mesh && b.mesh
                         ? AreFew(*a.mesh, a.count) && AreFew(*b.mesh, b.count)
                         : mQuads.PictureOf(command).texture == mQuads.PictureOf(next).texture;
  // A command that clears the depth must begin a run, since the clearing falls between draw calls.
  return alike && !b.clearsDepth && a.pass == b.pass && a.clip == b.clip &&
         a.testsDepth == b.testsDepth && BatchTogether(a.material, b.material);
}

bool Painter::Prepare(const DrawList::Command& command) {
  const Program* program = mPrograms.Find(command.material, command.mesh != nullptr);
  if (!program) return false;
  const DrawList::Pass& pass = mList.Passes()[command.pass];
  program->Use(pass, command.material, mPictures);
  SetClip(command.clip, pass.view.screenSize);

  const Blend blend = BlendOf(command);
  Switch(GL_BLEND, blend != Blend::Opaque);
  // The second pair of factors keeps the target's alpha as it was while colours blend.
  glBlendFuncSeparate(GL_SRC_ALPHA, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA,
                      GL_ZERO, GL_ONE);
  Switch(GL_DEPTH_TEST, command.testsDepth);
  glDepthFunc(GL_LEQUAL);
  // See-through things are still hidden by nearer solids, but do not hide what is drawn after
  // them.
  glDepthMask(blend == Blend::Opaque);
  Switch(GL_CULL_FACE, command.mesh && !(command.material && command.material->twoSided));
  return true;
}

void Painter::DrawTogether(int first, int end) {
  const auto commands = std::span(mList.Commands()).subspan(first, end - first);
  const DrawList::Command& command = commands.front();
  if (command.mesh) {
    const Asset<Texture> texture =
        command.material ? command.material->GetTexture(Material::kMainTexture) : Asset<Texture>();
    glBindTexture(GL_TEXTURE_2D, mPictures.Whole(texture.Get()));
    mMeshes.Draw(commands, mList);
  } else {
    glBindTexture(GL_TEXTURE_2D, mQuads.PictureOf(first).texture);
    // The run is drawn as one stretch of vertices, so its commands must lie end to end: 4 from 8
    // and 8 from 12 make 12 from 8.
    mQuads.Draw(command.first, commands.back().first + commands.back().count - command.first);
  }
}

// A software renderer handles vertices on this thread, while its other threads wait for a flush to
// begin on the pixels. A phone's GPU would only be slowed by one.
void Painter::KeepPixelThreadsBusy(int first, int end) {
  for (const DrawList::Command& command : std::span(mList.Commands()).subspan(first, end - first)) {
    // For a mesh the count is of instances, for quads of vertices: 3 instances of a 500-vertex
    // mesh add 1500. The sum carries over from one draw call to the next until a flush.
    mUnflushedVertices += command.count * (command.mesh ? Count(command.mesh->Vertices()) : 1);
  }
  if (mUnflushedVertices < kVerticesPerFlush) return;
  glFlush();
  mUnflushedVertices = 0;
}

}  // namespace Quarrow::Gl
