// Text in an object's rectangle. Both kinds have the settings of TextBlock (see
// engine/graphics/text/text_block.h), and let the pointer through unless `raycastTarget` is set.
//
//   RichText: {text: "Lv.3 <color=#82F868><size=32>+2</size></color>", fontSize: 56, outline: 5}
//   Text: {text: Hello, color: "#241B4A", align: Left, verticalAlign: Top, wrap: true}
#pragma once

#include "engine/graphics/text/text_block.h"
#include "engine/ui/graphic.h"

namespace Quarrow {

class Label : public Graphic, public TextBlock {
 public:
  static void Describe(Schema<Label>& s);

  void Draw(DrawList& list, const Rect& rect, float opacity) override;
  void OnSettingsLoaded() override { ForgetGeometry(); }

 protected:
  explicit Label(Markup markup) : TextBlock(markup) { raycastTarget = false; }
};

// Shows its text as it stands, tags and all.
class Text final : public Label {
 public:
  Text() : Label(Markup::Plain) {}
};

// Understands colour and size tags, and lets its characters be moved and tinted one by one.
class RichText final : public Label {
 public:
  RichText() : Label(Markup::Tags) {}

  // Up to date on return. What is changed in it is drawn, until the text, its style, its colour or
  // its rectangle changes.
  TextGeometry& Geometry();

  // The same, with every edit undone.
  TextGeometry& RegenerateGeometry();
};

}  // namespace Quarrow
