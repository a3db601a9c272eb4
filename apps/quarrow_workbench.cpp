// The designers' workbench.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "engine/core/log.h"
#include "workbench/commands.h"
#include "workbench/window/workbench_window.h"

int main(int argc, char** argv) {
  using namespace Quarrow;
  CLI::App app("Quarrow's workbench. Without an option, it opens a window.");
  bool list = false;
  app.add_flag("--list", list, "Print each command: its component, a tab, its menu text");
  std::vector<Workbench::CommandName> commands;
  app.add_option("--run", commands, "Run a command and print its log; several run in order")
      ->type_name("COMPONENT \"MENU TEXT\"")
      ->allow_extra_args(false)
      ->excludes("--list");
  CLI11_PARSE(app, argc, argv);

  try {
    if (list) {
      for (const auto& [component, menuText] : Workbench::ListCommands()) {
        std::cout << component << '\t' << menuText << '\n';
      }
    } else if (commands.empty()) {
      Workbench::WorkbenchWindow().Run();
    } else if (Workbench::Draft draft; !Workbench::RunCommands(commands, draft, std::cout)) {
      return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
    return EXIT_FAILURE;
  }
}
