/*
 * Spends loading work early, each item in a Guard call of its own: templates and glyphs in one
 * method, large pictures, which need a painter and the screen's size, in the other.
 */
#include "engine/host/warm_up.h"

#include "engine/graphics/sprite.h"
#include "engine/graphics/text/text_painter.h"
#include "engine/host/gl/painter.h"
#include "engine/scene/guard.h"
#include "engine/scene/resources.h"

namespace Quarrow {

void WarmUp::ReadContent() const {
  for (const std::string& folder : templateFolders) {
    for (const std::string& path : Resources::List(folder, ".yaml")) {
      Guard(nullptr, [&] { Resources::LoadTemplate(path); });
    }
  }
  if (asciiGlyphs) Guard(nullptr, [] { TextPainter::Current().MakeAsciiGlyphs(); });
}

void WarmUp::StartPictures(Gl::Painter& painter) const {
  for (const Picture& picture : largePictures) {
    Guard(nullptr, [&] {
      const Asset<Sprite> sprite = Resources::Load<Sprite>(picture.sprite);
      if (!sprite) throw Error(Format("There is no picture '{0}' to warm up", picture.sprite));
      const float pixels = picture.height * World::Current().screen.size.y;
      // Pixels per unit of the sprite: height 0.5 on a screen 1920 high is 960 pixels, so a sprite
      // 4 units high is asked for at 240.
      painter.Anticipate(sprite, pixels / sprite->Size().y);
    });
  }
}

}  // namespace Quarrow
