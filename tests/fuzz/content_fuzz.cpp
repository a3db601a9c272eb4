// The input is a content file of any kind. It is either refused with its file and line, or can be
// put to use: copied into the scene, stepped and drawn. Errors that are logged there are in order.
#include "engine/graphics/draw_list.h"
#include "engine/graphics/material.h"
#include "engine/graphics/models/animator.h"
#include "engine/graphics/models/mesh.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "fuzz/fuzz_target.h"
#include "game/services/tables/hero_table.h"
#include "game/services/tables/monster_table.h"
#include "game/services/tables/skill_ball_table.h"
#include "game/services/tables/talent_table.h"
#include "game/services/tables/wave_table.h"
#include "game/setup/game_setup.h"
#include "game/sound/feedback_presets.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

// The templates below name the input by this word, and so can the input itself.
constexpr char kInput[] = "Input";

constexpr char kStage[] = R"(
children:
  Camera: {position: [0, 0, -10], Camera: {}}
  Canvas: {RectTransform: {}, Canvas: {}}
)";

// Tells whether a load succeeds. An empty result counts as refused, like a ContentError, while
// other exceptions pass through to the caller.
template <class Load>
bool Accepts(const Load& load) {
  try {
    return static_cast<bool>(load());
  } catch (const ContentError&) {
    return false;
  }
}

template <class Kind>
bool ReadsAs() {
  return Accepts([] { return Resources::Load<Kind>(kInput); });
}

// A long step between two ordinary ones lets timers and animations jump as well as creep. Drawing
// is captured within each step.
void Play(TestWorld& world) {
  DrawList list;
  for (const float seconds : {HeadlessHost::kFrame, 0.1f, HeadlessHost::kFrame}) {
    world.Step(seconds, [&] { list.Capture(); });
  }
}

// One copy goes into the open scene and one under the canvas, because the same components can be
// placed and drawn differently there.
void PlayTemplate(TestWorld& world, Ref<Object> original) {
  const Ref<Object> stage = world.Spawn(kStage);
  Instantiate(original, stage);
  Instantiate(original, stage->FindChild("Canvas"));
  Play(world);
}

void PlayEveryState(TestWorld& world) {
  const auto animator =
      world.Spawn("{Animator: {controller: Input}, children: {Body: {}}}")->Get<Animator>();
  // Each state is played by name and given its own three steps, so states that no transition leads
  // to are tried as well.
  for (const AnimatorController::State& state : animator->controller->states) {
    animator->Play(state.name);
    Play(world);
  }
}

void PlayOnStage(TestWorld& world, std::string_view yaml) {
  world.Spawn(kStage);
  world.Spawn(yaml);
  Play(world);
}

}  // namespace

void TryInput(std::string_view input) {
  // Text that doesn't parse, or whose top isn't a map, is dropped before a world has been built
  // for it.
  if (!Accepts([&] { return Node::Parse(input, kInput).IsMap(); })) return;

  // The game's own content folders are used, so an input can refer to existing content such as
  // Models/Cube.
  TestWorld world({.contentFolders = SetUpGame({}).contentFolders});
  world.WriteContent(kInput + std::string(".yaml"), input);

  // The kinds are tried in turn and the first that accepts the file decides how it is used. Tables
  // and presets come last and are only read.
  if (Accepts([] { return Resources::LoadTemplate(kInput); })) {
    PlayTemplate(world, Resources::LoadTemplate(kInput));
  } else if (ReadsAs<Mesh>()) {
    PlayOnStage(world, "{MeshFilter: {mesh: Input}, MeshRenderer: {}}");
  } else if (ReadsAs<Material>()) {
    PlayOnStage(world, "{MeshFilter: {mesh: Models/Cube}, MeshRenderer: {material: Input}}");
  } else if (ReadsAs<AnimatorController>()) {
    PlayEveryState(world);
  } else {
    ReadsAs<HeroInfoExcelData>() || ReadsAs<MonsterInfoExcelData>() ||
        ReadsAs<MonsterCreateExcelData>() || ReadsAs<SkillBallExcelData>() ||
        ReadsAs<TalentTreeExcelData>() || ReadsAs<FeedbackPresets>();
  }
  // Destroying may log errors too, so the log is emptied after it.
  world.GetWorld().GetScene().DestroyAll(true);
  world.TakeErrors();
}

}  // namespace Quarrow
