// The campaign screen's board: one chapter's stages, their details and challenges, and the star chests.
#include <algorithm>

#include "battle/lineup/lineup_store.h"
#include "campaign/main/campaign_screen.h"
#include "campaign/main/drop_table.h"
#include "campaign/main/monster_table.h"
#include "core/ui/quality_icon.h"
#include "core/util/scene_tools.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"
#include "shell/tutorial/guidance.h"

using namespace 主线副本Config;
using namespace 主线副本Data;

namespace {

constexpr int 葡萄 = 4;
constexpr int 十连次数 = 10;

// The tutorial's arrow is on a stage's "闯".
bool 引导闯关中() { return Guidance::引导进度 == 6 || Guidance::引导进度 == 21; }

bool 已上阵() {
  if (阵容数据::获取当前上阵人数() > 0) return true;
  toast("还未上阵灵兽！");
  return false;
}

// A shortage returns false either way, but a player who holds 葡萄 gets the refill screen instead of
// a message.
bool 体力足够(int 所需) {
  if (资源管理器::体力 >= 所需) return true;
  if (背包config::获取道具数量(葡萄) > 0) UIManager::instance->OpenUI_不关闭其他UI("增加体力");
  else toast("体力不足");
  return false;
}

void 填充掉落(const Node& 格, const 奖励展示Data& 掉落) {
  auto& 图 = 格.get<通用品质图显示>();
  if (掉落.类型() == 奖励类型::装备碎片) 图.初始化(通用品质图显示::装备, 掉落.奖励id);
  else if (掉落.类型() == 奖励类型::武功残章) 图.初始化(通用品质图显示::武功, 掉落.奖励id);
}

}  // namespace

void 主线副本C::初始化副本关卡() {
  const auto& 本章 = 当前副本信息().配置();
  panel("关卡选择板").show();
  text("T副本名字").set(本章.名字);
  // Old nodes go first, because 更新副本关卡情况 pairs the children with the stages by position.
  UITool::清空子物体(panel("关卡父物体"));
  for (int 关卡 = 0; 关卡 < 本章.关卡数(); ++关卡) 生成关卡(关卡);
  更新副本关卡情况();
  panel("关卡列表").scrollView().setOffset(0);
}

void 主线副本C::生成关卡(int 关卡) {
  const auto& 副本 = 当前副本信息();
  // 是普通关 is false for the boss as well, so an elite stage has to be tested against both.
  const bool 首领 = 副本.是Boss(关卡), 精英 = !首领 && !副本.是普通关(关卡);
  const auto 节点 = panel("关卡模板").clone(panel("关卡父物体"));
  节点.setName(fmt::format("关卡{}", 关卡 + 1));
  节点.setLook("boss", 首领);
  节点.setLook("elite", 精英);
  节点.text("关卡数").set("第{}关", 关卡 + 1);
  if (首领) 节点.text("说明").set(副本.配置().Boss对话);

  const auto 品质图 = 节点.descendant("品质图");
  品质图.show(首领 || 精英);
  if (品质图.shown()) {
    const auto& 怪物 = 副本怪物配置表.at(副本.副本id);
    品质图.get<通用品质图显示>().初始化(通用品质图显示::弟子, 首领 ? 怪物.BossID : 怪物.精英ID.at(0));
  }
  节点.button("闯").onClick([this, 关卡] { 闯江湖方法(关卡); });
  节点.button("关卡详情按钮").onClick([this, 关卡] { 查看关卡详情方法(关卡); });
}

void 主线副本C::更新副本关卡情况() {
  const auto& 副本 = 当前副本信息();
  for (int 关卡 = 0; const auto& 节点 : panel("关卡父物体").children()) {
    // One stage past the next is shown too: with 2 cleared, stages 0 to 3 appear, 2 flashes as new
    // and 3 gets the plain button.
    节点.show(关卡 <= 副本.副本进度 + 1);
    节点.button("闯").setLook("plain", 关卡 > 副本.副本进度);
    节点.descendant("新关卡闪").show(关卡 == 副本.副本进度);
    节点.text("次数").set("{}/{}", 副本.今日挑战次数.at(关卡), 副本.挑战上限(关卡));
    节点.descendant("得星").setLook("lit", 副本.关卡得星.at(关卡));
    ++关卡;
  }
  更新星星宝箱();
}

