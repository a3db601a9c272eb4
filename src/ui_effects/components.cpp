/*
 * Registers the rounded image and the six animators of the UI effects in one call; a further
 * component needs its header above and its type in the list below.
 */
#include "ui_effects/components.h"

#include "ui_effects/shader_rounded_image.h"
#include "ui_effects/ui_button_animator.h"
#include "ui_effects/ui_decoration_animator.h"
#include "ui_effects/ui_popup_animator.h"
#include "ui_effects/ui_slide_in_animator.h"
#include "ui_effects/ui_text_animator.h"
#include "ui_effects/ui_viewport_items_animator.h"

namespace Quarrow {

void RegisterUIEffectComponents() {
  RegisterComponents<UI::Scripts::UIItem::ShaderRoundedImage, UIButtonAnimator,
                     UIDecorationAnimator, UIPopupAnimator, UISlideInAnimator, UITextAnimator,
                     UIViewportItemsAnimator>();
}

}  // namespace Quarrow
