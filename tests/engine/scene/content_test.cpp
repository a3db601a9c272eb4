/*
 * Writes small YAML files into a test world's content folder, loads or spawns them, and checks the
 * objects, references, bound calls and error messages that result. The sample types tie YAML keys
 * to fields and operations in their Describe functions, and reading, writing, limits and calls by
 * name all go through those descriptions. Components are registered before any content that names
 * them is loaded. What loads successfully is kept under its path, so tests that load many variants
 * give each a file name of its own.
 */
#include <gmock/gmock.h>

#include "engine/scene/bundle.h"
#include "engine/scene/enable_trigger.h"
#include "engine/scene/resources.h"
#include "engine/scene/signal.h"
#include "engine/scene/tree_reader.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

enum class Mood { Calm, Wild };

struct Recipe : Resource {
  static void Describe(Schema<Recipe>& s) { s.Setting("eggs", &Recipe::eggs); }
  int eggs = 0;
};

// A plain struct rather than a component, so it shows that settings and limits also work inside
// list entries.
struct Leash {
  static void Describe(Schema<Leash>& s) {
    s.Setting("to", &Leash::to);
    s.Setting("slack", &Leash::slack).Limits(0, 10);
  }
  Ref<Object> to;
  float slack = 1;
};

// Has one setting of each sort that the tests read: enum, number, colour, resource, reference,
// list and signal. Its defaults keep to its own limits, so an empty "Pet:" loads.
struct Pet final : Component {
  static void Describe(Schema<Pet>& s) {
    s.Setting("mood", &Pet::mood);
    s.Setting("weight", &Pet::weight);
    s.Setting("legs", &Pet::legs).Limits(0, 4);
    s.Setting("coat", &Pet::coat);
    s.Setting("meal", &Pet::meal);
    s.Setting("pal", &Pet::pal);
    s.Setting("leashes", &Pet::leashes);
    s.Setting("onBark", &Pet::onBark);
    s.Operation("Feed", &Pet::Feed);
    s.Operation("Follow", &Pet::Follow);
    s.Operation("Train", &Pet::Train);
    // Both overloads share one name, so a bound call has to choose between them by its argument.
    // Overload<> is needed because &Pet::Rest alone is ambiguous.
    s.Operation("Rest", Overload<bool>(&Pet::Rest));
    s.Operation("Rest", Overload<float>(&Pet::Rest));
  }

  // Records whether pal was already linked and filled in when the hook ran. It stays 0 where no
  // hook runs.
  void OnCreate() override { palWeightAtCreation = pal ? pal->weight : 0; }
  void Feed(float amount) { weight += amount; }
  // Replaces the whole list with one leash, whose slack keeps its default of 1.
  void Follow(Ref<Object> other) { leashes = {{other}}; }
  void Train(Mood wanted, Ref<Pet> trainer, float treats) {
    mood = wanted;
    pal = trainer;
    // Adds to the weight rather than setting it: 4 treats on a weight of 1 give 5.
    Feed(treats);
  }
  void Rest(bool calmly) { mood = calmly ? Mood::Calm : Mood::Wild; }
  void Rest(float hours) { weight += hours / 10; }

  Mood mood = Mood::Calm;
  float weight = 1;
  int legs = 4;
  Color coat;
  Asset<Recipe> meal;
  Ref<Pet> pal;
  std::vector<Leash> leashes;
  Signal<float> onBark;
  // Left out of Describe, so no file can set it and it is not written back.
  float palWeightAtCreation = 0;
};

// Its defaults are what a file must not leave as they are.
struct Hutch final : Component {
  // The default size of 0 lies outside the limits, so each pen in a list must give its own.
  struct Pen {
    static void Describe(Schema<Pen>& s) { s.Setting("size", &Pen::size).Limits(1, 4); }
    int size = 0;
  };

  static void Describe(Schema<Hutch>& s) {
    s.Setting("dogs", &Hutch::dogs).Limits(1, 8);
    s.Setting("door", &Hutch::door).Required();
    s.Setting("pens", &Hutch::pens);
    // A lower bound, not an exact match: three bowls and no pens load, one bowl for two pens does
    // not.
    s.Setting("bowls", &Hutch::bowls).AsLongAs("pens");  // One for each pen.
  }

  int dogs = 0;
  Ref<Object> door;
  std::vector<Pen> pens;
  std::vector<int> bowls;
};

