/*
 * Keeps a designer's changes as content files in a scratch folder, and describes worlds that read
 * them. The draft scene begins as a file that only names the shipped scene as its template, and
 * KeepChange adds the changed values to it. KeepAsset writes a data asset's whole contents
 * instead. Begin puts the scratch content first and stores the mode, which decides whether later
 * scene changes are kept.
 */
#include "workbench/draft.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/text.h"
#include "engine/scene/resources.h"
#include "game/services/ab_resource_mgr.h"
#include "game/setup/game_setup.h"
#include "tools/components.h"

namespace Quarrow::Workbench {
namespace {

constexpr char kContentFolder[] = "content";
constexpr char kProfileFolder[] = "profile";
constexpr char kShippedScene[] = "Workbench/Scene";
constexpr char kDraftScene[] = "Workbench/Draft";

// The reference points into the map's children, so it is good only until that same map gets
// another child.
Node& FindOrAdd(Node& map, const std::string& key) {
  if (!map.Find(key)) map.Add(key, Node::Map());
  return *std::ranges::find(map.children, key, &Node::key);
}

// The file's text, read back as the next world will read it: the honest test of the reader's caps,
// which count the tree that the text stands for.
std::string ReadableText(const std::string& resourcePath, const Node& contents) {
  std::string text = contents.ToYaml();
  try {
    Node::Parse(text, resourcePath + ".yaml");
  } catch (const ContentError& failure) {
    throw Error(
        Format("The change is refused, since the next world could not read the draft's file: {0}",
               failure.what()));
  }
  return text;
}

}  // namespace

void RegisterEveryComponent() {
  SetUpGame({});
  RegisterToolComponents();
}

Draft::Draft() {
  RegisterEveryComponent();
  DiscardChanges();
}

WorldSetup Draft::Begin(Mode mode) {
  mMode = mode;
  WorldSetup setup = SetUpGame(mFolder.Path(kProfileFolder));
  setup.contentFolders.insert(setup.contentFolders.begin(), mFolder.Path(kContentFolder));
  setup.editing = mode != Mode::Play;
  // Play replaces just the game scene's entry, so that the game still boots through its other
  // scenes.
  if (mode == Mode::Play) At(setup.scenes, kGameSceneIndex) = kDraftScene;
  if (mode == Mode::Edit) setup.scenes = {kDraftScene};
  if (mode == Mode::Template) setup.scenes.clear();
  return setup;
}

void Draft::KeepChange(const Object& object, const std::vector<std::string>& keys, Node value) {
  std::optional<Node> scene = SceneWith(object, keys, std::move(value));
  if (!scene) return;
  // Written before mScene takes it over: if the write is refused, this raises and mScene still
  // matches the file.
  KeepAsset(kDraftScene, *scene);
  mScene = std::move(*scene);
}

void Draft::KeepAsset(const std::string& resourcePath, const Node& contents) {
  Write(resourcePath, contents);
  mHasChanges = true;
}

void Draft::CheckChange(const Object& object, const std::vector<std::string>& keys,
                        const Node& value) const {
  if (const std::optional<Node> scene = SceneWith(object, keys, value)) {
    ReadableText(kDraftScene, *scene);
  }
}

// Works on a copy of mScene. For an object at "A/B" and the keys "C" and "d", the value ends up
// under children, "A/B", "C", "d"; the object's path is one key and is not split.
std::optional<Node> Draft::SceneWith(const Object& object, const std::vector<std::string>& keys,
                                     Node value) const {
  const std::string path = object.Path();
  if (mMode != Mode::Edit || !Resources::LoadTemplate(kShippedScene)->FindChild(path)) return {};

  Node scene = mScene;
  Node* entry = &FindOrAdd(FindOrAdd(scene, "children"), path);
  for (const std::string& key : keys) entry = &FindOrAdd(*entry, key);
  // The assignment replaces the whole node, its key included, so the value must first take over
  // the key or the entry would lose its name.
  value.key = entry->key;
  *entry = std::move(value);
  return scene;
}

// Removes the content folder alone, so the player's files stay. The bare draft scene is written
// again at once, since Begin names it in both edit and play mode.
void Draft::DiscardChanges() {
  std::filesystem::remove_all(mFolder.Path(kContentFolder));
  mScene = Node::Map();
  mScene.Add("template", Node::Scalar(kShippedScene));
  Write(kDraftScene, mScene);
  mHasChanges = false;
}

void Draft::Write(const std::string& resourcePath, const Node& contents) const {
  // The text is checked while the arguments are made, so a refusal comes before the file is
  // touched.
  mFolder.Write(std::string(kContentFolder) + "/" + resourcePath + ".yaml",
                ReadableText(resourcePath, contents));
}

}  // namespace Quarrow::Workbench
