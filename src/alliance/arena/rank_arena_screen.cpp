/*
 * Paints the rank arena and its furnace page, and routes the buttons to the requests. What is
 * shown comes from 信息, the furnace values and the player's own resources; a successful reading
 * replaces 信息 and calls 初始化论剑页面, which picks the placement or the ranked page. Both pages fill one
 * board through 添加行, which reuses hidden rows, so each filling must begin by hiding them and
 * resetting 已填行数.
 */
#include "alliance/arena/rank_arena_screen.h"

#include <ranges>

#include "battle/lineup/lineup_store.h"
#include "battle/viewer/viewed_lineup.h"
#include "core/util/countdown.h"
#include "core/util/math_tools.h"
#include "engine/markup.h"
#include "shell/face/avatar.h"
#include "shell/player/resources.h"

namespace {

constexpr int 炼丹炉满经验 = 100;

void 查看门派阵容方法(const 论剑Data& 门派) { 通用阵容详情Data::查看论剑门派(门派.门派名字, 门派.排名); }

Countdown 积分发放倒计时() {
  using namespace QRTM::数学工具;
  const auto 今日发放 = toStamp(获取当前DateTime().date() + 19h + 30min);
  // At 20:00 today's 19:30 has passed, so the target is tomorrow's, 23.5 hours away.
  return Countdown::until(获取系统时间戳() > 今日发放 ? 今日发放 + 24 * 3600 : 今日发放);
}

}  // namespace

void 论剑C::created() {
  UI基类::created();
  instance = this;
  operation("商品兑换方法", [this](int 序号) { 商品兑换方法(序号); });
}

void 论剑C::数据填充() {
  切换分页(false);
  // Paints what is already held; 向服务器读取论剑信息 paints again once it succeeds.
  初始化论剑页面();
  首次进入页面.refresh([this] {
    // Kept in a variable so that the shop is read even when this fails; calling it directly in
    // front of && would skip the second request.
    const bool 已读取 = 向服务器读取论剑信息();
    return 向服务器读取论剑商店信息() && 已读取;
  });
}

void 论剑C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "论剑tab" || name == "商店tab") 切换分页(name == "商店tab");
  else if (name == "刷新排名按钮") 刷新排名方法();
  else if (name == "战一次按钮") 挑战论剑(向后挑战的对手);
  else if (name == "战十次按钮") 十连挑战论剑();
  else if (name == "一键论剑按钮") 一键论剑方法();
  else if (name == "关闭论剑挑战操作面板") panel("论剑挑战操作面板").hide();
  else if (name == "一键论剑说明按钮") panel("一键论剑说明详情").show();
  else if (name == "关闭一键论剑说明详情按钮") panel("一键论剑说明详情").hide();
  else if (name == "查看阵容按钮") 查看门派阵容方法(当前交互的门派论剑data);
  else if (name == "查看炼丹炉奖励按钮") 显示炼丹炉奖励();
  else if (name == "关闭炼丹炉升级奖励页面") panel("炼丹炉升级奖励页面").hide();
  else if (name == "关闭炼丹成功") panel("炼丹成功面板").hide();
  else if (name == "关闭定级成功") panel("定级成功面板").hide();
}

void 论剑C::frame() {
  text("T积分发放倒计时").set(积分发放倒计时().hoursText("小时", "分") + "后");
  // Before the first reading nothing is left to wait, as 上次读取页面时间 starts one interval below zero.
  const auto 还需等待 = 刷新间隔 - (engine::time::real() - 上次读取页面时间);
  const bool 冷却中 = 还需等待 > 0s;
  panel("刷新遮罩").show(冷却中);
  // The added 1 makes the label show 1, not 0, when 0.2 seconds are left.
  text("T刷新文字").set(冷却中 ? std::to_string(engine::toInt(还需等待.count() + 1)) : "刷新");
}

void 论剑C::切换分页(bool 商店) const {
  button("论剑tab").setLook("selected", !商店);
  button("商店tab").setLook("selected", 商店);
  panel("论剑页面").show(!商店);
  if (!商店) return 收起面板("商店页面");
  panel("商店页面").show();
  初始化论剑商店页面();
}

void 论剑C::初始化论剑页面() {
  panel("已拥有排名显示页面").show(信息.已定级());
  panel("定级赛显示页面").show(!信息.已定级());
  // The rows stay from one filling to the next. Each is hidden here, and shown again in its place when it is filled.
  for (const auto& 行 : panel("论剑父物体").children()) 行.hide();
  已填行数 = 0;
  if (信息.已定级()) 初始化排名页面();
  else 初始化论剑定级页面();
}

void 论剑C::初始化排名页面() {
  using namespace 资源管理器;
  text("T当前排名").set("当前排名:{}", 信息.当前排名);
  text("T元气").set("元气:{}/{}", 元气, 元气Max);
  text("T门派名字").set(engine::literal(门派名字));
  text("T等级").set(等级);
  text("T当前积分").set("当前积分:{}", 论剑积分);
  text("T保持排名积分").set("保持排名获得积分:{}", 根据排名获取此排名积分(信息.当前排名));

  for (const auto& 对手 : 信息.论剑_在我之前List) 添加对手行(对手);
  // Rows appear in the order they are added, so the player's own, built from local data, goes
  // between the two lists.
  添加行("论剑_自己Prefab", {.门派名字 = 门派名字,
                             .排名 = 信息.当前排名,
                             .等级 = 等级,
                             .阵容 = 阵容数据::阵容ID数组,
                             .头像数据 = 玩家头像C::自己的头像()});
  for (const auto& 对手 : 信息.论剑_在我之后List) 添加对手行(对手);
}

