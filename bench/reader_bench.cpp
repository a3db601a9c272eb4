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

// Reads once before the timing too: the largest text runs only once or twice in its time, and
// would otherwise be timed with a heap that has yet to grow, where the smallest is timed warm, in
// its hundreds.
template <class ReadOnce>
void TimeReads(benchmark::State& state, const ReadOnce& read) {
  read();
  for (auto _ : state) read();
  state.counters["perEntry"] = PerEntry(state);
}

void Read(benchmark::State& state, const std::string& text) {
  TimeReads(state, [&] { benchmark::DoNotOptimize(Node::Parse(text, "bench")); });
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
  TimeReads(state,
            [&] { benchmark::DoNotOptimize(ReadTree(Node::Parse(text, "bench"), "Scene")); });
}
BENCHMARK(ReadScene)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A talent's row typed with its four fields and then many that it does not have, as far as its
// refusal at the first of those.
void ReadTypedRow(benchmark::State& state) {
  const std::string text = "Index: 1\nType: ATK\nAddValue: 2\nUnlockPrice: 50\n" +
                           MapOf(static_cast<int>(state.range(0)));
  TimeReads(state, [&] {
    try {
      ReadAs<TalentTreeItemInfo>(Node::Parse(text, "bench"));
      state.SkipWithError("the row was taken");
    } catch (const ContentError&) {
    }
  });
}
BENCHMARK(ReadTypedRow)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quarrow
