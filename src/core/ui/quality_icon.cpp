/*
 * Turns a kind and an id into a frame and a picture, and opens the matching details on a tap. 初始化
 * picks the branch by kind; ids missing from the tables for beasts, equipment and arts get the
 * blue frame and the template's own picture. started reads the kind to decide whether the icon
 * reacts to taps, so the kind must be set by then. The second component here opens details by its
 * own numbering of kinds.
 */
#include "core/ui/quality_icon.h"

#include "core/ui/atlas.h"
#include "core/ui/ui_manager.h"
#include "data/art_table.h"
#include "data/game_config.h"
#include "details/art_detail.h"
#include "details/thing_details.h"
#include "disciples/roster/detail_screen.h"

namespace {

using namespace GameConfig;

// Item 253 is drawn with item picture 999, and with the picture of beast 1036 on top if the
// template has an overlay node.
constexpr int 麒麟兑换卡 = 253, 兑换卡图 = 999, 麒麟 = 1036;

// The frames of 地图格品质图.
enum { 货币框 = 0, 奖励框 = 1, 事件框 = 3, 自选框 = 4, 怪物框 = 5, 道具框 = 6 };
engine::Picture 格框(int 框) { return 图集C::地图格品质图.at(框); }

// One picture shared by three item ids; an id's place in the array picks its frame.
struct 心得 {
  const char* 简称;
  std::array<int, 3> 各品质道具;
};
constexpr 心得 心得表[] = {
    {"攻击心得", {9, 263, 269}},   //
    {"防御心得", {10, 264, 270}},  //
    {"内力心得", {11, 265, 271}},  //
    {"内血心得", {48, 266, 272}},  //
    {"攻血心得", {49, 267, 273}},  //
    {"防血心得", {50, 268, 274}},
};

}  // namespace

void 通用品质图显示::created() {
  品质图 = node().image();
  角色图 = node().child("角色图").image();
  角色叠加图 = node().findChild("角色叠加图");
  // Kept before 初始化 can replace it, as 显示未知 needs it later.
  模板图 = 角色图.picture();
}

void 通用品质图显示::started() {
  // Kinds 0 to 3 are the ones that 通用点击查看方法 can open. The kind is tested once here, but the
  // handler reads kind and id at the time of the tap.
  if (!node().is<engine::Button>() || node().setting<int>("不查看详情") == 1 || 类型 < 弟子 || 类型 > 道具) return;
  node().button().onClick([this] { 通用点击查看方法(); });
}

void 通用品质图显示::按文本初始化(std::string_view 文本) {
  if (文本.empty()) return;  // A row whose thing has no quality icon, and shows an emblem instead.
  // "3253" becomes kind 3, id 253. With one digit for the kind, 金叶子 (10) and 元宝 (11) cannot be
  // given this way.
  初始化(engine::parseInt(文本.substr(0, 1)), engine::parseInt(文本.substr(1)));
}

void 通用品质图显示::初始化(int 类型_, int id, int 格子类型) {
  类型 = 类型_;
  ID = id;
  品质图.setLook<std::string>("variant", 类型 == 弟子 ? "round" : "");
  // Set on each call, so an icon used again for another thing loses the overlay.
  if (角色叠加图) 角色叠加图.show(类型 == 道具 && id == 麒麟兑换卡);

  switch (类型) {
    case 弟子: return 弟子config.contains(id) ? 显示(get弟子元Data(id).品质, get弟子图(id)) : 显示未知();
    case 装备:
      return 装备config.contains(std::to_string(id)) ? 显示(get装备元Data(id).品质, get装备图(id)) : 显示未知();
    case 武功:
      // Ids start at 1, so the table's size is itself a valid id.
      if (id < 1 || id > engine::count(武功Config::武功元数据字典)) return 显示未知();
      return 显示(武功Config::查看元数据(id).品质, get武功图(id));
    case 道具: return 显示道具();
    case 地图格: return 显示地图格(格子类型);
    case 天赋武功: {
      const auto& 天赋 = 武功Config::查看天赋武功元数据(id);
      return 显示(天赋.品质, get天赋武功图(天赋.ID));
    }
    case 果实: return 显示(图集C::抽卡品质框图.at(0), get神树果实(id));
    case 参悟经验: return 显示(格框(道具框), {"pic/道具图/参悟经验"});
    case 天梯币: return 显示(格框(道具框), {"pic/道具图/天梯币"});
    case 银两: return 显示(格框(货币框), get通用图("玄玉"));
    case 金叶子: return 显示(格框(货币框), get通用图("jinyezi"));
    case 元宝: return 显示(格框(货币框), get通用图("yuanbao"));
  }
}

