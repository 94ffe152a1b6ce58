/*
 * Fills the equipment and item pop-ups from the tables by id, and takes the player from the
 * smelting hint to the smelting screen. The item page keeps its id in a static field so that 数据填充
 * can repaint without being given it again.
 */
#include "details/thing_details.h"

#include "core/ui/atlas.h"
#include "core/ui/quality_icon.h"
#include "data/game_config.h"
#include "details/art_detail.h"
#include "details/bond_strip.h"
#include "disciples/roster/detail_screen.h"

void 查看装备详情C::初始化(int ID) {
  const auto 数值 = GameConfig::get装备数值Data(ID);
  const auto& 元数据 = GameConfig::get装备元Data(ID);

  icon("装备图标").初始化(通用品质图显示::装备, ID);
  text("装备名字").set(GameConfig::获取装备_名字带颜色(ID));
  text("描述").set(元数据.描述);
  // The enum's number selects the picture, so reordering 品质 would change the word shown.
  image("装备详情品质白字图").set(图集C::转为白字甲乙(static_cast<int>(元数据.品质)));
  image("攻防血内白字图").set(图集C::转为白字攻防血内(static_cast<int>(元数据.类型)));
  text("装备详情主数值").set(数值.初始数值);
  填充缘分条(*this, "羁绊模板", GameConfig::get装备可激活弟子缘分list(ID));
}

void 查看道具详情C::查看(int ID) {
  // Set before opening, because 数据填充 reads the id from here.
  道具ID = ID;
  UIManager::instance->OpenUI_不关闭其他UI("通用道具详情");
}

void 查看道具详情C::初始化(int ID) {
  道具ID = ID;
  数据填充();
}

void 查看道具详情C::数据填充() {
  const auto& 道具 = GameConfig::get道具元Data(道具ID);
  icon("道具图标").初始化(通用品质图显示::道具, 道具ID);
  text("道具名字").set(道具.名字);
  text("描述").set(道具.描述);
}

void 装备熔炼提示C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() != "跳转按钮") return;
  UIManager::instance->OpenUI("装备");
  UIManager::instance->OpenUI_不关闭其他UI("装备熔炼");
  关闭页面();
}
