// The settings declaration. A component, record or resource declares its settings, commands and
// operations once, and that serves loading, copying, binding in templates and the workbench:
//
//   void Door::Describe(Schema<Door>& s) {
//     s.Header("Motion");
//     s.Setting("speed", &Door::speed).Tooltip("Units a second").Range(0, 10);
//     s.Setting("panes", &Door::panes).Limits(1, 12);
//     s.Setting("handle", &Door::handle).Required();
//     s.Setting("hinges", &Door::hinges).AsLongAs("panes");
//     s.Operation("Open", &Door::Open);
//     s.Command("Slam", &Door::Slam);
//   }
//
// A class without a Describe of its own has its base's; one with its own may Include<Base>().
#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/argument_list.h"
#include "engine/scene/value_type.h"

namespace Quarrow {

// Below, `owner` is the address of the whole object that a description describes.
struct Setting {
  struct Bounds {
    float min, max;
  };

  Setting& Tooltip(std::string_view text);
  Setting& Range(float min, float max);  // What the workbench offers; it clamps nothing.

  // What the setting may hold, both ends included: content that holds anything else fails to load,
  // and the workbench refuses it. For a list or a vector, each of its numbers. Only for numbers.
  Setting& Limits(float min, float max);

  // Raises, naming the setting as a setting of `owner`, when a number in `value` lies outside the
  // limits. `value` is one that the setting's type has read.
  void CheckLimits(std::string_view owner, const Node& value) const;

  // What the game cannot do without: a reference must name something, and a list must hold at
  // least `least` entries. Content that gives it less fails to load, and the workbench refuses
  // it. Only for references and lists.
  Setting& Required(int least = 1);

  // Raises, naming the setting as a setting of `owner`, when `value`, a value of the setting's
  // type, lacks what the setting requires.
  void CheckRequired(std::string_view owner, const void* value) const;

  // Raises, saying that the setting is not given, when `value`, what the setting holds where a
  // record leaves it out, lies outside the limits or lacks what the setting requires. A record
  // is checked so once it is read, so that no default or base can stand in for a value that the
  // setting refuses.
  void CheckLeftOut(std::string_view owner, const void* value) const;

  // For a list that is read at the places of `other`, another list of the same owner: it must
  // hold at least as many entries. Content that gives it fewer fails to load, and the workbench
  // refuses it, whichever of the two changed. Only for lists.
  Setting& AsLongAs(std::string_view other);

  // Raises, naming the setting as a setting of `owner`, when `value` holds fewer entries than
  // `otherValue`, the value of the setting that it runs beside. With `leftOut`, it says that the
  // setting is not given.
  void CheckAsLongAs(std::string_view owner, const void* value, const Setting& other,
                     const void* otherValue, bool leftOut = false) const;

  void* In(void* owner) const { return static_cast<char*>(owner) + offset; }
  const void* In(const void* owner) const { return static_cast<const char*>(owner) + offset; }

  std::string_view name;
  const ValueType* type = nullptr;
  std::ptrdiff_t offset = 0;
  std::string_view header;
  std::string_view tooltip;
  std::optional<Bounds> range;
  std::optional<Bounds> limits;
  int required = 0;           // The least number of entries; for a reference, 1. None when 0.
  std::string_view asLongAs;  // The list that this one runs beside. None when empty.

 private:
  std::string Needs() const;  // What a required setting must hold, as its errors say it.
};

// Something that content or a designer can have a component do.
struct Operation {
  std::string_view name;                 // For a command, its menu text.
  const ValueType* parameter = nullptr;  // None without arguments; an ArgumentList for several.
  std::function<void(void* owner, const void* argument)> call;
};

struct Description {
  const Setting* FindSetting(std::string_view name) const;
  const Operation* FindOperation(std::string_view name) const;

  // The list that `setting` runs beside, or null. Raises when it names no list of this description.
  const Setting* Beside(const Setting& setting) const;

  // Of the operations of that name, the one that takes such an argument, or else one that takes
  // none; nothing when neither is there.
  const Operation* FindOperation(std::string_view name, const ValueType* parameter) const;

