// Plays the game from command lines. tests/tours/README.md lists them.
#pragma once

#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/net/frame.h"
#include "core/net/reply.h"
#include "core/ui/modules.h"
#include "drive/standin_process.h"
#include "drive/tool_peers.h"
#include "engine/codecs.h"
#include "support/finger.h"

namespace drive {

// The screens that are shown, back to front within each layer.
std::vector<std::string> shownScreens(std::initializer_list<UI层级> layers);
// From the screen down: the scene and the layer say nothing to a reader.
std::string pathOf(const engine::Node& node);
// What a fresh login reads again: the currencies, the bag and the lineup.
nlohmann::json heldNow();

}  // namespace drive

// One bad answer for the sweep (`--fault KIND:DAMAGE[:SEED]`): the first request of that kind gets it, the tour is
// followed no further, and the driver checks what became of the game.
struct FaultPlan {
  std::string kind;    // COMMAND or COMMAND/SUB
  std::string damage;  // none, refuse, cut or garble
  unsigned seed = 0;   // for garble
  bool struck = false;
  bool recovering = false;  // restarted after the loader stopped at its notice

  bool planned() const { return !kind.empty(); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(FaultPlan, kind, damage, seed, struck, recovering)

namespace drive {

// "255/12:cut", "103:garble:7". Throws on anything else.
FaultPlan parseFaultPlan(const std::string& text);

}  // namespace drive

// All that a restarted driver must know.
struct DriveState {
  std::string server;  // HOST:PORT, when it is not a stand-in of the driver's own.
  std::string data, trace, tour;
  std::string out;      // The tour's own folder, made afresh: what it writes goes there (drive/output.h).
  std::string scratch;  // Within it; the save, the stand-in's database and the trace. Removed when the tour passes.
  StandinProcess standin;
  int commands = 0;  // The descriptor that they are read from.
  int lineNumber = 0;
  std::int64_t clock = 0;  // Milliseconds.
  bool restarted = false;
  nlohmann::json holdings;                                 // What the client held when it was last told to remember.
  FaultPlan fault;                                         // none when its kind is empty
  std::string account = "13000000060", password = "demo";  // Whom the player logged in as last.
  bool developer = false;                                  // F12 lists the older screens.
  bool tools = false;                                      // The developers' tools in place of the game.
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StandinProcess, pid, port, textPort, input, output, operatorCommands)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DriveState, server, data, trace, tour, out, scratch, standin, commands, lineNumber,
                                   clock, restarted, holdings, fault, account, password, developer, tools)

// The words of a command line, taken one by one.
class Words {
 public:
  explicit Words(std::string line) : rest_(std::move(line)) {}
  std::string next();  // Throws when there is none.
  double number();
  std::string rest();

 private:
  std::string rest_;
};

class Driver {
 public:
  explicit Driver(DriveState& state);
  ~Driver();

  // Each gives the answer to print.
  nlohmann::json startGame();
  nlohmann::json run(const std::string& line);

  bool wantsRestart() const { return wantsRestart_; }

  // The fault sweep: whether the planned fault has struck, and then what became of the game (sweep.cpp).
  bool faultStruck() const { return state_.fault.struck; }
  nlohmann::json judgeFault();
  nlohmann::json recoverFromFault();

 private:
  using Command = std::function<void(Words&)>;
  std::map<std::string, Command> commands();
  nlohmann::json checked(const std::function<void()>& action);

  void see(const std::string& claim);
  void seeSoon(const std::string& claim);
  void unbuilt(const std::string& screen, const std::string& part);
  void gone(const std::string& text);
  void sent(const std::string& request, int times);
  void unwritten(const std::string& secret) const;
  void written(const std::string& file, const std::string& text) const;
  void logged(const std::string& line, int times);
  void login(const std::string& account, const std::string& password);
  void setClock(const std::string& time);
  void server(const std::string& action);
  void dump();
  void monkey(int taps, unsigned seed);
  void goHome(const std::string& after);
  void holdings(Words& words);
  void pictures(const std::string& folder);
  void leaveForPicture();
  std::vector<std::string> unlabelledButtons(const std::string& screen);

  void syncClock();
  int unknownRequests() const;

  // sweep.cpp
  void armFault();
  void watchExchange(const Frame& frame, const Reply& reply);
  void beforeExchange();
  void beforeFaultyCommand();
  bool replyFailed() const;
  std::string toastText() const;
  void checkNoSuccessShown();
  void checkStoresKept();
  void carryOn();
  void logInAgain();
  void walkStory();

  struct Strike {
    Reply reply;
    nlohmann::json heldBefore, heldAfter;
    int faults = 0, unknown = 0, sameKindSince = 0;
    std::string textBefore;
    bool rewardsBefore = false;
    std::optional<std::pair<std::string, bool>> shownAfter;  // the toast and the rewards, when the next request left
    std::string command;
  };
  Strike strike_;
  std::string textBeforeCommand_;
  bool rewardsBeforeCommand_ = false;

  DriveState& state_;
  engine::Harness harness_;
  Finger finger_{harness_};
  std::ofstream trace_;
  std::vector<engine::Bytes> requests_;
  std::vector<engine::Bytes> lastFrames_;
  ToolPeers peers_;  // The last request, redacted, for last-frame.
  std::mutex logLock_;
  std::vector<std::string> logLines_;  // Since the last `logged` took them.
  nlohmann::json answer_;
  std::int64_t standinSecond_ = -1;
  bool errorExpected_ = false, wantsRestart_ = false;
};
