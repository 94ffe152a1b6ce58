/*
 * Writes log lines to standard error and to one watcher, and counts faults under a lock of their
 * own, so that several threads can report.
 */
#include "engine/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex faultsMutex;
int faults = 0;
std::string latestFault;

std::mutex watcherMutex;
LogWatcher watcher;

}  // namespace

void writeLog(std::string_view level, std::string_view line) {
  std::fputs(fmt::format("[{}] {}\n", level, line).c_str(), stderr);
  // Held while the watcher runs, so lines reach it one at a time. A watcher must not log or call
  // watchLog() itself.
  const std::lock_guard lock(watcherMutex);
  if (watcher) watcher(level, line);
}

void watchLog(LogWatcher watching) {
  const std::lock_guard lock(watcherMutex);
  watcher = std::move(watching);
}

void reportFault(std::string_view what) {
  // Done before the lock is taken, so a watcher may ask for faultCount(), which does not yet
  // include this fault.
  writeLog("error", what);
  const std::lock_guard lock(faultsMutex);
  ++faults;
  latestFault = what;
}

int faultCount() {
  const std::lock_guard lock(faultsMutex);
  return faults;
}

std::string lastFault() {
  const std::lock_guard lock(faultsMutex);
  return latestFault;
}

bool guarded(std::string_view where, const std::function<void()>& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& error) {
    reportFault(fmt::format("{}: {}", where, error.what()));
  } catch (...) {
    reportFault(fmt::format("{}: unknown exception", where));
  }
  return false;
}

}  // namespace engine
