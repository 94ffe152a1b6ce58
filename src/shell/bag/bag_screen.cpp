/*
 * Shows the bag in four tabs and leads an item from its row to the request that uses it. A row's
 * use button passes its position, the current tab turns that into an id, and the id decides
 * between another page, a hint, the amount panel, the choice panel or immediate use. The id,
 * amount and chosen option are kept in the inherited 道具使用 fields, which the request methods read,
 * so they must be set before anything is sent. After a success the panel closes and the tab is
 * drawn again from the store.
 */
#include "shell/bag/bag_screen.h"

#include <algorithm>
#include <array>

#include "core/rewards/reward_data.h"
#include "core/ui/atlas.h"
#include "core/ui/paged_list.h"
#include "core/ui/quality_icon.h"
#include "core/ui/sound.h"
#include "data/disciple_table.h"
#include "data/item_table.h"
#include "data/minor_tables.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"
#include "shell/tutorial/guidance.h"

using 背包config::获取道具数量;

namespace {

constexpr int 培养丹 = 3, 金箱子 = 6, 金钥匙 = 7, 新手礼包 = 17, 五级礼包 = 18, 更名令 = 27, 兑换卡 = 253;
constexpr int 合成所需兑换卡 = 30;
constexpr int 单次上限 = 999;

struct 分页 {
  const char* 按钮;
  const char* 列表;
};

// Indexed by 页面, so the order must stay that of 普通页 to 材料页.
constexpr std::array<分页, 4> 各分页{{
    {"普通道具tab", "普通道具列表"},
    {"盒子道具tab", "盒子道具列表"},
    {"令牌道具tab", "令牌道具列表"},
    {"材料道具tab", "材料道具列表"},
}};

// What the bag says of the items that are used on another screen.
const std::map<int, std::string_view> 别处使用{
    {58, "前往灵兽页面使用此道具"},
    {59, "前往大师指点使用此道具"},
    {66, "前往练功页面使用此道具"},
    {67, "前往练功页面使用此道具"},
    {72, "前往灵兽还原页面使用此道具"},
    {77, "前往飞升页面使用此道具"},
    {224, "前往[宗门]-[神器]页面使用此道具!"},
    {225, "前往[宗门]-[神器]页面使用此道具!"},
    {226, "前往[宗门]-[神器]页面使用此道具!"},
};

bool 介于(int id, int 首, int 末) { return id >= 首 && id <= 末; }
bool 是恢复道具(int id) { return 介于(id, 4, 5) || 介于(id, 51, 54) || 介于(id, 85, 101); }
bool 是材料包(int id) { return 介于(id, 55, 57); }
bool 是金箱或钥匙(int id) { return id == 金箱子 || id == 金钥匙; }
bool 是盒子(int id) { return 介于(id, 136, 138) || id == 197 || id == 200 || id == 213 || 介于(id, 255, 262); }

// Empty when nothing stands in the way.
std::string_view 拒绝理由(int id, int num) {
  if (id == 金箱子 && 获取道具数量(金钥匙) < num) return "金钥匙数量不足";
  if (id == 金钥匙 && 获取道具数量(金箱子) < num) return "金宝箱数量不足";
  // Pack 18 opens at level 5 and each later id five levels higher: 26 gives 5 * 26 - 85 = 45.
  if (介于(id, 五级礼包, 26) && 资源管理器::等级 < 5 * id - 85) return "等级不足,无法开启";
  // The card skips the amount panel and its limits, so this is what stops a player with fewer than
  // 30.
  if (id == 兑换卡 && 获取道具数量(兑换卡) < num) return "兑换卡数量不足，无法合成";
  return "";
}

void 引导打开礼包() {
  // Step 8 is about the starter pack; once none is held, the guide closes and its progress jumps
  // to 28.
  if (Guidance::引导进度 == 8 && 获取道具数量(新手礼包) < 1) {
    Guidance::关闭引导();
    Guidance::引导进度 = 28;
  }
  Guidance::到达步骤(8);
  if (Guidance::已到第二段等级()) Guidance::持有道具时到达步骤(30, 五级礼包);
}

// The arrow points at a pack's button.
bool 引导指向礼包() { return Guidance::引导进度 == 9 || (Guidance::引导进度 == 31 && Guidance::已到第二段等级()); }

Node 选中标记(const Node& 选项) { return 选项.child(1).child(0); }

void 填充选项(const Node& 选项, const 奖励展示Data& 奖励) {
  const bool 是觉醒令 = 奖励.类型() == 奖励类型::觉醒令;
  const auto 名字 = 选项.child(0).text();
  if (是觉醒令) {
    名字.set("{}\n<color=#005EC1>觉醒令</color>", GameConfig::获取弟子元数据_名字带颜色_深色(奖励.奖励id));
    选项.child("头像").get<通用品质图显示>().初始化(通用品质图显示::弟子, 奖励.奖励id);
  } else {
    名字.set(奖励Data::根据类型id获取name_深(奖励.奖励类型, 奖励.奖励id, 奖励.奖励num));
  }
  选项.child("头像").show(是觉醒令);
  // Options are reused between boxes, so a mark left from an earlier choice has to go.
  选中标记(选项).hide();
  选项.show();
}

}  // namespace

