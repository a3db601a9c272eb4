// Reads and works the screens as a player does. A path leads from the canvas, so it begins with a
// view's table: "BeginPanel/StartBtn".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "support/test_world.h"

namespace Quarrow {

Object& ObjectAt(std::string_view path);  // Shown or not. Raises when there is none.
bool IsShown(std::string_view path);      // False when there is none.
const std::string& TextAt(std::string_view path);

// The middle of a UI object's rectangle, in screen pixels.
Vec2 ScreenPointOf(const Object& object);

// Whether a tap on its middle would click it: it is shown, on the screen, and nothing covers it.
bool CanTap(const Object& object);

// Taps its middle with the pointer. Raises when that would not click it.
void TapOn(TestWorld& world, const Object& object);
void TapOn(TestWorld& world, std::string_view path);

// Taps the middle of each, all within one frame, as a quick hand can on a slow phone.
void TapInOneFrame(TestWorld& world, std::initializer_list<std::string_view> paths);

}  // namespace Quarrow
