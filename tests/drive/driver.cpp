#include "drive/driver.h"

#include <filesystem>
#include <sstream>
#include <thread>

#include "app/game.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "drive/output.h"
#include "engine/calendar.h"
#include "engine/log.h"
#include "engine/markup.h"
#include "engine/random.h"
#include "engine/save.h"
#include "tools/tools_start.h"

using drive::pathOf;
using drive::shownScreens;
using engine::fail;
using nlohmann::json;

namespace drive {

std::vector<std::string> shownScreens(std::initializer_list<UI层级> layers) {
  // The names come layer by layer in the order asked for, without the screens that exist but are
  // not showing.
  std::vector<std::string> names;
  for (const auto layer : layers) {
    for (const auto& screen : UIManager::instance->获取层级父物体(layer).children()) {
      if (UIManager::instance->页面显示中(screen.name())) names.push_back(screen.name());
    }
  }
  return names;
}

std::string pathOf(const engine::Node& node) {
  std::string path;
  const auto steps = engine::split(node.path(), "/");
  // The two outermost steps are left out, so "a/b/c/d" becomes "c/d". A node that high up gets an
  // empty path, by which dump knows to skip it.
  for (const auto& step : steps | std::views::drop(2)) {
    path += (path.empty() ? "" : "/") + step;
  }
  return path;
}

}  // namespace drive

std::string Words::next() {
  rest_ = rest();
  if (rest_.empty()) fail("the command lacks an argument");
  // Without a further space find gives npos, and substr then takes all that is left as the last
  // word.
  const auto word = rest_.substr(0, rest_.find(' '));
  rest_.erase(0, word.size());
  return word;
}

double Words::number() {
  const auto word = next();
  // Parsing is told not to throw and gives a discarded value instead, which is no number. JSON's
  // rules apply: -1.5 passes, while 5x, +5 and .5 are refused.
  const auto value = json::parse(word, nullptr, false);
  if (!value.is_number()) fail("{} is not a number", word);
  return value;
}

// Gives what is left without its leading spaces and uses nothing up, so a handler may call it
// repeatedly. With nothing left the search gives npos, which min turns into the end of the text
// and so into an empty result.
std::string Words::rest() { return rest_.substr(std::min(rest_.size(), rest_.find_first_not_of(' '))); }

Driver::Driver(DriveState& state) : state_(state) {
  // A restart adds to the trace, so that it covers the whole run; a first start begins it anew.
  trace_.open(state.trace, state.restarted ? std::ios::app : std::ios::trunc);
  engine::watchLog([this](std::string_view, std::string_view line) {
    // Threads of the tools write to the log as well, while logged takes lines out of this list.
    const std::lock_guard guard(logLock_);
    logLines_.emplace_back(line);
  });
  服务器请求C::beforeExchange = [this] {
    syncClock();
    beforeExchange();
  };
  服务器请求C::onExchange = [this](const Frame& frame, const Reply& reply) {
    watchExchange(frame, reply);
    // Kept apart from lastFrames_ because sent removes what it counts, and last-frame must still
    // find the latest request afterwards. The trace is among the files that unwritten searches, so
    // it gets the frame in its redacted form too.
    requests_.push_back(frame.redacted());
    lastFrames_ = {frame.redacted()};
    trace_ << engine::toHex(frame.redacted()) << ' ' << (reply.missing() ? "-" : engine::toHex(reply.bytes()))
           << std::endl;
  };
}

Driver::~Driver() {
  // The watcher uses this object's list and lock, so it has to go before they do.
  engine::watchLog(nullptr);
  // startGame sets the calendar from this value, so the next Driver goes on at the time where this
  // one stopped.
  state_.clock = engine::calendar::now().sinceEpoch.count();
}

json Driver::startGame() {
  return checked([&] {
    // The fixed seed makes chance fall the same way in every run that gives the same commands.
    engine::random() = engine::Random(1);
    engine::calendar::set({std::chrono::milliseconds(state_.clock)});
    engine::save::open(state_.data);

    auto settings = Deployment::fromBuild();
    const auto colon = state_.server.rfind(':');
    settings.server = state_.server.empty() ? "127.0.0.1" : state_.server.substr(0, colon);
    settings.port = state_.server.empty() ? state_.standin.port : engine::parseInt(state_.server.substr(colon + 1));
    if (state_.server.empty()) settings.textPort = state_.standin.textPort;
    // Names under .invalid are reserved and never resolve, so a page opened by a test reaches no
    // site.
    settings.sponsorUrl = "https://sponsor.invalid";
    settings.awakeningUrl = "https://offers.invalid";
    settings.chatGroupUrl = "https://chat.invalid/join";
    settings.developer = state_.developer;
    armFault();
    if (state_.tools) {
      // Every peer of the tools is this machine; the servers are the driver's.
      auto tools = ToolSettings::fromBuild();
      tools.server = tools.queryServer = tools.grantServer = settings.server;
      tools::start(settings, tools);
    } else {
      game::start(settings);
    }
    finger_.settle();
  });
}

