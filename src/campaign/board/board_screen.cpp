/*
 * Draws the board, switches maps, and runs the boss and teleport dialogs. Presses arrive in 点击按钮
 * or through the operations bound in created(); a roll or teleport asks 棋盘 for the server's steps
 * and hands them to 移动方法. 探索状态 and 传送选择状态 keep a second roll from starting during a walk or a
 * teleport choice. The drawing methods only read 棋盘, so a request has to update it before they are
 * called.
 */
#include "campaign/board/board_screen.h"

#include <algorithm>

#include "battle/lineup/lineup_store.h"
#include "core/ui/quality_icon.h"
#include "engine/log.h"
#include "shell/bag/bag_store.h"

namespace {

using namespace 主副本Config;

// The three monster kinds are consecutive in the enum, so 怪物2 gives index 1 and picks the map's
// second lineup. The first filled slot stands for the whole lineup; 0 comes back when every slot
// is empty.
int 怪物ID(int 地图, 副本格子 种类) {
  const int 序号 = static_cast<int>(种类) - static_cast<int>(副本格子::怪物1);
  for (const int id : 怪物对阵字典.at(地图怪物字典.at(地图).at(序号))) {
    if (id != 0) return id;
  }
  return 0;
}

// The item or the beast that a cell shows; 0 for none.
int 格子图ID(int 地图, 副本格子 种类) {
  switch (种类) {
    case 副本格子::闭关卷轴: return 16;
    case 副本格子::行舟令: return 28;
    case 副本格子::培养丹: return 3;
    case 副本格子::怪物1:
    case 副本格子::怪物2:
    case 副本格子::怪物3: return 怪物ID(地图, 种类);
    default: return 0;
  }
}

}  // namespace

void 主副本C::created() {
  UI基类::created();
  棋子 = node().descendant("棋子");
  飞行目标 = node().descendant("飞行目标");
  // Two copies, because walking shortens 移动动画间隔 step by step, while the other keeps the value that
  // a ten-explore returns to.
  初始移动动画间隔 = 移动动画间隔 = engine::Seconds(node().setting<float>("移动动画间隔", 0.003f));
  operation("选择副本方法", [this](int 地图) { 选择副本方法(地图); });
  operation("传送方法", [this](int 格子) { 传送方法(格子); });
  operation("点击事件方法", [this] { 点击事件方法(); });
}

void 主副本C::disabled() {
  UI基类::disabled();
  补记未走完的收获();
}

void 主副本C::数据填充() {
  // A walk cut short by leaving never reaches the line that clears this, and the explore buttons
  // would stay dead.
  探索状态 = false;
  结束选择传送();
  if (阵容数据::获取当前上阵人数() < 1) {
    toast("请先上阵灵兽");
    return 关闭页面();
  }
  // False also comes back when the read fails; the page is then drawn from the state already held.
  if (棋盘.向服务器读取资源信息()) panel("传送面板").show();
  else 收起面板("传送面板");
  初始化页面();
}

void 主副本C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  // The request is made only when idle, so a press during a walk costs no roll.
  if (name == "探索按钮" && 空闲()) 移动方法(棋盘.探索接口(), false);
  else if (name == "十连探索按钮" && 空闲()) 移动方法(棋盘.十连探索接口(), true);
  else if (name == "挑战boss按钮" && !探索状态) 打开挑战面板();
  else if (name == "立即挑战按钮") 立即挑战方法();
  else if (name == "取消挑战按钮" || name == "取消挑战按钮2") panel("挑战BOSS面板").hide();
  else if (name == "立即传送按钮") 开始选择传送(false);
  else if (name == "稍后传送按钮") 稍后传送();
  else if (name == "传送按钮" && 空闲()) 道具传送方法();
  else if (name == "取消传送按钮") 取消传送();
  else if (name == "今日得宝按钮") 打开今日得宝();
  else if (name == "确定今日得宝按钮") panel("今日得宝").hide();
  点击宝箱按钮(name);
  点击事件按钮(name);
}

void 主副本C::初始化页面() {
  if (棋盘.当前所在副本ID < 1) 棋盘.开启副本接口(1);
  初始化副本页面();
  初始化副本选择页面();
}

void 主副本C::初始化副本页面() const {
  for (int 格子 = 0; 格子 < 格子数; ++格子) 绘制格子(格子);
  // Must follow the loop, which puts out the light on every cell, this one included.
  高亮(棋盘.当前所在格子).终点选中图();
  绘制标记();
  刷新计数();
  刷新副本完成度();
}

void 主副本C::绘制格子(int 格子) const {
  const int 地图 = std::max(棋盘.当前所在副本ID, 1);  // While none is open, the first is on show.
  const auto 种类 = 主副本地图配置.at(地图).at(格子);
  const auto 底图 = image(fmt::format("格子底图{}", 格子));
  const int id = 格子图ID(地图, 种类);

  格子面板(格子).child("BOSS图").show(种类 == 副本格子::Boss);
  格子面板(格子).setLook("landed", 棋盘.副本格激活情况.at(格子) == 1);
  高亮(格子).关闭终点选中图();
  格子面板(格子).setLook("longName", 种类 >= 副本格子::立即获得奖励2 && 种类 <= 副本格子::立即获得奖励4);
  底图.text("Tname").set(格子名字(种类));
  底图.child("品质图").get<通用品质图显示>().初始化(通用品质图显示::地图格, id, static_cast<int>(种类));
  // Monsters lie in this range too, but their picture comes from the id, so only kinds without one
  // load a picture by cell name.
  if (种类 >= 副本格子::立即获得奖励2 && id == 0) 底图.image("角色图").set({"pic/澜墟/" + 格子名字(种类)});
}

