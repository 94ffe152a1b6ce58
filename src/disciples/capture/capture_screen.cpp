/*
 * Runs the three pool pages, checks and buys the tokens for a draw, and starts its reveal. The
 * counters shown come from 抽卡数据, which the server's replies fill, so the code makes its request
 * first and redraws the current page with 初始化页面 afterwards. When tokens are short, 提示抽卡令不足 stores
 * what to buy and 确定购买抽卡令 uses it later. A purchase does not draw by itself: the player has to
 * press the draw button again.
 */
#include "disciples/capture/capture_screen.h"

#include "core/ui/quality_icon.h"
#include "data/game_config.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"
#include "shell/tutorial/guidance.h"

using namespace 抽卡数据;

namespace {

constexpr int 紫色保底 = 10, 金色保底 = 90, 新手保底 = 50;
constexpr std::array 分页面板{"常驻面板", "灵兽活动面板", "玄兵活动面板"};

// Where the gold, purple and blue sections of the preview begin.
constexpr std::array 预览位置{0.f, 698.94f, 1448.191f};

// Counts down from the limits: 3 draws since the last purple leave 7, and 89 since the last gold
// leave 1.
void 显示保底(const engine::Text& 紫色, const engine::Text& 金色, 保底 已抽) {
  紫色.set("{}次内必出<color=#EA62FF>紫色灵兽</color>", 紫色保底 - 已抽.A);
  金色.set("{}次内必出<color=yellow>金色灵兽</color>", 金色保底 - 已抽.S);
}

void 填充预览(const Node& 容器, const std::vector<int>& 弟子ID) {
  for (int i = 0; const auto& 格 : 容器.children()) {
    // Slots beyond the end of the list get id 0, and a slot whose id is not in the table is
    // hidden. An unread featured id, also 0, goes through the same test. Ids beyond the last slot
    // are not shown.
    const int id = i < engine::count(弟子ID) ? 弟子ID.at(i++) : 0;
    格.show(GameConfig::弟子config.contains(id));
    if (!格.shown()) continue;
    格.get<通用品质图显示>().初始化(通用品质图显示::弟子, id);
    格.text("名字").set(GameConfig::获取弟子元数据_名字带颜色(id));
  }
}

}  // namespace

void 抽卡C::created() {
  UI基类::created();
  operation("查看灵兽预览方法", [this](int 品质) { 查看灵兽预览方法(品质, false); });
  operation("查看活动灵兽预览方法", [this](int 品质) { 查看灵兽预览方法(品质, true); });
  收起抽卡结果();
}

// A draw is paid for, so it is credited even when its reveal is cut short.
void 抽卡C::disabled() {
  UI基类::disabled();
  // Credits before the reveal is put away; if the reveal had already done so, this call does
  // nothing.
  抽卡结果加入背包();
  收起抽卡结果();
}

void 抽卡C::初始化(int /*ID*/) {
  // 数据填充 opens the 常驻 page, so the delay lets this choice replace it when the fill runs in the
  // meantime.
  after(0.2s, [this] { 打开分页(卡池::灵兽UP); });
}

void 抽卡C::数据填充() {
  // Read before the page opens so that it draws the new counters. After a failure it draws the
  // last known ones.
  读取资源接口();
  打开分页(卡池::常驻);
  Guidance::持有道具时到达步骤(22, 蓝心);
}

void 抽卡C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "分页0") 打开分页(卡池::常驻);
  else if (name == "分页1") 打开分页(卡池::灵兽UP);
  else if (name == "分页2") 打开分页(卡池::玄兵UP);
  else if (name == "常驻探索按钮") 抽卡(卡池::常驻, false);
  else if (name == "常驻十连按钮") 抽卡(卡池::常驻, true);
  else if (name == "灵兽探索按钮") 抽卡(卡池::灵兽UP, false);
  else if (name == "灵兽十连按钮") 抽卡(卡池::灵兽UP, true);
  else if (name == "玄兵探索按钮") 抽卡(卡池::玄兵UP, false);
  else if (name == "玄兵十连按钮") 抽卡(卡池::玄兵UP, true);
  else if (name == "确定购买抽卡令") 确定购买抽卡令();
  else if (name == "取消购买抽卡令") panel("抽卡令不足面板").hide();
  else if (name == "跳过抽卡动画按钮") 加快动画速度();
  else if (name == "关闭抽卡结果按钮") 关闭抽卡方法();
  else if (name == "关闭灵兽预览") panel("怪兽详情常驻").hide();
}

void 抽卡C::打开分页(卡池 池) {
  当前分页 = 池;
  for (int 页 = 0; 页 < engine::count(分页面板); ++页) {
    // The page index is the pool's enum value, so 分页面板, the button names and 卡池 must keep the same
    // order.
    const bool 选中 = 页 == static_cast<int>(池);
    button(fmt::format("分页{}", 页)).setLook("selected", 选中);
    选中 ? panel(分页面板.at(页)).show() : 收起面板(分页面板.at(页));
  }
  // Draws by 当前分页, which is why that is set at the top.
  初始化页面();
}

void 抽卡C::初始化页面() const {
  switch (当前分页) {
    case 卡池::常驻: return 初始化常驻抽卡页面();
    case 卡池::灵兽UP: return 初始化灵兽抽卡页面();
    case 卡池::玄兵UP: return 初始化玄兵抽卡页面();
  }
}

