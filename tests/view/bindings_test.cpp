/*
 * Opens a small shop view and checks that its declared paths turn into filled fields, button
 * clicks and event handlers. Describe lists the bindings, OpenShop writes a view with the wanted
 * children and opens it, and the tests then look at the module or at the logged errors. The last
 * test uses the event manager alone, without a view.
 */
#include "engine/ui/button.h"
#include "view_world.h"

namespace Quarrow::NorvaneView {
namespace {

using testing::ElementsAre;

constexpr int kRestock = 7;

// Not a Component itself, so a list of these can be filled just by finding components that also
// implement it.
struct Priced {
  virtual ~Priced() = default;
  virtual int Price() const = 0;
};

struct Sign final : Component, Priced {
  int Price() const override { return 12; }
};

struct Shop final : NV_AbstractModule {
  static void Describe(Schema<Shop>& s) {
    s.Include<NV_AbstractModule>();
    // An empty path means the view's own object. "Item{n}" counts up from 1, while "*" takes the
    // children that have the wanted component, in their own order.
    s.Note(BindUIPath<&Shop::root>(""));
    s.Note(BindUIPath<&Shop::buy>("Top/Buy"));
    s.Note(BindUIPath<&Shop::numbered>("Shelf", "Item{n}", 1));
    s.Note(BindUIPath<&Shop::all>("Shelf", "*"));
    s.Note(BindUIPath<&Shop::priced>("Shelf", "*"));
    s.Note(BindUIButton<&Shop::Buy>("Top/Buy", "Shelf/Item1"));
    s.Note(BindUIEvent<&Shop::OnRestock>(kRestock));
  }

  void OnInitView() override { boundAtInit = static_cast<bool>(buy); }
  void Buy() { ++purchases; }
  void OnRestock(const EventArg& event) { stock += event.GetValue<int>(0); }

  Ref<Object> root;
  Ref<Button> buy;
  std::vector<Ref<Button>> numbered, all;
  std::vector<Ref<Priced>> priced;
  bool boundAtInit = false;
  int purchases = 0, stock = 0;
};

// Item2 stands before Item1 so that numbered order and child order differ, and Buy sits under an
// inactive parent to show that binding reaches it.
constexpr char kWholeShop[] = R"(
  Top: {active: false, children: {Buy: {Button: {}}}}
  Shelf: {children: {Item2: {Button: {}}, Sign: {Sign: {}}, Item1: {Button: {}}, Other: {Button: {}}}})";

class Bindings : public ViewWorld {
 protected:
  // The children text comes straight after a colon, so it must start with a space or a line break.
  // The returned reference is good until the view is destroyed.
  Shop& OpenShop(const std::string& children, const std::string& settings = "{}") {
    RegisterComponents<Shop, Sign>();
    WriteView("Shop", "Shop: " + settings + "\nchildren:" + children);
    mViews.OpenView("Shop");
    return *mViews.GetViewModule<Shop>("Shop");
  }

  static std::string Names(const std::vector<Ref<Button>>& buttons) {
    std::vector<std::string> names;
    for (const auto& button : buttons) names.push_back(button->Owner().Name());
    return Join(names, " ");
  }
};

TEST_F(Bindings, FieldsAreFilledBeforeTheModuleIsInitialised) {
  const Shop& shop = OpenShop(kWholeShop);
  EXPECT_TRUE(shop.boundAtInit);
  EXPECT_EQ(shop.root.Get(), &shop.Owner());
  EXPECT_EQ(Names(shop.numbered), "Item1 Item2");
  EXPECT_EQ(Names(shop.all), "Item2 Item1 Other");
  ASSERT_EQ(shop.priced.size(), 1u) << "An interface finds the component that implements it";
  EXPECT_EQ(shop.priced[0]->Price(), 12);
}

TEST_F(Bindings, ButtonsAndEventsAreBoundEvenWithTheFieldBinderOff) {
  const Shop& shop = OpenShop(kWholeShop, "{IsActiveUIBinder: false}");
  EXPECT_FALSE(shop.buy);
  // Four buttons are clicked, but two are bound to Buy. Without Inactive::Include, the one under
  // Top would be missed.
  for (const auto& button : shop.Owner().GetAllInChildren<Button>(Inactive::Include)) {
    button->onClick.Invoke();
  }
  EXPECT_EQ(shop.purchases, 2);

  shop.ViewConnector->SendEvent(kRestock, 5);
  shop.ViewConnector->SendEvent(kRestock + 1, 100);
  EXPECT_EQ(shop.stock, 5);

  // From here on shop must not be used, so the event goes through the manager. It must no longer
  // reach the destroyed module.
  mViews.DestroyView("Shop");
  mWorld.Step();
  EXPECT_NO_THROW(mViews.EventManager().SendEvent(kRestock, 5));
}

TEST_F(Bindings, APathThatLeadsNowhereIsLoggedAndTheRestIsBound) {
  const Shop& shop = OpenShop(" {Shelf: {children: {Item1: {Button: {}}}}}");
  // The missing Top/Buy is reported twice, for the field and for the click. A numbered list that
  // simply runs out is no error.
  EXPECT_THAT(mWorld.TakeErrors(), ElementsAre("[NorvaneView] 无效的UI地址: Top/Buy",
                                               "[NorvaneView] 指定路径无效 : Top/Buy"));
  At(shop.all, 0)->onClick.Invoke();
  EXPECT_EQ(shop.purchases, 1);
}

TEST_F(Bindings, AMissingComponentIsLoggedAndEndsANumberedList) {
  const Shop& shop = OpenShop(R"(
  Top: {children: {Buy: {}}}
  Shelf: {children: {Item1: {Button: {}}, Item2: {}, Item3: {Button: {}}}})");
  // Item2 exists without a Button, which is logged and stops the count before Item3. The "*" list
  // skips it silently.
  EXPECT_THAT(mWorld.TakeErrors(),
              ElementsAre("[NorvaneView] 指定路径的对象未包含组件: Quarrow::Button 字段名称：buy",
                          "[NorvaneView] 指定路径的对象未包含组件: Quarrow::Button",
                          "[NorvaneView] 指定路径下没有Button组件: Top/Buy"));
  EXPECT_EQ(Names(shop.numbered), "Item1");
}

TEST(UIEvents, AHandlerIsBoundOncePerCodeAndMayUnbindItself) {
  struct Ear {
    void Hear(const EventArg& event) {
      heard.push_back(event.GetValue<int>(1));
      bus.UnBindEvent(2, {this, &Ear::Hear});
    }
    NV_UIEventManager bus;
    std::vector<int> heard;
  } ear;
  for (const int code : {1, 1, 2}) ear.bus.BindEvent(code, {&ear, &Ear::Hear});
  ear.bus.SendEvent(2, "first", 20);
  ear.bus.SendEvent(2, "first", 21);
  ear.bus.SendEvent(1, "only");
  // 21 is not heard because the handler unbound itself from code 2. Code 1 was bound twice but
  // answers once, with 0 for the argument that was not sent.
  EXPECT_THAT(ear.heard, ElementsAre(20, 0));
}

}  // namespace
}  // namespace Quarrow::NorvaneView
