#include "workbench/subject.h"

#include "engine/core/text.h"
#include "engine/scene/guard.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/tree_reader.h"

namespace Quarrow::Workbench {

Node Subject::Read(const Setting& setting) const {
  return setting.type->write(setting.In(Whole()), GetPlace());
}

void Subject::Change(const Setting& setting, const Node& value) {
  Guard(AsComponent(), [&] {
    // Tried on a spare first, since a list that fails midway is left half read.
    const std::shared_ptr<void> spare = setting.type->make();
    setting.type->read(spare.get(), value, GetPlace());
    setting.CheckLimits(description.name, value);
    setting.CheckRequired(description.name, spare.get());
    setting.type->read(setting.In(Writable()), value, GetPlace());
    AfterChange(setting);
  });
}

void Subject::Run(const Operation& command) {
  Guard(AsComponent(), [&] {
    command.call(Writable(), nullptr);
    AfterCommand();
  });
}

Place Subject::GetPlace() const {
  const Component* component = AsComponent();
  return component ? Place{&component->Owner(), &World::Current().GetScene().Top()} : Place{};
}

std::string ComponentSubject::ToContentText() {
  Node entry = Node::Map();
  entry.Add(description.name, WriteSettings(mComponent));
  return entry.ToYaml();
}

void ComponentSubject::AfterChange(const Setting& setting) {
  mComponent.OnSettingsLoaded();
  mComponent.OnEdited();
  mDraft.KeepChange(mComponent.Owner(), {description.name, std::string(setting.name)},
                    Read(setting));
}

AssetSubject::AssetSubject(const DataAssetKind& kind, const std::string& path, Draft& draft)
    : Subject(kind.description, draft), mType(kind.type), mAsset(Resources::Load(path, kind.type)) {
  if (!mAsset) throw Error(Format("“{1}”处没有 {0}", description.name, path));
}

void* AssetSubject::Writable() {
  mCopy = mType.copy ? mType.copy(*mAsset) : nullptr;
  if (!mCopy) throw Error(Format("{0} 不能复制，无法修改", description.name));
  return dynamic_cast<void*>(mCopy.get());
}

void AssetSubject::PutInPlace() {
  mAsset = std::move(mCopy);
  Resources::PutInPlace(mAsset, mType);
  mDraft.KeepAsset(mAsset->resourcePath, Contents());
}

Node AssetSubject::Contents() const {
  Node contents = Node::Map();
  for (const Setting& setting : description.settings) {
    contents.Add(std::string(setting.name), Read(setting));
  }
  return contents;
}

}  // namespace Quarrow::Workbench
