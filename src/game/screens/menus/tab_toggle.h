// The look of one tab of the main screen. It lies beside the tab's Toggle.
#pragma once

#include "engine/ui/rect_transform.h"

namespace Quarrow {

class TabToggle final : public Component {
 public:
  static void Describe(Schema<TabToggle>& s);

  void Switch(bool rIsToggle);

  Ref<RectTransform> icon;
  Ref<Object> tabName;
  Ref<Object> redPoint;
};

}  // namespace Quarrow
