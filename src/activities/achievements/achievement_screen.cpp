/*
 * Handles the two operations on a row of the achievement list: claiming a reward from the server,
 * or opening the module where the achievement grows. The row operation first stores the row in
 * 成就Data, which both paths read. A claim goes from the local check to the request to the reply,
 * and a good reply rebuilds the data before refreshing the page and the red dots.
 */
#include "activities/achievements/achievement_screen.h"

#include <utility>
#include <vector>

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/paged_list.h"
#include "core/ui/source_registry.h"
#include "engine/log.h"
#include "shell/home/home_screen.h"

namespace {

// clang-format off
// Where each achievement grows: by achievement number.
const std::pair<std::vector<int>, const char*> 前往模块[] = {
    {{0, 1, 2, 10, 20}, "主线副本"},
    {{3, 13, 16, 18, 19, 21, 28, 29}, "阵容"},
    {{4}, "武功"},
    {{5, 7, 8, 9, 23, 24, 25, 26, 27, 30, 31, 32}, "装备"},
    {{6, 11, 14, 17}, "弟子"},
    {{12}, "商贾"},
    {{22, 33}, "血战"},
};
// clang-format on

constexpr int 闭关达人 = 15;
constexpr auto 奇遇闭关 = "19";  // The hub's info number that opens seclusion.

}  // namespace

void 成就C::数据填充() { GameMainData::成就系统初始化数据(); }

void 成就C::操作数据源单行(int ID, int 操作序号) {
  UI基类::操作数据源单行(ID, 操作序号);
  engine::log("{}  操作了数据行0{}", 操作序号, ID);
  成就Data = GameMainData::行<成就系统数据>(ID);
  if (操作序号 == 0) 领取成就奖励方法();
  else if (操作序号 == 1) 前往方法();
}

void 成就C::领取成就奖励方法() {
  if (成就Data->成就完成情况 != 1) return toast("还未达成，无法领取");
  领取成就奖励接口();
}

void 成就C::领取成就奖励接口() {
  领取成就奖励返回处理(服务器请求C::提交byte(Frame(102, 6).u8(成就Data->成就ID).u8(0)));
}

void 成就C::领取成就奖励返回处理(Reply reply) {
  if (!回复成功(reply, 领取失败提示, 静默)) return;
  领取奖励(reply);
  GameMainData::成就系统初始化数据();
  list().刷新页面();
  主页面C::instance->刷新界面红点(true);
}

void 成就C::前往方法() const {
  const int id = 成就Data->成就ID;
  // The hub opens seclusion, whose own level is the one that counts.
  if (id == 闭关达人) {
    if (已开放("闭关")) UIManager::instance->OpenUI("奇遇", 奇遇闭关);
    return;
  }
  // Every number from 0 to 33 is in one list, except 15, which is handled above. A number in none
  // opens nothing.
  for (const auto& [成就们, 模块] : 前往模块) {
    if (std::ranges::find(成就们, id) == 成就们.end()) continue;
    if (已开放(模块)) UIManager::instance->OpenUI(模块);
    return;
  }
}
