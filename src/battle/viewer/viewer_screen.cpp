/*
 * Draws the lineup held in 通用阵容详情Data as three tabs and several panels above them. 页面初始化 fills the
 * six slots and opens the first that holds a disciple. 显示弟子详情 copies the chosen slot into 弟子详情_,
 * and the detail panels read only that copy, so a disciple must be chosen before they open. Plain
 * buttons arrive in 点击按钮 by name, while the operations registered in created carry an index.
 */
#include "battle/viewer/viewer_screen.h"

#include "battle/lineup/bond_lines.h"
#include "battle/lineup/lineup_store.h"
#include "core/ui/atlas.h"
#include "core/ui/quality_icon.h"
#include "data/game_config.h"
#include "data/qi_table.h"
#include "details/art_detail.h"
#include "engine/markup.h"

using namespace 通用阵容详情Data;

namespace {

constexpr int 出战槽位数 = 6;
constexpr std::array 装备图名 = {"武器品质图", "衣服品质图", "饰品品质图"};

// Locked and vacant places both become 0, the id for which 显示图标 hides the icon.
int 七星弟子(int id) { return id < 1 || id == 阵容数据::七星空位 ? 0 : id; }

// An advance level of 3 puts \"+3\" after the coloured name; level 0 leaves the name bare, and an
// id below 1 reads \"无\".
std::string 真气名字(int 元ID, int 进阶等级) {
  if (元ID < 1) return "无";
  const auto 名字 = 真气数据::查看元数据(元ID).带颜色名字();
  return 进阶等级 > 0 ? fmt::format("{}+{}", 名字, 进阶等级) : 名字;
}

}  // namespace

void 通用阵容详情C::created() {
  UI基类::created();
  operation("显示弟子详情", [this](int 位置) { 显示弟子详情(位置); });
  operation("查看装备详情", [this](int 品种) { 查看装备详情(品种); });
  operation("查看武功详情", [this](int 槽位) { 查看武功详情(槽位); });
}

void 通用阵容详情C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  // The tab buttons bear the names of their tabs, so the name is passed on as it is.
  if (name.ends_with("tab")) 切换分页(name);
  else if (name == "退出阳七星") 切换分页("出战tab");
  else if (name == "真气按钮") 初始化真气页面();
  else if (name == "缘分详情") 查看缘分详情();
  else if (name == "关闭真气页面") panel("真气页面").hide();
  else if (name == "关闭装备详情按钮") panel("装备详情").hide();
  else if (name == "关闭缘分详情") panel("缘分详情").hide();
}

void 通用阵容详情C::页面初始化() {
  // The name is free text typed by another player, so it is set as a literal and not read as
  // markup.
  text("T训练师名字").set(engine::literal(查询的门派名字));
  text("T气势").set("气势:{}", 气势);
  切换分页("出战tab");

  for (int i = 0; i < 出战槽位数; ++i) {
    // The list is empty after a failed read; the bounds test then hides all six icons where at()
    // would throw.
    const int id = i < engine::count(阵容详情List) ? 阵容详情List.at(i).弟子ID : 0;
    显示图标(fmt::format("品质头像{}", i), 通用品质图显示::弟子, id);
  }
  // Leading slots may be empty: with ids 0, 0 and 57 the details open at position 2. With no
  // disciple at all, the details give way to the 无阵容 panel.
  const auto 首位 = std::ranges::find_if(阵容详情List, [](const auto& 槽位) { return 槽位.弟子ID != 0; });
  const bool 有弟子 = 首位 != 阵容详情List.end();
  panel("弟子详情区").show(有弟子);
  panel("无阵容").show(!有弟子);
  if (有弟子) 显示弟子详情(static_cast<int>(首位 - 阵容详情List.begin()));
}

void 通用阵容详情C::切换分页(const std::string& tab) const {
  for (const auto* 名字 : {"出战tab", "阳七星tab", "阴七星tab"}) button(名字).setLook("selected", tab == 名字);
  panel("出战面板").show(tab == "出战tab");
  for (const auto& [页, 名字] : {std::pair{"阳七星tab", "阳七星面板"}, {"阴七星tab", "阴七星面板"}}) {
    if (tab == 页) panel(名字).show();
    else 收起面板(名字);
  }
  // The star pages are filled each time their tab is opened, not when the screen is.
  if (tab == "阳七星tab") 阳七星页面初始化();
  if (tab == "阴七星tab") 阴七星页面初始化();
}

void 通用阵容详情C::阳七星页面初始化() const {
  for (int i = 0; const int id : 阳七星ID数组)
    显示图标(fmt::format("阳品质图{}", i++), 通用品质图显示::弟子, 七星弟子(id));
  text("阳攻").set(阳七星_攻);
  text("阳防").set(阳七星_防);
  text("阳血").set(阳七星_血);
  text("阳内").set(阳七星_内);
}

void 通用阵容详情C::阴七星页面初始化() const {
  for (int i = 0; i < engine::count(阴七星ID数组); ++i) {
    const int id = 阴七星ID数组.at(i);
    const auto 名字 = text(fmt::format("T阴七星名字{}", i));
    // Three states come out of the id: below 1 shows the lock, 七星空位 shows neither lock nor name,
    // and a disciple shows the name alone.
    panel(fmt::format("阴七星锁{}", i)).show(id < 1);
    名字.show(七星弟子(id) != 0);
    if (名字.shown()) 名字.set(GameConfig::get弟子元Data(id).名字);
  }
}