void 主线副本C::更新星星宝箱() {
  const auto& 副本 = 当前副本信息();
  const int 当前总得星 = 副本.总得星(), 总星 = 满星 * 副本.配置().关卡数();
  text("T当前星").set(当前总得星);
  text("T总星").set("/{}", 总星);
  // Without the casts, integer division would leave the bar empty until every star is won.
  image("进度条").setFill(static_cast<float>(当前总得星) / static_cast<float>(总星));
  for (int 星级 = 0; 星级 < engine::count(副本.宝箱领取情况); ++星级) {
    const auto 宝箱 = button(fmt::format("星星宝箱{}", 星级 + 1));
    text(fmt::format("T宝箱星{}", 星级 + 1)).set(副本.宝箱星要求(星级));
    // In a chapter of 9 stages the chests need 9, 18 and 27 stars, the last being all there are.
    宝箱.setLook("earned", 当前总得星 >= 副本.宝箱星要求(星级));
    宝箱.child("宝箱已领取").show(副本.宝箱领取情况.at(星级));
  }
}

void 主线副本C::查看关卡详情方法(int 关卡) {
  if (引导闯关中()) return;
  const auto& 副本 = 当前副本信息();
  // Remembered for the ten-fold run and the limit panel, which act on 当前挑战关卡 and take no stage of
  // their own.
  当前挑战关卡 = 关卡;
  panel("关卡详情面板").show();
  text("T关卡名字").set("{}·第{}关", 副本.配置().名字, 关卡 + 1);
  panel("关卡详情得星").setLook("lit", 副本.关卡得星.at(关卡));
  text("T经验获得").set(获取关卡经验值(当前所在副本ID, 关卡));
  text("T银两获得").set(副本.配置().关卡银两);
  显示掉落(关卡);
  button("十连闯按钮").setLook("plain", 副本.关卡得星.at(关卡) != 满星);
}

void 主线副本C::显示掉落(int 关卡) {
  const auto 掉落物ID = 获取关卡掉落物ID(当前所在副本ID, 关卡);
  panel("概率获得").show(掉落物ID.has_value());
  if (!掉落物ID) return;
  const auto& 掉落 = 精英掉落物配置.at(*掉落物ID).list;
  for (int i = 0; const auto& 格 : panel("概率获得").children()) {
    // Cells beyond the drop list are hidden, which also keeps at(i) in range.
    格.show(i < engine::count(掉落));
    if (格.shown()) 填充掉落(格, 掉落.at(i));
    ++i;
  }
}

void 主线副本C::闯江湖方法(int 关卡) {
  if (引导闯关中()) Guidance::关闭引导();
  if (!已上阵() || !体力足够(1)) return;
  // Set before the checks below, since both read it. Their short circuit keeps a request from
  // going out for a locked or used-up stage.
  当前挑战关卡 = 关卡;
  if (关卡已解锁() && 还有挑战次数() && 闯江湖接口(当前副本信息(), 关卡)) 更新副本关卡情况();
}

void 主线副本C::十连闯江湖方法() {
  auto& 副本 = 当前副本信息();
  if (!关卡已解锁()) return;
  if (副本.关卡得星.at(当前挑战关卡) < 满星) return toast("三星通过方可十连");
  // Needs one stamina for each battle: 25 attempts left ask for 10, 7 ask for 7, and 0 ask for
  // none, leaving 还有挑战次数 to turn the player away.
  if (!体力足够(std::min(副本.剩余次数(当前挑战关卡), 十连次数))) return;
  if (还有挑战次数() && 十连挑战接口(副本, 当前挑战关卡)) 更新副本关卡情况();
}

bool 主线副本C::关卡已解锁() const {
  if (!当前副本信息().未解锁(当前挑战关卡)) return true;
  toast("请先通关上一个关卡");
  return false;
}

// Not a plain query: for an elite or boss stage with no attempts left, it also opens the panel
// that offers to raise the limit.
bool 主线副本C::还有挑战次数() {
  const auto& 副本 = 当前副本信息();
  if (副本.剩余次数(当前挑战关卡) > 0) return true;
  if (副本.是普通关(当前挑战关卡)) {
    toast("今日挑战次数已经达到上限");
  } else {
    panel("增加关卡挑战次数").show();
    text("T剩余行动令").set(":{}", 背包config::获取道具数量(行动令));
  }
  return false;
}

void 主线副本C::确认增加挑战上限次数() {
  if (背包config::获取道具数量(行动令) < 1) return toast("所需次数增加令不足");
  if (!增加挑战次数接口(当前副本信息(), 当前挑战关卡)) return;
  更新副本关卡情况();
  查看关卡详情方法(当前挑战关卡);
  panel("增加关卡挑战次数").hide();
}

void 主线副本C::领取副本宝箱奖励(int 星级) {
  auto& 副本 = 当前副本信息();
  // Checked here so that a hopeless claim costs no request; the reply handler still deals with the
  // server's own refusals.
  if (副本.总得星() < 副本.宝箱星要求(星级)) return toast("通关星不足,无法开启");
  if (副本.宝箱领取情况.at(星级)) return toast("宝箱已经领取过了");
  if (!领取副本宝箱接口(副本, 星级)) return;
  更新副本关卡情况();
  panel("关卡列表").scrollView().setOffset(0);
}
