// Edits made as a designer makes them in the inspector: through a subject's Change, a setting's
// whole value at once. Shared by the workbench's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "workbench/subject.h"

namespace Quarrow::Workbench {

inline constexpr Mode kModes[] = {Mode::Edit, Mode::Play};

inline std::string ModeName(Mode mode) { return mode == Mode::Edit ? "editing" : "playing"; }

inline void Change(Subject&& subject, std::string_view setting, const Node& value) {
  const Setting* found = subject.description.FindSetting(setting);
  ASSERT_TRUE(found) << setting;
  subject.Change(*found, value);
}

// As typed into the setting's box.
inline void Change(Subject&& subject, std::string_view setting, std::string_view yaml) {
  Change(std::move(subject), setting, Node::Parse(yaml, "edit"));
}

// Of the first live component of that kind.
template <class T>
void ChangeIn(Draft& draft, std::string_view setting, std::string_view yaml) {
  const Ref<T> component = FindFirst<T>();
  ASSERT_TRUE(component);
  Change(ComponentSubject(*component, draft), setting, yaml);
}

// A table's list of rows as it is now, changed by `edit`, and given back whole.
template <class Table, class Rows, class Edit>
void EditRows(Draft& draft, const std::string& path, std::string_view setting, Rows Table::*rows,
              const Edit& edit) {
  Rows changed = Resources::Load<Table>(path).Get()->*rows;
  edit(changed);
  const DataAssetKind* kind = DataAssetKindOf(path);
  ASSERT_TRUE(kind) << path;
  Change(AssetSubject(*kind, path, draft), setting, ToNode(changed));
}

}  // namespace Quarrow::Workbench
