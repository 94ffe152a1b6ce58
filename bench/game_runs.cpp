#include <iostream>
#include <optional>
#include <set>

#include <QTimer>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "bench/fixtures.h"
#include "bench/runs.h"
#include "bench/window_hand.h"
#include "core/net/gateway.h"
#include "core/ui/developer/developer_list.h"
#include "core/ui/paged_list.h"
#include "core/ui/registry.h"
#include "core/ui/ui_manager.h"
#include "engine/application.h"
#include "engine/controls.h"
#include "engine/log.h"
#include "engine/private/host.h"

namespace bench {
namespace {

using nlohmann::json;
using Scenario = std::function<json(WindowHand&)>;

constexpr auto kAccount = "13000000060", kPassword = "demo";

// Screens that only the game itself opens, with what they need: the loader, the login, a battle's replay.
const std::set<std::string> kNotOpenedAlone{"资源加载面板", "登录注册", "战斗"};

bool showing(const std::string& screen) { return UIManager::instance && UIManager::instance->页面显示中(screen); }

// Those of them that this run has seen shown.
std::set<std::string> shownByGame;
bool noteShown(const std::string& screen) {
  if (!showing(screen)) return false;
  shownByGame.insert(screen);
  return true;
}

// The game as the player starts it, with the scenario played on it once the window runs.
int playGame(const RunOptions& options, Scenario scenario) {
  const std::string title(服务器请求C::游戏名.at(static_cast<int>(服务器请求C::当前游戏)));
  return engine::runWindow(title, [&] {
    // A page that the game asks for is not opened, and a quit does not end the measurement.
    engine::host.openUrl = [](const std::string&) {};
    engine::host.quit = [] {};
    static WindowHand hand;
    auto settings = Deployment::fromBuild();
    settings.server = "127.0.0.1";
    settings.port = options.port;
    game::start(settings);
    QTimer::singleShot(0, [scenario] {
      json figures;
      try {
        figures = scenario(hand);
        figures["faults"] = engine::faultCount();
      } catch (const std::exception& error) {
        figures = {{"error", error.what()}};
      }
      std::cout << figures << std::endl;
      std::_Exit(figures.contains("error") ? 1 : 0);
    });
  });
}

// From the login screen to the main page, with nothing popped up over it. Gives the time from the press on
// "进入江湖按钮" to the first frame that shows the main page.
double enter(WindowHand& hand) {
  hand.pause(3.2s);  // The login screen refuses presses that come sooner.
  if (!WindowHand::visible("进入江湖按钮")) {
    for (const auto* way : {"切换账号", "关闭注册面板", "打开登录面板"}) {
      if (WindowHand::visible(way)) {
        hand.tap(way);
        hand.pause(0.5s);
      }
    }
    hand.inFrame([] {
      WindowHand::visible("登录账号").input().set(kAccount);
      WindowHand::visible("登录密码").input().set(kPassword);
    });
    hand.tap("提交登录");
    if (!hand.waitUntil([] { return bool(WindowHand::visible("进入江湖按钮")); })) engine::fail("the login failed");
    hand.pause(0.5s);
  }

  const auto pressed = Clock::now();
  hand.tap("进入江湖按钮");
  const bool entered = hand.waitUntil(
      [] {
        noteShown("资源加载面板");
        return showing("主页面");
      },
      60s);
  if (!entered) engine::fail("the main page did not open");
  const auto drawn = hand.nextFrame();
  hand.pause(1s);
  hand.inFrame([] { UIManager::instance->关闭所有UI(); });
  hand.pause(1s);
  return millisecondsBetween(pressed, drawn);
}

// From the call that opens it to the first frame drawn after; none if it drew nothing, or if it must be shown then
// and is not.
std::optional<double> openScreen(WindowHand& hand, const std::string& name, bool mustShow = true) {
  const auto* fixture = fixtureOf(name);
  for (const auto& step : fixture ? fixture->before : std::vector<std::function<void()>>{}) {
    hand.inFrame(step);
    hand.pause(0.3s);
  }
  Clock::time_point asked;
  std::optional<long> drawnBefore;  // none if the opening failed, which counts as its fault
  hand.inFrame([&] {
    asked = Clock::now();
    if (fixture) fixture->open();
    else 开发者::打开(name);  // With the info text that the developer run's list hands it, if any.
    drawnBefore = hand.framesDrawn();
  });
  const bool drew = drawnBefore && hand.waitUntil([&] { return hand.framesDrawn() > *drawnBefore; }, 3s);
  const auto drawn = drew ? hand.frameAt(*drawnBefore + 1) : Clock::time_point{};
  const bool shown = showing(name);
  hand.pause(0.1s);
  hand.inFrame([] { UIManager::instance->关闭所有UI(); });
  hand.pause(0.1s);
  if (!drew || (mustShow && !shown)) return std::nullopt;
  return millisecondsBetween(asked, drawn);
}

// Each screen that the registry holds, twice: those with a fixture after the rest, so that the screens which their
// fixtures go through have had their own first opening timed. A screen counts as opened when it was shown both times
// without a fault; the rest are named.
json openEveryScreen(WindowHand& hand) {
  json first = json::object(), again = json::object(), faulty = json::array(), unseen = json::array();
  const auto tour = [&](bool fixtures) {
    for (const auto& [name, entry] : screens::openable) {
      if (kNotOpenedAlone.contains(name) || (fixtureOf(name) != nullptr) != fixtures) continue;
      const int faults = engine::faultCount();
      const auto firstTime = openScreen(hand, name, !(fixtures && fixtureOf(name)->hiddenAtFirst));
      const auto againTime = openScreen(hand, name);
      if (engine::faultCount() > faults) faulty.push_back(name);
      else if (!firstTime || !againTime) unseen.push_back(name);  // A frame may come of the opener alone.
      else first[name] = *firstTime, again[name] = *againTime;
    }
  };
  tour(false);
  tour(true);
  return {{"first", first}, {"again", again}, {"faulty", faulty}, {"unseen", unseen}};
}

// The bag over the main page, once its opening has settled.
json stillBag(WindowHand& hand) {
  hand.inFrame([] { UIManager::instance->OpenUI("背包"); });
  hand.pause(2s);
  std::cerr << "bench: the bag is at rest" << std::endl;
  constexpr auto kWatched = 5s;
  const auto drawn = hand.framesDrawn();
  const auto cpu = cpuMilliseconds();
  hand.pause(kWatched);
  const auto busy = (cpuMilliseconds() - cpu) / std::chrono::duration<double, std::milli>(kWatched).count();
  // Counted before looking for what moves, so that the look can change nothing that is counted.
  const auto frames = hand.framesDrawn() - drawn;
  const json animations = WindowHand::runningAnimations();
  const json moving = hand.movingNodes(3s);
  hand.inFrame([] { UIManager::instance->关闭所有UI(); });
  return {{"frames", frames}, {"core", busy * 100}, {"animations", animations}, {"moving", moving}};
}

// The test battle from the main page, to its end. Each frame's cost is kept while `costing`.
void battle(WindowHand& hand, float timeScale, bool costing) {
  hand.inFrame([] { UIManager::instance->已创建页面("主页面").call("开启测试战斗"); });
  if (!hand.waitUntil([] { return noteShown("战斗"); })) engine::fail("the battle did not open");
  hand.inFrame([timeScale] {
    const auto screen = UIManager::instance->已创建页面("战斗");
    if (screen.text("T当前速度").get() != "x3") screen.call("加速");
    if (screen.text("T当前速度").get() != "x3") engine::fail("the battle does not run at triple speed");
    if (timeScale > 3) engine::time::setScale(timeScale);
  });
  hand.watchFrameCost(costing);
  const bool ended = hand.waitUntil([] { return !showing("战斗"); }, 180s);
  hand.watchFrameCost(false);
  if (!ended) engine::fail("the battle did not end");
  hand.pause(0.5s);
  hand.inFrame([] { UIManager::instance->关闭所有UI(); });
  hand.pause(0.2s);
}

翻页型列表基类& pagedListOf(const engine::Node& screen) {
  for (const auto& node : screen.descendants()) {
    if (auto* list = node.find<翻页型列表基类>(); list && node.active()) return *list;
  }
  engine::fail("{} shows no paged list", screen.name());
}

}  // namespace

int gameRun(const RunOptions& options) {
  return playGame(options, [spawned = options.spawnedAt](WindowHand& hand) {
    if (!hand.waitUntil([&] { return hand.framesDrawn() > 0; })) engine::fail("the login screen was never drawn");
    const auto start = std::chrono::duration<double, std::milli>(hand.firstFrameAt().time_since_epoch() -
                                                                 std::chrono::nanoseconds(spawned))
                           .count();
    std::cerr << fmt::format("bench: the login screen was drawn {:.1f} ms after the start", start) << std::endl;
    json figures{{"start", start}, {"login", noteShown("登录注册")}, {"memoryAtLogin", residentMiB()}};
    figures["enter"] = enter(hand);
    figures["memoryAtMain"] = residentMiB();
    // At rest before the tour of every screen, as a player finds it; afterwards, what that tour left running.
    figures["still"] = stillBag(hand);
    figures["screens"] = openEveryScreen(hand);
    figures["memory"] = residentMiB();
    figures["stillAfterAll"] = stillBag(hand);
    battle(hand, 3, true);
    figures["battleFrames"] = hand.frameCosts();
    // What the registry holds that this run neither opened nor saw the game show.
    json notOpened = json::array();
    const auto& timed = figures.at("screens").at("first");
    for (const auto& [name, entry] : screens::openable) {
      if (!timed.contains(name) && !shownByGame.contains(name)) notOpened.push_back(name);
    }
    figures["registry"] = screens::openable.size();
    figures["notOpened"] = notOpened;
    return figures;
  });
}

int listRun(const RunOptions& options) {
  return playGame(options, [](WindowHand& hand) {
    enter(hand);
    hand.inFrame([] { UIManager::instance->OpenUI("装备"); });
    hand.pause(1s);
    auto& list = pagedListOf(UIManager::instance->已创建页面("装备"));
    if (list.最大页数() < 2) engine::fail("the list has only one page");

    std::vector<double> turns;
    for (int turn = 0, forward = 1; turn < 40; ++turn) {
      if (list.当前翻页数 + forward < 0 || list.当前翻页数 + forward >= list.最大页数()) forward = -forward;
      double cpuFrom = 0;
      long drawnBefore = 0;
      hand.inFrame([&] {
        cpuFrom = threadCpuMilliseconds();
        forward > 0 ? list.向后翻页() : list.向前翻页();
        drawnBefore = hand.framesDrawn();
      });
      hand.waitUntil([&] { return hand.framesDrawn() > drawnBefore; }, 3s);
      turns.push_back(threadCpuMilliseconds() - cpuFrom);
      hand.pause(0.05s);
    }
    return json{{"rows", list.总数量}, {"turns", turns}};
  });
}

int battlesRun(const RunOptions& options) {
  return playGame(options, [count = options.battles](WindowHand& hand) {
    enter(hand);
    json memory = json::array();
    for (int fought = 1; fought <= count; ++fought) {
      battle(hand, 30, false);
      memory.push_back({fought, residentMiB()});
    }
    return json{{"memory", memory}};
  });
}

}  // namespace bench
