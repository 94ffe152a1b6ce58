/*
 * Runs the ladder's normal mode and switches to the elite one. 甲乙丙丁 also serves as the number of
 * the next opponent at the frontier, the boss coming last. A win goes through 名山挑战返回, which moves
 * the count or clears the mountain, and the redraw then picks the guardian or the boss view from
 * it.
 */
#include "campaign/mountains/ladder_screen.h"

#include <algorithm>

#include "activities/activity_registry.h"
#include "battle/replay/battle_reply.h"
#include "core/net/gateway.h"
#include "core/ui/atlas.h"
#include "engine/log.h"
#include "shell/player/resources.h"

using namespace 名山Data;

void 名山C::数据填充() {
  名山基类::数据填充();
  button("限时冲关奖励按钮").show(活动工具C::是否有开区冲关活动);
}

void 名山C::点击按钮(Button btn) {
  名山基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "普通云镜按钮") 选择最新名山();
  else if (name == "精英云镜按钮") 进入精英模式();
  else if (name == "精英难度战按钮") 点击精英战按钮();
  else if (name == "十连精英按钮") 点击十连精英挑战按钮();
  else if (name == "重置精英次数上限") panel("重置精英次数面板").show();
  else if (name == "取消重置精英次数按钮") panel("重置精英次数面板").hide();
  else if (name == "确认重置精英次数按钮") 确认重置精英次数();
  else if (name == "精英宝箱1") 点击领取精英宝箱奖励(1);
  else if (name == "精英宝箱2") 点击领取精英宝箱奖励(2);
  else if (name == "精英宝箱3") 点击领取精英宝箱奖励(3);
}

Reply 名山C::请求进度() const { return 服务器请求C::提交byte(Frame(145).u8(0)); }

void 名山C::接口返回_名山初始化信息(Reply& reply) {
  const int 已通关 = reply.i16();
  const int 已击败 = reply.u8();
  名山数据 = 读取各山(已通关, reply);
  甲乙丙丁 = std::min(已击败, 守卫数);
}

void 名山C::挑战所选名山() {
  // Opponents 0 to 3 are the guardians and 4 is the boss: with two beaten, number 2 is next. A
  // cleared mountain offers only the boss.
  const int 对手 = 所选已通关() ? 守卫数 : 甲乙丙丁;
  auto reply = 服务器请求C::提交byte(Frame(152).u8(当前选择名山index).u8(对手).u8(0));
  if (!挑战被接受(reply, "体力不足")) return;
  auto 战斗 = 解析返回字节工具::读取战斗(reply);
  // Has to precede the move below, as it needs the result; the extra data is read only after a
  // win.
  const bool 掉落高人传授 = 战斗.结算.胜利() && 读取高人传授(reply);

  const auto 得星 = 播放战斗(std::move(战斗));
  战斗结算管理器C::设置跳过按钮开关(所选记录().名山最高星级 == 满星);
  if (得星) {
    名山挑战返回(*得星);
    高人传授处理(掉落高人传授);
  }
  资源管理器::体力元气精力恢复接口(资源管理器::恢复体力);
}

void 名山C::名山挑战返回(int 得星) {
  if (所选已通关()) {
    所选记录().记录胜利(得星);
  } else if (++甲乙丙丁 > 守卫数) {
    // The fourth guardian brings the count to 4, which is not over 守卫数; the boss makes it 5, so it
    // starts again from 0 for the next mountain.
    甲乙丙丁 = 0;
    通关当前名山(得星);
  }
  刷新页面内容();
}

void 名山C::领取首通奖励接口() {
  if (!领取首通奖励返回(服务器请求C::提交byte(Frame(154).u8(当前选择名山index).u8(0)))) engine::warn("领取失败");
}

void 名山C::刷新页面内容() {
  刷新普通页签(当前名山关卡ID() + 1);
  显示模式(false);
  刷新星级与宝箱();
  const int 已击败 = 所选已通关() ? 守卫数 : 当前选择名山index == 当前名山关卡ID() ? 甲乙丙丁 : 0;
  显示守卫进度(已击败);
  if (已击败 == 守卫数) 显示boss面板();
  else 显示守卫();
}

void 名山C::显示守卫() const {
  显示对手(所选配置().名字 + "守卫", {"pic/名山/守卫"}, "");
  收起面板("boss信息");
  收起面板("战斗次数");
  for (const auto* name : {"10Challenge", "增加次数按钮", "首通宝箱按钮"}) button(name).hide();
}

void 名山C::显示守卫进度(int 已击败) const {
  for (int i = 0; i < 守卫数; ++i) {
    image(fmt::format("丁丙乙甲剑{}", i)).set({i < 已击败 ? "pic/名山/亮剑" : "pic/名山/暗剑"});
  }
  // One more base than swords: with two beaten, swords 0 and 1 shine and bases 0 to 2 show.
  for (int i = 0; i <= 守卫数; ++i) panel(fmt::format("名山进度底{}", i)).show(i <= 已击败);
}

void 名山C::显示模式(bool 精英) const {
  button("普通云镜按钮").image().set(图集C::按钮开关.at(精英 ? 1 : 0));
  button("精英云镜按钮").image().set(图集C::按钮开关.at(精英 ? 0 : 1));
  node().setLook("elite", 精英);
  panel("普通难度面板").show(!精英);
  if (精英) panel("精英难度面板").show();
  else 收起面板("精英难度面板");
}