void 背包C::created() {
  UI基类::created();
  instance = this;
  observe(*this, "使用道具", [this](int 序号) { 使用道具(序号); });
  operation("选择道具", [this](int index) { 选择道具(index); });
}

void 背包C::数据填充() {
  切换页面(普通页);
  分页列表(普通页).刷新页面_刷新翻页();
  引导打开礼包();
}

void 背包C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "jianB" || name == "选择jianB") 设置数量(使用道具num - 1);
  else if (name == "jiaB" || name == "选择jiaB") 设置数量(使用道具num + 1);
  else if (name == "jia10B") 设置数量(使用道具num + 10);
  else if (name == "zdB" || name == "选择zdB") 设置数量(单次上限);
  else if (name == "确定使用道具") 确认使用道具方法();
  else if (name == "确定选择使用道具") 确认使用选择道具();
  else if (name == "关闭道具使用按钮" || name == "取消使用道具") panel("道具使用面板").hide();
  else if (name == "关闭道具选择使用按钮" || name == "取消选择使用道具") panel("道具选择面板").hide();

  // The tab buttons are matched apart from the chain above, through the names in 各分页.
  for (int 页 = 普通页; 页 <= 材料页; ++页) {
    if (name == 各分页.at(页).按钮) 切换页面(页);
  }
}

void 背包C::切换页面(int 页) {
  当前页面 = 页;
  // A tab's list is built when it is first chosen; one that was never built needs no hiding.
  for (int i = 普通页; i <= 材料页; ++i) {
    button(各分页.at(i).按钮).image().set(图集C::获取tab页选中图(i == 页 ? 1 : 0));
    if (i != 页 && 已建列表(i)) 分页列表(i).node().hide();
  }
  分页列表(页).node().show();
}

// Looks through the children built so far by name, so a tab can be asked about before its list
// exists.
bool 背包C::已建列表(int 页) const {
  return std::ranges::any_of(node().childrenBuiltSoFar(),
                             [&](const Node& 列表) { return 列表.name() == 各分页.at(页).列表; });
}

翻页型列表基类& 背包C::分页列表(int 页) const { return node().child(各分页.at(页).列表).get<翻页型列表基类>(); }

void 背包C::重绘列表(int 页) const {
  // One never built is filled as it is first shown.
  if (页 == 当前页面 || 已建列表(页)) 分页列表(页).刷新页面_越界回首页();
}

// 序号 counts within the current tab's own list, so the same number means a different item on
// another tab. A number outside the list yields the empty row, whose ID is 0.
void 背包C::使用道具(int 序号) {
  if (当前页面 == 普通页) 使用普通道具(背包config::根据序号获取背包普通道具(序号).ID);
  else if (当前页面 == 盒子页) 使用盒子道具(背包config::根据序号获取背包盒子道具(序号).ID);
  else if (当前页面 == 令牌页) 使用令牌道具(背包config::根据序号获取背包令牌道具(序号).ID);
  else toast("前往装备武功页面使用此道具");
}

void 背包C::使用普通道具(int id) {
  当前使用道具id = id;
  if (id == 培养丹) {
    UIManager::instance->OpenUI("弟子");
  } else if (别处使用.contains(id)) {
    toast("{}", 别处使用.at(id));
  } else if (id == 新手礼包 || id == 五级礼包 || id == 兑换卡) {
    // Exchange cards are combined 30 at a time; a pack is opened singly. Neither asks for an
    // amount.
    使用道具num = id == 兑换卡 ? 合成所需兑换卡 : 1;
    确认使用道具方法();
  } else {
    打开数量面板();
  }
}

