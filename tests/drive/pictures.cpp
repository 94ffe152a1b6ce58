// A picture of every screen that can be opened by name, for looking them over: "pictures FOLDER".

#include <filesystem>
#include <fstream>
#include <map>

#include <fmt/ranges.h>

#include "core/ui/registry.h"
#include "core/ui/ui_manager.h"
#include "drive/driver.h"
#include "engine/log.h"

using drive::shownScreens;
using nlohmann::json;

namespace {

// How a player reaches a screen that shows nothing unless something was chosen first. The rest are opened by name.
const std::map<std::string, std::vector<std::string>> kWays{
    {"弟子培养", {"tap 弟子", "tap 操作0#0", "tap 弟子培养"}},
    {"弟子声望", {"tap 弟子", "tap 操作0#0", "tap 弟子声望"}},
    {"弟子指点", {"tap 弟子", "tap 操作0#0", "tap 弟子指点"}},
    {"弟子传功", {"tap 弟子", "tap 操作0#0", "tap 弟子传功"}},
    {"弟子武学", {"tap 弟子", "tap 操作0#0", "tap 弟子武学"}},
    {"弟子服丹", {"tap 弟子", "tap 操作0#0", "tap 弟子服丹"}},
    {"弟子续命", {"tap 背包分页", "tap 背包分页/弟子", "tap 操作0#0", "tap 操作面板/弟子续命"}},
    {"弟子飞升", {"tap 弟子", "tap 操作0#0", "reply 255/183 0100", "open 弟子飞升"}},
    {"弟子觉醒", {"tap 弟子", "tap 查看甲", "tap 操作0#0", "tap 弟子觉醒"}},
    {"弟子详情面板", {"tap 弟子", "tap 操作1#0"}},
    {"通用弟子详情", {"open 通用弟子详情 1015"}},
    {"查看弟子详情C", {"open 查看弟子详情C 1001"}},
    {"通用武功详情", {"tap 背包分页", "tap 武功", "tap 操作0#0"}},
    {"武功精研", {"tap 背包分页", "tap 武功", "tap 操作0#0", "tap 精研按钮"}},
    {"武功分解", {"tap 背包分页", "tap 武功", "tap 操作0#0", "tap 分解按钮"}},
    {"武功参悟", {"tap 背包分页", "tap 武功", "tap 操作0#0", "tap 参悟按钮"}},
    {"武功装备秘诀", {"tap 背包分页", "tap 武功", "tap 操作0#0", "call 通用武功详情 打开秘诀槽"}},
    {"通用装备详情", {"open 通用装备详情 1000"}},
    {"装备打造", {"tap 背包分页", "tap 装备", "tap 操作0", "tap 装备打造"}},
    {"装备精炼", {"tap 背包分页", "tap 装备", "tap 操作0#1", "tap 装备精炼"}},
    {"装备进阶", {"tap 背包分页", "tap 装备", "tap 操作0#0", "tap 装备进阶"}},
    {"装备还原", {"tap 背包分页", "tap 装备", "tap 查看武器", "tap 向右", "tap 操作0#1", "tap 装备还原"}},
    {"装备重铸", {"tap 背包分页", "tap 装备", "tap 操作0", "tap 装备重铸"}},
    {"战斗", {"call 主页面 开启测试战斗", "wait 9"}},
    {"战斗结算", {"open 名山", "tap 挑战", "wait 60"}},
    {"通用道具详情", {"open 通用道具详情 3"}},
    {"广告视频", {"tap 真气", "tap 密室按钮", "tap 高级练气按钮", "wait 30", "tap 减高级练气时间按钮", "wait 1"}},
};

// Screens that a player meets only at their moment, and that opening by name would show falsely.
const std::map<std::string, std::string> kOnlyInPlace{
    {"资源加载面板", "it loads the tables once, before the main page; opened again, it reads them twice"},
};

std::string fileName(const std::string& screen) {
  std::string name = screen;
  std::ranges::replace(name, '/', '_');
  return name + ".png";
}

}  // namespace