json Driver::run(const std::string& line) {
  return checked([&] {
    Words words(line);
    const auto name = words.next();
    const auto all = commands();
    // An unknown command fails here, before anything is done to the game.
    if (!all.contains(name)) fail("there is no command {}", name);
    beforeFaultyCommand();
    all.at(name)(words);
  });
}

json Driver::checked(const std::function<void()>& action) {
  answer_ = {{"ok", true}};
  // The permission is taken before the action runs. It therefore covers one command, and
  // expect-error, which sets it during its own action, leaves it for the one that follows.
  const bool errorAllowed = std::exchange(errorExpected_, false);
  try {
    // Both counts run on through the whole session, so only what is added during this action is
    // held against it.
    const int faults = engine::faultCount(), unknown = unknownRequests();
    action();
    // The permission covers logged faults and unknown requests. A check that throws still makes
    // the answer an error.
    if (errorAllowed) return answer_;
    if (engine::faultCount() > faults) fail("{}", engine::lastFault());
    if (unknownRequests() > unknown) fail("the stand-in met a request that it does not know");
    return answer_;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

std::map<std::string, Driver::Command> Driver::commands() {
  // Braces evaluate their values from left to right, so the first number is x. In the round
  // brackets of a call the order would be open.
  const auto point = [](Words& words) { return engine::Vec2{float(words.number()), float(words.number())}; };
  const auto seconds = [](Words& words) { return engine::Seconds(words.number()); };
  // Takes the first word in a statement of its own before the action reads more, because the order
  // in which a call's arguments are evaluated is not fixed.
  const auto named = [](auto action) {
    return [action](Words& words) {
      const auto name = words.next();
      action(name, words);
    };
  };
  const auto forStandin = [this](std::string verb) {
    return [this, verb](Words& words) {
      syncClock();
      state_.standin.control(verb + ' ' + words.rest());
    };
  };

  // clang-format off
  return {
      {"tap", [this](Words& words) { finger_.tap(words.rest()); }},
      {"tap-at", [=, this](Words& words) { finger_.tapAt(point(words)); }},
      {"tap-under", [this](Words& words) { finger_.tapAt(finger_.find(words.rest()).centre); }},
      {"hold", named([=, this](auto name, Words& words) { finger_.hold(name, seconds(words)); })},
      {"drag", named([this](auto from, Words& words) { finger_.drag(from, words.next()); })},
      {"swipe", named([=, this](auto name, Words& words) { finger_.swipe(name, point(words)); })},
      {"key", [this](Words& words) { finger_.key(words.next()); }},
      {"type", named([this](auto name, Words& words) {
         finger_.type(name, words.rest());
         // A login typed by hand is remembered just as the login command remembers its own. rest
         // has used nothing up, so it gives the same text again.
         if (name == "账号" || name == "登录账号") state_.account = words.rest();
         if (name == "密码" || name == "登录密码") state_.password = words.rest();
       })},
      {"wait", [=, this](Words& words) { harness_.wait(seconds(words)); }},
      {"see", [this](Words& words) { see(words.rest()); }},
      {"see-soon", [this](Words& words) { seeSoon(words.rest()); }},
      {"gone", [this](Words& words) { gone(words.rest()); }},
      {"shown", [this](Words& words) { finger_.find(words.rest()); }},
      {"hidden", [this](Words& words) { if (!finger_.findAll(words.rest()).empty()) fail("{} can be seen", words.rest()); }},
      {"pictured", named([this](auto name, Words& words) {
         const auto shows = finger_.find(name).node.image().picture().path;
         if (shows != words.rest()) fail("{} shows \"{}\"", name, shows);
       })},
      {"sent", named([this](auto request, Words& words) { sent(request, words.number()); })},
      {"peer", [this](Words& words) {
         const auto kind = words.next();
         kind == "stop" ? peers_.stop() : peers_.start(kind);
       }},
      {"heard", [this](Words& words) {
         // The tools' threads go at their own pace: give them five seconds of real time.
         for (int tries = 0; !peers_.heard(words.rest()); ++tries) {
           if (tries == 500) fail("no test peer heard {}", words.rest());
           std::this_thread::sleep_for(10ms);
         }
       }},
      {"silent", [this](Words& words) {
         const auto before = peers_.heardSoFar();
         // This waits in real time, as the peers' threads do not follow the game's stepped clock.
         std::this_thread::sleep_for(std::chrono::duration<double>(words.number()));
         if (peers_.heardSoFar() != before) fail("a test peer has heard more");
       }},
      {"last-frame", [this](Words& words) {
         // Going through bytes and back gives both sides the same spelling of hex before they are
         // compared.
         const auto wanted = engine::toHex(engine::fromHex(words.rest()));
         const auto last = lastFrames_.empty() ? std::string("none") : engine::toHex(lastFrames_.back());
         if (last != wanted) fail("the last request was {}", last);
       }},
      {"opened", [this](Words& words) {
         if (harness_.openedUrl.find(words.rest()) == std::string::npos) fail("the last page was \"{}\"", harness_.openedUrl);
       }},
      {"unwritten", [this](Words& words) { unwritten(words.rest()); }},
      {"logged", [this](Words& words) {
         // Taken out first, so that rest below holds only the text of the line.
         const int times = words.number();
         logged(words.rest(), times);
       }},
      {"written", named([this](auto file, Words& words) { written(file, words.rest()); })},
      {"come-back", [this](Words&) { finger_.comeBack(); }},
      {"ended", [this](Words&) { if (!harness_.quitAsked) fail("the game has not quit"); }},
      {"login", named([this](auto account, Words& words) { login(account, words.rest()); })},
      {"open", named([this](auto name, Words& words) {
         engine::guarded("open", [&] {
           words.rest().empty() ? UIManager::instance->OpenUI(name) : UIManager::instance->OpenUI(name, words.rest());
         });
         finger_.settle();
       })},
      {"call", named([this](auto screen, Words& words) {
         const auto operation = words.next();
         if (!UIManager::instance->已创建页面(screen).call(operation)) fail("{} has no operation {}", screen, operation);
         finger_.settle();
       })},
      {"unbuilt", named([this](auto screen, Words& words) { unbuilt(screen, words.rest()); })},
      {"reply", forStandin("reply")},
      {"given", forStandin("given")},
      {"clock", [this](Words& words) { setClock(words.next()); }},
      {"server", [this](Words& words) { server(words.next()); }},
      {"restart", [this](Words& words) {
         // "restart game" and "restart tools" open the other program, on the same save and server.
         if (const auto program = words.rest(); !program.empty()) {
           if (program != "game" && program != "tools") fail("a restart opens the game or the tools");
           state_.tools = program == "tools";
         }
         // Only raises the flag; the game goes on running until this command has been answered.
         wantsRestart_ = true;
       }},
      {"developer", [this](Words&) { deployment.developer = state_.developer = true; }},
      {"shot", [this](Words& words) { harness_.shot(drive::within(state_.out, words.rest())); }},
      {"dump", [this](Words&) { dump(); }},
      {"monkey", [this](Words& words) {
         // Both numbers come from the same words, so the first is read in its own statement to
         // keep them from changing places.
         const int taps = words.number();
         monkey(taps, words.number());
       }},
      {"home", [this](Words&) { goHome("the last command"); }},
      {"holdings", [this](Words& words) { holdings(words); }},
      {"expect-error", [this](Words&) { errorExpected_ = true; }},
      {"pictures", [this](Words& words) { pictures(drive::within(state_.out, words.rest())); }},
  };
  // clang-format on
}

// Takes three forms of claim: "name = text" wants exactly that text, "name ~ text" wants it
// somewhere within the node, and anything else is looked for in all that can be seen. The equals
// sign is tried first, so a plain text that contains " = " is taken for the first form.
void Driver::see(const std::string& claim) {
  const auto wanted = [&](std::size_t from) {
    // The two characters \n in a command stand for a line break, as a command is a single line.
    // min guards the claim "box =", where the text would start at 6 although the claim has only 5
    // characters.
    return engine::replaced(claim.substr(std::min(from, claim.size())), "\\n", "\n");
  };
  // The added space lets "box =" match as well, which claims that the box is empty.
  if (const auto equals = (claim + ' ').find(" = "); equals != claim.npos) {
    const auto sight = finger_.find(claim.substr(0, equals));
    if (sight.text != wanted(equals + 3)) fail("{} reads \"{}\"", sight.node.name(), sight.text);
    return;
  }

  const auto within = claim.find(" ~ ");
  const bool anywhere = within == claim.npos;
  const auto text = finger_.visibleText(anywhere ? engine::Node() : finger_.find(claim.substr(0, within)).node);
  if (text.find(wanted(anywhere ? 0 : within + 3)) == text.npos) {
    fail("not among what can be seen: {}", engine::replaced(text, "\n", " | "));
  }
}

// What a thread of the tools brings arrives in real time, which the stepped clock does not wait for.
void Driver::seeSoon(const std::string& claim) {
  for (int tries = 0;; ++tries) {
    try {
      return see(claim);
    } catch (const std::runtime_error&) {
      // After about five seconds the last failure goes on to the caller, so the answer tells what
      // was seen instead. Before that, a failed claim only means trying again.
      if (tries == 500) throw;
    }
    std::this_thread::sleep_for(10ms);
    // Lets the game take in what the thread has brought; sleeping alone would leave the screen as
    // it was.
    harness_.step();
  }
}

// A part that the screen's template defers is not built yet. A screen below which nothing waits has no such part: the
// name is then asked of the wrong screen, and the check would hold whatever the template did.
void Driver::unbuilt(const std::string& screen, const std::string& part) {
  bool waits = false;
  // A std::function, because the search calls itself for each child. It walks only through nodes
  // that are already built, so that looking for a part does not bring it about.
  const std::function<bool(const engine::Node&)> built = [&](const engine::Node& node) {
    waits = waits || node.partsWaiting();
    return std::ranges::any_of(node.childrenBuiltSoFar(),
                               [&](const engine::Node& child) { return child.name() == part || built(child); });
  };
  const auto root = UIManager::instance->已创建页面(screen);
  if (!root) fail("{} is not made", screen);
  // Asked before waits is, since any_of stops at the first match and may then have missed nodes
  // with parts waiting.
  if (built(root)) fail("{} has built {}", screen, part);
  if (!waits) fail("nothing waits below {}, so {} is none of its deferred parts", screen, part);
}

void Driver::gone(const std::string& text) {
  if (finger_.visibleText().find(text) != text.npos) fail("\"{}\" can be seen", text);
}

// Counts the requests of that kind since the last count of them.
void Driver::sent(const std::string& request, int times) {
  // "255/80" means a frame that starts with byte 255 and has 80 as byte 9; "255" alone takes any
  // frame with that first byte. A frame of nine bytes or fewer cannot match the longer form.
  const auto numbers = engine::split(request, "/");
  // Removes the matches while counting them, so a later count starts from zero. They are gone even
  // when the number turns out wrong.
  const int found = std::erase_if(requests_, [&](const engine::Bytes& frame) {
    return frame.front() == engine::parseInt(numbers[0]) &&
           (numbers.size() == 1 || (frame.size() > 9 && frame[9] == engine::parseInt(numbers[1])));
  });
  if (found != times) fail("{} was sent {} times", request, found);
}

// Counts the log lines that read so since the last count of them. What a tool's thread writes comes in real time:
// it is given six seconds, more than a tool's time-out.
void Driver::logged(const std::string& line, int times) {
  int found = 0;
  for (int tries = 0; tries <= 600; ++tries) {
    {
      // Held only while the lines are taken out, not during the sleep, or the threads that write
      // them would have to wait.
      const std::lock_guard guard(logLock_);
      found += static_cast<int>(std::erase(logLines_, line));
    }
    // At least one pause is made even when the count is right at once, so that a surplus line just
    // being written is noticed. This matters most for a count of 0.
    if (found >= times && tries > 0) break;
    std::this_thread::sleep_for(10ms);
  }
  if (found != times) fail("\"{}\" was written {} times", line, found);
}

// Looks through the save, the stand-in's database and the trace, which is in hex.
void Driver::unwritten(const std::string& secret) const {
  // The trace is named by itself, as it need not lie in either of the folders searched below.
  std::vector<std::filesystem::path> files{state_.trace};
  for (const auto& folder : {state_.data, state_.scratch}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) files.push_back(entry);
    }
  }
  // Made by the same function that writes the trace, so the letters have the same case: "ab" is
  // looked for as 6162 too.
  const auto hex = engine::toHex(engine::Bytes(secret.begin(), secret.end()));
  for (const auto& file : files) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    for (const auto& form : {secret, hex}) {
      if (content.view().find(form) != std::string::npos) fail("it can be read in {}", file.string());
    }
  }
}

