/*
 * Opens a folder of templates in batches: the constructor queues the paths, Advance loads up to 16
 * a call into the map under their file names, and Load looks there.
 */
#include "engine/scene/bundle.h"

#include "engine/scene/guard.h"
#include "engine/scene/resources.h"

namespace Quarrow {
namespace {

constexpr int kFilesAtATime = 16;

}  // namespace

Ref<Object> Bundle::Load(std::string_view name) const {
  const auto found = mTemplates.find(name);
  return found == mTemplates.end() ? Ref<Object>() : found->second;
}

BundleRequest::BundleRequest(std::string_view folder) {
  // mWaiting stays empty too, so the first Advance answers true without reaching for the absent
  // mBundle.
  if (!Resources::Locate(folder)) return;
  mBundle.emplace();
  mWaiting = Resources::List(folder, ".yaml");
}

bool BundleRequest::Advance() {
  for (int opened = 0; opened < kFilesAtATime && !mWaiting.empty(); ++opened) {
    const std::string& path = mWaiting.back();
    Guard(nullptr, [&] {
      mBundle->mTemplates[path.substr(path.rfind('/') + 1)] = Resources::LoadTemplate(path);
    });
    mWaiting.pop_back();
  }
  return mWaiting.empty();
}

}  // namespace Quarrow
