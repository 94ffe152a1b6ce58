// The board's dialogs: chests, special events and the day's gains.
#include <algorithm>

#include "campaign/board/board_screen.h"
#include "core/rewards/reward_cell.h"
#include "core/rewards/reward_data.h"
#include "core/ui/atlas.h"
#include "core/ui/quality_icon.h"
#include "data/item_table.h"
#include "shell/bag/bag_store.h"

namespace {

// By the event's kind.
struct 事件外观 {
  // 行 names the template node that is cloned into the event list, 页面 the panel that opens for that
  // kind. The order of the rows must match the numbering of 事件类型, which indexes the table
  // directly.
  const char *行, *页面;
};
constexpr std::array<事件外观, 特殊事件Data::种类数> 事件外观表{{
    {"乞丐预制体", "路遇乞丐"},
    {"游商预制体", "神秘商店"},
    {"驯兽师预制体", "挑战高手"},
    {"大宝预制体", "大宝"},
}};

// Cards are reused, so both branches set the picture. A reward without a quality icon shows its
// emblem instead, and the portrait is blanked so that the last item's face does not stay on top.
void 显示货品(const Node& 卡片, const 奖励展示Data& 奖励) {
  const auto 图 = 卡片.image("品质图");
  if (const auto 图标 = 奖励格::品质图标(奖励)) {
    图.get<通用品质图显示>().初始化(图标->类型, 图标->ID);
  } else {
    图.set(奖励格::徽记(奖励));
    图.image("角色图").set(Sprite存储C::空白);
  }
  卡片.text("名字").set(奖励Data::名字(奖励));
  卡片.text("T数量").set("数量:{}", 奖励格::数量(奖励));
}

// Reads one digit only: "领取宝箱2" gives 2, but a name ending in 12 would also give 2. The name must
// not be empty.
int 末位序号(const std::string& name) { return name.back() - '0'; }

}  // namespace

void 主副本C::点击宝箱按钮(const std::string& name) {
  // Both answers to a found chest close its dialog; only 立即开启按钮 goes on, in the chain below, to
  // open one.
  if (name == "立即开启按钮" || name == "放入包中按钮") panel("获取宝箱面板").hide();

  if (name == "宝箱按钮") 打开宝箱列表(false);
  else if (name == "立即开启按钮") 打开宝箱列表(true);
  else if (name == "开启宝箱按钮") 点击宝箱方法();
  else if (name.starts_with("领取宝箱")) 选择宝箱奖励方法(末位序号(name));
  else if (name == "宝箱关闭按钮") panel("宝箱面板").hide();
}

void 主副本C::打开宝箱列表(bool 立即开启) {
  if (棋盘.宝箱数量 < 1) return toast("未有未开启宝箱");
  if (宝箱.宝箱奖励list.empty()) 宝箱.获取宝箱列表接口();
  if (立即开启) 点击宝箱方法();
  else 初始化宝箱页面();
}

// While a choice is still pending no further chest is opened: the same choices are shown again
// until one is taken.
void 主副本C::点击宝箱方法() {
  if (宝箱.宝箱奖励list.empty()) 宝箱.开启宝箱接口();
  初始化宝箱页面();
}

void 主副本C::选择宝箱奖励方法(int index) {
  if (!宝箱.选择宝箱奖励接口(index)) return;
  刷新计数();
  if (棋盘.宝箱数量 > 0) 初始化宝箱页面();
  else panel("宝箱面板").hide();
}

void 主副本C::初始化宝箱页面() {
  // A reference, so that whatever the fetch below puts in the list is seen by the lines after it.
  // A copy would stay empty.
  const auto& 可选 = 宝箱.宝箱奖励list;
  if (可选.empty()) 宝箱.获取宝箱列表接口();  // The server may have opened one whose reply was lost.
  panel("宝箱面板").show();
  button("开启宝箱按钮").show(可选.empty());
  panel("已开启宝箱父物体").show(!可选.empty());
  for (int i = 0; i < engine::count(可选); ++i) 显示货品(panel("已开启宝箱父物体").child(i), 可选.at(i));
}

void 主副本C::点击事件按钮(const std::string& name) {
  if (name == "事件按钮") 打开事件列表();
  else if (name == "事件关闭按钮") panel("事件列表面板").hide();
  else if (name == "乞丐赠与按钮") 事件办理之后(事件.乞丐赠与方法());
  else if (name.starts_with("购买神秘商品")) 购买神秘商品方法(末位序号(name));
  else if (name == "挑战高手按钮") 事件办理之后(事件.挑战高手完成接口());
  else if (name == "开启大宝按钮") 事件办理之后(事件.开启大宝接口());
  else if (name == "关闭路遇乞丐事件") panel("路遇乞丐").hide();
  else if (name == "关闭神秘商店事件") panel("神秘商店").hide();
  else if (name == "关闭挑战高手事件") panel("挑战高手").hide();
  else if (name == "确认大宝事件激活") panel("大宝事件激活提示").hide();
}

