/*
 * Exercises the static event hub, where handlers are added to an event, broadcast to in order, and
 * removed by comparing object and method. The tests cover the signature an event takes on from its
 * handlers, changes made while a broadcast runs, and a handler whose component is gone. The
 * fixture sends one event and returns the letters its Ear has collected.
 */
#include "game/services/event_center.h"

#include <gmock/gmock.h>

#include "support/test_world.h"

namespace Quarrow {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr auto kEvent = GameEventType::TriggerChooseCard;

struct Ear {
  void A() { heard += 'a'; }
  void B() { heard += 'b'; }
  void Number(int number) { heard += std::to_string(number); }

  std::string heard;
};

class EventCenterTest : public testing::Test {
 protected:
  std::string Hear() {
    EventCenter::Broadcast(kEvent);
    // Emptying the record here makes each result cover one broadcast. When the broadcast throws,
    // this is not reached, and heard keeps what was collected up to then.
    return std::exchange(mEar.heard, {});
  }

  TestWorld mWorld;
  Ear mEar;
};

TEST_F(EventCenterTest, RemovalTakesOutTheLastOfThatMethodOfThatObject) {
  Ear other;
  for (auto method : {&Ear::A, &Ear::B, &Ear::A}) {
    EventCenter::AddListener(kEvent, CallBack<>(&mEar, method));
  }
  // The same method of another object matches nothing, so all three handlers stay.
  EventCenter::RemoveListener(kEvent, CallBack<>(&other, &Ear::A));
  EXPECT_EQ(Hear(), "aba");
  // The last a goes, not the first: aba becomes ab, where removing the first would leave ba.
  EventCenter::RemoveListener(kEvent, CallBack<>(&mEar, &Ear::A));
  EXPECT_EQ(Hear(), "ab");
  EventCenter::ClearAllListener();
  EXPECT_EQ(Hear(), "");
}

TEST_F(EventCenterTest, AnEventKeepsItsSignatureUntilItsLastHandlerGoes) {
  const CallBack<> plain(&mEar, &Ear::A);
  const CallBack<int> numbered(&mEar, &Ear::Number);
  EventCenter::AddListener(kEvent, plain);

  EXPECT_THAT([&] { EventCenter::AddListener(kEvent, numbered); },
              ThrowsMessage<Error>(AllOf(HasSubstr("尝试为事件TriggerChooseCard添加不同类型的委托"),
                                         HasSubstr("类型为Quarrow::CallBack<int>"))));
  EXPECT_THAT([&] { EventCenter::RemoveListener(kEvent, numbered); },
              ThrowsMessage<Error>(HasSubstr("移除不同类型的委托")));
  EXPECT_THAT([&] { EventCenter::Broadcast(kEvent, 1); },
              ThrowsMessage<Error>(HasSubstr("广播事件错误")));
  EXPECT_EQ(Hear(), "a");

  // With the last handler goes the event's entry, and with it the signature.
  EventCenter::RemoveListener(kEvent, plain);
  EXPECT_EQ(Hear(), "");
  // Without handlers there is no signature to violate, so a broadcast with an int passes quietly,
  // whereas a removal still raises.
  EXPECT_NO_THROW(EventCenter::Broadcast(kEvent, 1));
  EXPECT_THROW(EventCenter::RemoveListener(kEvent, plain), Error);
  EventCenter::AddListener(kEvent, numbered);
  EventCenter::Broadcast(kEvent, 42);
  EXPECT_EQ(mEar.heard, "42");
}

TEST_F(EventCenterTest, ChangesMadeByAHandlerCountFromTheNextBroadcast) {
  CallBack<> replace;
  // The lambda must capture by reference: it names replace, which receives its value only after
  // the lambda has been built.
  replace = CallBack<>([&] {
    EventCenter::RemoveListener(kEvent, replace);
    EventCenter::RemoveListener(kEvent, CallBack<>(&mEar, &Ear::A));
    EventCenter::AddListener(kEvent, CallBack<>(&mEar, &Ear::B));
  });
  EventCenter::AddListener(kEvent, replace + CallBack<>(&mEar, &Ear::A));
  // The first broadcast runs the handlers it started with, so A is heard although it has just been
  // removed. The second finds B alone.
  EXPECT_EQ(Hear(), "a");
  EXPECT_EQ(Hear(), "b");
}

TEST_F(EventCenterTest, AHandlerLeftByADestroyedComponentRaisesAndStopsTheBroadcast) {
  struct Forgetful : Component {
    void Hear() {}
  };
  const Ref<Forgetful> listener = Object::Create("Listener")->Add<Forgetful>();
  EventCenter::AddListener(kEvent, CallBack<>(listener.Get(), &Forgetful::Hear));
  EventCenter::AddListener(kEvent, CallBack<>(&mEar, &Ear::A));
  listener->Owner().Destroy();
  mWorld.Step();
  // The dead handler was added first, so an empty record shows that the error kept the live one
  // behind it from running.
  EXPECT_THROW(Hear(), Error);
  EXPECT_EQ(mEar.heard, "");
}

}  // namespace
}  // namespace Quarrow