class Content : public ::testing::Test {
 protected:
  Content() {
    RegisterComponents<Pet, Hutch>();
    world.WriteContent("Omelette.yaml", "eggs: 3");
    world.WriteContent("Stray.yaml", "Pet: {weight: 9}");
    // Names itself as its template. Writing it does no harm; only loading it raises the error.
    world.WriteContent("Loop.yaml", "template: Loop");
    // Paths start at the object that holds the component: "Pup/Tail" goes down and "." is the
    // object itself. The first onBark call has no "with" and so passes on what the signal is
    // invoked with, while the second always passes 100. Pup's pal and meal are given in place, one
    // as a template and one as a recipe of its own.
    world.WriteContent("Dog.yaml", R"(
Pet:
  mood: Wild
  coat: "#FF8000"
  meal: Omelette
  pal: Pup
  leashes: [{to: Pup/Tail}]
  onBark: [{target: Pup, call: Pet.Feed}, {target: ., call: Pet.Feed, with: 100}]
children:
  Pup:
    Pet: {weight: 2, pal: {template: Stray}, meal: {eggs: 1}}
    children: {Tail: }
)");
  }

  TestWorld world;
};

TEST_F(Content, ACopysInnerReferencesLeadIntoTheCopy) {
  const Ref<Pet> original = Resources::LoadTemplate<Pet>("Dog");
  const Ref<Pet> first = Instantiate(original);
  // A copy of a copy, so references must be led over anew each time and not only from the
  // template.
  const Ref<Pet> dog = Instantiate(first);

  const Ref<Object> pup = dog->Owner().FindChild("Pup");
  EXPECT_EQ(dog->pal, pup->Get<Pet>());
  EXPECT_EQ(dog->leashes.at(0).to, pup->FindChild("Tail"));
  // Stray lies outside the copied tree, so this reference still leads to the shared template.
  EXPECT_EQ(dog->pal->pal, Resources::LoadTemplate<Pet>("Stray"));
  EXPECT_EQ(dog->meal, Resources::Load<Recipe>("Omelette"));
  // Pup's weight was already in place when the dog's OnCreate ran.
  EXPECT_EQ(dog->palWeightAtCreation, 2);
  EXPECT_EQ(original->palWeightAtCreation, 0);  // A template runs no hooks.

  // Pup receives the 10 and goes from 2 to 12; the dog receives its bound 100 and goes from 1 to
  // 101. The first copy's Pup must stay at 2.
  dog->onBark.Invoke(10);
  EXPECT_EQ(dog->weight, 101);
  EXPECT_EQ(dog->pal->weight, 12);
  EXPECT_EQ(first->pal->weight, 2);
}

TEST_F(Content, ANestedTemplateIsChangedWithoutTouchingItsSource) {
  // "/Tom" is looked up from the top of the spawned tree, not from Rex. "Pup/Tail" changes a child
  // that the template already has, while "Pup/Collar" adds one.
  const Ref<Object> yard = world.Spawn(R"(
children:
  Rex:
    template: Dog
    Pet: {weight: 5, pal: /Tom, enabled: false}
    children: {Pup/Tail: {active: false}, Pup/Collar: }
  Tom: {Pet: }
)");
  const Ref<Pet> rex = yard->FindChild("Rex")->Get<Pet>();
  // The Pet given here is merged into the template's Pet instead of becoming a second one, so
  // mood, which is not given, stays Wild.
  EXPECT_EQ(rex->Owner().Components().size(), 1u);
  EXPECT_EQ(rex->mood, Mood::Wild);
  EXPECT_EQ(rex->weight, 5);
  EXPECT_FALSE(rex->IsRunning());
  EXPECT_EQ(rex->pal->Owner().Name(), "Tom");
  EXPECT_FALSE(rex->leashes.at(0).to->IsActiveSelf());
  EXPECT_TRUE(yard->FindChild("Rex/Pup/Collar"));
  // The template's Pup still has Tail alone; the Collar went to the copy.
  EXPECT_EQ(Resources::LoadTemplate("Dog")->FindChild("Pup")->ChildCount(), 1);
}

