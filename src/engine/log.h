// The diagnostic log, and the net that catches an error so that it abandons one callback and no more.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace engine {

void writeLog(std::string_view level, std::string_view line);

// For the driver: sees every line as it is written, from whichever thread writes it. Empty to stop.
using LogWatcher = std::function<void(std::string_view level, std::string_view line)>;
void watchLog(LogWatcher watcher);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
  writeLog("info", fmt::format(format, std::forward<Args>(args)...));
}

// For what went wrong outside the program, such as a server that does not answer.
template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
  writeLog("warning", fmt::format(format, std::forward<Args>(args)...));
}

// For what went wrong inside it: a caught exception, a template's warning, a missing picture. Faults fail tours.
void reportFault(std::string_view what);
int faultCount();
std::string lastFault();

// Runs the callback and reports whatever it throws. False if it threw.
bool guarded(std::string_view where, const std::function<void()>& callback);

}  // namespace engine
