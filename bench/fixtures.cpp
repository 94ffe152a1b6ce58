#include "bench/fixtures.h"

#include <map>

#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"
#include "details/art_detail.h"
#include "disciples/disciple_store.h"
#include "disciples/roster/detail_screen.h"
#include "engine/checked.h"
#include "equipment/arts/art_store.h"
#include "monetisation/ads/ad_player.h"
#include "shell/tutorial/hint_screen.h"

namespace bench {
namespace {

// The first row of the disciples' list, as the disciples' screen shows it.
新弟子数据C::弟子指针 firstDisciple() {
  auto 弟子 = 新弟子数据C::根据ID获取弟子(0);
  if (!弟子) engine::fail("the veteran has no disciple to look at");
  return 弟子;
}

const std::map<std::string, Fixture>& fixtures() {
  static const std::map<std::string, Fixture> table{
      // A disciple's own page, from its row in the disciples' list.
      {"弟子详情面板", {"弟子", [] { 弟子详情C::查看(firstDisciple()); }}},
      // A disciple with its slot's gear, as the tavern shows one just drawn.
      {"通用弟子详情",
       {"弟子",
        [] { UIManager::instance->OpenUI_不关闭其他UI("通用弟子详情", std::to_string(firstDisciple()->唯一ID)); }}},
      // A disciple from the tables alone, as the page above turns into for one that the player lacks.
      {"查看弟子详情C",
       {"弟子", [] { UIManager::instance->OpenUI("查看弟子详情C", std::to_string(firstDisciple()->唯一ID)); }}},
      // An owned art, from its row in the arts' list.
      {"通用武功详情",
       {"武功",
        [] {
          const auto 武功 = 武功数据C::根据序号获得一个武功data(0);
          if (!武功) engine::fail("the veteran has no art to look at");
          查看武功详情C::查看类型 = 查看武功详情C::已拥有;
          查看武功详情C::查看武功唯一ID = 武功->唯一ID;
          UIManager::instance->OpenUI_不关闭其他UI("通用武功详情");
        }}},
      // The first qi's buttons on the qi screen post these, with the row's number.
      {"真气升级", {"真气", [] { notify("升级真气", 0); }}},
      {"真气进阶", {"真气", [] { notify("进阶真气", 0); }}},
      // A video whose reward nobody claims: the bench asks the server for nothing.
      {"广告视频", {"", [] { 广告视频C::播放(1, {.奖励 = [] {}, .关闭 = [] {}}); }}},
      // The first of the hints, as showing it first does, but without marking it seen: each run finds it alike.
      {"非强制新手引导",
       {"",
        [] {
          if (非强制引导C::非强制引导Dic.empty()) engine::fail("there are no hints");
          非强制引导C::引导ID = 非强制引导C::非强制引导Dic.begin()->first;
          if (const auto 上一个 = UIManager::instance->已创建页面("非强制新手引导")) 上一个.hide();
          UIManager::instance->OpenUI_不关闭其他UI("非强制新手引导");
        }}},
  };
  return table;
}

}  // namespace

const Fixture* fixtureOf(const std::string& screen) {
  const auto found = fixtures().find(screen);
  return found == fixtures().end() ? nullptr : &found->second;
}

}  // namespace bench
