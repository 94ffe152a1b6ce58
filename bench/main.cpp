// build/benchmark [--runs N] [--battles N] [--clean-build SECONDS] [--rebuild SECONDS]
//
// Plays the veteran's visit in the real window, several times over, against a bare window that draws one line of
// Chinese, and prints the medians against what they must reach. bench/run gives it a display and the build's times.

#include <filesystem>
#include <fstream>
#include <iostream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/fixtures.h"
#include "bench/runs.h"
#include "bench/table.h"
#include "bench/window_hand.h"
#include "drive/standin_process.h"
#include "engine/checked.h"

namespace {

using nlohmann::json;

struct Runner {
  std::string folder;
  StandinProcess standin;
  int spawned = 0;

  // Runs this program again as one measuring process, and takes the line that it prints. Its log goes to a file.
  json measure(const std::string& mode, int battles = 0) {
    int fromChild[2];
    if (pipe2(fromChild, O_CLOEXEC) != 0) engine::fail("cannot make a pipe");
    const auto log = fmt::format("{}/{}-{}.log", folder, ++spawned, mode);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    const auto program = std::filesystem::canonical("/proc/self/exe").string();
    const auto now = bench::Clock::now().time_since_epoch();
    std::vector<std::string> words{program,
                                   "measure",
                                   mode,
                                   std::to_string(std::chrono::nanoseconds(now).count()),
                                   std::to_string(standin.port),
                                   std::to_string(battles)};
    std::vector<char*> arguments;
    for (auto& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fromChild[1]);

    std::string line, last;
    while (!failure && readLine(fromChild[0], line)) last = line;
    close(fromChild[0]);
    if (!failure) waitpid(child, nullptr, 0);
    const auto figures = json::parse(last, nullptr, false);
    if (figures.is_discarded()) return {{"error", fmt::format("the {} run printed nothing: see {}", mode, log)}};
    std::ofstream(fmt::format("{}/{}-{}.json", folder, spawned, mode)) << last << '\n';
    std::cerr << fmt::format("{} run {}: {}\n", mode, spawned, figures.contains("error") ? "failed" : "done");
    return figures;
  }

  void gear(int pieces) {
    standin.control("given no-gear");
    standin.control(fmt::format("given equipment 1005 {}", pieces));
  }
};

int orchestrate(const std::vector<std::string>& arguments) {
  int runs = 5, battles = 150;
  bench::Results results;
  for (auto word = arguments.begin(); word != arguments.end(); ++word) {
    const auto value = [&] {
      if (++word == arguments.end()) engine::fail("{} needs a value", *--word);
      return *word;
    };
    if (*word == "--runs") runs = engine::parseInt(value());
    else if (*word == "--battles") battles = engine::parseInt(value());
    else if (*word == "--clean-build") results.cleanBuild = std::stod(value());
    else if (*word == "--rebuild") results.rebuild = std::stod(value());
    else engine::fail("usage: benchmark [--runs N] [--battles N] [--clean-build SECONDS] [--rebuild SECONDS]");
  }

  Runner runner;
  // In the build folder, made afresh. The game's save, its caches and Qt's runtime folder stay inside it.
  runner.folder = std::filesystem::canonical("/proc/self/exe").replace_filename("bench-output");
  std::filesystem::remove_all(runner.folder);
  std::filesystem::create_directories(runner.folder + "/run");
  std::filesystem::permissions(runner.folder + "/run", std::filesystem::perms::owner_all);  // as Qt wants it
  setenv("XDG_DATA_HOME", (runner.folder + "/data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (runner.folder + "/cache").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (runner.folder + "/run").c_str(), 1);
  setenv("TMPDIR", (runner.folder + "/run").c_str(), 1);
  runner.standin.start(runner.folder + "/standin.db");
  std::cerr << "Logs are in " << runner.folder << '\n';

  // Taken in turns, so that whatever else the machine does weighs on both alike.
  for (int run = 0; run < runs; ++run) {
    results.floors.push_back(runner.measure("floor"));
    for (const auto& line : bench::scriptedAnswers()) runner.standin.control(line);
    results.games.push_back(runner.measure("game"));
    runner.standin.control("forget");  // What that run left unasked.
  }
  const int listRuns = std::max(1, runs / 2);
  runner.gear(20);
  for (int run = 0; run < listRuns; ++run) results.shortLists.push_back(runner.measure("list"));
  runner.gear(2000);
  for (int run = 0; run < listRuns; ++run) results.longLists.push_back(runner.measure("list"));
  runner.gear(20);
  if (battles > 0) results.battles = runner.measure("battles", battles);
  runner.standin.stop();

  std::cout << '\n';
  return bench::printTable(results) ? 0 : 1;
}

int measure(const std::vector<std::string>& arguments) {
  const bench::RunOptions options{.spawnedAt = std::stoll(arguments.at(1)),
                                  .port = engine::parseInt(arguments.at(2)),
                                  .battles = engine::parseInt(arguments.at(3))};
  const auto& mode = arguments.at(0);
  if (mode == "floor") return bench::floorRun(options);
  if (mode == "game") return bench::gameRun(options);
  if (mode == "list") return bench::listRun(options);
  if (mode == "battles") return bench::battlesRun(options);
  engine::fail("there is no run {}", mode);
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (!arguments.empty() && arguments.front() == "measure") return measure({arguments.begin() + 1, arguments.end()});
  return orchestrate(arguments);
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 2;
}