void 主副本C::绘制标记() const {
  for (int 格子 = 0; 格子 < 格子数; ++格子) {
    // A start of 5 marks cells 5, 6 and 7. Near the end the run does not wrap: a start of 26 marks
    // 26 and 27 only.
    格子面板(格子).child("三连格").show(格子 >= 棋盘.三连格初始位置 && 格子 < 棋盘.三连格初始位置 + 3);
    格子面板(格子).child("藏宝图").show(格子 == 棋盘.藏宝图所在格);
  }
  // A hop still in progress would otherwise carry the piece away from the place set next.
  棋子.killTweens();
  棋子.setPosition(格子面板(棋盘.当前所在格子).position());
}

void 主副本C::刷新计数() const {
  button("挑战boss按钮").show(棋盘.Boss激活情况 == 1);
  text("T事件数量").set(棋盘.事件数量);
  text("T宝箱数量").set(棋盘.宝箱数量);
  text("T传送数量").set(背包config::获取道具数量(主副本Data::传送令));
  text("T藏宝图完成进度").set("{}/{}", 棋盘.藏宝图完成次数, 主副本Data::藏宝图目标);
  text("T特殊战斗完成进度").set("{}/{}", 棋盘.特殊对战完成次数, 主副本Data::特殊对战目标);
  text("T特殊事件完成进度").set("{}/{}", 棋盘.事件完成次数, 主副本Data::事件目标);
}

void 主副本C::刷新副本完成度() const {
  image("探索进度条").setFill(static_cast<float>(棋盘.已激活格数()) / 格子数);
  // Multiplied before dividing, since these are integers: 9 cells of 28 give 900 / 28 = 32, where
  // 9 / 28 would give 0. Rounding down keeps 100% for a full board.
  const int 完成度 = 棋盘.已激活格数() * 100 / 格子数;
  engine::log("当前完成度 == {}", 完成度);
  text("T完成度").set("{}%", 完成度);
}

void 主副本C::初始化副本选择页面() const {
  for (int 地图 = 1; 地图 <= 地图数; ++地图) {
    const auto 按钮 = panel("地图列表父物体").child(地图 - 1);
    按钮.show(地图 <= 棋盘.大副本进度 + 1);
    按钮.setLook("selected", 地图 == 棋盘.当前所在副本ID);
  }
}

void 主副本C::选择副本方法(int 选择副本ID) {
  // Opening a map puts the piece back on cell 0, which must not happen under a running walk.
  if (探索状态 || 选择副本ID == 棋盘.当前所在副本ID) return;
  棋盘.开启副本接口(选择副本ID);
  初始化副本页面();
  初始化副本选择页面();
}

void 主副本C::打开挑战面板() const {
  panel("挑战BOSS面板").show();
  text("T挑战次数").set("{}/{}", 棋盘.今日已挑战BOSS次数, 主副本Data::挑战BOSS次数上限);
}

void 主副本C::立即挑战方法() {
  if (棋盘.今日已挑战BOSS次数 >= 主副本Data::挑战BOSS次数上限) return toast("今日挑战次数已达上限");
  if (!棋盘.挑战boss接口()) return;
  panel("挑战BOSS面板").hide();
  // A win may have raised 大副本进度, which uncovers the next map's button.
  初始化副本选择页面();
}

void 主副本C::开始选择传送(bool 用传送令) {
  传送选择状态 = true;
  传送道具传送 = 用传送令;
  收起面板("传送面板");
  panel("传送选择面板").show();
}

void 主副本C::结束选择传送() {
  传送选择状态 = 传送道具传送 = false;
  收起面板("传送面板");
  panel("传送选择面板").hide();
}

void 主副本C::道具传送方法() {
  if (背包config::获取道具数量(主副本Data::传送令) < 1) toast("传送令数量不足");
  else 开始选择传送(true);
}

// A free teleport cannot be dropped, so its offer comes back.
void 主副本C::取消传送() {
  engine::log("取消传送!!!!!!!!!!!");
  // Read first, because 结束选择传送 clears the flag.
  const bool 免费 = !传送道具传送;
  结束选择传送();
  if (免费) panel("传送面板").show();
}

void 主副本C::稍后传送() {
  if (!棋盘.传送转化接口()) return;
  结束选择传送();
  刷新计数();
}

void 主副本C::传送方法(int 格子) {
  if (!传送选择状态) return;
  auto 各步 = 棋盘.传送接口(格子);
  if (各步.empty()) return;
  // The token is spent only once the server has granted the teleport, and before 结束选择传送 forgets
  // which kind it was.
  if (传送道具传送) 背包config::消耗物品(主副本Data::传送令, 1);
  结束选择传送();
  刷新计数();
  移动方法(std::move(各步), false);
}
