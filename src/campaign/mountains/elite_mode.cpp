// The ladder's elite mode: one battle for each mountain, paid in energy, with three star chests.
#include <algorithm>

#include "activities/tasks/task_store.h"
#include "battle/replay/battle_reply.h"
#include "campaign/mountains/ladder_screen.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/quality_icon.h"
#include "data/item_table.h"
#include "engine/log.h"
#include "shell/player/resources.h"

using namespace 名山Data;

namespace {

constexpr int 精英开放等级 = 25;
constexpr int 重置价格 = 5;

// Quality picks the rate by index, so 2 gives 30%; anything outside 0 to 4 gives an empty text.
std::string 掉落概率(int 品质_) {
  constexpr std::array 百分比{100, 80, 30, 8, 2};
  return 品质_ >= 0 && 品质_ < engine::count(百分比) ? fmt::format("十连掉落率:{}%", 百分比.at(品质_)) : "";
}

bool 精力足够(int 所需) {
  if (资源管理器::精力 >= 所需) return true;
  toast("精力不足,快去吃精力丹补充一下哦!");
  return false;
}

void 刷新精力() { 资源管理器::体力元气精力恢复接口(资源管理器::恢复精力); }

}  // namespace

void 名山C::进入精英模式() {
  if (资源管理器::等级 < 精英开放等级) return toast("需要25级解锁精英关卡");
  // A failed read only logs a warning, and the page then opens on the progress already held.
  读取精英副本信息接口();
  // With every mountain cleared the progress equals 名山数(), one past the last index, so the
  // selection is capped at the last mountain.
  当前选择精英名山index = std::min(精英名山数据.当前精英名山关卡ID, 名山数() - 1);
  刷新精英页面内容();
  滚动到(当前选择精英名山index);
}

void 名山C::读取精英副本信息接口() {
  auto reply = 服务器请求C::提交byte(Frame(255, 135).u8(0));
  if (!回复成功(reply, 静默)) return engine::warn("读取失败");
  // The old data goes in so that mountains the reply doesn't list keep their records.
  精英名山数据 = 读取精英进度(精英名山数据, reply);
}

void 名山C::刷新精英页面内容() {
  // The + 1 adds the frontier to the cleared mountains. Choosing a tab moves the index and redraws
  // the page through this same method.
  刷新页签(精英名山数据.当前精英名山关卡ID + 1, 当前选择精英名山index, [this](int 序号) {
    当前选择精英名山index = 序号;
    刷新精英页面内容();
  });
  显示模式(true);
  刷新精英宝箱();

  const auto& 山 = 名山Config::名山配置.at(当前选择精英名山index);
  const auto& 记录 = 所选精英记录();
  显示boss(山, 记录.今日已经挑战次数);
  icon("掉落灵珠图").初始化(通用品质图显示::道具, 山.精英掉落灵珠);
  text("T掉落灵珠").set(GameConfig::获取道具名字带颜色(山.精英掉落灵珠));
  text("T灵珠掉落概率").set(掉落概率(山.精英掉落灵珠的品质));
  text("T掉落声望贴").set("灵气 x5");
  text("T今日精英已经挑战次数").set(记录.今日已经挑战次数);
  button("十连精英按钮").show(记录.最高得星 == 满星);
  button("重置精英次数上限").show(记录.今日已经挑战次数 >= 精英每日次数);
}

void 名山C::刷新精英宝箱() {
  const auto& 记录 = 所选精英记录();
  for (int 星级 = 1; 星级 <= 满星; ++星级) {
    const auto 宝箱 = fmt::format("精英宝箱{}", 星级);
    // Stars count from 1 here, but the chest flags from 0.
    button(宝箱).image().set(宝箱图(记录.星级宝箱.at(星级 - 1), 记录.最高得星 >= 星级));
    for (int 星 = 1; 星 <= 星级; ++星) panel(fmt::format("{}星{}", 宝箱, 星)).child(0).show(记录.最高得星 >= 星);
  }
}

void 名山C::点击精英战按钮() {
  const int 所选 = 当前选择精英名山index, 进度 = 精英名山数据.当前精英名山关卡ID;
  if (!已上阵()) return;
  if (名山数据.各山.at(所选).名山最高星级 < 满星) return toast("还未三星通关普通难度，无法挑战");
  if (所选 > 进度) return toast("请先通关上个关卡");
  if (!精力足够(1)) return;
  // The daily limit is tested here only for mountains already cleared; the frontier goes straight
  // on to the request.
  if (所选 < 进度 && 所选精英记录().今日已经挑战次数 >= 精英每日次数) return toast("今日挑战次数已达上限");
  每日任务Data::做任务(闯关任务);
  精英挑战接口();
}