TEST_F(Content, WrittenSettingsReadBackTheSame) {
  const Ref<Pet> dog = Instantiate(Resources::LoadTemplate<Pet>("Dog"));
  const std::string top = WriteSettings(*dog).ToYaml();
  const std::string inner = WriteSettings(*dog->pal).ToYaml();
  EXPECT_THAT(top, AllOf(HasSubstr("Wild"), HasSubstr("Pup/Tail"), HasSubstr("with: 100")));
  EXPECT_THAT(inner, AllOf(HasSubstr("template: Stray"), HasSubstr("eggs: 1")));

  // The written settings name Pup and Pup/Tail by path, so the new file must hold those children,
  // and Pup needs a Pet for pal to find. Writing what was read must then give the same text again.
  Node file = Node::Parse("children: {Pup: {Pet: , children: {Tail: }}}", "copy");
  file.Add("Pet", Node::Parse(top, "copy"));
  EXPECT_EQ(WriteSettings(*world.Spawn(file.ToYaml())->Get<Pet>()).ToYaml(), top);
}

TEST_F(Content, MessagesAndCallsWithoutATargetFindTheirReceiver) {
  // With no target named, the call goes to the object's own Pet: 1 + 2 = 3.
  const Ref<Object> pet = world.Spawn("Pet: {onBark: [{call: Pet.Feed}]}");
  pet->Get<Pet>()->onBark.Invoke(2);
  EXPECT_EQ(pet->Get<Pet>()->weight, 3);

  pet->SendMessage("Follow", pet);
  pet->SendMessage("Feed", pet);  // Takes something else.
  // A message that nobody takes must not throw.
  pet->SendMessage("Unheard");
  EXPECT_EQ(pet->Get<Pet>()->leashes.at(0).to, pet);
  EXPECT_EQ(pet->Get<Pet>()->weight, 3);
}

TEST_F(Content, AnEnableTriggerCallsItsOperationsEachTimeItsObjectAppears) {
  // The fixture registers only Pet and Hutch.
  RegisterComponents<EnableTrigger>();
  const Ref<Object> pet =
      world.Spawn("Pet: {}\nEnableTrigger: {onEnable: [{call: Pet.Feed, with: 2}]}");
  // Spawning counts as the first appearance: 1 + 2 = 3. Switching off adds nothing, and the second
  // appearance makes it 5.
  EXPECT_EQ(pet->Get<Pet>()->weight, 3);
  pet->SetActive(false);
  EXPECT_EQ(pet->Get<Pet>()->weight, 3);
  pet->SetActive(true);
  EXPECT_EQ(pet->Get<Pet>()->weight, 5);
}

TEST_F(Content, ABoundCallTakesSeveralArgumentsAndThoseLeftOffAreZero) {
  const Ref<Pet> original = world
                                .Spawn(R"(
Pet:
  onBark: [{target: ., call: Pet.Train, with: [Wild, Pup, 4]}]
children:
  Pup: {Pet: {pal: .., onBark: [{target: ., call: Pet.Train, with: Wild}]}}
)")
                                ->Get<Pet>();
  // The copy is tested rather than the original, so that the Pup bound as an argument must lead
  // into the copy as well.
  const Ref<Pet> dog = Instantiate(original);
  const Ref<Pet> pup = dog->Owner().FindChild("Pup")->Get<Pet>();
  dog->onBark.Invoke(0);
  pup->onBark.Invoke(0);

  EXPECT_EQ(std::tuple(dog->mood, dog->pal, dog->weight), std::tuple(Mood::Wild, pup, 5));
  // Only the mood was bound, so the trainer is empty and replaces the pal that was "..", and 0
  // treats leave the weight at 1.
  EXPECT_EQ(std::tuple(pup->mood, pup->pal, pup->weight), std::tuple(Mood::Wild, Ref<Pet>(), 1));
  const Node written = WriteSettings(*dog).Require("onBark").Items().at(0).Require("with");
  EXPECT_THAT(ReadAs<std::vector<std::string>>(written), ElementsAre("Wild", "Pup", "4"));
}

TEST_F(Content, ABoundCallTakesTheOverloadThatItsArgumentSuits) {
  const Ref<Pet> pet = world
                           .Spawn(R"(
Pet:
  onBark:
    - {target: ., call: Pet.Rest, with: false}
    - {target: ., call: Pet.Rest, with: 10}
    - {target: ., call: Pet.Rest}
)")
                           ->Get<Pet>();
  // "false" suits the bool overload and sets Wild; 10 suits the float one and adds 1. The call
  // without an argument passes on the signal's 20 and adds 2, so 1 becomes 4.
  pet->onBark.Invoke(20);
  EXPECT_EQ(std::tuple(pet->mood, pet->weight), std::tuple(Mood::Wild, 4));

  // Each argument is written in the form of the overload it was bound to, so reading it again
  // makes the same choice.
  const Node written = WriteSettings(*pet).Require("onBark");
  EXPECT_EQ(written.Items().at(0).Require("with").Text(), "false");
  EXPECT_EQ(written.Items().at(1).Require("with").Text(), "10");
}

