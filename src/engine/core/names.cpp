/*
 * Turns compiler type names into readable ones, with or without their scope. Where demangling
 * fails, the raw name stands in.
 */
#include "engine/core/names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Quarrow {

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return readable ? readable.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Searching back from the first '<' leaves scopes inside template arguments alone:
  // A::Box<B::Item> gives Box<B::Item>. Without a '<', the search starts at the end.
  const std::size_t scopeEnd = name.rfind(':', name.find('<'));
  return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 1);
}

}  // namespace Quarrow