// A file that the game wrote into its data folder holds the text, once.
void Driver::written(const std::string& file, const std::string& text) const {
  std::ostringstream content;
  content << std::ifstream(drive::within(state_.data, file), std::ios::binary).rdbuf();
  const auto wanted = engine::replaced(text, "\\n", "\n");
  const auto first = content.view().find(wanted);
  if (first == std::string::npos) fail("{} does not hold it: {}", file, engine::replaced(content.str(), "\n", " | "));
  // The second search starts one character after the first match, so even an overlapping repeat is
  // found.
  if (content.view().find(wanted, first + 1) != std::string::npos) fail("{} holds it more than once", file);
}

void Driver::login(const std::string& account, const std::string& password) {
  state_.account = account;
  state_.password = password;
  // Whichever panel is open, these presses lead to the login form. A button that cannot be seen is
  // passed over, because tapping it would fail.
  for (const auto* way : {"切换账号", "关闭注册面板", "打开登录面板"}) {
    if (!finger_.findAll(way).empty()) finger_.tap(way);
  }
  finger_.type("登录账号", account);
  finger_.type("登录密码", password);
  harness_.wait(3s);  // The screen refuses presses that come sooner.
  finger_.tap("提交登录");
  finger_.tap("进入江湖按钮");
  if (!UIManager::instance->页面显示中("主页面")) fail("the main page did not open");

  // A newcomer's story has no such button, and stays.
  for (auto screens = shownScreens({UI层级::默认}); !screens.empty(); screens.pop_back()) {
    // The name includes the screen, so that no other screen's close button is pressed. The list
    // was made once, before the first tap, so each button is looked for again before it is used.
    const auto close = screens.back() + "/关闭按钮";
    if (!finger_.findAll(close).empty()) finger_.tap(close);
  }
}

