// How each C++ type that a setting may have is read from content, written back and copied.
//
//   bool, int, float, std::string   as YAML writes them
//   Vec2, Vec3, Vec4                [x, y, z], or one number for every axis
//   Color                           "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]
//   an enum class                   the enumerator's name
//   std::vector<T>                  a list
//   a record with Describe          a map of its settings
//   Asset<T>                        a resource path, or the resource written out in place as a map
//   Ref<T>                          a path of object names, from the component's own object ("."
//                                   and ".." work) or, after a "/", from the top of the file;
//                                   or {template: <resource path>}
//   anything else                   through its own ReadFrom(node, place) and ToNode(place)
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/core/names.h"
#include "engine/scene/asset.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace Quarrow {

class Object;
struct Description;

// Where in an object tree a value is being read or written. Empty for a resource.
struct Place {
  Object* owner = nullptr;
  Object* top = nullptr;
};

struct ValueType {
  enum class Kind { Bool, Int, Float, Text, Vector, Color, Enum, List, Record, Other };

  Kind kind = Kind::Other;
  std::shared_ptr<void> (*make)() = nullptr;
  void (*read)(void* value, const Node& node, const Place& place) = nullptr;
  Node (*write)(const void* value, const Place& place) = nullptr;
  void (*copy)(void* to, const void* from) = nullptr;
  void (*remap)(void* value) = nullptr;  // Only for a type that can hold references.
  // Only for a reference, which lacks anything when it names nothing, and for a list, which lacks
  // `least` entries when it holds fewer.
  bool (*lacks)(const void* value, int least) = nullptr;
  int (*count)(const void* list) = nullptr;  // Only for a list: its entries.

  std::span<const std::string_view> choices;  // Of an enum, by value.
  const ValueType* element = nullptr;         // Of a list.
  const Description* fields = nullptr;        // Of a record.
};

template <class T>
const ValueType& ValueTypeOf();

template <class T>
T ReadAs(const Node& node, const Place& place = {}) {
  T value{};
  ValueTypeOf<T>().read(&value, node, place);
  return value;
}

template <class T>
Node ToNode(const T& value, const Place& place = {}) {
  return ValueTypeOf<T>().write(&value, place);
}

// How a kind of resource is found and read.
struct ResourceType {
  const std::type_info& type;
  std::span<const std::string_view> extensions;
  std::shared_ptr<Resource> (*fromFile)(const std::string& file);
  std::shared_ptr<Resource> (*fromNode)(const Node& node);  // Not for kinds with their own format.
  std::shared_ptr<Resource> (*copy)(const Resource& resource) = nullptr;  // Path and all.
};

template <class T>
class Schema;

template <class T>
const Description& DescriptionOf();

namespace Detail {

template <class T>
concept ReadsItself = requires(T value, const Node& node, const Place& place) {
  value.ReadFrom(node, place);
};

template <class T>
concept Described = requires {
  &T::Describe;
};

template <class T>
concept HasFileFormat = requires {
  T::kExtensions;
};

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIsA<Template<Arguments...>, Template> = true;

inline constexpr std::array<std::string_view, 1> kYamlOnly{".yaml"};

int ReadEnum(const Node& node, std::span<const std::string_view> names);
Entity* ReadReference(const Node& node, const Place& place, const std::type_info& type,
                      bool (*fits)(Entity&));
Node WriteReference(const Entity* target, const Place& place);
std::shared_ptr<Resource> ReadResource(const Node& node, const ResourceType& type);
void ReadRecord(void* record, const Description& fields, const Node& node, const Place& place);
Node WriteRecord(const void* record, const Description& fields, const Place& place);
void RemapRecord(void* record, const Description& fields);

}  // namespace Detail

template <class T>
const ResourceType& ResourceTypeOf() {
  using Loaded = std::shared_ptr<Resource>;
  if constexpr (Detail::HasFileFormat<T>) {
    static const ResourceType kType{
        typeid(T), T::kExtensions,
        [](const std::string& file) -> Loaded { return T::FromFile(file); }, nullptr};
    return kType;
  } else {
    static constexpr auto kFromNode = [](const Node& node) -> Loaded {
      auto resource = std::make_shared<T>();
      ValueTypeOf<T>().read(resource.get(), node, {});
      return resource;
    };
    static constexpr auto kCopy = [](const Resource& resource) -> Loaded {
      if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_shared<T>(dynamic_cast<const T&>(resource));
      } else {
        return nullptr;
      }
    };
    static const ResourceType kType{
        typeid(T), Detail::kYamlOnly,
        [](const std::string& file) { return kFromNode(Node::FromFile(file)); }, kFromNode,
        std::is_copy_constructible_v<T> ? +kCopy : nullptr};
    return kType;
  }
}

