#include "engine/graphics/text/text_markup.h"

#include "engine/core/text.h"
#include "engine/core/utf8.h"

namespace Quarrow {
namespace {

constexpr std::size_t kLongestTag = 32;
constexpr float kLargestSize = 2000;

// The colours and sizes that are open, the text's own at the bottom.
class OpenTags {
 public:
  OpenTags(Color color, float size) : mColors{color}, mSizes{size} {}

  StyledCharacter Style(char32_t code) const { return {code, mColors.back(), mSizes.back()}; }

  // Takes what stands between the brackets, and tells whether it was a tag.
  bool Apply(std::string_view tag) {
    if (tag == "/color") return Close(mColors);
    if (tag == "/size") return Close(mSizes);
    if (const auto color = Color::FromHtml(ValueOf(tag, "color="))) {
      mColors.push_back(color->WithAlpha(color->a * mColors.front().a));
      return true;
    }
    const std::optional<float> size = ParseFloat(ValueOf(tag, "size="));
    if (!size || *size <= 0 || *size > kLargestSize) return false;
    mSizes.push_back(*size);
    return true;
  }

 private:
  static std::string_view ValueOf(std::string_view tag, std::string_view opening) {
    return tag.starts_with(opening) ? tag.substr(opening.size()) : std::string_view();
  }

  template <class Stack>
  static bool Close(Stack& stack) {
    if (stack.size() > 1) stack.pop_back();
    return true;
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
    if (markup == Markup::Tags && codes[i] == U'<') {
      const std::u32string_view ahead = std::u32string_view(codes).substr(i + 1, kLongestTag);
      const std::size_t length = ahead.find(U'>');
      if (length != ahead.npos && tags.Apply(EncodeUtf8(ahead.substr(0, length)))) {
        i += length + 1;
        continue;
      }
    }
    styled.push_back(tags.Style(codes[i]));
  }
  return styled;
}

}  // namespace Quarrow
