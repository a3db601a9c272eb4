/*
 * Turns the calls that content binds to a signal into resolved operations, and runs them when the
 * signal is invoked. ReadFrom looks up class, operation, target and argument once, so that
 * mistakes show at loading; RunBoundCalls then settles what depends on the signal, namely the
 * overload for its argument and, without a target, the component to call. ToNode writes the calls
 * back, and RemapReferences follows a copy.
 */
#include "engine/scene/signal.h"

#include <optional>

#include "engine/core/text.h"
#include "engine/scene/scene.h"

namespace Quarrow {
namespace {

Ref<Component> InScene(const ComponentType& type) {
  if (const Ref<Component> first = FindFirst(type)) return first;
  throw Error(Format("The scene has no {0} for a bound call", type.description.name));
}

}  // namespace

void BoundCalls::ReadFrom(const Node& node, const Place& place) {
  // What a template bound is replaced, not added to.
  mCalls.clear();
  for (const Node& item : node.Items()) mCalls.push_back(ReadCall(item, place));
}

BoundCalls::Call BoundCalls::ReadCall(const Node& item, const Place& place) {
  for (const Node& entry : item.Entries()) {
    if (entry.key != "call" && entry.key != "target" && entry.key != "with") {
      entry.Fail(Format("a bound call has no '{0}'", entry.key));
    }
  }

  Call call;
  const Node& name = item.Require("call");
  const std::vector<std::string> parts = Split(name.Text(), '.');
  // Exactly two parts are wanted: `AudioMgr.PlayAudio` gives a class and an operation, while a
  // name with no dot or two dots leaves `type` null and fails below.
  if (parts.size() == 2) call.type = FindComponentType(parts[0]);
  if (call.type) call.operation = call.type->description.FindOperation(parts[1]);
  if (!call.operation) name.Fail(Format("'{0}' is no Component.Operation", name.text));

  if (const Node* target = item.Find("target")) {
    const auto object = ReadAs<Ref<Object>>(*target, place);
    // Kept apart from `target`, so that a target that is gone later makes the call do nothing,
    // where a call without one would search the scene.
    call.hasTarget = true;
    if (object) call.target = object->Get(*call.type);
    if (!call.target) target->Fail(Format("'{0}' has no {1}", target->text, parts[0]));
  }
  if (const Node* with = item.Find("with")) ReadArgument(call, *with, place);
  return call;
}

// Of several operations of one name, the first that can read the argument is the one called.
void BoundCalls::ReadArgument(Call& call, const Node& with, const Place& place) {
  // The first refusal is the one reported if no overload can read the argument.
  std::optional<ContentError> refusal;
  for (const Operation& overload : call.type->description.operations) {
    if (overload.name != call.operation->name || !overload.parameter) continue;
    // Each overload gets a fresh value, so a failed read leaves nothing behind. If one for bool
    // refuses `0.5`, one for float declared after it is still tried.
    std::shared_ptr<void> argument = overload.parameter->make();
    try {
      overload.parameter->read(argument.get(), with, place);
    } catch (const ContentError& error) {
      if (!refusal) refusal = error;
      continue;
    }
    call.operation = &overload;
    call.argument = std::move(argument);
    return;
  }
  if (refusal) throw *refusal;
  with.Fail(Format("{0}.{1} takes no argument", call.type->description.name, call.operation->name));
}

Node BoundCalls::ToNode(const Place& place) const {
  Node list = Node::List();
  for (const Call& call : mCalls) {
    Node item = Node::Map();
    if (call.hasTarget) item.Add("target", Detail::WriteReference(call.target.Get(), place));
    item.Add("call",
             Node::Scalar(Format("{0}.{1}", call.type->description.name, call.operation->name)));
    // ReadArgument sets argument and operation together, so the parameter here is the type that
    // the argument was made with.
    if (call.argument) {
      item.Add("with", call.operation->parameter->write(call.argument.get(), place));
    }
    list.Add({}, std::move(item));
  }
  return list;
}

void BoundCalls::RemapReferences() {
  for (Call& call : mCalls) {
    call.target.RemapReferences();

    // Copies share an argument, unless it holds references of its own.
    const ValueType* type = call.operation->parameter;
    if (!call.argument || !type->remap) continue;
    // This copy takes a new value before remapping, or the references of the other copies would
    // change with it.
    const std::shared_ptr<void> shared = std::exchange(call.argument, type->make());
    type->copy(call.argument.get(), shared.get());
    type->remap(call.argument.get());
  }
}

void BoundCalls::RunBoundCalls(const ValueType* type, const void* value) const {
  for (const Call& call : mCalls) {
    // An argument from `with` fixed the overload at loading. Otherwise the signal's own type
    // chooses, and an operation without a parameter ignores `value`.
    const Operation* overload =
        call.argument ? nullptr : call.type->description.FindOperation(call.operation->name, type);
    const Operation& operation = overload ? *overload : *call.operation;
    // Reached when no overload takes the signal's argument or none at all, such as a volume setter
    // bound to a signal without arguments.
    if (operation.parameter && !call.argument && operation.parameter != type) {
      throw Error(Format("The bound call of {0} needs `with`", operation.name));
    }
    if (const Ref<Component> target = call.hasTarget ? call.target : InScene(*call.type)) {
      operation.call(WholeOf(*target), call.argument ? call.argument.get() : value);
    }
  }
}

}  // namespace Quarrow
