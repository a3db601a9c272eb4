/*
 * Checks the entrances of single panels with their children and of whole lists of items: where
 * each starts, how it passes its target and settles, and in what order the parts follow. Most
 * tests spawn an object whose animator starts by itself and compare its look at chosen moments.
 * Others call the animator's operations in the middle of an entrance or compare its log. The list
 * tests also depend on object names, since a list called EquippedContent is treated differently
 * from others.
 */
#include "effects_world.h"
#include "engine/scene/game_time.h"
#include "engine/ui/canvas.h"
#include "ui_effects/ui_slide_in_animator.h"
#include "ui_effects/ui_viewport_items_animator.h"

namespace Quarrow {
namespace {

using testing::ElementsAre;

TEST(UISlideInAnimator, EachTypeAndDirectionFollowsItsTimeline) {
  // The start below is half of the canvas height, 960, plus the element's height of 100. The slide
  // passes its target by 2% of its distance, 1060 * 0.02 = 21.2, and then springs back.
  const Vec2 below{0, -1060}, past{0, 21.2f};
  // The slide takes 0.5 s and the spring 0.3 s. At 0.25 s three quarters of the way from -1060 to
  // 21.2 are done, which gives -249.1. For the start at 3000, 2% would be 60, but the overshoot
  // stops at 50. With a start equal to the target there is no direction to overshoot in, so the
  // fixed distance must add nothing. Fades and scalings combined with a slide wait until 0.5 s and
  // then run alongside the spring.
  const std::pair<std::string, std::vector<Look>> cases[] = {
      {"",
       {{0, 1, below}, {0.25f, 1, {0, -249.1f}}, {0.5f, 1, past}, {0.55f, 1, {0, -6.27f}}, {0.8f}}},
      {"slideDirection: FromRight", {{0, 1, {1180, 0}}, {0.5f, 1, {-23.6f, 0}}}},
      {"slideDirection: FromTopLeft", {{0, 1, {-740, 1970}}, {0.8f}}},
      {"useCustomStartPosition: true, customStartPosition: [3000, 0]", {{0.5f, 1, {-50, 0}}}},
      {"useFixedBounceDistance: true, initialDelay: 1", {{1, 1, below}, {1.5f, 1, {0, 10}}}},
      {"useFixedBounceDistance: true, useCustomStartPosition: true, customStartPosition: 0",
       {{0.5f}}},
      {"animationType: FadeIn", {{.alpha = 0}, {.at = 0.25f, .alpha = 0.75f}, {0.5f}}},
      {"animationType: ScaleIn, targetScale: 0", {{0, 0}, {0.25f, 1.0877f}, {0.5f}}},
      {"animationType: SlideAndFade", {{0.5f, 1, past, 0}, {0.8f, 1, {}, 0.84f}, {1}}},
      {"animationType: SlideAndScale", {{0.5f, 0, past}, {1}}},
      {"animationType: FadeAndScale", {{0.25f, 1.0877f, {}, 0.75f}, {0.5f}}},
      {"animationType: All", {{0, 0, below, 0}, {0.5f, 0, past, 0}, {1}}},
  };
  for (const auto& [settings, looks] : cases) {
    SCOPED_TRACE(settings);
    EffectsWorld world;
    world.ExpectTimeline(world.Element("UISlideInAnimator: {" + settings + "}"), looks);
  }
}

// A canvas that fits the window as the game's does, on windows smaller, larger, wider and squarer
// than the one that it is laid out for.
TEST(UISlideInAnimator, EveryDirectionStartsBeyondTheCanvasOnEveryWindowShape) {
  struct Side {
    const char* direction;
    int x, y;  // -1 for the left or the bottom edge, 1 for the right or the top.
  };
  const Side sides[] = {{"FromLeft", -1, 0},        {"FromRight", 1, 0},
                        {"FromTop", 0, 1},          {"FromBottom", 0, -1},
                        {"FromTopLeft", -1, 1},     {"FromTopRight", 1, 1},
                        {"FromBottomLeft", -1, -1}, {"FromBottomRight", 1, -1}};
  for (const Vec2& window :
       {Vec2(540, 960), Vec2(1080, 1920), Vec2(720, 1600), Vec2(1920, 1080), Vec2(2000, 2000)}) {
    EffectsWorld world;
    world.GetWorld().screen.size = window;
    // Spawned after the window has its size, with a scaler, in place of the canvas that
    // EffectsWorld made for itself.
    const Ref<Object> canvas = world.Spawn("{RectTransform: {}, Canvas: {}, CanvasScaler: {}}");
    const Vec2 edge = canvas->Get<Canvas>()->Size();
    std::vector<Ref<Object>> elements;
    for (const auto& [direction, x, y] : sides) {
      SCOPED_TRACE(Format("{0} on {1} by {2}", direction, window.x, window.y));
      elements.push_back(
          world.Spawn("{RectTransform: {size: [200, 100]}, UISlideInAnimator: {slideDirection: " +
                          std::string(direction) + "}}",
                      canvas));
      // Read before any frame has passed, so this is the starting position, measured from the
      // canvas's lower left corner.
      const Vec2 centre = Vec2(elements.back()->Get<RectTransform>()->WorldCentre());
      const Vec2 reach = centre + Vec2(100, 50) * -Vec2(x, y);  // The edge that enters first.
      for (const int axis : {0, 1}) {
        const int side = axis == 0 ? x : y;
        if (side == 0) {
          // A direction along one axis leaves the element centred on the other.
          EXPECT_FLOAT_EQ(centre[axis], edge[axis] / 2);
        } else {
          // For side 1 the bound is the canvas's far edge and the reach must be at or past it. For
          // side -1 the bound is 0 and the sign turns the test round, so the reach must be 0 or
          // less.
          EXPECT_GE(side * (reach[axis] - edge[axis] * (side + 1) / 2), 0) << axis;
        }
      }
    }
    // The eight elements enter together, so one wait serves them all.
    world.Pass(0.8f);
    for (const Ref<Object>& element : elements) ExpectLook(*element, {});
  }
}

TEST(UISlideInAnimator, ChildrenFollowInTurnAndAMissingOneTakesNone) {
  struct Case {
    std::string type;
    Look hidden, halfway;
  };
  const Case cases[] = {
      {"None", {}, {}},
      {"FadeIn", {.alpha = 0}, {.alpha = 0.75f}},
      {"ScaleUp", {.scale = 0}, {.scale = 1.0877f}},
      {"SlideFromBottom", {.position{0, -100}}, {.position{0, -25}}},
      {"SlideFromRight", {.position{100, 0}}, {.position{25, 0}}},
      {"PopUp", {.scale = 0, .position{0, -30}}, {.scale = 1.0877f, .position{0, -7.5f}}},
  };
  // Taken by value because the moments are filled in below, while the cases are const.
  for (auto [type, hidden, halfway] : cases) {
    SCOPED_TRACE(type);
    EffectsWorld world;
    const Ref<Object> panel = world.Element(
        "children: {A: &c {RectTransform: {}}, B: *c, C: *c}, UISlideInAnimator: {playOnEnable: "
        "false, useDelayedPlay: true, initialDelay: 0.2, animateChildren: true, "
        "childElements: [A, B, C], childAnimationType: " +
        type + "}");
    panel->FindChild("B")->Destroy();
    world.Step();
    panel->SendMessage("PlayAnimation");
    // C is still hidden at 0.8 s and at rest by 1.1 s, so 0.95 s is halfway through its 0.3 s.
    // There a fade or a slide has a quarter left, such as -100 * 0.25 = -25, and a scaling has
    // already passed 1. If the destroyed B kept its turn, C would come later.
    hidden.at = 0.8f;
    halfway.at = 0.95f;
    world.ExpectTimeline(panel->FindChild("C"), {hidden, halfway, {1.1f}});
    ExpectLook(*panel->FindChild("A"), {});
  }
}

TEST(UISlideInAnimator, ADelayedPlayHidesWaitsInGameTimeAndBeginsAnewAfterADisable) {
  EffectsWorld world;
  const Ref<Object> panel = world.Element(
      "UISlideInAnimator: {animationType: FadeIn, startAlpha: 0.5, useDelayedPlay: true, "
      "delayedPlayTime: 2, enableDebugLogs: true}");
  // This leaves 0.5 s of the two-second delay. The disable and enable must start the delay from
  // the beginning, and the three seconds at time scale 0 must not count towards it.
  world.Pass(1.5f);
  panel->SetActive(false);
  panel->SetActive(true);
  Time::SetScale(0);
  world.Pass(3);
  Time::SetScale(1);
  // The delayed play is already pending, so this call only logs that it was ignored.
  panel->SendMessage("PlayAnimation");
  // While it waits the panel is fully hidden, although its startAlpha is 0.5. The fade then runs
  // from 2 s to 2.5 s.
  world.ExpectTimeline(panel, {{.at = 1.9f, .alpha = 0}, {2.6f}});
  for (const char* line : {"[UISlideInAnimator] 请求延迟播放，延迟时间: 2秒",
                           "动画已在播放中，忽略此次调用", "动画播放完成"}) {
    EXPECT_TRUE(world.Logged(line)) << line;
  }
}

// Keeps each sender rather than a flag, so a test can tell who sent the message and that it came
// exactly once.
struct Receiver final : Component {
  static void Describe(Schema<Receiver>& s) { s.Operation("OnAnimationComplete", &Receiver::Hear); }
  void Hear(Ref<Object> sender) { senders.push_back(sender); }