// The pressable buttons of a screen that carry no word, beyond the closing cross and the pictures of things, which
// explain themselves when pressed. Each needs a picture that says what it does.
std::vector<std::string> Driver::unlabelledButtons(const std::string& screen) {
  const auto explained = [](const std::string& name) {
    return name.find("关闭") != name.npos || name.find("品质") != name.npos || name.find("头像") != name.npos;
  };
  std::vector<std::string> found;
  for (const auto& sight : harness_.sights()) {
    const auto path = drive::pathOf(sight.node);
    if (sight.kind == "button" && sight.text.empty() && path.starts_with(screen + "/") &&
        !explained(sight.node.name()) && harness_.obstacle(sight.node).empty()) {
      found.push_back(path.substr(screen.size() + 1));
    }
  }
  return found;
}

// A player's way home first; a notice that only leads back to the login is put away by hand.
void Driver::leaveForPicture() {
  using enum UI层级;
  try {
    goHome("the last picture");
  } catch (const std::exception&) {
    for (const auto& screen : shownScreens({默认, 弹出顶部, 系统})) UIManager::instance->已创建页面(screen).hide();
    finger_.settle();
  }
}

void Driver::pictures(const std::string& folder) {
  std::filesystem::create_directories(folder);
  json shot = json::array(), unshot = json::object(), unlabelled = json::object();

  for (const auto& [screen, entry] : screens::openable) {
    if (kOnlyInPlace.contains(screen)) {
      unshot[screen] = kOnlyInPlace.at(screen);
      continue;
    }
    try {
      leaveForPicture();
      const int faults = engine::faultCount();
      std::string stuck;
      auto way = kWays.find(screen) != kWays.end() ? kWays.at(screen) : std::vector<std::string>{};
      // The encounters open beneath the hub's tabs, as a player finds them.
      const auto module = Config大功能::模块配置dic.find(screen);
      if (screen == "奇遇") way = {"tap 主页面/奇遇"};
      else if (module != Config大功能::模块配置dic.end() && module->second.父级 == "奇遇")
        way = {"tap 主页面/奇遇", "open " + screen};
      if (!way.empty()) {
        for (const auto& step : way) {
          if (const auto answer = run(step); stuck.empty() && !answer.at("ok")) {
            stuck = fmt::format("{}: {}", step, answer.value("error", ""));
          }
        }
      } else {
        engine::guarded("open", [&] { UIManager::instance->OpenUI(screen); });
      }
      harness_.wait(1s);
      // The steward's first word on a screen covers it; the steward has a picture of its own.
      if (screen != "非强制新手引导" && !finger_.findAll("非强制新手引导/关闭按钮").empty()) {
        finger_.tap("非强制新手引导/关闭按钮");
      }
      if (!stuck.empty()) {
        unshot[screen] = stuck;
      } else if (engine::faultCount() > faults) {
        unshot[screen] = engine::lastFault();
      } else if (!UIManager::instance->页面显示中(screen)) {
        const auto said = finger_.visibleText();
        unshot[screen] = said.find("该功能暂未开放。") != said.npos ? "it is not open yet" : "it showed nothing";
      } else {
        harness_.shot(folder + "/" + fileName(screen));
        shot.push_back(screen);
        unlabelled[screen] = unlabelledButtons(screen);
      }
    } catch (const std::exception& error) {
      unshot[screen] = error.what();
    }
  }
  for (const auto& [module, record] : Config大功能::模块配置dic) {
    if (!screens::openable.contains(module))
      unshot[module] = "no screen is built for it yet: opening it says \"该功能暂未开放。\"";
  }

  std::ofstream index(folder + "/index.md");
  index << "# Every screen\n\n";
  for (const auto& screen : shot) {
    const auto name = screen.get<std::string>();
    index << fmt::format("- {}: ![{}]({})\n", name, name, fileName(name));
    if (!unlabelled[name].empty()) index << fmt::format("  - without a word: {}\n", fmt::join(unlabelled[name], ", "));
  }
  index << "\n## Not pictured\n\n";
  for (const auto& [screen, reason] : unshot.items())
    index << fmt::format("- {}: {}\n", screen, reason.get<std::string>());
  answer_["shot"] = shot.size();
  answer_["unshot"] = unshot;
}