TEST_F(Content, ANewVersionTakesThePlaceOfTheOldWhichItsHoldersKeep) {
  const Asset<Recipe> held = Resources::Load<Recipe>("Omelette");
  // Follow keeps its place here between calls, so that it reports each new version once.
  std::int64_t seen = 0;
  Asset<Recipe> follower = held;
  EXPECT_FALSE(Resources::Follow(follower, seen));

  // The change is made on a copy because holders of the old version must go on seeing 3 eggs. The
  // copy keeps the path it was loaded by, which PutInPlace needs.
  const auto newer = std::static_pointer_cast<Recipe>(ResourceTypeOf<Recipe>().copy(*held));
  newer->eggs = 4;
  Resources::PutInPlace(newer, ResourceTypeOf<Recipe>());
  EXPECT_EQ(Resources::Load<Recipe>("Omelette")->eggs, 4);
  EXPECT_EQ(held->eggs, 3);
  EXPECT_TRUE(Resources::Follow(follower, seen));
  EXPECT_EQ(follower->eggs, 4);
  EXPECT_FALSE(Resources::Follow(follower, seen));

  // One made in code has no place to take, and nothing newer to follow.
  Asset<Recipe> made = MakeAsset<Recipe>();
  EXPECT_THAT([&] { Resources::PutInPlace(made.Shared(), ResourceTypeOf<Recipe>()); },
              ThrowsMessage<Error>(HasSubstr("loaded by its path")));
  // Having a path is not enough: it must also stay inside the content folder.
  made->resourcePath = "../Omelette";
  EXPECT_THROW(Resources::PutInPlace(made.Shared(), ResourceTypeOf<Recipe>()), Error);
  // Without a path there is nothing to look up, so the recipe itself comes back with its default
  // of 0 eggs.
  EXPECT_EQ(Resources::Newest(MakeAsset<Recipe>())->eggs, 0);
}

TEST_F(Content, AMistakeIsAnErrorWithFileAndLine) {
  struct Case {
    const char *line, *complaint;
  };
  // Each case fails for one reason. The alias inside itself would nest without end, and is stopped
  // by the limit on depth. -2147483648 fits an int but not the limits, whereas 99999999999 does
  // not even fit the int, so they get different messages.
  for (auto [line, complaint] : {
           Case{"Cat: {}", "'Cat' is neither"},
           {"Pet: {age: 3}", "no setting 'age'"},
           {"Pet: {weight: heavy}", "expected a number"},
           {"Pet: {mood: Sad}", "none of Calm, Wild"},
           {"Pet: {pal: Nobody}", "no object at 'Nobody'"},
           {"Pet: {pal: ../..}", "no object"},
           {"{Pet: {pal: A}, children: {A: }}", "'A' has no Pet"},
           {"Pet: {meal: Soup}", "no Recipe at 'Soup'"},
           {"Pet: {meal: ../Omelette}", "leaves the content folder"},
           {"Pet: {onBark: [{call: Pet.Sit}]}", "'Pet.Sit'"},
           {"Pet: {onBark: [{call: Pet.Train, with: [Calm, ., 1, 2]}]}", "3 arguments at most"},
           {"Pet: {onBark: [{call: Pet.Rest, with: soon}]}", "true or false"},
           {"template: /etc/passwd", "leaves the content folder"},
           {"template: Nothing", "no template"},
           {"position: [1, 2]", "3 numbers"},
           {"{tag: a, tag: b}", "twice"},
           {"children: &again [*again]", "too deep"},
           {"Pet: {weight: [}", ""},
           {"Pet: {legs: 5}", "Pet.legs lies from 0 to 4, so it cannot be 5"},
           {"Pet: {legs: -2147483648}", "Pet.legs lies from 0 to 4"},
           {"Pet: {legs: 99999999999}",
            "expected a whole number from -2147483648 to 2147483647, not '99999999999'"},
           {"Pet: {leashes: [{slack: 2}, {slack: -1e30}]}", "Leash.slack lies from 0 to 10"},
           {"Hutch: {dogs: 2, door: ., pens: [{size: 1}, {size: 2}], bowls: [1]}",
            "Hutch.bowls must hold at least as many entries as Hutch.pens, 2, so it cannot hold 1"},
       }) {
    world.WriteContent("Bad.yaml", std::string("# Line 1.\n") + line);
    EXPECT_THAT([] { Resources::LoadTemplate("Bad"); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("Bad.yaml:2: "), HasSubstr(complaint))))
        << line;
  }
  EXPECT_THAT([] { Resources::LoadTemplate("Loop"); },
              ThrowsMessage<ContentError>(HasSubstr("leads back to itself")));
  // Asking in code for a template that does not exist gives an empty reference. It is an error
  // only when a file names it, as in the case above.
  EXPECT_FALSE(Resources::LoadTemplate("Nothing"));
}

