#include "workbench/subject.h"

#include "engine/core/text.h"
#include "engine/scene/guard.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/tree_reader.h"

namespace Quarrow::Workbench {
namespace {

bool Reads(const ValueType& type, const Node& node, const Place& place) {
  try {
    type.read(type.make().get(), node, place);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The part of `node` that cannot be read as `type`, under the name that the setting's errors give
// it: the setting, or the field of a record within it. None when each field of a record reads by
// itself, since then the record's own checks refused it, which name what they refuse.
struct Unread {
  std::string name;
  const Node* node;
};

std::optional<Unread> FindUnread(const ValueType& type, const Node& node, std::string name,
                                 const Place& place) {
  if (type.element && node.IsList()) {
    for (const Node& item : node.children) {
      if (!Reads(*type.element, item, place)) return FindUnread(*type.element, item, name, place);
    }
  } else if (type.fields && node.IsMap()) {
    for (const Node& entry : node.children) {
      const Setting* field = type.fields->FindSetting(entry.key);
      if (field && !Reads(*field->type, entry, place)) {
        return FindUnread(*field->type, entry, Format("{0}.{1}", type.fields->name, field->name),
                          place);
      }
    }
    return std::nullopt;
  }
  return Unread{std::move(name), &node};
}

// The error of a value that the setting's type cannot read, naming the setting as the limits'
// errors do: after the place in the text where the value was typed, if it has one.
std::string NameIn(const std::string& failure, const std::optional<Unread>& unread) {
  if (!unread || Contains(failure, unread->name)) return failure;
  const Node& node = *unread->node;
  const std::size_t line = node.file && failure.starts_with(*node.file + ":")
                               ? failure.find(": ", node.file->size() + 1)
                               : std::string::npos;
  if (line == std::string::npos) return Format("{0}: {1}", unread->name, failure);
  return Format("{0}{1}: {2}", failure.substr(0, line + 2), unread->name, failure.substr(line + 2));
}

}  // namespace

Node Subject::Read(const Setting& setting) const {
  return setting.type->write(setting.In(Whole()), GetPlace());
}

void Subject::Change(const Setting& setting, const Node& value) {
  Guard(AsComponent(), [&] {
    // Tried on a spare first, since a list that fails midway is left half read.
    const std::shared_ptr<void> spare = setting.type->make();
    try {
      setting.type->read(spare.get(), value, GetPlace());
    } catch (const Error& failure) {
      const std::string name = Format("{0}.{1}", description.name, setting.name);
      throw Error(NameIn(failure.what(), FindUnread(*setting.type, value, name, GetPlace())));
    }
    setting.CheckLimits(description.name, value);
    setting.CheckRequired(description.name, spare.get());
    CheckSideBySide(setting, spare.get());
    CheckKept(setting, spare.get());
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

// A list may be cut only as far as the list beside it, which may grow only as far as this one.
void Subject::CheckSideBySide(const Setting& setting, const void* value) const {
  if (const Setting* other = description.Beside(setting)) {
    setting.CheckAsLongAs(description.name, value, *other, other->In(Whole()));
  }
  for (const Setting& reading : description.settings) {
    if (reading.asLongAs == setting.name) {
      reading.CheckAsLongAs(description.name, reading.In(Whole()), setting, value);
    }
  }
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

void ComponentSubject::CheckKept(const Setting& setting, const void* value) const {
  mDraft.CheckChange(mComponent.Owner(), {description.name, std::string(setting.name)},
                     setting.type->write(value, GetPlace()));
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

// Kept first, since the draft refuses what the next world could not read, and then the game would
// play a version that no later world has.
void AssetSubject::PutInPlace() {
  std::shared_ptr<Resource> changed = std::move(mCopy);
  mDraft.KeepAsset(changed->resourcePath, ContentsOf(dynamic_cast<void*>(changed.get())));
  mAsset = std::move(changed);
  Resources::PutInPlace(mAsset, mType);
}

Node AssetSubject::ContentsOf(const void* asset) const {
  Node contents = Node::Map();
  for (const Setting& setting : description.settings) {
    contents.Add(std::string(setting.name), setting.type->write(setting.In(asset), GetPlace()));
  }
  return contents;
}

}  // namespace Quarrow::Workbench
