/*
 * Wraps a headless host for tests, with a scratch folder for content and data, pointer input and a
 * record of the log. Input is posted and then stepped, so each pointer method returns after the
 * frame that follows its event. The listener outlives the host, and errors still remembered at the
 * end fail the test.
 */
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/host/components.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/tree_reader.h"

namespace Quarrow {

TestWorld::TestWorld() : TestWorld({.contentFolders = ShippedContentFolders()}) {}

TestWorld::TestWorld(WorldSetup setup)
    : mSetup(std::move(setup)), mListener([this](const Log::Line& line) {
        mLines.push_back(line);
        if (line.level == Log::Level::Error) mErrors.push_back(line.text);
      }) {
  RegisterEngineComponents();
  // Placed ahead of the given folders, so that a file from WriteContent can replace a shipped one.
  mSetup.contentFolders.insert(mSetup.contentFolders.begin(), mScratch.Path("content"));
  // Stored in the setup, so that Restart opens the same saved data.
  if (mSetup.dataFolder.empty()) mSetup.dataFolder = mScratch.Path("data");
  mHost = std::make_unique<HeadlessHost>(mSetup);
}

TestWorld::~TestWorld() {
  // Goes first, so that errors logged while it shuts down are reported too.
  mHost.reset();
  constexpr std::size_t kMostShown = 5;
  // The minimum matters: resizing 2 errors to 5 would add three empty failures.
  mErrors.resize(std::min(mErrors.size(), kMostShown));
  for (const std::string& error : mErrors) ADD_FAILURE() << "Logged error: " << error;
}

void TestWorld::Restart() {
  GetWorld().Quit();
  mHost.reset();
  mHost = std::make_unique<HeadlessHost>(mSetup);
}

void TestWorld::WriteContent(const std::string& name, std::string_view text) {
  mScratch.Write("content/" + name, text);
}

Ref<Object> TestWorld::Spawn(std::string_view yaml, Ref<Object> parent) {
  return GetWorld().GetScene().Add(ReadTree(Node::Parse(yaml, "test.yaml"), "Test"), parent);
}

void TestWorld::Press(Vec2 position) {
  Input::Current().Post({PointerEvent::Kind::Down, position});
  Step();
}

void TestWorld::MoveTo(Vec2 position) {
  Input::Current().Post({PointerEvent::Kind::Move, position});
  Step();
}

void TestWorld::Release() {
  Input::Current().Post({PointerEvent::Kind::Up, Input::Current().PointerPosition()});
  Step();
}

void TestWorld::Tap(Vec2 position) {
  // Down and up fall in separate frames, so a tap takes two.
  Press(position);
  Release();
}

void TestWorld::ForgetLog() {
  mLines.clear();
  mErrors.clear();
}

bool TestWorld::Logged(std::string_view part) const {
  return std::ranges::any_of(mLines,
                             [part](const Log::Line& line) { return Contains(line.text, part); });
}

}  // namespace Quarrow
