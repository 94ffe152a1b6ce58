/*
 * Credits a list of rewards, then clones one cell for each into the panel. 数据填充 clears the old
 * cells and scrolls back to the start; after it, each call of 初始奖励 appends. A currency's template
 * gets just an amount, the item template an amount, an icon or emblem, and a name. Closing moves
 * the tutorial on and shows newly unlocked stages.
 */
#include "core/rewards/reward_panel.h"

#include <algorithm>

#include "battle/lineup/lineup_store.h"
#include "battle/replay/battle_reply.h"
#include "campaign/main/campaign_screen.h"
#include "core/rewards/reward_cell.h"
#include "core/rewards/reward_data.h"
#include "core/ui/quality_icon.h"
#include "engine/log.h"
#include "qi/qi_store.h"
#include "shell/tutorial/guidance.h"

namespace {

const char* 货币模板(奖励类型 类型) {
  switch (类型) {
    case 奖励类型::元宝: return "元宝模板";
    case 奖励类型::银两: return "银两模板";
    case 奖励类型::金叶子: return "金叶子模板";
    case 奖励类型::体力: return "体力模板";
    default: return nullptr;
  }
}

// Qi is not credited: its lists are read again instead.
void 标记真气过期(奖励类型 类型) {
  using enum 奖励类型;
  if (类型 == 甲真气 || 类型 == 乙真气 || 类型 == 真气) 真气数据::需要读取真气列表 = true;
  if (类型 == 真气碎片) 真气数据::需要读取真气碎片列表 = true;
}

void 填充道具格(const Node& 格, const 奖励展示Data& 奖励) {
  const auto 图标 = 奖励格::品质图标(奖励);
  格.text("奖励数量").set(奖励格::数量(奖励));
  格.descendant("品质图").show(图标.has_value());
  格.descendant("徽记").show(!图标);
  if (图标) 格.descendant("品质图").get<通用品质图显示>().初始化(图标->类型, 图标->ID);
  else 格.image("徽记").set(奖励格::徽记(奖励));

  // A kind without a name leaves the template's own text in place.
  if (const auto 名字 = 奖励格::名字(奖励); !名字.empty()) 格.text("奖励名字").set(名字);
}

// One after another, but a long list does not keep the player waiting.
void 弹出(const Node& 格, int 序号) {
  格.setScale(0);
  // Each cell starts 0.03 s after the one before, up to index 8; from there on all wait 0.24 s.
  格.scaleTo(1, 0.25s).ease(Ease::OutBack).delay(std::min(序号, 8) * 0.03s).inRealTime();
}

}  // namespace

void 展示奖励面板::数据填充() {
  panel("道具奖励父物体").destroyChildren();
  panel("奖励展示页面").scrollView().setOffset(0);
}

void 展示奖励面板::初始奖励(const 奖励列表& list, bool 入账) {
  // Crediting comes before the first cell is built, so trouble while drawing cannot keep a reward
  // from the stores.
  if (入账) 奖励Data::通用奖励获得(list);
  int 序号 = 0;
  for (const auto& 奖励 : list) {
    标记真气过期(奖励.类型());
    弹出(生成格子(奖励), 序号++);
  }
}

Node 展示奖励面板::生成格子(const 奖励展示Data& 奖励) const {
  const char* 货币 = 货币模板(奖励.类型());
  const auto 格 = panel(货币 ? 货币 : "道具模板").clone(panel("道具奖励父物体"));
  // A fault while filling an item cell is caught here, so the cell is still shown and the rest of
  // the list follows.
  if (货币) 格.text("num").set(奖励.奖励num);
  else engine::guarded("naming a reward", [&] { 填充道具格(格, 奖励); });
  格.show();
  return 格;
}

void 展示奖励面板::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() == "关闭按钮") 关闭之后();
  else if (btn.name() == "关闭奖励展示页面") panel("奖励展示页面").hide();
}

void 展示奖励面板::关闭之后() const {
  // The page may not have been created, so the node is tested before it is asked whether it is
  // shown.
  if (const auto 结算 = UIManager::instance->已创建页面("战斗结算"); 结算 && 结算.shown()) {
    结算.hide();
    notify(战斗结算管理器C::结算已关闭);
  }
  Guidance::到达步骤(9);
  if (Guidance::已到第二段等级()) Guidance::到达步骤(31);
  if (阵容数据::获取当前上阵人数() <= 2) Guidance::到达步骤(36);
  主线副本C::展示新解锁的副本();
}
