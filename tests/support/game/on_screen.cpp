/*
 * Turns paths and objects of the canvas into screen points and sends pointer events there. TapOn
 * first asks CanTap, which compares the object that the pointer router would click with the one
 * meant. TapInOneFrame shares the lookup and the point but posts without that check.
 */
#include "support/game/on_screen.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Quarrow {
namespace {

Ref<Object> Find(std::string_view path) { return Object::Find("Canvas")->FindChild(path); }

}  // namespace

Object& ObjectAt(std::string_view path) {
  const Ref<Object> object = Find(path);
  if (!object) throw Error(Format("The canvas has nothing at '{0}'", path));
  return *object;
}

bool IsShown(std::string_view path) {
  const Ref<Object> object = Find(path);
  return object && object->IsActive();
}

const std::string& TextAt(std::string_view path) { return ObjectAt(path).Get<Label>()->GetText(); }

Vec2 ScreenPointOf(const Object& object) {
  const Vec3 centre = object.Get<RectTransform>()->WorldCentre();
  return object.GetInParents<Canvas>()->WorldToScreenPoint(centre);
}

bool CanTap(const Object& object) {
  const Vec2 point = ScreenPointOf(object);
  const Rect screen{Vec2(0), World::Current().screen.size};
  // Identity is compared, so a child or a cover that takes the click itself makes this false.
  return screen.Contains(point) && ClickTargetAt(point).Get() == &object;
}

void TapOn(TestWorld& world, const Object& object) {
  if (!CanTap(object)) throw Error(Format("A tap would not reach '{0}'", object.Path()));
  world.Tap(ScreenPointOf(object));
}

void TapOn(TestWorld& world, std::string_view path) { TapOn(world, ObjectAt(path)); }

void TapInOneFrame(TestWorld& world, std::initializer_list<std::string_view> paths) {
  for (const std::string_view path : paths) {
    const Vec2 point = ScreenPointOf(ObjectAt(path));
    // No step comes between the posts, so each point is worked out before any of these taps can
    // change the screen.
    Input::Current().Post({PointerEvent::Kind::Down, point});
    Input::Current().Post({PointerEvent::Kind::Up, point});
  }
  world.Step();
}

}  // namespace Quarrow
