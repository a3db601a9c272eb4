/*
 * Colours everything drawn under a button by price: with funds of 100, a price of 100 stays white
 * and 101 turns grey.
 */
#include "game/screens/price_tint.h"

#include "engine/ui/graphic.h"

namespace Quarrow {

void TintByPrice(const Button& button, int price, int funds) {
  constexpr Color kOutOfReach{0.5f, 0.5f, 0.5f, 1};
  for (const Ref<Graphic>& graphic : button.Owner().GetAllInChildren<Graphic>()) {
    graphic->SetColor(funds < price ? kOutOfReach : kWhite);
  }
}

}  // namespace Quarrow
