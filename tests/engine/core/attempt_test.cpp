/*
 * Runs actions that succeed and actions that raise, and checks that an error ends up as a line in
 * the log and not in the caller.
 */
#include "engine/core/attempt.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace Quarrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The listener holds the address of this object, so it must stay where it was made. The lines are
// declared first so that they exist before the listener and outlive it.
struct HeardErrors {
  std::vector<std::string> lines;
  Log::Listener ear{[this](const Log::Line& line) {
    if (line.level == Log::Level::Error) lines.push_back(line.text);
  }};
};

TEST(Attempt, LogsWhatWentWrongAndGoesOn) {
  HeardErrors heard;
  int reached = 0;
  EXPECT_TRUE(Attempt("never: ", [&] { ++reached; }));
  EXPECT_FALSE(Attempt("出错: ", [&] {
    throw Error("no clip");
    ++reached;
  }));
  // Only the first action counted; the second left at its throw.
  EXPECT_EQ(reached, 1);
  AttemptWithTrace("traced: ", [] { throw Error("gone"); });
  AttemptWithTrace("quiet: ", [] {});
  // The third line is the trace, whose text varies, so it only has to be there. The quiet action
  // adds none.
  EXPECT_THAT(heard.lines, ElementsAre("出错: no clip", "traced: gone", Not(IsEmpty())));
}

}  // namespace
}  // namespace Quarrow
