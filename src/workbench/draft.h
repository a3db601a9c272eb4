// What a designer has changed since the workbench started. It lies in a scratch folder, as content
// that hides the shipped files, so every new world begins with it and no real file is ever written.
// The player's files of those worlds lie there too.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/storage/scratch_folder.h"

namespace Quarrow::Workbench {

inline constexpr char kToolsObject[] = "Tools";  // What the workbench adds to the game scene.

enum class Mode {
  Edit,     // The game scene with the tools, standing still.
  Play,     // The game from its boot, with the tools.
  Template  // No scene, and standing still: for ShowTemplate.
};

void RegisterEveryComponent();  // The game's and the tools'.

class Draft {
 public:
  Draft();

  WorldSetup Begin(Mode mode);  // Describes the next world.
  Mode CurrentMode() const { return mMode; }

  // `keys` lead from the object's map in a content file to the value. Only what is changed in edit
  // mode, on an object that the scene's file describes, is kept.
  void KeepChange(const Object& object, const std::vector<std::string>& keys, Node value);
  void KeepAsset(const std::string& resourcePath, const Node& contents);  // In any mode.

  // A change that would leave a file that the next world cannot read, such as one past the reader's
  // caps, is refused: each of these raises and keeps nothing. CheckChange only tries, so that a
  // change can be refused before it is made.
  void CheckChange(const Object& object, const std::vector<std::string>& keys,
                   const Node& value) const;

  bool HasChanges() const { return mHasChanges; }
  void DiscardChanges();  // From the next world on.

 private:
  // The scene's file with the change, or none when the change is not kept.
  std::optional<Node> SceneWith(const Object& object, const std::vector<std::string>& keys,
                                Node value) const;
  void Write(const std::string& resourcePath, const Node& contents) const;

  ScratchFolder mFolder;
  Node mScene;
  Mode mMode = Mode::Edit;
  bool mHasChanges = false;
};

}  // namespace Quarrow::Workbench