void Driver::setClock(const std::string& time) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  // All five parts have to be read, or the clock stays as it was.
  if (std::sscanf(time.c_str(), "%4d-%2d-%2dT%2d:%2d", &year, &month, &day, &hour, &minute) != 5) {
    fail("{} is not YYYY-MM-DDTHH:MM", time);
  }
  engine::calendar::set(engine::DateTime::of(year, month, day, hour, minute));
}

void Driver::server(const std::string& action) {
  if (!state_.server.empty()) fail("the server is not the driver's own");
  if (action != "stop" && action != "start" && action != "restart") fail("the server can stop, start or restart");
  const bool ended = state_.standin.stop();
  standinSecond_ = -1;
  if (!ended) fail("the stand-in did not end cleanly");
  // It opens the same database file as before, so what was stored there is still at hand after a
  // restart.
  if (action != "stop") state_.standin.start(state_.scratch + "/standin.db");
  if (action != "stop") armFault();
}

void Driver::dump() {
  using enum UI层级;
  answer_["screens"] = shownScreens({顶部, 默认, 弹出顶部, 引导, 系统});
  answer_["errors"] = engine::faultCount();
  answer_["url"] = harness_.openedUrl;
  answer_["quit"] = harness_.quitAsked;
  auto& nodes = answer_["nodes"] = json::array();
  for (const auto& [node, kind, text, centre, size] : harness_.sights()) {
    if (pathOf(node).empty()) continue;
    // Of these kinds a node counts as pressable only if nothing lies over it, so a button behind a
    // dialog is listed with false.
    const bool takesTouches = kind == "button" || kind == "input" || kind == "slider";
    nodes.push_back({{"path", pathOf(node)},
                     {"kind", kind},
                     {"text", text},
                     {"x", std::lround(centre.x)},
                     {"y", std::lround(centre.y)},
                     {"w", std::lround(size.x)},
                     {"h", std::lround(size.y)},
                     {"pressable", takesTouches && harness_.obstacle(node).empty()}});
  }
}

void Driver::syncClock() {
  const auto second = std::chrono::floor<std::chrono::seconds>(engine::calendar::now().sinceEpoch).count();
  if (state_.standin.running() && std::exchange(standinSecond_, second) != second) {
    state_.standin.control(fmt::format("clock {}", second));
  }
}

int Driver::unknownRequests() const {
  return state_.standin.running() ? engine::parseInt(state_.standin.control("unknown")) : 0;
}
