// The workbench's command line speaks to designers in Chinese: its help, and its refusals, each of
// which names the options that it is about.
#pragma once

namespace CLI {
class App;
}

namespace Quarrow::Workbench {

// After every option has been added.
void SpeakChinese(CLI::App& app);

}  // namespace Quarrow::Workbench
