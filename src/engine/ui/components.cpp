/*
 * Registers the UI's component types in one call, so that scenes can name them. Graphic and
 * LayoutGroup are left out because they are abstract: their pure virtual methods leave nothing to
 * create.
 */
#include "engine/ui/components.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace Quarrow {

void RegisterUIComponents() {
  RegisterComponents<Canvas, CanvasScaler, CanvasGroup, RectTransform, ClipRect>();
  RegisterComponents<Image, Text, RichText>();
  RegisterComponents<Button, Toggle, ToggleGroup, InputField, ScrollRect>();
  RegisterComponents<RowLayout, ColumnLayout, GridLayout>();
}

}  // namespace Quarrow
