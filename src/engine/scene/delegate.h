// A handler that can be recognised again, and so taken off a list: an object's method, a function,
// or a lambda.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/ref.h"

namespace Quarrow {

// Two are equal when they name the same method of the same object, or the same function. One made
// from a lambda that captures equals only its own copies.
template <class... Argument>
class Delegate {
 public:
  // Calling a component's method after the component is destroyed raises.
  template <class T, class Method, class Owner>
  Delegate(T* owner, Method Owner::*method)
      : Delegate(BoundMethod<Owner, Method>{Hold<Owner>(owner), method}) {}

  template <class Callable>
  requires std::invocable<Callable&, Argument...> Delegate(Callable callable)
      : mFunction(std::make_shared<Function>(std::move(callable))), mMatches(&Matches<Callable>) {}

  void operator()(Argument... argument) const { (*mFunction)(argument...); }

  bool operator==(const Delegate& other) const {
    return mFunction == other.mFunction || mMatches(*mFunction, *other.mFunction);
  }

 private:
  using Function = std::function<void(Argument...)>;

  template <class Owner>
  using Hold = std::conditional_t<std::derived_from<Owner, Entity>, Ref<Owner>, Owner*>;

  template <class Owner, class Method>
  struct BoundMethod {
    void operator()(Argument... argument) const { ((*owner).*method)(argument...); }
    bool operator==(const BoundMethod&) const = default;

    Hold<Owner> owner;
    Method Owner::*method;
  };

  template <class Callable>
  static bool Matches(const Function& own, const Function& other) {
    if constexpr (std::equality_comparable<Callable>) {
      const Callable* callable = other.template target<Callable>();
      return callable && *callable == *own.template target<Callable>();
    } else {
      return false;
    }
  }

  std::shared_ptr<const Function> mFunction;
  bool (*mMatches)(const Function& own, const Function& other);
};

}  // namespace Quarrow
