/*
 * Writes the events as log lines until another service is installed. The world holds the service
 * in use, so Current and Install work on the same slot, and a new world starts again with the
 * logging one.
 */
#include "game/services/analytics.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Quarrow {
namespace {

class LoggedAnalytics final : public Analytics {
 public:
  // A log has nothing to wait for.
  void SubscribeInitFinished(Delegate<bool, bool> handler) override { handler(true, true); }

  void GameStarted(int level, const Properties& properties) override {
    Log::Info("[Analytics] GameStarted level={0}{1}", level, Listed(properties));
  }

  void GameFinished(bool completed, int score, int level, const Properties& properties) override {
    Log::Info("[Analytics] GameFinished completed={0} score={1} level={2}{3}", completed, score,
              level, Listed(properties));
  }

 private:
  // Each pair brings its own leading space, so a property hero of 2 adds " hero=2" and an empty
  // list adds nothing to the line.
  static std::string Listed(const Properties& properties) {
    std::string text;
    for (const auto& [name, value] : properties) {
      text += Format(" {0}={1}", name, std::visit([](auto held) { return ToText(held); }, value));
    }
    return text;
  }
};

struct InstalledAnalytics final : Service {
  std::unique_ptr<Analytics> service = std::make_unique<LoggedAnalytics>();
};

}  // namespace

Analytics& Analytics::Current() { return *World::Current().Get<InstalledAnalytics>().service; }

// This destroys the service it replaces, so a reference from Current must not be kept across it.
void Analytics::Install(std::unique_ptr<Analytics> service) {
  World::Current().Get<InstalledAnalytics>().service = std::move(service);
}

}  // namespace Quarrow
