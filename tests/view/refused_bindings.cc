// Bindings that must not compile. Each case builds on its own, with REFUSED set to its number, and
// passes when the compiler stops with the reason that tests/CMakeLists.txt gives for it. Case 0
// must compile, which shows that the others fail for their reason alone. Not a .cpp file, so that
// the view's test program leaves it out.
#include "engine/ui/button.h"
#include "view/abstract_module.h"
#include "view/bindings.h"
#include "view/controller.h"

namespace Quarrow::NorvaneView {

struct Stall final : NV_AbstractModule {
  static void Describe(Schema<Stall>& s) {
    s.Include<NV_AbstractModule>();
#if REFUSED == 0
    s.Note(BindUIPath<&Stall::sign>("Sign"));
    s.Note(BindUIPath<&Stall::slots>("Shelf", "Slot{n}", 1));
    s.Note(BindUIButton<&Stall::Buy>("Buy"));
    s.Note(BindUIEvent<&Stall::Restock>(1));
#elif REFUSED == 1  // A list declaration on a field that is no list.
    s.Note(BindUIPath<&Stall::sign>("Shelf", "Slot{n}", 1));
#elif REFUSED == 2  // A single declaration on a list.
    s.Note(BindUIPath<&Stall::slots>("Shelf"));
#elif REFUSED == 3  // A field of a type that no object holds.
    s.Note(BindUIPath<&Stall::owner>("Sign"));
#elif REFUSED == 4  // An event's method without its EventArg.
    s.Note(BindUIEvent<&Stall::Buy>(1));
#elif REFUSED == 5  // An event's method that takes something else.
    s.Note(BindUIEvent<&Stall::BuyMany>(1));
#elif REFUSED == 6  // A button's method with a parameter.
    s.Note(BindUIButton<&Stall::BuyMany>("Buy"));
#endif
  }

  void Buy() {}
  void BuyMany(int) {}
  void Restock(const EventArg&) {}

  Ref<Button> sign;
  std::vector<Ref<Button>> slots;
  Ref<NV_Controller> owner;
};

}  // namespace Quarrow::NorvaneView