  std::vector<Ref<Object>> senders;
};

TEST(UISlideInAnimator, CompletingSendsTheMessageAndStoppingDoesNot) {
  EffectsWorld world;
  const Ref<Object> panel = world.Element("UISlideInAnimator: {targetAlpha: 0.5, targetScale: 2}");
  const Ref<UISlideInAnimator> animator = panel->Get<UISlideInAnimator>();
  const Ref<Receiver> receiver = Object::Create("Receiver")->Add<Receiver>();
  animator->SetCompleteEvent(receiver->Owner(), "OnAnimationComplete");

  world.Pass(0.2f);
  // Stops the slide and puts the panel back at its start, where it must still be a second later.
  // That counts as no completion, so the receiver hears nothing.
  animator->ResetPosition();
  world.ExpectTimeline(panel, {{1, 1, {0, -1060}}});
  EXPECT_TRUE(receiver->senders.empty());

  animator->PlayAnimation();
  // Jumps to the end at once. The target scale and alpha are applied even though the default type
  // only slides, and nothing changes them afterwards.
  animator->CompleteAnimation();
  world.ExpectTimeline(panel, {{0, 2, {}, 0.5f}, {1, 2, {}, 0.5f}});
  EXPECT_EQ(receiver->senders, std::vector{panel});
  // Without enableDebugLogs the animator writes nothing.
  EXPECT_TRUE(world.LogLines().empty());
}

std::vector<std::string> LinesOf(const EffectsWorld& world) {
  std::vector<std::string> lines;
  // The label puts "warning: " or "error: " in front of the text, so the comparisons cover the
  // severity too.
  for (const Log::Line& line : world.LogLines()) lines.push_back(line.Labelled());
  return lines;
}

// Seven items of 300 by 100, all resting at (0, -250) in a list of 600 by 1000.
Ref<Object> List(EffectsWorld& world, const std::string& name, const std::string& settings,
                 const std::string& image = "") {
  return world.Put("{name: " + name +
                   ", RectTransform: {size: [600, 1000]}, UIViewportItemsAnimator: {" + settings +
                   "}, children: {A: &i {RectTransform: {position: [0, -250], size: [300, 100]}, "
                   "Image: {" +
                   image + "}}, B: *i, C: *i, D: *i, E: *i, F: *i, G: *i}}");
}

TEST(UIViewportItemsAnimator, EachItemFollowsItsTimelineInItsTurn) {
  struct Case {
    std::string list, settings, item;
    std::vector<Look> looks;
    std::string image = "";
  };
  // An item enters from 100 above its rest, goes 10 past it and comes back.
  const Vec2 rest{0, -250}, start{0, -150}, past{0, -260};
  const Color unseen{0, 0, 0, 0};
  // Turns are 0.1 s apart, so C starts at 0.2 s, passes its rest at 0.7 s and settles at 1 s. In
  // reverse order G is first and waits for the initial delay alone. With a bounce, All scales and
  // fades only after the slide; without one, the three run together, and at 0.25 s the scale is
  // 0.5 + 0.5 * 0.75 = 0.875. A fade colour takes its alpha from startAlpha times the image's own,
  // 0.5 * 0.5 = 0.25 in the last case, and not from the colour given.
  const Case cases[] = {
      {"List",
       "",
       "C",
       {{0.2f, 1, start}, {0.7f, 1, past}, {0.85f, 1, {0, -249.12f}}, {1, 1, rest}}},
      {"List", "slideDirection: FromLeft", "A", {{0, 1, {-350, -250}}, {0.5f, 1, {20, -250}}}},
      {"List", "reverseItemOrder: true, initialDelay: 1", "G", {{1, 1, start}, {1.5f, 1, past}}},
      {"List", "slideDirection: FromTopLeft", "A", {{0, 1, {-350, 1050}}}},
      {"EquippedContent",
       "slideDirection: FromRight",
       "G",
       {{0, 1, {800, -250}}, {1.1f, 1, {-10, -250}}}},
      {"UnequippedContent", "slideDirection: FromBottomLeft", "F", {{0, 1, {-150, -250}}}},
      {"List", "animationType: All", "A", {{0.5f, 0.5f, past, 0}, {1, 1, rest}}},
      {"List", "animationType: All, enableBounce: false", "A", {{0.25f, 0.875f, {0, -225}, 0.75f}}},
      {"List",
       "animationType: FadeAndScale, fadeColorMode: Black",
       "A",
       {{0, 0.5f, rest, 0, 0, unseen}, {0.5f, 0.5f, rest, 0}, {1, 1, rest}}},
      {"List",
       "animationType: FadeIn, startAlpha: 0.5, fadeColorMode: Custom, fadeColor: [1, 0, 0, 0]",
       "A",
       {{0, 1, rest, 0.5f, 0, {1, 0, 0, 0.5f}}}},
      {"List",
       "animationType: FadeIn, startAlpha: 0.5, fadeColorMode: Black",
       "A",
       {{0, 1, rest, 0.5f, 0, {0, 0, 0, 0.25f}}, {1.5f, 1, rest, 1, 0, {1, 1, 1, 0.5f}}},
       "color: [1, 1, 1, 0.5]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list + " " + c.settings);
    EffectsWorld world;
    world.ExpectTimeline(List(world, c.list, c.settings, c.image)->FindChild(c.item), c.looks);
  }
}

TEST(UIViewportItemsAnimator, ItFindsTheItemsThatItsSettingsName) {
  const std::string recursive = "findChildrenRecursively: true, maxRecursionDepth: ";
  const std::string filter = "filterChildrenByType: true, childTypesToInclude: ";
  struct Case {
    std::string settings, found, list = "Viewport";
  };
  // Excluded names must match whole, so Bag does not exclude Bags, whereas a type filter accepts
  // any name that contains its text, with case respected: G does not find Bag. An empty entry, as
  // after the comma in 'x,', accepts everything. Recursion goes on below a rejected item, which is
  // how G finds Gem inside Bag. Depth 1 reaches Gem but not Glint, and -1 stays with the direct
  // children. Plain has no RectTransform and is not taken in any of these cases.
  const Case cases[] = {
      {"", "Bag Bags Cap"},
      {"useContentChild: false", "Content"},
      {"isContent: true", "Content"},
      {"contentObjectName: Content/Bag", "Gem"},
      {"contentObjectName: Nowhere, supportMultiLevel: true, targetLevelName: Bag", "Gem"},
      {"supportMultiLevel: true, targetLevelName: Nowhere", "Bag Bags Cap"},
      {"childNamesToExclude: 'Cap, Bag', " + recursive + "0", "Bags"},
      {filter + "'ag, x'", "Bag Bags"},
      {filter + "'x,'", "Bag Bags Cap"},
      {filter + "x", "Bag Bags Cap", "EquippedContent"},
      {filter + "G, " + recursive + "2", "Gem Glint"},
      {recursive + "1", "Bag Gem Bags Cap"},
      {recursive + "-1", "Bag Bags Cap"},
  };
  for (const Case& c : cases) {
    EffectsWorld world;
    const Ref<Object> viewport = world.Element(
        "name: " + c.list + ", UIViewportItemsAnimator: {animationType: ScaleIn, " + c.settings +
        "}, children: {Content: {RectTransform: {}, children: {Bag: {RectTransform: {}, children: "
        "{Gem: {RectTransform: {}, children: {Glint: &r {RectTransform: {}}}}}}, "
        "Bags: *r, Plain: {}, Cap: *r}}}");
    // ScaleIn shrinks its items as soon as the entrance begins, so before any frame has passed a
    // scale below 1 marks the objects that were found.
    std::vector<std::string> shrunk;
    viewport->Walk(Inactive::Skip, [&](const Object& object) {
      if (object.LocalScale().x < 1) shrunk.push_back(object.Name());
    });
    EXPECT_EQ(Join(shrunk, " "), c.found) << c.settings;
  }
}

TEST(UIViewportItemsAnimator, ItPlaysOnceUntilStoppedAndARefreshResetsTheItems) {
  EffectsWorld world;
  const Vec2 rest{0, -250};
  const Ref<Object> list = List(world, "List", "animationType: ScaleIn");
  const Ref<UIViewportItemsAnimator> animator = list->Get<UIViewportItemsAnimator>();
  const Ref<Object> item = list->FindChild("C");
  list->FindChild("B")->Destroy();
  world.Pass(2);
  // The entrance is over but was not stopped, so this must do nothing; a replay would show C at
  // half its size at once.
  animator->PlayAnimation();
  ExpectLook(*item, {0, 1, rest});

  list->SetActive(false);
  list->SetActive(true);
  // Enabling plays the entrance again. With B gone, C is second and starts at 0.1 s, and 0.25 s
  // later it is at 0.875.
  world.ExpectTimeline(item, {{0.1f, 0.5f, rest}, {0.35f, 0.875f, rest}});
  animator->ResetToOriginalState();
  world.ExpectTimeline(item, {{0.1f, 1, rest}});

  // Changing the exclusions refreshes the list at once: C goes to its starting scale, while A, no
  // longer an item, keeps its full size.
  animator->AddChildNameToExclude("A");
  ExpectLook(*item, {0, 0.5f, rest});
  ExpectLook(*list->FindChild("A"), {0, 1, rest});
}

TEST(UIViewportItemsAnimator, ARestPutsBackEachItemsOwnAlpha) {
  EffectsWorld world;
  const Ref<Object> list = world.Put(
      "{RectTransform: {size: [600, 1000]}, UIViewportItemsAnimator: {animationType: FadeIn}, "
      "children: {Faint: {RectTransform: {size: 100}, CanvasGroup: {alpha: 0.6}}, "
      "Plain: {RectTransform: {size: 100}}}}");
  // Both items are in the middle of their fades here, so a reset that simply wrote 1 would lose
  // Faint's own 0.6.
  world.Pass(0.2f);
  list->Get<UIViewportItemsAnimator>()->ResetToOriginalState();
  EXPECT_FLOAT_EQ(list->FindChild("Faint")->Get<CanvasGroup>()->Alpha(), 0.6f);
  EXPECT_FLOAT_EQ(list->FindChild("Plain")->Get<CanvasGroup>()->Alpha(), 1);
}

TEST(UIViewportItemsAnimator, ItemsComeToRestWhereALayoutPutsThem) {
  EffectsWorld world;
  const Ref<Object> viewport = world.Element(
      "UIViewportItemsAnimator: {}, children: {Content: {RectTransform: {}, "
      "RowLayout: {align: center}, children: {A: &i {RectTransform: {size: 80}}, B: *i}}}");
  // The row is 160 wide, so B belongs at 40. Its turn comes at 0.1 s, and it must start and finish
  // in the column that the layout gave it, not at the 0 it was spawned with.
  world.ExpectTimeline(viewport->FindChild("Content/B"), {{0.1f, 1, {40, -130}}, {1, 1, {40, 0}}});
}

TEST(UIViewportItemsAnimator, ItsLogTellsEachStepInWholeLines) {
  EffectsWorld world;
  const Ref<Object> list = world.Put(
      "{name: EquippedContent, RectTransform: {size: 400}, UIViewportItemsAnimator: "
      "{enableDebugLogs: true, childNamesToExclude: B}, children: {Content: {RectTransform: {}, "
      "children: {A: &i {RectTransform: {size: 100}}, B: *i}}}}");
  const Ref<UIViewportItemsAnimator> animator = list->Get<UIViewportItemsAnimator>();
  animator->PlayAnimation();
  animator->RefreshItems();

  // These two lines open every search, so they are expected both at the start and at the refresh.
  // Their count of 2 includes B, which is excluded only afterwards.
  const std::vector<std::string> found = {
      "[UIViewportItemsAnimator] 找到Content对象: Content，子元素数量: 2",
      "[UIViewportItemsAnimator] 获取子元素，父对象: Content，是否为装备内容: True，子元素数量: 2",
  };
  std::vector<std::string> expected = {"[UIViewportItemsAnimator] 初始化动画器: EquippedContent"};
  const auto add = [&](std::vector<std::string> lines) {
    expected.insert(expected.end(), lines.begin(), lines.end());
  };
  add(found);
  add({
      "[UIViewportItemsAnimator] 添加子元素: A, 位置: (0.00, 0.00)",
      "[UIViewportItemsAnimator] 排除子元素: B",
      "[UIViewportItemsAnimator] 总共找到 1 个符合条件的子元素",
      "[UIViewportItemsAnimator] 保存了 1 个元素的原始位置",
      "[UIViewportItemsAnimator] 初始化完成，找到 1 个子元素",
      "[UIViewportItemsAnimator] 开始播放动画，子元素数量: 1",
      "[UIViewportItemsAnimator] 元素 A (索引 0) 的目标位置: (0.00, 0.00)",
      "[UIViewportItemsAnimator] 元素 A 索引: 0, 行: 0, 列: 0, 起始位置: (0.00, -200.00), "
      "目标位置: (0.00, 0.00)",
      "[UIViewportItemsAnimator] 动画开始播放",
      "[UIViewportItemsAnimator] 动画已经在播放中，忽略此次调用",
      "[UIViewportItemsAnimator] 开始刷新子元素... 当前对象: EquippedContent",
  });
  add(found);
  // No frame has passed since the entrance began, so the refresh meets A at its starting position
  // of -200.
  add({
      "[UIViewportItemsAnimator] 添加子元素: A, 位置: (0.00, -200.00)",
      "[UIViewportItemsAnimator] 排除子元素: B",
      "[UIViewportItemsAnimator] 总共找到 1 个符合条件的子元素",
      "[UIViewportItemsAnimator] 找到 1 个子元素",
      "[UIViewportItemsAnimator] - 子元素: A",
      "[UIViewportItemsAnimator] 保存了 1 个元素的原始位置",
      "[UIViewportItemsAnimator] 子元素刷新完成",
  });
  // The whole log is compared in order, so a message added, dropped or moved in the animator has
  // to be changed here as well.
  EXPECT_EQ(LinesOf(world), expected);
}

TEST(UIViewportItemsAnimator, ItsLogTellsHowItSearched) {
  struct Case {
    std::string settings;
    std::vector<std::string> lines;
    std::string name = "Shelf";
    std::string children =
        "{Content: {RectTransform: {}, children: {Bag: {RectTransform: {}, "
        "children: {Gem: {RectTransform: {}}}}, Cap: {RectTransform: {}}}}}";
  };
  const std::string prefix = "[UIViewportItemsAnimator] ";
  const std::string filter = "filterChildrenByType: true, childTypesToInclude: ";
  // The last two cases cover the fallbacks. When the filter leaves an equipped list with nothing,
  // its children are added regardless of it. When there is no Content, the object itself is
  // searched, and if that gives no items either, an error ends the attempt.
  const Case cases[] = {
      {"isContent: true", {prefix + "使用自身作为Content对象: Shelf，子元素数量: 1"}},
      {"supportMultiLevel: true, targetLevelName: Bag",
       {prefix + "找到目标层级对象: Bag，子元素数量: 1"}},
      {"supportMultiLevel: true, targetLevelName: Nowhere",
       {"warning: " + prefix + "目标层级 'Nowhere' 未找到，将使用Content作为父对象。"}},
      {filter + "Ca", {prefix + "过滤掉子元素: Bag，不匹配任何指定类型"}},
      {filter + "Gem, findChildrenRecursively: true",
       {prefix + "递归过滤掉子元素: Bag，不匹配任何指定类型",
        prefix + "递归添加子元素: Gem, 深度: 1, 位置: (0.00, 0.00)"}},
      {filter + "x",
       {"warning: " + prefix +
            "装备内容没有找到子元素，但父对象有 2 个子对象，尝试直接添加所有子对象",
        prefix + "强制添加子元素: Bag", prefix + "强制添加子元素: Cap"},
       "EquippedContent"},
      {"",
       {"warning: " + prefix + "Content对象未找到，将使用Viewport本身作为父对象。",
        "error: " + prefix + "刷新后仍然没有找到子元素，无法播放动画"},
       "Bare",
       "{}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    EffectsWorld world;
    // The comma is left out when there are no settings, because the braces would otherwise open
    // with one.
    world.Put("{name: " + c.name + ", RectTransform: {}, UIViewportItemsAnimator: {" + c.settings +
              (c.settings.empty() ? "" : ", ") + "enableDebugLogs: true}, children: " + c.children +
              "}");
    // Only the presence of these lines is checked, not their order or what else is logged.
    EXPECT_THAT(LinesOf(world), testing::IsSupersetOf(c.lines));
    // The error of the Bare case is expected and has been compared above, so the result is not
    // looked at again.
    world.TakeErrors();
  }
}

TEST(UIViewportItemsAnimator, OnlyAnEmptyListOfEquippedThingsIsTriedAgain) {
  EffectsWorld world;
  for (const std::string name : {"EquippedContent", "UnequippedContent", "Shelf"}) {
    const Ref<Object> list =
        world.Element("name: " + name + ", UIViewportItemsAnimator: {enableDebugLogs: true}");
    // The child arrives after the animator has already searched and found nothing, so only a later
    // second search can find it.
    world.Spawn("RectTransform: {}", list);
    world.Pass(0.1f);
    // Only the list named EquippedContent searches again, and it does so within 0.1 s. The other
    // two stay idle although they now have a child as well.
    EXPECT_EQ(list->Get<UIViewportItemsAnimator>()->IsPlaying(), name == "EquippedContent");
  }
  EXPECT_THAT(
      LinesOf(world),
      testing::IsSupersetOf({"[UIViewportItemsAnimator] 装备内容没有找到子元素，尝试延迟播放",
                             "[UIViewportItemsAnimator] 延迟后找到了 1 个子元素，开始播放动画"}));
  // The three lists share one world and its log, and together they may leave exactly one error.
  EXPECT_THAT(world.TakeErrors(),
              ElementsAre("[UIViewportItemsAnimator] 刷新后仍然没有找到子元素，无法播放动画"));
}

}  // namespace
}  // namespace Quarrow
