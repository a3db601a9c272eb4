// The designers' workbench.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "workbench/commands.h"
#include "workbench/window/workbench_window.h"

namespace {

constexpr char kOptions[] = "选项";

// The command line's own words are English; the workbench speaks to designers in Chinese.
void SpeakChinese(CLI::App& app) {
  app.set_help_flag("-h,--help", "显示这段说明并退出")->group(kOptions);
  for (CLI::Option* option : app.get_options()) option->group(kOptions);
  const auto& words = app.get_formatter();
  for (const auto& [label, chinese] : {std::pair{"Usage", "用法"},
                                       {"OPTIONS", "选项"},
                                       {"Excludes", "不能同时使用"},
                                       {"REQUIRED", "必填"}}) {
    words->label(label, chinese);
  }
  app.failure_message([](const CLI::App*, const CLI::Error& failure) {
    const std::string what = failure.what();
    std::string said = "命令行有误：" + what;  // For what these two options cannot meet.
    if (dynamic_cast<const CLI::ExtrasError*>(&failure)) {
      said = "多出了这些参数：" + what.substr(what.find(": ") + 2);
    } else if (dynamic_cast<const CLI::ExcludesError*>(&failure)) {
      said = "--list 和 --run 不能同时使用";
    } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&failure)) {
      said = "每个 --run 后面要有两个值：组件和菜单文字";
    } else if (dynamic_cast<const CLI::ConversionError*>(&failure)) {
      said = "--list 不带值";
    }
    return said + "\n用 --help 查看用法。\n";
  });
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Quarrow;
  CLI::App app("Quarrow 的工作台。不带选项时打开窗口。");
  bool list = false;
  app.add_flag("--list", list, "列出每条命令：组件、制表符、菜单文字");
  std::vector<Workbench::CommandName> commands;
  app.add_option("--run", commands, "运行一条命令并打印它的日志；多条按顺序运行")
      ->type_name("组件 \"菜单文字\"")
      ->allow_extra_args(false)
      ->excludes("--list");
  SpeakChinese(app);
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
    std::cerr << Workbench::Labelled({Log::Level::Error, failure.what()}) << '\n';
    return EXIT_FAILURE;
  }
}