void 通用品质图显示::显示(::品质 品质_, const engine::Picture& 图) {
  // Only this overload records the quality. Kinds with a fixed frame call the other one and leave
  // 品质 at its earlier value.
  品质 = 品质_;
  显示(图集C::抽卡品质框图.at(static_cast<int>(品质)), 图);
}

void 通用品质图显示::显示(const engine::Picture& 框, const engine::Picture& 图) const {
  品质图.set(框);
  角色图.set(图);
}

void 通用品质图显示::显示道具() const {
  // Comes first, since these items take a frame by quality instead of the common item frame.
  if (心得处理(ID)) return;
  显示(格框(道具框), get道具图(ID == 麒麟兑换卡 ? 兑换卡图 : ID));
  if (角色叠加图 && ID == 麒麟兑换卡) 角色叠加图.image().set(get弟子图(麒麟));
}

bool 通用品质图显示::心得处理(int id) const {
  for (const auto& [简称, 各品质道具] : 心得表) {
    const auto found = std::ranges::find(各品质道具, id);
    if (found == 各品质道具.end()) continue;
    // Id 264 stands at place 1 of "防御心得", so it gets entry 1 of the frames.
    显示(图集C::抽卡品质框图.at(found - 各品质道具.begin()), get心得图(简称));
    return true;
  }
  return false;
}

// Kinds 100 to 102, 106 and 108 change only the frame and keep the picture inside. A kind that is
// not listed, such as 107, changes nothing.
void 通用品质图显示::显示地图格(int 格子类型) const {
  const auto 介于 = [=](int first, int last) { return 格子类型 >= first && 格子类型 <= last; };
  if (介于(0, 2)) 显示(格框(货币框), get通用图("玄玉"));
  else if (介于(3, 5)) 显示(格框(道具框), get道具图(ID));
  else if (介于(100, 102)) 品质图.set(格框(奖励框));
  else if (介于(103, 105)) 显示(格框(怪物框), get弟子图(ID));
  else if (格子类型 == 106) 品质图.set(格框(事件框));
  else if (格子类型 == 108) 品质图.set(格框(自选框));
}

void 通用品质图显示::通用点击查看方法() const {
  auto& ui = *UIManager::instance;
  switch (类型) {
    case 弟子: return 弟子详情C::预览(ID);
    case 装备: return ui.OpenUI_不关闭其他UI("通用装备详情", std::to_string(ID));
    case 武功: return 查看武功详情C::查看图鉴(ID);
    case 道具: return 查看道具详情C::查看(ID);
  }
}

void 查看物品详情::created() {
  // The default -1 matches no case in 查看详情, so a button without these settings opens nothing.
  类型 = node().setting<int>("detailKind", -1);
  ID = node().setting<int>("detailId", -1);
  operation("查看详情", [this] { 查看详情(); });
}

void 查看物品详情::查看详情() const {
  switch (类型) {
    case 装备: return UIManager::instance->OpenUI_不关闭其他UI("通用装备详情", std::to_string(ID));
    case 武功: return 查看武功详情C::查看图鉴(ID);
    case 弟子: return 弟子详情C::预览(ID);
  }
}
