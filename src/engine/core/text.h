// Text from values and values from text, in one fixed number format whatever the device's locale.
#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/names.h"

namespace Quarrow {

// One value for a placeholder. A boolean prints "True" or "False", an enumerator its name, and a
// float the shortest text that reads back as the same float.
class FormatArgument {
 public:
  FormatArgument(std::string text) : mText(std::move(text)) {}
  FormatArgument(std::string_view text) : mText(text) {}
  FormatArgument(const char* text) : mText(text) {}
  FormatArgument(bool value) : mText(value ? "True" : "False") {}
  FormatArgument(float value);
  FormatArgument(double value);
  template <std::integral Integer>
  FormatArgument(Integer value)
      : mText(std::to_string(value)), mNumber(static_cast<double>(value)) {}
  template <Enumeration E>
  FormatArgument(E value) : mText(EnumName(value)) {}

  std::string Text(std::string_view style = {}) const;

 private:
  std::string mText;
  std::optional<double> mNumber;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> values);

// Fills "{0}", "{1}", ... A number takes a style: "{0:F2}" (or "f2") has two decimals, "{0:00}" at
// least two digits. Braces that name no value stay as they are.
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
  return FormatList(pattern, {FormatArgument(values)...});
}

inline std::string ToText(const FormatArgument& value) { return value.Text(); }

// Each reads the whole text, blanks around it aside, or answers nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);  // Finite numbers only.
std::optional<bool> ParseBool(std::string_view text);    // "true" or "false" in any letter case.

std::string_view Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace Quarrow