// What the reader would misread, or what would make it run out of time or memory, is refused where
// it stands, in a table as in any file.
TEST_F(Content, TextThatTheReaderWouldMisreadOrThatPassesItsCapsIsRefusedSayingWhy) {
  struct Case {
    std::string text, complaint;
  };
  const std::string deep(100'000, '[');
  // Seven lines that stand for 8^7 values; each repeated value is said where it was first given.
  std::string aliases = "a: &a [1, 2, 3, 4, 5, 6, 7, 8]\n";
  // Each name repeats the one before it eight times: a holds 8 values, b 64, and f already 262144,
  // past the cap of 200000. The text itself stays tiny, so its length alone would give no warning.
  for (char name = 'b'; name <= 'g'; ++name) {
    aliases += Format("{0}: &{0} [*{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}]\n",
                      std::string(1, name), std::string(1, name - 1));
  }
  // The repeats count as if written out: t and its four aliases make 5 x 1048576 = 5242880 bytes,
  // more than the 4194304 allowed.
  const std::string longText = "t: &t " + std::string(1 << 20, 'x') + "\nall: [*t, *t, *t, *t]";
  int file = 0;  // A table that loads is kept, so each case has its own.
  for (const auto& [text, complaint] : {
           Case{"eggs: 5\n---\neggs: 6", ":4: a file holds one document, and a second begins here"},
           {"\xFF\xFE\xC3", ":2: this is not UTF-8 text: the byte FF cannot stand here"},
           {"eggs: 5\nname: \xC3(", ":3: this is not UTF-8 text: the byte C3"},
           {"name: \xED\xA0\x80",
            ":2: this is not UTF-8 text: the byte ED"},  // Half of a UTF-16 pair.
           {"name: \xC0\x80",
            ":2: this is not UTF-8 text: the byte C0"},  // 0 in two bytes, where it takes one.
           {"eggs: !!binary aGVsbG8=", ":2: the tag '!!binary' means nothing here"},
           {"eggs: !foo 7", ":2: the tag '!foo' means nothing here"},
           {"!!map {eggs: 7}", ":2: the tag '!!map'"},
           {"{!!str eggs: 7}", ":2: the tag '!!str'"},
           {deep, ":2: this is too deep: a file nests 100 levels at most"},
           {"eggs: " + std::string(101, '[') + std::string(101, ']'), ":2: this is too deep"},
           {aliases, ":2: this is too large: a file holds 200000 values at most"},
           {longText, ":2: this is too large: a file holds 4194304 bytes of text at most"},
       }) {
    const std::string name = Format("Excels/Bad{0}", ++file);
    world.WriteContent(name + ".yaml", "# Line 1.\n" + text);
    // The complaint follows the file name directly, so the line number is checked too. Only the
    // first 40 characters are shown on failure, as some texts are huge.
    EXPECT_THAT([&] { Resources::Load<Recipe>(name); },
                ThrowsMessage<ContentError>(HasSubstr(name + ".yaml" + complaint)))
        << text.substr(0, 40);
  }
}

// What keeps to the caps reads as it stands: a map of as many keys as the benchmarks read, and the
// marks that add no meaning.
TEST_F(Content, TheReaderTakesWhatKeepsToItsCapsAsItIs) {
  std::string map = "\xEF\xBB\xBF# A mark that says it is UTF-8, which it is.\n";
  for (int i = 0; i < 100'000; ++i) map += Format("key{0}: {0}\n", i);
  const Node read = Node::Parse(map, "Map.yaml");
  ASSERT_EQ(Count(read.Entries()), 100'000);
  EXPECT_EQ(read.Require("key99999").Text(), "99999");
  EXPECT_EQ(read.Require("key99999").line, 100'001);

  // Quotes make it plain text, where the bare !foo would be refused as a tag.
  EXPECT_EQ(Node::Parse("'!foo'", "Quoted.yaml").Text(), "!foo");
  EXPECT_EQ(Node::Parse("! 7", "Plain.yaml").Text(), "7");
  EXPECT_EQ(Node::Parse("---\nname: 名字\n...\n", "One.yaml").Require("name").Text(), "名字");
  // The outermost list is the top and does not count. The same brackets under "eggs: " are
  // refused, because there the map is the top.
  const std::string deepest = std::string(101, '[') + std::string(101, ']');  // 100 within the top.
  EXPECT_EQ(Count(Node::Parse(deepest, "Deep.yaml").Items()), 1);
}

TEST_F(Content, WhatAFileLeavesOutMustKeepToTheLimitsAndRequirementsAfterItsTemplate) {
  struct Case {
    const char *text, *complaint;  // Of the first that fails; none when it loads.
  };
  // Gives valid dogs and door, so a file built on it may leave both out.
  world.WriteContent("Yard.yaml", "Hutch: {dogs: 3, door: .}");
  int file = 0;  // A template that loads is kept, so each case has its own.
  // Limits are checked on the merged result, and the message says whether the value was given. A
  // door of "~" takes away the one from Yard, so it is reported at its own line as naming nothing,
  // not as left out. An empty pen is reported at its own line, 4.
  for (auto [text, complaint] : {
           Case{"Hutch: {door: .}",
                ":2: Hutch.dogs is not given, and it lies from 1 to 8, so it cannot be 0"},
           {"Hutch: {dogs: 2}", ":2: Hutch.door is not given, and it must name something"},
           {"Hutch:", ":2: Hutch.dogs is not given"},
           {"Hutch: {dogs: 2, door: .,\n  pens: [{size: 1},\n    {}]}",
            ":4: Pen.size is not given, and it lies from 1 to 4, so it cannot be 0"},
           {"template: Yard\nHutch: {dogs: 4}", nullptr},
           {"template: Yard\nHutch: {}", nullptr},
           {"template: Yard\nposition: [1, 0, 0]", nullptr},
           {"template: Yard\nHutch: {door: ~}", ":3: Hutch.door must name something"},
           {"Pet: {legs: 3}", nullptr},  // Its defaults keep to its limits.
           // A list that runs beside another, whichever of the two the file or template gives.
           {"Hutch: {dogs: 2, door: ., pens: [{size: 1}]}",
            ":2: Hutch.bowls is not given, and it must hold at least as many entries as "
            "Hutch.pens, 1, so it cannot hold 0"},
           {"template: Yard\nHutch: {bowls: [1, 2, 3]}", nullptr},
           {"template: Yard\nHutch: {pens: [{size: 1}], bowls: [1]}", nullptr},
       }) {
    const std::string name = Format("Hutch{0}", ++file);
    world.WriteContent(name + ".yaml", "# Line 1.\n" + std::string(text));
    if (!complaint) {
      EXPECT_TRUE(Resources::LoadTemplate(name)) << text;
      continue;
    }
    EXPECT_THAT([&] { Resources::LoadTemplate(name); },
                ThrowsMessage<ContentError>(HasSubstr(name + ".yaml" + complaint)))
        << text;
  }
}

TEST_F(Content, ABundleOpensOverSeveralCallsAndLeavesOutWhatIsBroken) {
  for (int i = 0; i < 20; ++i) world.WriteContent(Format("Kennel/Dog{0}.yaml", i), "template: Dog");
  world.WriteContent("Kennel/Broken.yaml", "Cat:");

  BundleRequest request("Kennel");
  // One call must not finish the folder's 21 files, or the work would not be spread out.
  EXPECT_FALSE(request.Advance());
  while (!request.Advance()) continue;
  EXPECT_EQ(request.Result()->Load("Dog19")->Name(), "Dog19");
  // The broken file is left out and reported once, while its neighbours still load.
  EXPECT_FALSE(request.Result()->Load("Broken"));
  EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Broken.yaml:1")));

  BundleRequest missing("Nowhere");
  // A folder that does not exist is finished at once, with an empty result instead of an
  // exception.
  EXPECT_TRUE(missing.Advance());
  EXPECT_FALSE(missing.Result());
}

}  // namespace
}  // namespace Quarrow
