// The designers' workbench.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "engine/core/log.h"
#include "workbench/command_line.h"
#include "workbench/commands.h"
#include "workbench/window/workbench_window.h"

int main(int argc, char** argv) {
  using namespace Quarrow;
  CLI::App app("Quarrow 的工作台。不带选项时打开窗口。");
  bool list = false;
  app.add_flag("--list", list, "列出每条命令：组件、制表符、菜单文字");
  std::vector<Workbench::CommandName> commands;
  // Each `--run` takes one component and one menu text, so several commands need the option
  // repeated.
  app.add_option("--run", commands, "运行一条命令并打印它的日志；多条按顺序运行")
      ->type_name("组件 \"菜单文字\"")
      ->allow_extra_args(false)
      ->excludes("--list");
  Workbench::SpeakChinese(app);
  // Returns from `main` on a bad option or a request for help, before anything below runs.
  CLI11_PARSE(app, argc, argv);

  try {
    if (list) {
      for (const auto& [component, menuText] : Workbench::ListCommands()) {
        std::cout << component << '\t' << menuText << '\n';
      }
    } else if (commands.empty()) {
      Workbench::WorkbenchWindow().Run();
    } else if (Workbench::Draft draft; !Workbench::RunCommands(commands, draft, std::cout)) {
      // One draft is passed for the whole list of commands, and a false result becomes the exit
      // code.
      return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    // On stderr, apart from what `--list` and `--run` print to stdout.
    std::cerr << Workbench::Labelled({Log::Level::Error, failure.what()}) << '\n';
    return EXIT_FAILURE;
  }
}
