/*
 * Puts a CLI11 app's help and parse errors into Chinese. SpeakChinese relabels the help and
 * installs a failure handler, which passes each parse error to Refusal. Refusal chooses its
 * sentence by the error's class and gets the option names from the library's own message through
 * NamedIn, so both rely on how the library words its messages.
 */
#include "workbench/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/text.h"

namespace Quarrow::Workbench {
namespace {

constexpr char kOptions[] = "选项";

bool IsNamePart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

// The options that the library's refusal names, in the order that it names them.
std::vector<const CLI::Option*> NamedIn(const CLI::App& app, const std::string& what) {
  std::vector<std::pair<std::size_t, const CLI::Option*>> named;
  for (const CLI::Option* option : app.get_options()) {
    const std::string name = option->get_name();
    // A name counts only where it stands whole: in "--run-all", a search for "--run" ends before
    // another '-', which is a name part, so the search goes on one character later.
    for (std::size_t at = what.find(name); at != std::string::npos; at = what.find(name, at + 1)) {
      const std::size_t end = at + name.size();
      const bool whole =
          (at == 0 || !IsNamePart(what[at - 1])) && (end == what.size() || !IsNamePart(what[end]));
      if (whole) {
        named.emplace_back(at, option);
        break;
      }
    }
  }
  // The loop above found them in the app's order, so they are put back into the message's order by
  // position.
  std::ranges::sort(named, {}, &std::pair<std::size_t, const CLI::Option*>::first);
  std::vector<const CLI::Option*> options;
  for (const auto& [at, option] : named) options.push_back(option);
  return options;
}

std::string Refusal(const CLI::App& app, const CLI::Error& failure) {
  const std::string what = failure.what();
  const std::vector<const CLI::Option*> named = NamedIn(app, what);
  if (dynamic_cast<const CLI::ExtrasError*>(&failure)) {
    return "多出了这些参数：" + what.substr(what.find(": ") + 2);
  }
  if (dynamic_cast<const CLI::ExcludesError*>(&failure) && named.size() >= 2) {
    return Format("{0} 和 {1} 不能同时使用", named[0]->get_name(), named[1]->get_name());
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&failure)) {
    return "每个 --run 后面要有两个值：组件和菜单文字";
  }
  if (dynamic_cast<const CLI::ConversionError*>(&failure) && !named.empty()) {
    const CLI::Option& option = *named[0];
    // An option whose expected maximum is 0 is a flag, so the trouble is that it got a value at
    // all.
    return Format(option.get_expected_max() == 0 ? "{0} 不带值" : "{0} 的值无法读取",
                  option.get_name());
  }
  // Errors of other classes, and those above whose options were not found, keep the library's text
  // behind a Chinese opening.
  return "命令行有误：" + what;
}

}  // namespace

// The library's own words are English.
void SpeakChinese(CLI::App& app) {
  app.set_help_flag("-h,--help", "显示这段说明并退出")->group(kOptions);
  // Reaches only the options that exist by now; one added later would stand under the library's
  // own heading.
  for (CLI::Option* option : app.get_options()) option->group(kOptions);
  const auto& words = app.get_formatter();
  for (const auto& [label, chinese] : {std::pair{"Usage", "用法"},
                                       {"OPTIONS", "选项"},
                                       {"Excludes", "不能同时使用"},
                                       {"REQUIRED", "必填"}}) {
    words->label(label, chinese);
  }
  app.failure_message([](const CLI::App* refusing, const CLI::Error& failure) {
    return Refusal(*refusing, failure) + "\n用 --help 查看用法。\n";
  });
}

}  // namespace Quarrow::Workbench
