// build/drive [--server HOST:PORT] [--out DIR] [--data DIR] [--trace FILE] [--fault KIND:DAMAGE] [--developer]
//             [--tools] [TOUR]

#include <csignal>
#include <filesystem>
#include <iostream>

#include <fcntl.h>
#include <unistd.h>

#include "drive/driver.h"
#include "drive/output.h"
#include "engine/calendar.h"
#include "engine/log.h"

namespace {

using nlohmann::json;

// A restart is a new process that is handed the old one's state.
constexpr auto kResume = "--resume";
// The exit of a fault that could not be played: the tour sent no such request, or only its scripts answer it.
constexpr int kUnswept = 3;

DriveState freshState(const std::vector<std::string>& arguments) {
  DriveState state;
  std::string fault;
  const std::map<std::string, std::string*> options{{"--server", &state.server},
                                                    {"--out", &state.out},
                                                    {"--data", &state.data},
                                                    {"--trace", &state.trace},
                                                    {"--fault", &fault}};
  for (auto word = arguments.begin(); word != arguments.end(); ++word) {
    if (const auto option = options.find(*word); option != options.end() && word + 1 != arguments.end()) {
      *option->second = *++word;
    } else if (*word == "--developer") {
      state.developer = true;
    } else if (*word == "--tools") {
      state.tools = true;
    } else if (!word->starts_with("-") && state.tour.empty()) {
      state.tour = *word;
    } else {
      engine::fail(
          "usage: drive [--server HOST:PORT] [--out DIR] [--data DIR] [--trace FILE] [--fault KIND:DAMAGE] "
          "[--developer] [--tools] [TOUR]");
    }
  }
  if (!fault.empty()) state.fault = drive::parseFaultPlan(fault);
  if (state.fault.planned() && (state.tour.empty() || !state.server.empty())) {
    engine::fail("a fault needs a tour and the driver's own stand-in");
  }
  if (!state.tour.empty()) state.commands = open(state.tour.c_str(), O_RDONLY);
  if (state.commands < 0) engine::fail("cannot read {}", state.tour);

  const auto out = state.out.empty() ? drive::defaultOutput(state.tour) : std::filesystem::absolute(state.out);
  drive::makeAfresh(out);
  state.out = out;
  state.scratch = out / "run";
  std::filesystem::create_directory(state.scratch);
  if (state.data.empty()) state.data = state.scratch;
  if (state.trace.empty()) state.trace = state.scratch + "/trace";
  // The tools' tours grant through the console, which the stand-in carries out only when told to.
  state.standin.operatorCommands = state.tools;
  if (state.server.empty()) state.standin.start(state.scratch + "/standin.db");
  state.clock = engine::DateTime::of(2025, 6, 11, 10).sinceEpoch.count();
  return state;
}

// False when the run must stop.
bool report(const DriveState& state, const std::string& line, const json& answer) {
  std::cout << answer.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
  if (answer.at("ok") || state.tour.empty()) return true;
  std::cerr << fmt::format("{}:{}: {}: {}\n", state.tour, state.lineNumber, line, answer.value("error", ""));
  return false;
}

enum class Ending { Passed, Failed, Restart, FaultMissed };

// Once the planned fault has struck, the tour is followed no further.
Ending judged(const DriveState& state, const Driver& driver, const std::string& line, const json& answer) {
  if (!report(state, line, answer)) return Ending::Failed;
  return driver.wantsRestart() ? Ending::Restart : Ending::Passed;
}

Ending play(DriveState& state) {
  Driver driver(state);
  // The answer to "restart" is that of the new start.
  const auto started = driver.startGame();
  if (state.fault.recovering) return judged(state, driver, "restart", driver.recoverFromFault());
  if (driver.faultStruck()) return judged(state, driver, "start", driver.judgeFault());
  if ((state.restarted || !started.at("ok")) && !report(state, "start", started)) return Ending::Failed;

  for (std::string line; readLine(state.commands, line);) {
    ++state.lineNumber;
    line.erase(line.find_last_not_of(" \r") + 1);
    if (line.empty() || line.starts_with('#')) continue;
    const auto answer = driver.run(line);
    if (driver.faultStruck()) return judged(state, driver, line, driver.judgeFault());
    if (driver.wantsRestart()) return Ending::Restart;
    if (!report(state, line, answer)) return Ending::Failed;
  }
  return state.fault.planned() ? Ending::FaultMissed : Ending::Passed;
}

}  // namespace

int main(int argc, char** argv) try {
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const bool resuming = arguments.size() == 2 && arguments[0] == kResume;
  auto state = resuming ? json::parse(arguments[1]).get<DriveState>() : freshState(arguments);
  // What the game, Qt and the stand-in put in the temporary folder goes into the tour's too.
  setenv("TMPDIR", state.scratch.c_str(), 1);
  // What only a tour's scripts answer cannot be played on once the fault has struck and the scripts are dropped.
  if (!resuming && state.fault.planned() && state.standin.control("knows " + state.fault.kind) == " 0") {
    std::cerr << fmt::format("{}: the stand-in does not answer {} from state\n", state.tour, state.fault.kind);
    const bool standinEnded = state.standin.stop();
    std::filesystem::remove_all(state.scratch);
    return standinEnded ? kUnswept : 1;
  }

  const auto ending = play(state);
  if (ending == Ending::Restart) {
    state.restarted = true;
    execl("/proc/self/exe", argv[0], kResume, json(state).dump().c_str(), nullptr);
  }
  const bool standinEnded = state.standin.stop();
  if (!standinEnded) std::cerr << "the stand-in did not end cleanly\n";
  if (ending == Ending::Failed || !standinEnded) {
    std::cerr << fmt::format("the save, the stand-in's database and the trace are kept in {}\n", state.scratch);
  } else {
    std::filesystem::remove_all(state.scratch);
  }
  if (ending == Ending::FaultMissed) std::cerr << fmt::format("{}: no {} was sent\n", state.tour, state.fault.kind);
  if (!standinEnded) return 1;
  return ending == Ending::Passed ? 0 : ending == Ending::FaultMissed ? kUnswept : 1;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 2;
}
