/*
 * Shows the stage rewards and the top three of the ranking on two tabs, claims rewards and opens a
 * ranked sect's line-up. The reward table must be filled before the player's state is read, since
 * its size says how many claim bytes the answer holds; the reading method sees to that. Claim
 * states and rewards share one index, which is also the name of a row's button and the number sent
 * with a claim. Opening the screen rereads the player's state, while the ranking is read from its
 * own tab and at a limited rate.
 */
#include "monetisation/events/race/race_screen.h"

#include "battle/viewer/viewed_lineup.h"
#include "campaign/main/campaign_screen.h"
#include "campaign/main/chapter_table.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/atlas.h"
#include "core/ui/ui_manager.h"
#include "core/util/countdown.h"
#include "core/util/math_tools.h"
#include "core/util/scene_tools.h"
#include "engine/checked.h"
#include "engine/markup.h"
#include "shell/home/home_screen.h"

namespace {

constexpr int 培养丹 = 3;
constexpr std::int64_t 排行榜刷新间隔 = 60;
constexpr int 展示名次 = 3;

const std::string& 名山名字(int 名山ID) { return 主线副本Config::江湖配置.at(名山ID).名字; }

开区冲关C::冲关排行 读取排行(Reply& reply) {
  开区冲关C::冲关排行 行;
  行.门派名 = reply.text8();
  行.门派等级 = reply.i16();
  行.名山关卡 = reply.i16();
  // The ranking page looks a chapter name up by this number, so a sect reported at 0 appears under
  // chapter 1.
  if (行.名山关卡 == 0) 行.名山关卡 = 1;
  行.门派ID = reply.i64();
  return 行;
}

}  // namespace

void 开区冲关C::初始化通关奖励() {
  struct 行 {
    int 名山ID, 培养丹数量, 银两数量;
  };
  constexpr 行 表[] = {{2, 55, 150000},   {4, 85, 200000},   {6, 115, 250000}, {8, 155, 350000},
                       {10, 265, 500000}, {12, 325, 650000}, {15, 425, 850000}};
  // Cleared first, so that a second call does not double the stages.
  通关奖励配置.clear();
  for (const auto& [名山ID, 培养丹数量, 银两数量] : 表) {
    // The order matters: the reward page reads entry 0 as the 培养丹 count and entry 1 as the silver.
    通关奖励配置.push_back({名山ID, {{奖励类型::道具, 培养丹, 培养丹数量}, {奖励类型::银两, 0, 银两数量}}});
  }
}

bool 开区冲关C::读取玩家冲关信息接口() {
  // With an empty table the answer handler would read no claim states at all.
  if (通关奖励配置.empty()) 初始化通关奖励();
  return 读取玩家冲关信息返回处理(服务器请求C::提交byte(Frame(102, 2).u8(0).u8(0)));
}

bool 开区冲关C::读取玩家冲关信息返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  const auto 结束时间戳 = reply.i64();
  const int 进度 = reply.i16();
  // Collected in a local and moved in at the end, so a refused answer leaves the previous progress
  // and claims in place.
  std::vector<int> 领取情况;
  for (std::size_t i = 0; i < 通关奖励配置.size(); ++i) 领取情况.push_back(reply.u8());

  活动结束时间戳 = 结束时间戳;
  活动名山进度 = 进度;
  冲关奖励领取情况 = std::move(领取情况);
  return true;
}

bool 开区冲关C::是否有未领取的奖励() {
  // The result is not checked: after a failed read the loop judges by the last known state.
  读取玩家冲关信息接口();
  for (int i = 0; i < engine::count(冲关奖励领取情况); ++i) {
    // With progress 5 and claims 1, 0, 0 the second stage, chapter 4, gives true; the third needs
    // chapter 6.
    if (活动名山进度 >= 通关奖励配置.at(i).名山ID && 冲关奖励领取情况.at(i) == 0) return true;
  }
  return false;
}

int 开区冲关C::领取情况(int 序号) { return 序号 < engine::count(冲关奖励领取情况) ? 冲关奖励领取情况.at(序号) : 0; }

void 开区冲关C::created() {
  UI基类::created();
  operation("领取通关奖励", [this] { 领取通关奖励(); });
  operation("查看门派阵容方法", [this](int 名次) { 查看门派阵容方法(名次); });
}

void 开区冲关C::数据填充() { 初始化面板(); }

void 开区冲关C::初始化面板() {
  读取玩家冲关信息接口();
  显示分页(true);
  初始化通关奖励面板();
}

void 开区冲关C::显示分页(bool 通关奖励) const {
  panel("通关奖励页面").show(通关奖励);
  if (通关奖励) 收起面板("排名奖励页面");
  else panel("排名奖励页面").show();
  button("通关奖励按钮").setLook("selected", 通关奖励);
  button("排名奖励按钮").setLook("selected", !通关奖励);
}