void 抽卡C::初始化常驻抽卡页面() const {
  text("常驻规则0").show(十连有折扣());
  // After 2 discounted draws this says 3 are left; at 5 the line disappears and the normal
  // ten-draw panel takes over.
  text("常驻规则0").set("十连<color=yellow>八</color>折 [限{}次]", 八折总次数 - 常驻十连八折次数);
  panel("折扣十连").show(十连有折扣());
  panel("正常十连").show(!十连有折扣());
  text("常驻规则1").show(常驻新手情况 == 0);
  text("常驻规则1").set("{}次内必出<color=yellow>金色灵兽</color> [限1次]", 新手保底 - 常驻保底.S);
  显示保底(text("常驻规则2"), text("常驻规则3"), 常驻保底);
  text("T自选进度").set("{}/300", 常驻累计抽卡次数);
  text("T抽卡令").set("x{}", 背包config::获取道具数量(蓝心));
}

// The featured ids are 0 until a read has succeeded.
void 抽卡C::初始化灵兽抽卡页面() const {
  显示保底(text("灵兽规则1"), text("灵兽规则2"), 怪兽UP保底);
  text("T抽卡金令_灵兽").set("x{}", 背包config::获取道具数量(金心));
  // Without a featured id there is nothing to look up, so the card and its text are left alone.
  if (活动S怪兽ID == 0) return;
  icon("活动金卡").初始化(通用品质图显示::弟子, 活动S怪兽ID);
  text("T灵兽说明")
      .set("限时灵兽\n<color=#EEE081>[{}]</color>出现!\n占祖神奖励\n概率50%",
           GameConfig::获取弟子元数据_名字带颜色(活动S怪兽ID));
}

void 抽卡C::初始化玄兵抽卡页面() const {
  显示保底(text("玄兵规则1"), text("玄兵规则2"), 装备UP保底);
  text("T抽卡金令_玄兵").set("x{}", 背包config::获取道具数量(金心));
  if (活动S装备ID == 0) return;
  icon("玄兵金卡").初始化(通用品质图显示::装备, 活动S装备ID);
  text("T玄兵说明")
      .set("限时玄兵\n<color=#EEE081>[{}]</color>\n概率提升!\n占祖神奖励\n概率50%",
           GameConfig::获取装备_名字带颜色(活动S装备ID));
}

void 抽卡C::抽卡(卡池 池, bool 十连) {
  // With 7 tokens, a ten-draw at the full price of 10 is 3 short, while one at the discounted
  // price of 8 is 1 short.
  const int 缺少 = 所需抽卡令(池, 十连) - 背包config::获取道具数量(抽卡令(池));
  if (缺少 > 0) return 提示抽卡令不足(池, 十连, 缺少);
  if (!抽卡接口(池, 十连)) return;

  // Closes the guide before the reveal starts; 关闭抽卡方法 reports step 23 when the result is
  // dismissed.
  if (池 == 卡池::常驻 && Guidance::引导进度 == 23) Guidance::关闭引导();
  if (抽卡结果.size() == 1) 单抽动画展示();
  else start(十连抽动画());
  // The reply has already booked the tokens and counters, so the page can be redrawn without
  // regard to the reveal.
  初始化页面();
}

void 抽卡C::提示抽卡令不足(卡池 池, bool 十连, int 缺少) {
  // Kept for 确定购买抽卡令, which runs on a later press. Three missing tokens are offered at 3 * 150 =
  // 450.
  购买抽卡令ID = 抽卡令(池);
  购买抽卡数量 = 缺少;
  const bool 金令 = 购买抽卡令ID == 金心;
  text("T抽卡令不足提示")
      .set("现有{0}不足,是否消耗{1}{2}购买{3}个{0}？", 金令 ? "金心" : "蓝心", 缺少 * 抽卡令单价,
           金令 && !十连 ? "紫灵石" : "灵石", 缺少);
  icon("所缺抽卡令").初始化(通用品质图显示::道具, 购买抽卡令ID);
  panel("抽卡令不足面板").show();
}

void 抽卡C::确定购买抽卡令() {
  if (!资源管理器::判断金叶子与元宝是否满足(购买抽卡数量 * 抽卡令单价)) return toast("所需灵石不足，无法购买");
  // After a refusal the panel stays open with the same offer.
  if (!购买抽卡令(购买抽卡令ID, 购买抽卡数量)) return;
  panel("抽卡令不足面板").hide();
  初始化页面();
}

void 抽卡C::查看灵兽预览方法(int 查看品质, bool 活动) const {
  // The pools are read once. The flag is set on success alone, so a failed read is tried again at
  // the next opening.
  if (!读取过卡池信息) 读取卡池信息接口();
  加载灵兽预览();
  // Has to follow 加载灵兽预览, which puts the featured beast in slot 0 and would show that slot again.
  if (!活动) panel("橙卡预览").child(0).hide();
  text("T怪物预览标题").set(活动 ? "活动灵兽预览" : "常驻灵兽预览");
  panel("怪兽详情常驻").show();
  panel("怪物预览Content").scrollView().setOffset(预览位置.at(查看品质));
}

void 抽卡C::加载灵兽预览() const {
  auto 金色 = 常驻S卡池;
  // Works on a copy, so the featured id does not pile up in 常驻S卡池 from one opening to the next.
  金色.insert(金色.begin(), 活动S怪兽ID);
  填充预览(panel("橙卡预览"), 金色);
  填充预览(panel("紫卡预览"), 常驻A卡池);
  填充预览(panel("蓝卡预览"), 常驻B卡池);
}