  std::string name;
  std::vector<Setting> settings;
  std::vector<Operation> operations;
  std::vector<Operation> commands;
  std::vector<std::any> notes;
  bool runsWhileEditing = false;
};

// Picks one of several methods of a name by its parameters: Overload<float>(&Door::Open). Each may
// be declared under that one name; a bound call then takes the one that its argument suits.
template <class... Parameter>
inline constexpr auto Overload =
    []<class Result, class Owner>(Result (Owner::*method)(Parameter...)) { return method; };

// Every text given to a schema is a literal: the description keeps views of them.
template <class T>
class Schema {
 public:
  // `sample` lies inside the object at `origin`, and serves to measure where its members are.
  Schema(Description& description, const T& sample, const void* origin)
      : mDescription(description), mSample(sample), mOrigin(origin) {}

  // Shown above the next setting.
  void Header(std::string_view text) { mHeader = text; }

  template <class Value, class Owner>
  Quarrow::Setting& Setting(std::string_view name, Value Owner::*member) {
    Quarrow::Setting& setting = mDescription.settings.emplace_back();
    setting.name = name;
    setting.type = &ValueTypeOf<Value>();
    setting.offset = OffsetOf(&(mSample.*member));
    setting.header = std::exchange(mHeader, {});
    return setting;
  }

  // Templates can bind it to a signal, and a named message reaches it.
  template <class Result, class Owner, class... Parameter>
  void Operation(std::string_view name, Result (Owner::*method)(Parameter...)) {
    mDescription.operations.push_back(Wrap(name, method));
  }

  // Offered on the context menu in the workbench.
  template <class Result, class Owner>
  void Command(std::string_view menuText, Result (Owner::*method)()) {
    mDescription.commands.push_back(Wrap(menuText, method));
  }

  // The component's hooks run in the workbench's edit mode too.
  void RunsWhileEditing() { mDescription.runsWhileEditing = true; }

  // Keeps a declaration that means something to a layer above this one.
  void Note(std::any note) { mDescription.notes.push_back(std::move(note)); }

  template <class Base>
  void Include() {
    if constexpr (Detail::Described<Base>) IncludeDeclarer(&Base::Describe);
  }

 private:
  template <class Declarer>
  void IncludeDeclarer(void (*describe)(Schema<Declarer>&)) {
    Schema<Declarer> schema(mDescription, mSample, mOrigin);
    describe(schema);
  }

  std::ptrdiff_t OffsetOf(const void* part) const {
    return static_cast<const char*>(part) - static_cast<const char*>(mOrigin);
  }

  template <class Result, class Owner, class... Parameter>
  Quarrow::Operation Wrap(std::string_view name, Result (Owner::*method)(Parameter...)) const {
    using Arguments = ArgumentList<std::decay_t<Parameter>...>;
    Quarrow::Operation operation;
    operation.name = name;
    if constexpr (sizeof...(Parameter) > 1) {
      operation.parameter = &ValueTypeOf<Arguments>();
    } else {
      ((operation.parameter = &ValueTypeOf<std::decay_t<Parameter>>()), ...);
    }
    operation.call = [method, offset = OffsetOf(&mSample)](void* owner,
                                                           [[maybe_unused]] const void* argument) {
      Owner& self = *reinterpret_cast<T*>(static_cast<char*>(owner) + offset);
      if constexpr (sizeof...(Parameter) > 1) {
        std::apply([&](const auto&... value) { (self.*method)(value...); },
                   static_cast<const Arguments*>(argument)->values);
      } else {
        (self.*method)(*static_cast<const std::decay_t<Parameter>*>(argument)...);
      }
    };
    return operation;
  }

  Description& mDescription;
  const T& mSample;
  const void* mOrigin;
  std::string_view mHeader;
};

// Builds one T with its default constructor, which therefore must not reach into the world.
template <class T>
const Description& DescriptionOf() {
  static const Description kDescription = [] {
    Description description;
    description.name = ShortTypeName(typeid(T));
    const auto sample = std::make_unique<T>();
    Schema<T>(description, *sample, sample.get()).template Include<T>();
    return description;
  }();
  return kDescription;
}

}  // namespace Quarrow
