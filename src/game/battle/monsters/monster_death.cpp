// A monster's death: its poison spreads, it bursts into debris, and the level counts the kill.
#include <algorithm>

#include "engine/core/random.h"
#include "engine/graphics/models/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/battle/flow/level_mgr.h"
#include "game/battle/hero/hero_rules.h"
#include "game/battle/monsters/monster_mgr.h"
#include "game/battle/monsters/poison_debuff.h"
#include "game/battle/visuals/effect_mgr.h"
#include "game/battle/visuals/fragments.h"
#include "game/sound/feedback_manager.h"

namespace Quarrow {
namespace {

constexpr float kEffectHeight = 0.35f;

constexpr float kDebrisSpeed = 2;
constexpr int kColourSamples = 4;
constexpr int kFragmentsPerSkin = 8;
constexpr float kNearestSkinFragment = 0.1f;
constexpr float kFarthestSkinFragment = 1;

// The mean at the mesh's first few texture coordinates; white when there is nothing to sample.
Color ColourOf(const Mesh& mesh, const Asset<Texture>& texture, int samples) {
  // Never reads past the mesh's coordinates: with 3 of them and 4 samples asked for, the mean is
  // over 3.
  samples = std::min(samples, Count(mesh.UVs()));
  if (!texture || samples == 0) return kWhite;
  Color sum{0, 0, 0, 0};
  for (int i = 0; i < samples; ++i) sum = sum + texture->SampleBilinear(At(mesh.UVs(), i));
  // The mean covers alpha too, so it is set back to opaque.
  return (sum * (1 / static_cast<float>(samples))).WithAlpha(1);
}

// Normalized first, so a piece far from the origin leaves no faster than a near one.
Vec3 Outwards(Vec3 origin, Vec3 position) { return kDebrisSpeed * Normalized(position - origin); }

FragmentCube& ThrowFragment(Vec3 position, Color colour, Vec3 direction) {
  FragmentCube& fragment = *FragmentMgr::Instance()->GetInstance();
  fragment.Owner().SetPosition(position);
  fragment.Init(colour, direction);
  return fragment;
}

}  // namespace

// Runs once for each life, however many hits or calls arrive, so the level counts one kill.
void Monster::BeKilled() {
  if (mIsDead) return;
  // Set before the poison spreads: the search around the centre can find this monster's own
  // collider, and the flag is what makes the spread pass it over.
  mIsDead = true;

  // Has to come while the status effects are still in the map, since the poison to hand on is read
  // from there.
  TriggerPlagueSpread();
  ThrowDebris();
  MonsterMgr::Instance()->RecycleMonster(this);

  // The effects appear at a fixed height under or over the body's centre, whatever the monster's
  // size.
  const Vec3 spot{center->Position().x, kEffectHeight, center->Position().z};
  EffectMgr::Instance()->PlayEffect(EffectType::Smoke, spot);
  EffectMgr::Instance()->PlayEffect(EffectType::GoldCoin, spot);

  Dead();
}

void Monster::TriggerPlagueSpread() {
  const auto* source = FindDebuff<PoisonDebuff>();
  if (!source || !HeroHas(kPlague)) return;

  // Below level 8 the radius is kPlague's 3; from level 8 it is kWidePlague's 6, which replaces
  // the 3 and is not added to it.
  const float radius = HeroRadius(kWidePlague, kPlague.radius);
  for (const Ref<Collider>& collider : Physics::OverlapSphere(center->Position(), radius, Mask())) {
    const Ref<Monster> neighbour = collider->Owner().Get<Monster>();
    if (!neighbour || neighbour->mIsDead) continue;
    // A neighbour that is already poisoned keeps its effect object, which is started again with
    // the dead monster's damage and level.
    PoisonDebuff& poison = neighbour->FindOrAddDebuff<PoisonDebuff>();
    poison.SetPoisonMaxMode(source->IsPoisonMax());
    poison.InitDateWithLevel(*neighbour, source->GetDamage(), source->GetBulletLevel());
  }
  PlayFeedback(GameFeedbackType::Skill_Split);
}

// A body of many meshes falls into those pieces; a skinned one crumbles.
void Monster::ThrowDebris() const {
  const auto pieces = model->Child(0).GetAllInChildren<MeshFilter>();
  for (const Ref<MeshFilter>& piece : pieces) {
    const Vec3 position = piece->Owner().Position() + At(piece->mesh->Vertices(), 0);
    ThrowFragment(position, ColourOf(*piece->mesh, tex2D, kColourSamples),
                  Outwards(center->Position(), position));
  }
  // Skinned meshes are looked at only when the model's first child yielded no mesh pieces, so a
  // body never does both.
  if (!pieces.empty()) return;

  // Seeded with the object's id, so the scatter depends on the monster and not on what was drawn
  // before it.
  Generator scatter(Id());  // Looks only: the battle's own numbers are left alone.
  for (const auto& skin : Owner().GetAllInChildren<SkinnedMeshRenderer>()) {
    const Color colour = ColourOf(*skin->sharedMesh, tex2D, 1);
    for (int i = 0; i < kFragmentsPerSkin; ++i) {
      const float offset = scatter.Range(kNearestSkinFragment, kFarthestSkinFragment);
      const Vec3 position = center->Position() + Vec3(offset);
      // Measured from the model, which a lunge may have carried away from the centre that the
      // fragments are placed around.
      const Vec3 direction = Outwards(model->Position(), position);
      ThrowFragment(position, colour, direction).Body().AddImpulse(direction);
    }
  }
}

// Reached only through BeKilled, whose early return keeps a second call from advancing the level
// again.
void Monster::Dead() { LevelMgr::Instance()->LevelProgressGrow(); }

}  // namespace Quarrow