void 主副本C::打开事件列表() {
  if (棋盘.事件数量 < 1) toast("未有未完成事件");
  else if (事件.获取事件列表接口()) 初始化事件列表();
}

void 主副本C::初始化事件列表() const {
  const auto 列表 = panel("列表背景");
  panel("事件列表面板").show();
  列表.destroyChildren();
  for (const auto& 一件 : 事件.特殊事件List) {
    // A kind beyond the table has no row or page to show, and at() would throw on it.
    if (一件.事件类型 >= 特殊事件Data::种类数) continue;
    const auto 行 = node().descendant(事件外观表.at(一件.事件类型).行).clone(列表);
    // The row's name carries the event's unique ID, which 点击事件方法 reads back from the pressed
    // button.
    行.setName(std::to_string(一件.事件唯一ID));
    行.show();
  }
}

void 主副本C::点击事件方法() {
  if (!事件.获取事件信息接口(std::stoll(Button::lastPressed().name()))) return;
  const int 类型 = 事件.查看事件.事件类型;
  if (类型 == 特殊事件Data::乞丐) 初始化路遇乞丐页面();
  else if (类型 == 特殊事件Data::神秘商店) 初始化神秘商店页面();
  panel(事件外观表.at(类型).页面).show();
}

void 主副本C::初始化路遇乞丐页面() const {
  const int 物品 = 事件.查看事件.需求物品ID;
  icon("乞丐物品图").初始化(通用品质图显示::道具, 物品);
  text("T乞丐物品名字").set(GameConfig::get道具元Data(物品).名字);
  text("T乞丐需求数量").set(事件.查看事件.需求物品数量);
  text("T乞丐持有数量").set(背包config::获取道具数量(物品));
}

void 主副本C::初始化神秘商店页面() const {
  const auto& 商品list = 事件.查看事件.商品list;
  // The index moves on only for a card that is shown. With two goods it goes 0, 1, 2 and stays at
  // 2, so the remaining cards are hidden and at() is never asked for a missing one.
  for (int i = 0; const auto& 卡片 : panel("神秘商店父物体").children()) {
    卡片.show(i < engine::count(商品list));
    if (!卡片.shown()) continue;
    const auto& 商品 = 商品list.at(i++);
    显示货品(卡片, 商品.出售商品);
    卡片.text("T价格").set("售价:{}", 商品.出售商品价格);
    卡片.setLook("sold", 商品.已购买次数 >= 1);
  }
}

void 主副本C::购买神秘商品方法(int 序号) {
  事件办理之后(事件.购买神秘商品方法(序号));
  初始化神秘商店页面();
}

void 主副本C::事件办理之后(bool 已完成) {
  if (!已完成) return 刷新计数();
  // The list already holds the events that the piece has yet to reach, and each is counted when it lands.
  const auto 未走到 = std::ranges::count(待走, 格子事件::特殊事件, &探索走格子Data::格子事件类型);
  // With 事件数量 at 3 and one special event still in 待走, 2 is shown, and that landing brings it back
  // to 3. The floor of 0 covers a count smaller than the steps still to come.
  棋盘.事件数量 = std::max(0, 棋盘.事件数量 - static_cast<int>(未走到));
  刷新计数();
  // The page to close is that of the event last opened, since 查看事件 is what the player has just
  // dealt with.
  panel(事件外观表.at(事件.查看事件.事件类型).页面).hide();
  if (事件.特殊事件List.empty()) panel("事件列表面板").hide();
  else 初始化事件列表();
}

void 主副本C::打开今日得宝() const {
  const auto 得宝 = 事件.获取今日得宝接口();
  if (!得宝) return;
  panel("今日得宝").show();
  text("T今日得宝_金叶子").set(得宝->金叶子);
  text("T今日得宝_银两").set(得宝->银两);
  text("T今日得宝_宝箱").set(得宝->宝箱);
  text("T今日得宝_事件").set(得宝->事件);
  text("T今日得宝_战斗").set(得宝->战斗);
  // The guardian count comes from the board's own state, unlike the other figures, which come with
  // the answer.
  text("T今日得宝_守护者挑战").set(棋盘.今日已挑战BOSS次数);
}
