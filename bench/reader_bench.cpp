#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/tree_reader.h"
#include "engine/scene/value_type.h"
#include "game/services/tables/talent_table.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

// The time of one entry, which must not grow with the size of the text.
benchmark::Counter PerEntry(benchmark::State& state) {
  return {static_cast<double>(state.range(0)),
          benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

std::string MapOf(int entries) {
  std::string text;
  for (int i = 0; i < entries; ++i) {
    text += "key" + std::to_string(i) + ": " + std::to_string(i) + "\n";
  }
  return text;
}

std::string ListOf(int entries) {
  std::string text;
  for (int i = 0; i < entries; ++i) text += "- " + std::to_string(i) + "\n";
  return text;
}

void Read(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(Node::Parse(text, "bench"));
  state.counters["perEntry"] = PerEntry(state);
}

void ReadMap(benchmark::State& state) { Read(state, MapOf(static_cast<int>(state.range(0)))); }
BENCHMARK(ReadMap)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void ReadList(benchmark::State& state) { Read(state, ListOf(static_cast<int>(state.range(0)))); }
BENCHMARK(ReadList)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A scene of that many objects side by side, each given by its name alone.
void ReadScene(benchmark::State& state) {
  TestWorld world;
  std::string text = "children:\n";
  for (int i = 0; i < state.range(0); ++i) text += "  Object" + std::to_string(i) + ":\n";
  for (auto _ : state) benchmark::DoNotOptimize(ReadTree(Node::Parse(text, "bench"), "Scene"));
  state.counters["perEntry"] = PerEntry(state);
}
BENCHMARK(ReadScene)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A talent's row typed with its four fields and then many that it does not have, as far as its
// refusal at the first of those.
void ReadTypedRow(benchmark::State& state) {
  const std::string text = "Index: 1\nType: ATK\nAddValue: 2\nUnlockPrice: 50\n" +
                           MapOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    try {
      ReadAs<TalentTreeItemInfo>(Node::Parse(text, "bench"));
      state.SkipWithError("the row was taken");
    } catch (const ContentError&) {
    }
  }
  state.counters["perEntry"] = PerEntry(state);
}
BENCHMARK(ReadTypedRow)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quarrow
