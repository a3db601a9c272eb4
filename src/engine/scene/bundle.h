// A bundle is a content folder of templates that is opened as a whole, a few files each frame.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace Quarrow {

class Bundle {
 public:
  // The template of that file name; none when the bundle lacks it.
  Ref<Object> Load(std::string_view name) const;

 private:
  friend class BundleRequest;

  std::map<std::string, Ref<Object>, std::less<>> mTemplates;
};

// The work is spread over calls rather than threads, so that a boot takes the same frames every
// time.
class BundleRequest {
 public:
  explicit BundleRequest(std::string_view folder);

  // Opens some more, and tells whether all is open. A malformed template is logged and left out.
  bool Advance();

  // Nothing when there is no such folder.
  const std::optional<Bundle>& Result() const { return mBundle; }

 private:
  std::optional<Bundle> mBundle;
  std::vector<std::string> mWaiting;
};

}  // namespace Quarrow
