/*
 * Runs the mountains whose boss appears after a grid of cells is beaten. 九宫 holds the frontier
 * mountain's grid only, so a cleared mountain goes straight to the boss panel. A click on an open
 * cell claims its chest or starts a battle; a win updates 九宫, queues the newly opened cells and
 * redraws, and the queue is played in 战斗归来.
 */
#include "campaign/mountains/grid_screen.h"

#include <algorithm>
#include <numeric>
#include <ranges>
#include <utility>

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "shell/player/resources.h"

using namespace 名山Data;

void 新版名山C::created() {
  名山基类::created();
  operation("点击九宫格方法", [this](int index) { 点击九宫格方法(index); });
}

Reply 新版名山C::请求进度() const { return 服务器请求C::提交byte(Frame(102, 7).u8(0)); }

void 新版名山C::接口返回_名山初始化信息(Reply& reply) {
  auto 各山 = 读取各山(reply.i16(), reply);
  九宫 = 读取九宫格(reply);
  名山数据 = std::move(各山);
}

void 新版名山C::刷新页面内容() {
  刷新普通页签(当前名山关卡ID());
  const bool 藏宝者现身 =
      所选已通关() || std::ranges::all_of(std::views::iota(0, 格数), [this](int 位置) { return 已击败(位置); });
  panel("九宫格面板").show(!藏宝者现身);
  if (藏宝者现身) {
    panel("普通难度面板").show();
    刷新星级与宝箱();
    显示boss面板();
  } else {
    收起面板("普通难度面板");
    刷新九宫格();
  }
}

void 新版名山C::刷新九宫格() {
  // Makes sure the start cell is open, even after 名山挑战返回 has reset the grid; a closed cell can't
  // be fought.
  九宫.九宫格解锁情况.at(九宫配置().初始解锁位置) = true;
  for (int 位置 = 0; 位置 < 格数; ++位置) 刷新格子(位置);
  text("T藏宝者现身进度").set(获取九宫格进度());
}

void 新版名山C::刷新格子(int 位置) const {
  const auto 格 = panel("九宫格父物体").child(位置);
  const bool 已开 = 九宫.九宫格解锁情况.at(位置);
  // A flip still running would go on turning the cell after its state is set.
  格.killTweens();
  格.setTurn(已开 ? -180 : 0);
  格.child("封面").show(!已开);
  格.image().set({fmt::format("pic/名山/框图组/{}", 九宫配置().各位置品质.at(位置))});
  格.setLook("beaten", 已击败(位置));
  格.text("名字").set(获取九宫格怪物名());
  格.child("宝箱").show(已开 && 有宝箱(位置));
  for (int 第几胜 = 0; const auto& 点 : 格.child("胜场").children()) {
    点.show(第几胜 < 九宫配置().各位置解锁所需.at(位置));
    点.child(0).show(第几胜 < 九宫.九宫格通关次数.at(位置));
    ++第几胜;
  }
}

std::string 新版名山C::获取九宫格进度() const {
  const auto 合计 = [](const auto& 各格) { return std::reduce(各格.begin(), 各格.end()); };
  return fmt::format("{}/{}", 合计(九宫.九宫格通关次数), 合计(九宫配置().各位置解锁所需));
}

void 新版名山C::战斗归来() {
  名山基类::战斗归来();
  // Swapping the list out empties it, so a queued cell flips once.
  for (const int 位置 : std::exchange(待翻开, {})) 展示翻牌动画(位置);
}

void 新版名山C::展示翻牌动画(int 序号) const {
  const auto 格 = panel("九宫格父物体").child(序号);
  // The redraw has already turned the cell open, so it is covered again before the flip.
  格.setTurn(0);
  格.child("封面").show();
  // The cover goes at −90, when the cell is edge-on and the change can't be seen.
  格.turnTo(-90, 0.15s).onEnd([格] {
    格.child("封面").hide();
    格.turnTo(-180, 0.15s);
  });
}

void 新版名山C::点击九宫格方法(int index) {
  // An open, unbeaten cell with the chest gives it up first; only then does a click start its
  // battle.
  if (!九宫.九宫格解锁情况.at(index)) toast("此处尚未开启");
  else if (已击败(index)) toast("该敌人已被彻底击败，无法挑战");
  else if (有宝箱(index)) 领取九宫格宝箱接口(index);
  else 名山挑战接口(index);
}

void 新版名山C::名山挑战接口(int 位置) {
  auto reply = 服务器请求C::提交byte(Frame(102, 8).u8(当前选择名山index).u8(位置).u8(0));
  if (!挑战被接受(reply, "体力不足")) return;
  if (const auto 得星 = 播放战斗(解析返回字节工具::读取战斗(reply))) 名山挑战返回(位置, *得星);
  资源管理器::体力元气精力恢复接口(资源管理器::恢复体力);
}

void 新版名山C::名山挑战返回(int 位置, int 得星) {
  if (所选已通关()) {
    所选记录().记录胜利(得星);
  } else if (位置 == 藏宝者位置) {
    九宫 = {};
    通关当前名山(得星);
  } else {
    ++九宫.九宫格通关次数.at(位置);
    待翻开 = 九宫.九宫格解锁周围格(位置);
  }
  刷新页面内容();
}

void 新版名山C::领取九宫格宝箱接口(int 位置) {
  if (!领取奖励(Frame(102, 9).u8(当前选择名山index).u8(位置).u8(0), "领取失败")) return;
  九宫.九宫格宝箱领取情况 = true;
  刷新页面内容();
}

void 新版名山C::领取首通奖励接口() {
  if (!领取首通奖励返回(服务器请求C::提交byte(Frame(102, 10).u8(当前选择名山index).u8(0)))) toast("领取失败");
}
