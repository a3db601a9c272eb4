// What a module has its connector bind when the view is built. Paths lead from the view's top
// object, through inactive objects too; "" is that object itself.
//
//   void Shop::Describe(Schema<Shop>& s) {
//     s.Include<NV_AbstractModule>();
//     s.Note(BindUIPath<&Shop::mTitle>("Top/Title"));            // A Ref
//     s.Note(BindUIPath<&Shop::mSlots>("Shelf", "Slot{n}", 1));  // A std::vector of Refs
//     s.Note(BindUIButton<&Shop::Buy>("Buy", "Top/BuyMore"));    // void Buy()
//     s.Note(BindUIEvent<&Shop::Restock>(kRestock));             // void Restock(const EventArg&)
//   }
//
// A field of a type that cannot be bound, or a method with the wrong parameters, does not compile.
// A path that leads nowhere is logged, and the field keeps its value.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "view/event/ui_event_manager.h"

namespace Quarrow {

class Button;

namespace NorvaneView {

struct PathBinding {
  // As an item path: each child in turn, passing over those that lack the component.
  static constexpr std::string_view kEveryChild = "*";

  // None for a single field. "{n}" in the item path counts up from the start index.
  std::optional<std::string> GetElementPath(int index) const;

  void Bind(Component& module) const;

  std::string_view Path;
  std::string_view ItemPath;
  int StartIndex = 0;
  bool IsArray = false;

  std::string_view fieldName;
  const std::type_info& wantedType;
  Entity* (*find)(Object& object);
  void (*store)(Component& module, const std::vector<Entity*>& found);
};

struct ButtonBinding {
  // Logs why, when there is none.
  static Ref<Button> GetButtonComponent(Object& obj, std::string_view path);

  void AddListener(Object& obj, const std::function<void()>& action) const;
  void Bind(Component& module) const;

  std::vector<std::string_view> _eventPaths;
  void (*call)(Component& module);
};

struct EventBinding {
  int EventCode;
  UIEventHandler (*handlerFor)(Component& module);
};

// What a pointer to a module's member says about it.
template <class Member>
struct MemberOf;

template <class Member, class Class>
struct MemberOf<Member Class::*> {
  using Type = Member;
  using Module = Class;

  static Module& In(Component& module) { return static_cast<Module&>(module); }
};

// The compiler spells a member's name as it does an enumerator's.
template <auto Member>
constexpr std::string_view MemberName() {
  return Detail::EnumeratorName<Member>();
}

// An object, a component, or an interface that a component implements.
template <class T>
concept Bindable =
    std::same_as<T, Object> || std::derived_from<T, Component> || std::is_abstract_v<T>;

template <class T>
Entity* FindOn(Object& object) {
  static_assert(Bindable<T>,
                "Only an object, a component, or an interface that a component "
                "implements, can be bound.");
  if constexpr (std::same_as<T, Object>) {
    return &object;
  } else {
    return object.Get<T>().GetEntity();
  }
}

template <auto Field>
PathBinding BindUIPath(std::string_view path) {
  using Member = MemberOf<decltype(Field)>;
  static_assert(Detail::kIsA<typename Member::Type, Ref>, "A single path binds a Ref.");
  using Target = typename Member::Type::Target;
  return {.Path = path,
          .fieldName = MemberName<Field>(),
          .wantedType = typeid(Target),
          .find = &FindOn<Target>,
          .store = [](Component& module, const std::vector<Entity*>& found) {
            Member::In(module).*Field = dynamic_cast<Target*>(found.front());
          }};
}

// An empty item path stands for every child.
template <auto Field>
PathBinding BindUIPath(std::string_view path, std::string_view itemPath, int startIndex = 0) {
  using Member = MemberOf<decltype(Field)>;
  static_assert(Detail::kIsA<typename Member::Type, std::vector>, "A list binds a std::vector.");
  using Target = typename Member::Type::value_type::Target;
  return {.Path = path,
          .ItemPath = itemPath.empty() ? PathBinding::kEveryChild : itemPath,
          .StartIndex = startIndex,
          .IsArray = true,
          .fieldName = MemberName<Field>(),
          .wantedType = typeid(Target),
          .find = &FindOn<Target>,
          .store = [](Component& module, const std::vector<Entity*>& found) {
            auto& list = Member::In(module).*Field;
            list.clear();
            for (Entity* item : found) list.emplace_back(dynamic_cast<Target*>(item));
          }};
}

template <auto Method, class... Paths>
ButtonBinding BindUIButton(const Paths&... buttonPaths) {
  using Member = MemberOf<decltype(Method)>;
  static_assert(std::invocable<decltype(Method), typename Member::Module&>,
                "A button's method takes no parameter.");
  return {{buttonPaths...}, [](Component& module) { (Member::In(module).*Method)(); }};
}

template <auto Method>
EventBinding BindUIEvent(int eventCode) {
  using Member = MemberOf<decltype(Method)>;
  static_assert(std::invocable<decltype(Method), typename Member::Module&, const EventArg&>,
                "An event's method takes one EventArg.");
  return {eventCode, [](Component& module) { return UIEventHandler(&Member::In(module), Method); }};
}

}  // namespace NorvaneView
}  // namespace Quarrow