void 背包C::使用盒子道具(int id) {
  当前使用道具id = id;
  // Choice boxes are known by their table, which is asked before the chest and key checks.
  if (GameConfig::可选择道具Dic.contains(id)) 初始化选择使用道具面板();
  else if (id == 金箱子 && 获取道具数量(金钥匙) < 1) toast("训练师没有金钥匙");
  else if (id == 金钥匙 && 获取道具数量(金箱子) < 1) toast("训练师没有金箱子");
  else 打开数量面板();
}

void 背包C::使用令牌道具(int id) {
  当前使用道具id = id;
  if (id == 更名令) UIManager::instance->OpenUI_不关闭其他UI("门派起名");
  else 打开数量面板();
}

void 背包C::打开数量面板() {
  panel("道具使用面板").show();
  icon("使用道具图").初始化(通用品质图显示::道具, 当前使用道具id);
  text("使用道具name").set("您使用“{}”的数量", GameConfig::get道具元Data(当前使用道具id).名字);
  text("数量总数").set("总数：{}", 获取道具数量(当前使用道具id));
  设置数量(1);
}

int 背包C::可用数量() const {
  // A chest and a key are spent together: 5 chests and 3 keys allow 3.
  if (是金箱或钥匙(当前使用道具id)) return std::min(获取道具数量(金箱子), 获取道具数量(金钥匙));
  return 获取道具数量(当前使用道具id);
}

void 背包C::设置数量(int num) {
  // The lower bound is applied last, so the amount is at least 1 whatever is held. With 5 held,
  // the request for 999 from the maximum button becomes 5.
  使用道具num = std::max(1, std::min({num, 可用数量(), 单次上限}));
  // The panel on show decides which label is written, so both panels are shown before their first
  // call here.
  text(panel("道具选择面板").shown() ? "选择使用数量" : "使用数量").set(使用道具num);
}

void 背包C::确认使用道具方法() {
  if (const auto 理由 = 拒绝理由(当前使用道具id, 使用道具num); !理由.empty()) return toast("{}", 理由);
  // On failure the panel stays open with its amount, ready for another try.
  if (!发送使用请求()) return;
  panel("道具使用面板").hide();
  // The reply handler has already changed the store, so the list now reads the new counts.
  重绘列表(当前页面);
}

bool 背包C::发送使用请求() const {
  // Recovery items return here, ahead of the item sound.
  if (是恢复道具(当前使用道具id)) return 向服务器发送使用鸡丹精();

  音乐音效管理器::播放音效(音乐音效管理器::道具音效);
  if (是材料包(当前使用道具id)) return 向服务器发送使用材料包();
  if (是金箱或钥匙(当前使用道具id)) return 向服务器发送使用金钥匙箱子();
  if (是盒子(当前使用道具id)) return 向服务器发送使用盒子();
  // Whatever no group above claims goes out as a pack, such as 17, 18 and 253.
  return 打开礼包();
}

bool 背包C::打开礼包() const {
  if (!向服务器发送使用礼包()) return false;
  // The guide closes only after the server has opened the pack; a failed try leaves the arrow in
  // place.
  if (引导指向礼包()) Guidance::关闭引导();
  return true;
}

void 背包C::初始化选择使用道具面板() {
  panel("道具选择面板").show();
  text("选择数量总数").set("总数：{}", 获取道具数量(当前使用道具id));
  设置数量(1);

  const auto 父物体 = panel("道具选择父物体");
  // The option nodes are fixed children: all are hidden, then as many as the box has rewards are
  // filled and shown. A box may not have more rewards than there are nodes.
  for (const auto& 选项 : 父物体.children()) 选项.hide();
  const auto& 各奖励 = GameConfig::可选择道具Dic.at(当前使用道具id);
  for (int i = 0; i < engine::count(各奖励); ++i) 填充选项(父物体.child(i), 各奖励.at(i));
  // -1 means nothing is chosen yet. A 0 would pass the check in 确认使用选择道具 as the first option.
  选择的道具序号 = -1;
}

void 背包C::选择道具(int index) {
  const auto 父物体 = panel("道具选择父物体");
  // The old mark is hidden first so that one option at most is marked; at -1 there is none to
  // hide.
  if (选择的道具序号 >= 0) 选中标记(父物体.child(选择的道具序号)).hide();
  选择的道具序号 = index;
  选中标记(父物体.child(index)).show();
}

void 背包C::确认使用选择道具() {
  if (选择的道具序号 < 0) return toast("训练师，您需要先选择奖励");
  if (!向服务器发送使用选择道具()) return;
  panel("道具选择面板").hide();
  重绘列表(当前页面);
}
