/*
 * Splits text into characters that each carry a colour and a size, with the tags taken out.
 * ReadMarkup and ShownCharacters both step over tags by means of TagAt, so for the same text and
 * markup their results match index by index. OpenTags holds the styles in force while ReadMarkup
 * goes through the text.
 */
#include "engine/graphics/text/text_markup.h"

#include <optional>
#include <utility>

#include "engine/core/text.h"
#include "engine/core/utf8.h"

namespace Quarrow {
namespace {

constexpr std::size_t kLongestTag = 32;
constexpr float kLargestSize = 2000;

struct Tag {
  enum class Kind { Color, EndColor, Size, EndSize };

  Kind kind;
  Color color{};
  float size = 0;
};

std::string_view ValueOf(std::string_view tag, std::string_view opening) {
  return tag.starts_with(opening) ? tag.substr(opening.size()) : std::string_view();
}

// What stands between the brackets, if it is a tag.
std::optional<Tag> ReadTag(std::string_view inside) {
  if (inside == "/color") return Tag{Tag::Kind::EndColor};
  if (inside == "/size") return Tag{Tag::Kind::EndSize};
  if (const auto color = Color::FromHtml(ValueOf(inside, "color="))) {
    return Tag{Tag::Kind::Color, *color};
  }
  const std::optional<float> size = ParseFloat(ValueOf(inside, "size="));
  if (!size || *size <= 0 || *size > kLargestSize) return {};
  return Tag{Tag::Kind::Size, {}, *size};
}

// The tag that begins at `i`, and how many characters it takes, brackets included.
std::optional<std::pair<Tag, std::size_t>> TagAt(std::u32string_view codes, std::size_t i,
                                                 Markup markup) {
  if (markup != Markup::Tags || codes[i] != U'<') return {};
  // The search covers 32 characters, the closing bracket included, so a stray opening bracket
  // costs little and a tag has at most 31 characters inside.
  const std::u32string_view ahead = codes.substr(i + 1, kLongestTag);
  const std::size_t length = ahead.find(U'>');
  if (length == ahead.npos) return {};
  const std::optional<Tag> tag = ReadTag(EncodeUtf8(ahead.substr(0, length)));
  if (!tag) return {};
  // For size=32 the length is 7, and the two brackets make it 9.
  return std::pair{*tag, length + 2};
}

// The colours and sizes that are open, the text's own at the bottom.
class OpenTags {
 public:
  OpenTags(Color color, float size) : mColors{color}, mSizes{size} {}

  StyledCharacter Style(char32_t code) const { return {code, mColors.back(), mSizes.back()}; }

  void Apply(const Tag& tag) {
    switch (tag.kind) {
      case Tag::Kind::Color:
        // The alpha is multiplied by that of the text's own colour, not of the enclosing tag, so
        // nested tags do not fade twice: in a text at 0.5, a tag's 0.8 gives 0.4 at whatever
        // depth.
        return mColors.push_back(tag.color.WithAlpha(tag.color.a * mColors.front().a));
      case Tag::Kind::EndColor:
        return Close(mColors);
      case Tag::Kind::Size:
        return mSizes.push_back(tag.size);
      case Tag::Kind::EndSize:
        return Close(mSizes);
    }
  }

 private:
  template <class Stack>
  static void Close(Stack& stack) {
    // The bottom entry must stay, since Style reads the back of both stacks. A closing tag too
    // many therefore does nothing.
    if (stack.size() > 1) stack.pop_back();
  }

  std::vector<Color> mColors;
  std::vector<float> mSizes;
};

}  // namespace

std::vector<StyledCharacter> ReadMarkup(std::string_view text, Markup markup, Color color,
                                        float size) {
  const std::u32string codes = DecodeUtf8(text);
  OpenTags tags(color, size);
  std::vector<StyledCharacter> styled;
  styled.reserve(codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (const auto tag = TagAt(codes, i, markup)) {
      tags.Apply(tag->first);
      // One less than the tag's length, because the loop's own step adds the last.
      i += tag->second - 1;
    } else {
      styled.push_back(tags.Style(codes[i]));
    }
  }
  return styled;
}

std::vector<int> ShownCharacters(std::u32string_view codes, Markup markup) {
  std::vector<int> shown;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (const auto tag = TagAt(codes, i, markup)) {
      i += tag->second - 1;
    } else {
      shown.push_back(static_cast<int>(i));
    }
  }
  return shown;
}

}  // namespace Quarrow