// Choosing an empty slot leaves the disciple shown before in place. The copy must be made before
// the calls below, as they all read 弟子详情_.
void 通用阵容详情C::显示弟子详情(int 位置) {
  if (阵容详情List.at(位置).弟子ID == 0) return;
  弟子详情_ = 阵容详情List.at(位置);
  panel("出战面板").setLook("chosen", 位置);
  显示形象();
  显示面板();
  显示缘分名字();
  查看装备仙法页面();
}

void 通用阵容详情C::显示形象() const {
  const auto& 元数据 = GameConfig::get弟子元Data(弟子详情_.弟子ID);
  panel("名字背景区").image().set(图集C::品质框图.at(static_cast<int>(元数据.品质)));
  text("弟子名字").set(元数据.名字);
  image("弟子图").set(GameConfig::get弟子图(弟子详情_.弟子ID));
  text("弟子等级").set(弟子详情_.弟子等级);
  text("T天性").set(弟子详情_.突破等级);
  text("T经脉").set(弟子详情_.经脉重数);
  panel("星父物体").setLook("lit", 弟子详情_.突破等级);
  // max经验 returns a float, so this is no integer division: 50 of 200 fills a quarter of the bar.
  image("经验条").setFill(弟子详情_.弟子经验值 / 弟子详情_.max经验());
}

void 通用阵容详情C::显示面板() const {
  const auto& 弟子 = 弟子详情_;
  const std::pair<const char*, int> 面板[] = {{"面板血量", 弟子.面板血},   {"面板攻击", 弟子.面板攻},
                                              {"面板防御", 弟子.面板防},   {"面板内力", 弟子.面板内},
                                              {"面板暴击", 弟子.面板暴击}, {"面板破招", 弟子.面板破招},
                                              {"面板命中", 弟子.面板命中}, {"面板防暴", 弟子.面板防暴},
                                              {"面板格挡", 弟子.面板格挡}, {"面板闪避", 弟子.面板闪避}};
  for (const auto& [名字, 值] : 面板) text(名字).set(值);
}

void 通用阵容详情C::显示缘分名字() const {
  缘分行::填充加粗名字(*this, 弟子详情_.弟子ID, 弟子详情_.缘分激活情况);
  panel("T无缘分").show(!缘分行::有缘分(弟子详情_.弟子ID));
}

void 通用阵容详情C::查看装备仙法页面() const {
  // One index serves both rows because a disciple has three pieces of equipment and three arts.
  for (int i = 0; i < engine::count(装备图名); ++i) {
    显示图标(装备图名.at(i), 通用品质图显示::装备, 弟子详情_.装备.at(i).元ID);
    显示图标(fmt::format("武功品质图{}", i), 通用品质图显示::武功, 弟子详情_.武功.at(i).元ID);
  }
  icon("天赋品质图").初始化(通用品质图显示::天赋武功, 弟子详情_.天赋武功ID());
}

// An id of 0 only hides the icon and is not looked up; a reused icon is shown again when its next
// id is not 0.
void 通用阵容详情C::显示图标(const std::string& 名字, int 种类, int id) const {
  icon(名字).node().show(id != 0);
  if (id != 0) icon(名字).初始化(种类, id);
}

void 通用阵容详情C::初始化真气页面() const {
  panel("真气页面").show();
  // The text nodes count from 1 and the arrays from 0.
  for (int i = 0; i < engine::count(弟子详情_.真气元ID组); ++i)
    text(fmt::format("真气槽位{}", i + 1)).set(真气名字(弟子详情_.真气元ID组.at(i), 弟子详情_.真气进阶等级组.at(i)));
}

void 通用阵容详情C::查看缘分详情() const {
  const int id = 弟子详情_.弟子ID;
  缘分行::查看缘分详情(*this, id, GameConfig::获取弟子元数据_名字带颜色(id) + "的缘分", 弟子详情_.缘分激活情况);
}

// The kind, 0 to 2, is both the index of the piece and the choice of the white character beside
// its main value.
void 通用阵容详情C::查看装备详情(int 装备品种_) const {
  const auto& 装备 = 弟子详情_.装备.at(装备品种_);
  const auto& 元数据 = GameConfig::get装备元Data(装备.元ID);
  panel("装备详情").show();
  icon("装备详情图").初始化(通用品质图显示::装备, 装备.元ID);
  image("攻防血内白字图").set(图集C::转为白字攻防血内(装备品种_));
  image("装备详情品质白字图").set(图集C::转为白字甲乙(static_cast<int>(元数据.品质)));
  text("装备详情名字").set(元数据.名字);
  text("装备详情等级").set(装备.等级);
  text("装备详情主数值").set(装备.数值);
}

// The art screen takes its data from static fields, so these must all be filled before it is
// opened. All three arts are handed over, and the slot says which one to show.
void 通用阵容详情C::查看武功详情(int 查看武功槽位) const {
  查看武功详情C::查看类型 = 查看武功详情C::他人阵容;
  for (int i = 0; const auto& 武功 : 弟子详情_.武功)
    查看武功详情C::玩家阵容详情.at(i++) = {武功.元ID, 武功.等级, 武功.精研等级};
  查看武功详情C::玩家武功槽位 = 查看武功槽位;
  UIManager::instance->OpenUI_不关闭其他UI("通用武功详情");
}
