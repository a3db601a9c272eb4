/*
 * Turns values into text and back. FormatList copies a pattern and hands what stands in each pair
 * of braces to Fill, which reads the index with ParseNumber and lets that argument's Text print
 * itself. The parsers trim blanks first and answer an empty optional on failure.
 */
#include "engine/core/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Quarrow {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes no leading plus, so one is dropped, but not before a minus, or "+-5"
  // would read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, value);
  // The number must use up the whole text: "12px" fails, as do empty text and a number too large
  // for the type.
  if (failure != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Lowers `text` alone, and only A to Z, so `lowerCase` must already be in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 'a' - 'A') : c;
  };
  return std::ranges::equal(text, lowerCase, {}, lower);
}

// What stands between a placeholder's braces, filled in; nothing when it names no value.
std::optional<std::string> Fill(std::string_view placeholder,
                                std::initializer_list<FormatArgument> values) {
  const std::size_t colon = placeholder.find(':');
  const std::optional<std::size_t> index = ParseNumber<std::size_t>(placeholder.substr(0, colon));
  if (!index || *index >= values.size()) return std::nullopt;
  return values.begin()[*index].Text(colon == placeholder.npos ? ""
                                                               : placeholder.substr(colon + 1));
}

}  // namespace

// The text is made before the float widens, so 0.1f prints as 0.1 and not with the longer digits
// of its double.
FormatArgument::FormatArgument(float value) : mText(fmt::format("{}", value)), mNumber(value) {}
FormatArgument::FormatArgument(double value) : mText(fmt::format("{}", value)), mNumber(value) {}

std::string FormatArgument::Text(std::string_view style) const {
  if (!mNumber || style.empty()) return mText;
  // The style's length is the least width: 7 with "00" gives "07".
  if (style.front() == '0') return fmt::format("{:0{}.0f}", *mNumber, style.size());

  // The printer would take an exact half to the even digit, and a reader expects it to go up.
  const double nudged = std::nextafter(*mNumber, *mNumber * 2);
  // Without a readable count of decimals there are two. The nudge, away from zero, makes 0.125
  // with "F2" print as 0.13.
  return fmt::format("{:.{}f}", nudged, ParseNumber<unsigned char>(style.substr(1)).value_or(2));
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> values) {
  std::string text;
  while (true) {
    const std::size_t open = pattern.find('{');
    const std::size_t close = pattern.find('}', open);
    if (close == pattern.npos) return text.append(pattern);

    const std::optional<std::string> filled =
        Fill(pattern.substr(open + 1, close - open - 1), values);
    // When nothing is filled in, only the opening brace is passed over, so the scan goes on
    // inside: "{{0}" with 5 becomes "{5". Filled-in text is not scanned again.
    text.append(pattern.substr(0, open)).append(filled.value_or("{"));
    pattern.remove_prefix((filled ? close : open) + 1);
  }
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> value = ParseNumber<float>(text);
  // std::from_chars also reads "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoringCase(Trim(text), "true")) return true;
  if (EqualsIgnoringCase(Trim(text), "false")) return false;
  return std::nullopt;
}

// The result points into the caller's text, which must outlive it.
std::string_view Trim(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starts with one part, so empty text gives one empty string, and "a,,b" gives three parts.
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    // Compares addresses, not contents, so a later part equal to the first still gets its
    // separator.
    if (&part != &parts.front()) text += separator;
    text += part;
  }
  return text;
}

}  // namespace Quarrow