void 名山C::精英挑战接口() {
  auto reply = 服务器请求C::提交byte(Frame(255, 136).u8(当前选择精英名山index).padTo(13));
  if (!挑战被接受(reply, "精力不足")) return;
  const auto 得星 = 播放战斗(解析返回字节工具::读取战斗(reply));
  // Uses the best stars from before this battle, since 精英挑战返回 may raise them next.
  战斗结算管理器C::设置跳过按钮开关(所选精英记录().最高得星 == 满星);
  if (得星) 精英挑战返回(*得星);
  刷新精力();
}

void 名山C::精英挑战返回(int 得星) {
  auto& 记录 = 所选精英记录();
  ++记录.今日已经挑战次数;
  记录.最高得星 = std::max(记录.最高得星, 得星);
  // Only the frontier mountain moves the progress on. The selection stays, so the page redraws the
  // mountain just fought.
  if (当前选择精英名山index == 精英名山数据.当前精英名山关卡ID) ++精英名山数据.当前精英名山关卡ID;
  刷新精英页面内容();
}

void 名山C::点击十连精英挑战按钮() {
  // The run takes all the attempts left today rather than a fixed ten, and asks for as much
  // energy.
  const int 十连挑战次数 = 精英每日次数 - 所选精英记录().今日已经挑战次数;
  if (十连挑战次数 <= 0) return toast("今日挑战次数已达上限");
  if (!精力足够(十连挑战次数)) return;
  每日任务Data::做任务(闯关任务);
  十连精英挑战返回(服务器请求C::提交byte(Frame(255, 137).u8(当前选择精英名山index).u8(0)));
}

// The reply has only the rewards, so the settlement is made up here.
void 名山C::十连精英挑战返回(Reply reply) {
  if (!回复成功(reply, 静默)) {
    if (!reply.missing()) 刷新精力();
    return engine::warn("挑战失败");
  }
  战斗结算管理器C::战斗类型 = 战斗结算管理器C::关卡;
  战斗结算管理器C::接收战斗结算({.战斗结果 = 1,
                                 .最新门派经验 = engine::toInt(资源管理器::当前门派经验),
                                 .最新门派等级 = 资源管理器::等级,
                                 .奖励list = 解析返回字节工具::通用奖励list返回处理(reply)});
  战斗结算管理器C::战斗结束打开战斗结算(false);
  // The run used up the rest of the day, so the count goes straight to the limit, which makes the
  // redraw offer the reset.
  所选精英记录().今日已经挑战次数 = 精英每日次数;
  刷新精力();
  刷新精英页面内容();
}

void 名山C::确认重置精英次数() {
  if (!资源管理器::判断金叶子与元宝是否满足(重置价格)) return toast("灵石不足");
  重置精英次数返回(服务器请求C::提交byte(Frame(255, 138).u8(当前选择精英名山index).u8(0)));
}

void 名山C::重置精英次数返回(Reply reply) {
  if (!回复成功(reply, 静默)) return engine::warn("{}", reply.missing() ? "重置失败" : "挑战失败");
  // The two balances are read in separate statements to fix their order, as function arguments may
  // be evaluated in any order.
  const int 元宝 = reply.i32();
  const int 金叶子 = reply.i32();
  engine::log("重置成功");
  panel("重置精英次数面板").hide();
  所选精英记录().今日已经挑战次数 = 0;
  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  刷新精英页面内容();
}

void 名山C::点击领取精英宝箱奖励(int 星级) {
  constexpr std::array 星数{"一", "二", "三"};
  if (所选精英记录().星级宝箱.at(星级 - 1)) return toast("不可重复领取");
  if (所选精英记录().最高得星 < 星级) return toast("未达到{}星，无法领取", 星数.at(星级 - 1));
  领取精英宝箱返回(星级, 服务器请求C::提交byte(Frame(255, 139).u8(当前选择精英名山index).u8(星级).u8(0)));
}

void 名山C::领取精英宝箱返回(int 星级, Reply reply) {
  if (reply.missing()) return engine::warn("领取失败");
  if (!回复成功(reply, 静默)) return;
  bool& 已领 = 所选精英记录().星级宝箱.at(星级 - 1);
  领取奖励(reply);
  已领 = true;
  刷新精英页面内容();
}
