// A player who presses whatever can be pressed, and the checks that such a player keeps the game honest.

#include <deque>
#include <random>
#include <ranges>
#include <set>

#include <fmt/ranges.h>

#include "battle/lineup/lineup_store.h"
#include "core/ui/ui_manager.h"
#include "drive/driver.h"
#include "engine/log.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

using drive::heldNow;
using drive::pathOf;
using drive::shownScreens;
using engine::fail;
using Sight = engine::Harness::Sight;
using nlohmann::json;

namespace {

// How likely a button is to lead out of a screen or a dialog, the likeliest 0; -1 when it does not. Names can
// mislead ("退出按钮" also leaves an alliance), so the player's word on the button counts too.
int wayOut(const Sight& sight) {
  // The older screens name their buttons "BTN_返回" and the like.
  auto name = sight.node.name();
  if (name.starts_with("BTN_")) name.erase(0, 4);
  static const std::set<std::string> words{"关闭", "返回", "取消", "知道了", "确定", "继续", "收下", "跳过"};
  if (name.find("关闭") != name.npos) return 0;
  if (name.starts_with("取消") || name.starts_with("返回")) return 1;
  if (name.starts_with("退出") && (name.ends_with("面板") || name.ends_with("页面"))) return 1;
  // A confirmation's "确定" carries the request out again; its "取消" is the way out.
  if (words.contains(sight.text)) return 2;
  return name == "主页" ? 3 : -1;
}

}  // namespace

namespace drive {

// What a fresh login reads again: the currencies, the bag and the lineup.
json heldNow() {
  json bag = json::object();
  for (const auto& row : 背包config::背包列表) bag[std::to_string(row.ID)] = row.num;
  return {
      {"元宝", 资源管理器::元宝},       {"金叶子", 资源管理器::金叶子},
      {"银两", 资源管理器::银两},       {"等级", 资源管理器::等级},
      {"体力", 资源管理器::体力},       {"元气", 资源管理器::元气},
      {"精力", 资源管理器::精力},       {"bag", bag},
      {"lineup", 阵容数据::阵容ID数组},
  };
}

}  // namespace drive

// The tutorial's mask lets only its arrow through; that is its way out.
void Driver::goHome(const std::string& after) {
  using enum UI层级;
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (!shownScreens({引导}).empty()) return;
    const auto sights = harness_.sights();
    const auto pressable = [&](const Sight& sight) {
      return sight.kind == "button" && harness_.obstacle(sight.node).empty();
    };
    const bool homeFree = std::ranges::any_of(
        sights, [&](const Sight& sight) { return sight.node.name() == "主页" && pressable(sight); });
    if (shownScreens({默认, 弹出顶部, 系统}).empty() && homeFree) return;

    // The frontmost way out is the one that a player would take.
    const Sight* way = nullptr;
    for (const auto& sight : sights | std::views::reverse) {
      if (wayOut(sight) < 0 || !pressable(sight)) continue;
      if (!way || wayOut(sight) < wayOut(*way)) way = &sight;
    }
    // Some choices have no way out but to choose; a battle or an animation plays out by itself.
    // Each of the frontmost choices in turn, since one may be refused.
    std::vector<const Sight*> choices;
    for (const auto& sight : sights | std::views::reverse) {
      if (pressable(sight) && sight.node.name() != "主页") choices.push_back(&sight);
    }
    if (!way && attempt % 2 == 1 && !choices.empty()) way = choices.at(attempt / 2 % std::min<int>(3, choices.size()));
    if (way) finger_.tapAt(way->centre);
    else harness_.wait(2s);
  }
  std::vector<std::string> pressable;
  for (const auto& sight : harness_.sights()) {
    if (sight.kind == "button" && harness_.obstacle(sight.node).empty()) pressable.push_back(pathOf(sight.node));
  }
  fail("after {}, there is no way back to the main page from {}; what can be pressed: {}", after,
       fmt::join(shownScreens({顶部, 默认, 弹出顶部, 系统}), ", "), fmt::join(pressable, ", "));
}

void Driver::monkey(int taps, unsigned seed) {
  std::mt19937 dice(seed);
  std::deque<std::string> recent;
  const auto history = [&] { return fmt::format("{}", fmt::join(recent, " → ")); };
  int faults = engine::faultCount(), unknown = unknownRequests();

  const auto pressables = [&] {
    std::vector<Sight> found;
    std::ranges::copy_if(harness_.sights(), std::back_inserter(found), [&](const Sight& sight) {
      return sight.kind == "button" && !pathOf(sight.node).empty() && harness_.obstacle(sight.node).empty();
    });
    return found;
  };

  for (int tap = 1; tap <= taps; ++tap) {
    // An advert or the opening story plays for a while with nothing to press.
    auto targets = pressables();
    for (int second = 0; targets.empty() && second < 40; ++second) {
      harness_.wait(1s);
      targets = pressables();
    }
    if (targets.empty()) fail("after {}, nothing can be pressed", history());

    const auto& target = targets.at(std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(dice));
    recent.push_back(pathOf(target.node));
    if (recent.size() > 12) recent.pop_front();
    finger_.tapAt(target.centre);
    if (faultStruck()) return;  // The sweep takes it from here.

    if (engine::faultCount() > faults) fail("tap {}, after {}: {}", tap, history(), engine::lastFault());
    if (unknownRequests() > unknown) fail("tap {}, after {}: the stand-in met an unknown request", tap, history());
    if (harness_.quitAsked) fail("tap {}, after {}: the game quit", tap, history());
    if (tap % 250 == 0) {
      goHome(history());
      if (faultStruck()) return;
      faults = engine::faultCount();
    }
  }
  goHome(history());
}

// "holdings remember" notes what the client holds; after a restart and a login, "holdings same" compares. What the
// client knowingly leaves unbooked can be excepted: "holdings same except 银两 70" passes over the silver and item 70.
void Driver::holdings(Words& words) {
  const auto verb = words.next();
  if (verb == "remember") {
    state_.holdings = heldNow();
    return;
  }
  if (verb != "same") fail("holdings can remember, or be the same");

  auto before = state_.holdings, now = heldNow();
  if (!words.rest().empty()) {
    if (words.next() != "except") fail("holdings same may be followed only by except and what to pass over");
    while (!words.rest().empty()) {
      const auto name = words.next();
      for (auto* held : {&before, &now}) held->contains(name) ? held->erase(name) : held->at("bag").erase(name);
    }
  }
  if (now != before) fail("the client held {}, and a fresh login reads {}", before.dump(), now.dump());
}
