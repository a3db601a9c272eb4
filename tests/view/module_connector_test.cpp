/*
 * Checks how an NV_ModuleConnector runs the modules of one view: their order, their binding, the
 * parameters they get, and what pauses, closes and errors inside a hook do to the chain of open or
 * close hooks. Cues act from within a hook, and the story shows which modules the chain reached.
 */
#include "view_world.h"

namespace Quarrow::NorvaneView {
namespace {

// Its own name in place of the table's tells the modules of one view apart in the story.
struct Early final : Teller {
  std::string Name() const override { return "early"; }
};

struct Late final : Teller {
  std::string Name() const override { return "late"; }
};

// Binds what the module before it made as it was initialised.
struct Finder final : NV_AbstractModule {
  static void Describe(Schema<Finder>& s) {
    s.Include<NV_AbstractModule>();
    s.Note(BindUIPath<&Finder::made>("Made"));
  }

  Ref<Object> made;
};

class Modules : public ViewWorld {
 protected:
  Modules() {
    RegisterComponents<Early, Late>();
    // Late is written first, so file order cannot explain Early running first. The child's Teller
    // would tell "Pair init" if it ran with them, and no story has that line.
    WriteView("Pair", "Late: {prioritylevel: 2}\nEarly: {}\nchildren: {Child: {Teller: {}}}");
  }

  // The cue stays set, and each pause replaces the mResume of the one before.
  void PauseAt(const std::string& line) {
    Teller::cues[line] = [this](Teller& module) { mResume = module.ViewConnector->Await(); };
  }

  std::function<void()> mResume;
};

TEST_F(Modules, RunInOrderOfPriorityAndAreFoundByTheirExactClass) {
  mViews.OpenView("Pair");
  EXPECT_TRUE(mViews.GetViewModule<Late>("Pair"));
  // Late and Early derive from Teller but do not count as one. A was never opened, and asking for
  // its module does not open it.
  EXPECT_FALSE(mViews.GetViewModule<Teller>("Pair"));
  EXPECT_FALSE(mViews.GetViewModule<Teller>("A"));
  mViews.DestroyView("Pair");
  EXPECT_EQ(Story(),
            "early init, late init, early open, late open, early close, late close, "
            "Pair removed, early destroy, late destroy");
}

TEST_F(Modules, EachIsInitialisedBeforeTheNextIsBound) {
  RegisterComponents<Finder>();
  WriteView("Maker", "Finder: {prioritylevel: 2}\nEarly: {}");
  // Finder has the later priority, so its path "Made" resolves only if binding waits for this
  // hook.
  Teller::cues["early init"] = [](Teller& module) {
    Object::Create("Made", Ref<Object>(module.Owner()));
  };
  mViews.OpenView("Maker");
  EXPECT_TRUE(mViews.GetViewModule<Finder>("Maker")->made);
}

TEST_F(Modules, GetTheLatestOpeningsParametersByCode) {
  mViews.OpenView("A", {NV_ViewData("tab", 1), NV_ViewData("tab", 2, "two")});
  const ViewParameters& parameters = mViews.GetViewModule<Teller>("A")->parameters;
  EXPECT_EQ(parameters.at("tab").GetValue<int>(0), 2);
  EXPECT_EQ(parameters.at("tab").GetValue<std::string>(1), "two");
  // The later "tab" holds two values, at 0 and 1, so index 2 throws.
  EXPECT_THROW(parameters.at("tab").GetValue(2), Error);
  mViews.OpenView("A");
  EXPECT_TRUE(parameters.empty());
}

TEST_F(Modules, APausedChainGoesOnOnceWhenResumed) {
  PauseAt("early open");
  PauseAt("early close");
  mViews.OpenView("Pair");
  EXPECT_EQ(Story(), "early init, late init, early open");
  mResume();
  // A second call does nothing, or "late open" would be told twice.
  mResume();
  EXPECT_EQ(Story(), "late open");

  mViews.CloseView("Pair");
  EXPECT_EQ(Story(), "early close");
  EXPECT_EQ(Showing(), "Pair");
  mResume();
  EXPECT_EQ(Story(), "late close");
  EXPECT_EQ(Showing(), "");
}

TEST_F(Modules, TheOtherChainEndsAPause) {
  PauseAt("early open");
  mViews.OpenView("Pair");
  Story();
  mViews.DestroyView("Pair");
  // The open chain was cut off by the close, so this must not run "late open".
  mResume();
  EXPECT_EQ(Story(), "early close, late close, Pair removed, early destroy, late destroy");
  mResume();
}

TEST_F(Modules, AHookMayResumeAtOnceOrCloseTheView) {
  Teller::cues["early open"] = [](Teller& module) { module.ViewConnector->Await()(); };
  mViews.OpenView("Pair");
  EXPECT_EQ(Story(), "early init, late init, early open, late open");

  // Late never gets its open hook this time, yet still gets its close.
  Teller::cues["early open"] = [](Teller& module) { module.ViewConnector->CloseView(); };
  mViews.OpenView("Pair");
  EXPECT_EQ(Story(), "early open, early close, late close");
}

TEST_F(Modules, AnErrorInOneDoesNotKeepTheViewFromClosing) {
  Teller::cues["early close"] = [](Teller&) { throw Error("slipped"); };
  mViews.OpenView("Pair")->CloseView();
  EXPECT_THAT(mWorld.TakeErrors(), testing::ElementsAre(testing::HasSubstr("slipped")));
  EXPECT_THAT(Story(), testing::EndsWith("early close, late close"));
  EXPECT_EQ(Showing(), "");
}

}  // namespace
}  // namespace Quarrow::NorvaneView