void 开区冲关C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "通关奖励按钮") {
    显示分页(true);
    初始化通关奖励面板();
  } else if (name == "排名奖励按钮") {
    显示分页(false);
    初始化排行奖励面板();
  } else if (name == "关闭按钮") {
    // The base has closed the screen already; what the claims changed shows on the pages beneath.
    if (主线副本C::instance) 主线副本C::instance->刷新开区冲关红点();
    if (主页面C::instance) 主页面C::instance->刷新界面红点(true);
  }
}

void 开区冲关C::初始化通关奖励面板() const {
  const auto 父物体 = panel("通关奖励父物体");
  // The rows are built anew on each call, so the old ones must go first or they would pile up.
  UITool::清空子物体(父物体);
  for (int i = 0; i < engine::count(通关奖励配置); ++i) {
    const auto& 奖励 = 通关奖励配置.at(i);
    const auto 行 = panel("通关奖励预制体").clone(父物体);
    const auto 领取 = 行.button("领取通关奖励");
    // Claimed is tested before progress, so a claimed stage keeps its label whatever the progress
    // says.
    if (领取情况(i) >= 1) {
      领取.image().set(图集C::按钮开关.at(1));
      领取.setLabel("已领取");
    } else if (活动名山进度 < 奖励.名山ID) {
      领取.image().set(图集C::按钮开关.at(1));
      领取.setLabel("未达成");
    } else {
      领取.image().set(图集C::按钮开关.at(0));
      领取.setLabel("领取");
    }
    行.text("通关山").set(名山名字(奖励.名山ID));
    行.text("培养丹数量").set(":{}", 奖励.奖励list.at(0).奖励num);
    行.text("银两数量").set(":{}", 奖励.奖励list.at(1).奖励num);
    行.show();
    // The button's name becomes the row index, which the claim parses from the last pressed
    // button. This has to follow the lookup by the template's name above.
    领取.setName(std::to_string(i));
  }
}

void 开区冲关C::领取通关奖励() {
  const int i = engine::parseInt(Button::lastPressed().name());
  if (领取情况(i) >= 1) return toast("该奖励已领取");
  if (活动名山进度 < 通关奖励配置.at(i).名山ID) return toast("还未达成，无法领取");
  // Kept for the answer handler, which marks this stage as claimed.
  当前领取序号 = i;
  领取通关奖励接口();
}

bool 开区冲关C::领取通关奖励接口() {
  return 领取通关奖励返回处理(服务器请求C::提交byte(Frame(102, 4).u8(当前领取序号).u8(0)));
}

bool 开区冲关C::领取通关奖励返回处理(Reply reply) {
  if (!回复成功(reply, 领取失败提示)) return false;
  领取奖励(reply);
  // The claim list is empty until a first read has succeeded, hence the bounds check.
  if (当前领取序号 < engine::count(冲关奖励领取情况)) 冲关奖励领取情况.at(当前领取序号) = 1;
  初始化通关奖励面板();
  return true;
}

void 开区冲关C::初始化排行奖励面板() {
  const auto 现在 = QRTM::数学工具::获取系统时间戳();
  if (现在 - 上次读取排行榜时间戳 > 排行榜刷新间隔) {
    // Stamped before the request, so a failed read also waits. After a read at 1000, opening the
    // tab at 1060 uses the list in hand and at 1061 asks again.
    上次读取排行榜时间戳 = 现在;
    读取冲关排行接口();
  }
  for (int p = 0; p < 展示名次; ++p) {
    const auto 名次 = std::to_string(p);
    // With two sects in the ranking the third place falls to the placeholder, which also wipes
    // texts left from an earlier list.
    if (p < engine::count(冲关排行榜)) {
      const auto& 行 = 冲关排行榜.at(p);
      // The name is text typed by a player, so it passes through engine::literal before it reaches
      // the label.
      text("T排名名字" + 名次).set(engine::literal(行.门派名));
      text("T排名等级" + 名次).set("{}级", 行.门派等级);
      text("T排名山" + 名次).set(名山名字(行.名山关卡));
    } else {
      text("T排名名字" + 名次).set("虚位以待");
      text("T排名等级" + 名次).set("");
      text("T排名山" + 名次).set("");
    }
  }
}

bool 开区冲关C::读取冲关排行接口() { return 读取冲关排行返回处理(服务器请求C::提交byte(Frame(102, 3).u8(0).u8(0))); }

bool 开区冲关C::读取冲关排行返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  const int 行数 = reply.u8();
  auto 排行 = reply.list(行数, 读取排行);

  冲关排行榜 = std::move(排行);
  return true;
}

void 开区冲关C::查看门派阵容方法(int 名次) const {
  // Pressing a place that nobody holds does nothing.
  if (名次 < 0 || 名次 >= engine::count(冲关排行榜)) return;
  const auto& 行 = 冲关排行榜.at(名次);
  通用阵容详情Data::查看门派(行.门派名, 行.门派ID);
}

void 开区冲关C::fixedStep() {
  if (node().active()) 倒计时();
}

void 开区冲关C::倒计时() const {
  const auto 剩余 = Countdown::until(活动结束时间戳);
  if (剩余.over()) return text("T活动结束倒计时").set("活动已结束");
  text("T活动结束倒计时").set(剩余.daysText() + "后活动结束");
}