void 论剑C::初始化论剑定级页面() {
  text("T门派名字_定级赛").set(engine::literal(资源管理器::门派名字));
  text("T等级_定级赛").set(资源管理器::等级);
  for (const auto& 守关人 : 信息.论剑_定级赛List) 添加守关人行(守关人);
}

Node 论剑C::添加行(const std::string& 模板, const 论剑Data& 门派) {
  const auto 榜 = panel("论剑父物体");
  const auto 各行 = 榜.children();
  // Rows before 已填行数 are already placed in this filling. With three placed, the search starts at
  // index 3 for a hidden row of the same template, and what it finds or clones moves to index 3. A
  // clone is found again only by bearing the template's name.
  const auto 空行 = std::ranges::find_if(各行 | std::views::drop(已填行数),
                                         [&](const Node& 行) { return !行.shown() && 行.name() == 模板; });
  const auto 行 = 空行 != 各行.end() ? *空行 : node().child(模板).clone(榜);
  行.setSiblingIndex(已填行数++);
  行.show();
  行.text("门派名字").set(engine::literal(门派.门派名字));
  行.text("等级").set(门派.等级);
  行.text("排名").set(门派.排名);
  行.text("阵容详情").set(阵容名单(门派.阵容));
  行.text("jifen").set("+{}", 根据排名获取此排名积分(门派.排名));
  行.descendant("玩家头像").get<玩家头像C>().设置头像数据(门派.头像数据);
  return 行;
}

void 论剑C::添加对手行(const 论剑Data& 对手) {
  const auto 行 = 添加行("论剑Prefab", 对手);
  const bool 在我之前 = 对手.排名 < 信息.当前排名;
  // At rank 12, rank 7 can be challenged and rank 6 only watched. At rank 18, an opponent at 21
  // gets neither button, being behind and beyond the twentieth.
  const bool 只能观看 = 在我之前 && !信息.可以挑战(对手.排名);
  行.button("挑战按钮").show(信息.可以挑战(对手.排名));
  // The row may have served a guard before, which can leave the button disabled and relabelled, so
  // both are set again.
  行.button("挑战按钮").setEnabled(true);
  行.button("挑战按钮").setLabel("挑战");
  // Captures a copy of the opponent, as the next reading replaces the lists. One ahead is fought
  // at once, while one behind opens the panel.
  行.button("挑战按钮").setOnClick([this, 对手, 在我之前] { 在我之前 ? 挑战论剑(对手) : 打开挑战操作面板方法(对手); });
  行.button("阵容按钮").show(只能观看);
  行.button("阵容按钮").setOnClick([对手] { 查看门派阵容方法(对手); });
  行.button("阵容详情按钮").setEnabled(只能观看 || !对手.is机器人);
  行.button("阵容详情按钮").setOnClick([this, 对手] { 打开其他门派操作方法(对手); });
}

void 论剑C::添加守关人行(const 论剑Data& 守关人) {
  const auto 行 = 添加行("论剑Prefab", 守关人);
  行.text("门派名字").set("守关人");
  // A guard's 排名 is just its number from 1 to 5, so the rank and points that 添加行 derived from it
  // are blanked.
  for (const auto* 名字 : {"等级", "排名", "jifen"}) 行.text(名字).set("");
  行.button("阵容详情按钮").setEnabled(false);
  行.button("阵容按钮").hide();
  const bool 已战胜 = 守关人.排名 <= 信息.定级进度;
  const auto 挑战 = 行.button("挑战按钮");
  // With two guards beaten, 1 and 2 are marked as won, 3 can be fought, and 4 and 5 show no
  // button.
  挑战.show(守关人.排名 <= 信息.定级进度 + 1);
  挑战.setEnabled(!已战胜);
  挑战.setLabel(已战胜 ? "挑战成功" : "挑战");
  挑战.setOnClick([this] { 论剑挑战_定级赛(); });
}

void 论剑C::打开其他门派操作方法(const 论剑Data& 对手) {
  当前交互的门派论剑data = 对手;
  panel("其他门派操作面板").show();
  text("查看门派名字").set(engine::literal(对手.门派名字));
}

void 论剑C::打开挑战操作面板方法(const 论剑Data& 对手) {
  // The panel's single, tenfold and 一键 challenges take their opponent from here, so it is set
  // before the panel opens.
  向后挑战的对手 = 对手;
  panel("论剑挑战操作面板").show();
}

void 论剑C::初始化论剑商店页面() const {
  text("T商店积分").set("当前积分:{}", 论剑积分);
  text("T炼丹炉等级").set("等级:{}", 炼丹炉等级);
  text("T距离额外奖励经验").set("距离获得格外奖励所需经验{}", 炼丹炉满经验 - 当前炼丹炉经验);
  text("T炼丹炉经验").set("{}/{}", 当前炼丹炉经验, 炼丹炉满经验);
  // Without the cast, integer division would hold the bar at 0 until it is full; at 35 it stands
  // at 0.35.
  slider("S炼丹炉经验条").set(static_cast<float>(当前炼丹炉经验) / 炼丹炉满经验);
}

void 论剑C::显示炼丹炉奖励() const {
  panel("炼丹炉升级奖励页面").show();
  text("T炼丹炉升级经验").set("{}/{}", 当前炼丹炉经验, 炼丹炉满经验);
  slider("S炼丹炉升级经验条").set(static_cast<float>(当前炼丹炉经验) / 炼丹炉满经验);
  text("T炼丹炉舍利子").show(炼丹炉等级 > 1);
}
