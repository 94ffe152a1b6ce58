/*
 * Runs the carnival's hub and its panel of activity tasks. The hub loads the token counts into
 * static members, which the exchanges read and spend, and leads to the other panels and screens.
 * In the task panel a press on a row picks the task, local checks follow, and the reply handler
 * books the reward, marks the task and refreshes the list.
 */
#include "monetisation/events/carnival/carnival_screen.h"

#include "activities/activity_registry.h"
#include "activities/hub/hub_screen.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/paged_list.h"
#include "core/ui/source_registry.h"
#include "core/util/countdown.h"
#include "engine/log.h"

void 狂欢活动C::添加狂欢字(int id, int 数量) {
  // Ids start at 1 and the array at 0, so id 3 adds to entry 2.
  if (id >= 1 && id <= engine::count(字数量)) 字数量.at(id - 1) += 数量;
}

void 狂欢活动C::数据填充() {
  // After a failed read the flag stays false, and the next filling of the page tries again. After
  // a success the counts are kept, with what was credited and spent locally.
  if (!读取过资源) 读取狂欢活动信息接口();
  活动结束时间戳 = 读取结束年月日(活动工具C::get活动配置(活动ID).结束年月日);
}

bool 狂欢活动C::读取狂欢活动信息接口() {
  const 奇遇C::加载期间 加载中;
  return 读取狂欢活动信息返回处理(服务器请求C::提交byte(Frame(255, 251).u8(0)));
}

bool 狂欢活动C::读取狂欢活动信息返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  const int 金令 = reply.i32();
  const int 令 = reply.i32();
  std::array<int, 4> 字{};
  for (int& 数 : 字) 数 = reply.i32();

  // Stored only once all six numbers have been read, so the tokens change together.
  金令数量 = 金令;
  令数量 = 令;
  字数量 = 字;
  读取过资源 = true;
  return true;
}

void 狂欢活动C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "活跃有礼按钮") panel("活跃有礼面板").show();
  else if (name == "福利兑换按钮") panel("福利兑换面板").show();
  else if (name == "豪华兑换按钮") panel("豪华兑换面板").show();
  else if (name == "集字兑换按钮") panel("集字兑换面板").show();
  else if (name == "单笔赞助按钮") UIManager::instance->OpenUI_不关闭其他UI("单笔赞助");
  else if (name == "累计赞助按钮") UIManager::instance->OpenUI_不关闭其他UI("累计赞助");
  else if (name == "全民福利按钮") UIManager::instance->OpenUI_不关闭其他UI("登录领奖活动");
}

void 狂欢活动C::fixedStep() {
  if (node().active()) text("T活动结束倒计时").set(活动倒计时(活动结束时间戳));
}

// The activity tasks.

void 狂欢活跃有礼C::数据填充() { GameMainData::狂欢活跃有礼初始化数据(); }

void 狂欢活跃有礼C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() == "关闭活跃有礼") 关闭页面();
}

// 操作序号 0 claims the row's reward; 1 only tells the player that the task is not finished.
void 狂欢活跃有礼C::操作数据源单行(int ID, int 操作序号) {
  列表选中唯一ID = ID;
  engine::log("{}  操作了数据行0{}", 操作序号, ID);
  if (操作序号 == 1) {
    toast("还未完成活跃任务,无法领取");
  } else if (操作序号 == 0) {
    // Kept in a member because the claim and its reply handler both work on this row.
    任务Data = GameMainData::行<狂欢活跃有礼数据>(ID);
    领取奖励();
  }
}

void 狂欢活跃有礼C::领取奖励() {
  // Tested before the target, so a claimed task reports that it was claimed.
  if (任务Data->领取情况 >= 1) return toast("已经领取过了");
  if (!任务Data->任务是否达标()) return toast("还未完成活跃任务,无法领取");
  领取奖励返回处理(服务器请求C::提交byte(Frame(255, 253).u8(任务Data->序号).u8(0)));
}

// Inside, ::领取奖励 needs its leading colons: the member of the same name takes no argument and would
// hide the free function that reads the rewards from the reply.
bool 狂欢活跃有礼C::领取奖励返回处理(Reply reply) {
  if (!回复成功(reply, 领取失败提示, 静默)) return false;
  ::领取奖励(reply);
  toast("领取成功");
  // From now on another press stops at the first check, without a request.
  任务Data->领取情况 = 1;
  list().刷新页面();
  return true;
}
