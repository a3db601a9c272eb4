// Something with settings and commands that a designer works on: a component or a data asset. A
// subject is good for the frame that made it.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "workbench/data_assets.h"
#include "workbench/draft.h"

namespace Quarrow::Workbench {

class Subject {
 public:
  virtual ~Subject() = default;

  Node Read(const Setting& setting) const;

  // Each logs what goes wrong. A value that the setting cannot take, that lies outside its limits
  // or that lacks what it requires, changes nothing; nor does a change that the draft would refuse
  // to keep, since the next world could not read it.
  void Change(const Setting& setting, const Node& value);
  void Run(const Operation& command);

  // The settings, as they would stand in a content file.
  virtual std::string ToContentText() = 0;

  const Description& description;

 protected:
  Subject(const Description& description, Draft& draft) : description(description), mDraft(draft) {}

  virtual void* Whole() const = 0;
  virtual void* Writable() { return Whole(); }  // What a change or a command is made to.
  virtual Component* AsComponent() const { return nullptr; }
  // Raises when the draft would refuse to keep `value`, which the setting has read.
  virtual void CheckKept(const Setting&, const void* /*value*/) const {}
  virtual void AfterChange(const Setting& setting) = 0;
  virtual void AfterCommand() {}

  Place GetPlace() const;
  void CheckSideBySide(const Setting& setting, const void* value) const;

  Draft& mDraft;
};

class ComponentSubject final : public Subject {
 public:
  ComponentSubject(Component& component, Draft& draft)
      : Subject(component.Type().description, draft), mComponent(component) {}

  std::string ToContentText() override;

 private:
  void* Whole() const override { return WholeOf(mComponent); }
  Component* AsComponent() const override { return &mComponent; }
  void CheckKept(const Setting& setting, const void* value) const override;
  void AfterChange(const Setting& setting) override;

  Component& mComponent;
};

// The game may hold a data asset while it plays, and rows inside it, so an asset is never changed
// where it lies: a change is made to a copy, which then takes the asset's place as its new version.
// What the game holds of the old version stays as it was, for as long as it is held.
class AssetSubject final : public Subject {
 public:
  // Raises when the file is missing or malformed.
  AssetSubject(const DataAssetKind& kind, const std::string& path, Draft& draft);

  std::string ToContentText() override { return Contents().ToYaml(); }

 private:
  void* Whole() const override { return dynamic_cast<void*>(mAsset.get()); }
  void* Writable() override;
  void AfterChange(const Setting&) override { PutInPlace(); }
  void AfterCommand() override { PutInPlace(); }

  Node Contents() const { return ContentsOf(Whole()); }
  Node ContentsOf(const void* asset) const;
  void PutInPlace();

  const ResourceType& mType;
  std::shared_ptr<Resource> mAsset;
  std::shared_ptr<Resource> mCopy;  // Being changed, and not yet in place.
};

}  // namespace Quarrow::Workbench