namespace Detail {

template <class T>
void Read(T& value, const Node& node, const Place& place) {
  if constexpr (Enumeration<T>) {
    value = static_cast<T>(ReadEnum(node, EnumNames<T>()));
  } else if constexpr (kIsA<T, std::vector>) {
    value.clear();
    for (const Node& item : node.Items()) {
      value.push_back(ReadAs<typename T::value_type>(item, place));
    }
  } else if constexpr (kIsA<T, Ref>) {
    using Target = typename T::Target;
    const auto fits = [](Entity& entity) { return dynamic_cast<Target*>(&entity) != nullptr; };
    value = static_cast<Target*>(ReadReference(node, place, typeid(Target), fits));
  } else if constexpr (kIsA<T, Asset>) {
    using Target = typename T::Target;
    value = std::static_pointer_cast<Target>(ReadResource(node, ResourceTypeOf<Target>()));
  } else if constexpr (ReadsItself<T>) {
    value.ReadFrom(node, place);
  } else {
    static_assert(Described<T>, "A setting's type needs Describe, or ReadFrom and ToNode.");
    ReadRecord(&value, DescriptionOf<T>(), node, place);
  }
}

template <class T>
Node Write(const T& value, const Place& place) {
  if constexpr (Enumeration<T>) {
    return Node::Scalar(EnumName(value));
  } else if constexpr (kIsA<T, std::vector>) {
    Node list = Node::List();
    for (const auto& item : value) list.Add({}, ToNode<typename T::value_type>(item, place));
    return list;
  } else if constexpr (kIsA<T, Ref>) {
    return WriteReference(value.GetEntity(), place);
  } else if constexpr (kIsA<T, Asset>) {
    if (!value) return {};
    if constexpr (!HasFileFormat<typename T::Target>) {
      if (value->resourcePath.empty()) return ToNode(*value);
    }
    return Node::Scalar(value->resourcePath);
  } else if constexpr (ReadsItself<T>) {
    return value.ToNode(place);
  } else {
    return WriteRecord(&value, DescriptionOf<T>(), place);
  }
}

// The parts of a value type that are the same for every type.
template <class T>
ValueType BareValueType(ValueType::Kind kind) {
  ValueType type;
  type.kind = kind;
  type.make = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
  if constexpr (std::is_copy_assignable_v<T>) {
    type.copy = [](void* to, const void* from) {
      *static_cast<T*>(to) = *static_cast<const T*>(from);
    };
  }
  return type;
}

template <class T>
ValueType MakeValueType() {
  ValueType type = BareValueType<T>(ValueType::Kind::Other);
  type.read = [](void* value, const Node& node, const Place& place) {
    Read(*static_cast<T*>(value), node, place);
  };
  type.write = [](const void* value, const Place& place) {
    return Write(*static_cast<const T*>(value), place);
  };
  if constexpr (Enumeration<T>) {
    type.kind = ValueType::Kind::Enum;
    type.choices = EnumNames<T>();
  } else if constexpr (kIsA<T, std::vector>) {
    type.kind = ValueType::Kind::List;
    type.element = &ValueTypeOf<typename T::value_type>();
    type.lacks = [](const void* list, int least) {
      return std::ssize(*static_cast<const T*>(list)) < least;
    };
    type.count = [](const void* list) { return Count(*static_cast<const T*>(list)); };
    if (type.element->remap) {
      type.remap = [](void* list) {
        for (auto& item : *static_cast<T*>(list)) {
          ValueTypeOf<typename T::value_type>().remap(&item);
        }
      };
    }
  } else if constexpr (kIsA<T, Ref> || kIsA<T, Asset>) {
    type.lacks = [](const void* value, int) { return !*static_cast<const T*>(value); };
    if constexpr (requires(T value) { value.RemapReferences(); }) {
      type.remap = [](void* value) { static_cast<T*>(value)->RemapReferences(); };
    }
  } else if constexpr (requires(T value) { value.RemapReferences(); }) {
    type.remap = [](void* value) { static_cast<T*>(value)->RemapReferences(); };
  } else if constexpr (Described<T> && !ReadsItself<T>) {
    type.kind = ValueType::Kind::Record;
    type.fields = &DescriptionOf<T>();
    type.remap = [](void* record) { RemapRecord(record, DescriptionOf<T>()); };
  }
  return type;
}

}  // namespace Detail

template <class T>
const ValueType& ValueTypeOf() {
  static const ValueType kType = Detail::MakeValueType<T>();
  return kType;
}

// clang-format off
template <> const ValueType& ValueTypeOf<bool>();
template <> const ValueType& ValueTypeOf<int>();
template <> const ValueType& ValueTypeOf<float>();
template <> const ValueType& ValueTypeOf<std::string>();
template <> const ValueType& ValueTypeOf<Vec2>();
template <> const ValueType& ValueTypeOf<Vec3>();
template <> const ValueType& ValueTypeOf<Vec4>();
template <> const ValueType& ValueTypeOf<Color>();
// clang-format on

}  // namespace Quarrow
