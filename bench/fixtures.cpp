#include "bench/fixtures.h"

#include <chrono>
#include <map>

#include <fmt/format.h>

#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"
#include "details/art_detail.h"
#include "disciples/roster/detail_screen.h"
#include "disciples/roster/roster_screen.h"
#include "engine/checked.h"
#include "equipment/arts/art_store.h"
#include "equipment/arts/arts_screen.h"
#include "equipment/gear/equipment_screen.h"
#include "monetisation/ads/ad_player.h"
#include "shell/tutorial/hint_screen.h"

namespace bench {
namespace {

using Step = std::function<void()>;

Step opening(const std::string& screen) {
  return [screen] { UIManager::instance->OpenUI(screen); };
}

// What a press on that button of a shown screen does.
Step pressing(const std::string& screen, const std::string& button) {
  return [screen, button] {
    const auto page = UIManager::instance->已创建页面(screen);
    auto* component = page ? page.find<UI基类>() : nullptr;
    if (!component || !page.shown()) engine::fail("{} is not shown", screen);
    component->点击按钮(page.descendant(button).button());
  };
}

// The first row of the disciples' list: its "操作" opens the growth buttons, its "详情" the disciple's page.
Step disciplesRow(int operation) {
  return [operation] {
    弟子UIC::instance->操作数据源单行(0, operation);
    if (!弟子UIC::选中弟子()) engine::fail("the veteran has no disciple to choose");
  };
}

// The first row of the arts' list, which opens the art's page.
void artsRow() {
  武功UIC::instance->操作数据源单行(0, 0);
  if (!查看武功详情C::instance || !UIManager::instance->页面显示中("通用武功详情"))
    engine::fail("the veteran has no art to choose");
}

// The first row of the gear's list that fits: what the player sees of a piece, with its buttons.
Step gearRow(const std::function<bool(const 装备newData&)>& fits) {
  return [fits] {
    for (int row = 0; row < 500; ++row) {
      装备管理C::instance->操作数据源单行(row, 0);
      const auto 装备 = 装备管理C::选中装备();
      if (!装备) break;
      if (fits(*装备)) return;
    }
    engine::fail("the veteran has no piece of gear to choose");
  };
}

bool goldOrPurple(const 装备newData& 装备) { return 装备.品质() == 品质::金色 || 装备.品质() == 品质::紫色; }

std::int64_t firstArt() {
  const auto 武功 = 武功数据C::根据序号获得一个武功data(0);
  if (!武功) engine::fail("the veteran has no art");
  return 武功->唯一ID;
}

Fixture growth(const std::string& screen) { return {{opening("弟子"), disciplesRow(0)}, pressing("弟子", screen)}; }

Fixture artGrowth(const std::string& button) { return {{opening("武功"), artsRow}, pressing("通用武功详情", button)}; }

Fixture workshop(const std::string& screen, std::function<bool(const 装备newData&)> fits) {
  return {{opening("装备"), gearRow(std::move(fits))}, pressing("装备", screen)};
}

const std::map<std::string, Fixture>& fixtures() {
  static const std::map<std::string, Fixture> table{
      // A disciple: its growth screens, from the buttons of its row in the disciples' list, and its pages.
      {"弟子培养", growth("弟子培养")},
      {"弟子声望", growth("弟子声望")},
      {"弟子指点", growth("弟子指点")},
      {"弟子传功", growth("弟子传功")},
      {"弟子武学", growth("弟子武学")},
      {"弟子服丹", growth("弟子服丹")},
      {"弟子详情面板", {{opening("弟子")}, disciplesRow(1)}},
      // As the tavern shows a disciple just drawn; and from the tables alone, as that page turns for one not owned.
      {"通用弟子详情",
       {{opening("弟子"), disciplesRow(0)},
        [] { UIManager::instance->OpenUI_不关闭其他UI("通用弟子详情", std::to_string(弟子UIC::选中弟子()->唯一ID)); }}},
      {"查看弟子详情C",
       {{opening("弟子"), disciplesRow(0)},
        [] { UIManager::instance->OpenUI("查看弟子详情C", std::to_string(弟子UIC::选中弟子()->唯一ID)); }}},

      // An art: its page from its row in the arts' list, and the screens of that page's buttons.
      {"通用武功详情", {{opening("武功")}, artsRow}},
      {"武功精研", artGrowth("精研按钮")},
      {"武功分解", artGrowth("分解按钮")},
      // The older art screens open on an owned art, by its number.
      {"参悟UI", {{}, [] { UIManager::instance->OpenUI("参悟UI", std::to_string(firstArt())); }}},
      {"武功秘诀UI", {{}, [] { UIManager::instance->OpenUI("武功秘诀UI", std::to_string(firstArt())); }}},

      // Gear: the workshop's buttons under a piece's row. Refining and recasting take purple or gold, advancing
      // gold; restoring a piece that is not worn.
      {"装备精炼", workshop("装备精炼", goldOrPurple)},
      {"装备重铸", workshop("装备重铸", goldOrPurple)},
      {"装备进阶", workshop("装备进阶", [](const 装备newData& 装备) { return 装备.品质() == 品质::金色; })},
      {"装备还原", workshop("装备还原", [](const 装备newData& 装备) { return !装备.已穿戴(); })},

      // The first qi's buttons on the qi screen post these, with the row's number.
      {"真气升级", {{opening("真气")}, [] { notify("升级真气", 0); }}},
      {"真气进阶", {{opening("真气")}, [] { notify("进阶真气", 0); }}},

      // A video whose reward nobody claims: the bench asks the server for nothing.
      {"广告视频", {{}, [] { 广告视频C::播放(1, {.奖励 = [] {}, .关闭 = [] {}}); }}},
      // The first of the hints, as showing it first does, but without marking it seen: each run finds it alike.
      {"非强制新手引导",
       {{},
        [] {
          if (非强制引导C::非强制引导Dic.empty()) engine::fail("there are no hints");
          非强制引导C::引导ID = 非强制引导C::非强制引导Dic.begin()->first;
          if (const auto 上一个 = UIManager::instance->已创建页面("非强制新手引导")) 上一个.hide();
          UIManager::instance->OpenUI_不关闭其他UI("非强制新手引导");
        }}},
      // No press leads to these two, and the stand-in does not answer their reads: those answers are scripted.
      {"弟子飞升", {{opening("弟子"), disciplesRow(0)}, [] { UIManager::instance->OpenUI_不关闭其他UI("弟子飞升"); }}},
      {"觉醒特惠", {{}, opening("觉醒特惠")}},
      // The older hero's panel: the developer run's list opens it, its start hides it, and the list shows it again.
      {"主角选择面板C", {{}, opening("主角选择面板C"), true}},
  };
  return table;
}

}  // namespace

std::vector<std::string> scriptedAnswers() {
  // The awakening offer began an hour ago; its five packs. A time stamp counts seconds from the year 1.
  constexpr std::int64_t kStampOf1970 = 62'135'596'800;
  const auto began =
      kStampOf1970 +
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count() -
      3600;
  std::string stamp;
  for (int byte = 0; byte < 8; ++byte) stamp += fmt::format("{:02x}", (began >> (8 * byte)) & 0xff);
  const auto offer = fmt::format("reply 255/199 01{}05000100620002008000030080000400c60005004801", stamp);
  // The ascension's read: nothing to pay yet.
  const std::string ascension = "reply 255/183 0100";
  return {offer, offer, ascension, ascension};
}

const Fixture* fixtureOf(const std::string& screen) {
  const auto found = fixtures().find(screen);
  return found == fixtures().end() ? nullptr : &found->second;
}

}  // namespace bench
