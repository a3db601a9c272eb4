// The names of types and of enumerators, taken from the compiler so that nothing lists them twice.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Quarrow {

std::string FullTypeName(const std::type_info& type);   // "Quarrow::UI::UIConfig"
std::string ShortTypeName(const std::type_info& type);  // "UIConfig"

// An `enum class` whose values lie in [0, kEnumValueLimit) has names.
template <class E>
concept Enumeration = std::is_enum_v<E>;

inline constexpr int kEnumValueLimit = 48;

namespace Detail {

template <auto Value>
constexpr std::string_view EnumeratorName() {
  // The signature reads "... Value = Scope::Name; ...", or "... Value = (Scope)7; ..." for a gap.
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("Value = ") + 8);
  text = text.substr(0, text.find_first_of(";]"));
  text.remove_prefix(text.find_last_of(":)") + 1);
  return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class E, int... Values>
constexpr auto EnumeratorNames(std::integer_sequence<int, Values...>) {
  return std::array{EnumeratorName<static_cast<E>(Values)>()...};
}

}  // namespace Detail

// Indexed by value; a value without a name has an empty one.
template <Enumeration E>
std::span<const std::string_view> EnumNames() {
  static constexpr auto kNames =
      Detail::EnumeratorNames<E>(std::make_integer_sequence<int, kEnumValueLimit>());
  return kNames;
}

// The enumerator's name, or its number when it has none.
template <Enumeration E>
std::string EnumName(E value) {
  const int number = static_cast<int>(value);
  const bool named = number >= 0 && number < kEnumValueLimit && !EnumNames<E>()[number].empty();
  return named ? std::string(EnumNames<E>()[number]) : std::to_string(number);
}

}  // namespace Quarrow
