/*
 * Registers onClick as a setting, so that data can fill it.
 */
#include "engine/ui/button.h"

namespace Quarrow {

void Button::Describe(Schema<Button>& s) { s.Setting("onClick", &Button::onClick); }

}  // namespace Quarrow
