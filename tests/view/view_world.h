// A world with a UI root, and views whose modules tell what happens to them.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "engine/scene/resources.h"
#include "support/test_world.h"
#include "view/components.h"
#include "view/controller.h"

namespace Quarrow::NorvaneView {

// Each hook adds a line such as "A open" to the story, and then runs that line's cue, if it has
// one.
struct Teller : NV_AbstractModule {
  static inline std::vector<std::string> story;
  static inline std::map<std::string, std::function<void(Teller&)>> cues;

  void OnInitView() override { Tell("init"); }
  void OnOpenView(const ViewParameters& given) override {
    parameters = given;
    Tell("open");
  }
  void OnCloseView() override { Tell("close"); }
  void OnDestroyView() override { Tell("destroy"); }

  virtual std::string Name() const { return ViewConnector->VIEWTABLE; }

  void Tell(const std::string& hook) {
    const std::string line = Name() + " " + hook;
    story.push_back(line);
    if (cues.contains(line)) cues[line](*this);
  }

  ViewParameters parameters;
};

// Finds its views under "Views/", and adds its own lines to the story.
struct TellingConfig final : NV_IViewConfig {
  void OnInit() override {}
  std::string GetDefaultViewTable() const override { return {}; }
  std::vector<std::string> GetCacheTables() const override { return {}; }
  bool ContainsKey(std::string_view table) override { return table != "Unknown"; }

  // A table whose name begins with "Once" is a once-view.
  const NV_IViewInfo* OnAddView(std::string_view table) override {
    info.View = Resources::LoadTemplate<NV_AbstractView>("Views/" + std::string(table));
    info.isOnce = table.starts_with("Once");
    return info.View ? &info : nullptr;
  }
  void OnRemoveView(std::string_view table) override {
    Teller::story.push_back(std::string(table) + " removed");
  }
  void OnDispose() override { Teller::story.push_back("disposed"); }

  NV_ViewInfo info;
};

class ViewWorld : public testing::Test {
 protected:
  ViewWorld() {
    RegisterViewComponents();
    RegisterComponents<Teller>();
    Teller::story.clear();
    for (const char* table : {"A", "B", "C", "D", "Once"}) WriteView(table, "Teller: {}");
  }
  ~ViewWorld() override { Teller::cues.clear(); }

  void WriteView(const std::string& table, const std::string& rest) {
    mWorld.WriteContent("Views/" + table + ".yaml", "NV_ModuleConnector: {}\n" + rest);
  }

  // What has happened since the last call, the frame's destructions included.
  std::string Story() {
    mWorld.Step();
    return Join(std::exchange(Teller::story, {}), ", ");
  }

  // The tables of the views that are showing, from the bottom up.
  std::string Showing() {
    mWorld.Step();
    std::vector<std::string> tables;
    for (const auto& view : mRoot->GetAllInChildren<NV_AbstractView>()) {
      tables.push_back(view->VIEWTABLE);
    }
    return Join(tables, " ");
  }

  TestWorld mWorld;
  Ref<Object> mRoot = Object::Create("Root");
  NV_Controller mViews{std::make_shared<TellingConfig>(), mRoot};
};

}  // namespace Quarrow::NorvaneView
