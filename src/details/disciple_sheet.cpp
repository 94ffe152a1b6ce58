/*
 * Paints what the disciple pages share and opens and closes their bond panels. 填充弟子资料 stores the
 * id in 所示弟子ID, and the bond methods read it from there, so they describe the disciple painted
 * last. Both the short names and the full descriptions get their bonds through 槽位缘分.
 */
#include "details/disciple_sheet.h"

#include "core/ui/quality_icon.h"
#include "data/art_table.h"
#include "data/bond_table.h"
#include "data/disciple_table.h"

namespace {

constexpr int 缘分槽位数 = 7;

// Null for a slot, from 1, that holds no bond.
const GameConfig::缘分data* 槽位缘分(int 弟子ID, int 槽位) {
  // Two lookups are needed: the disciple's row gives the bond id of the slot, and that id gives
  // the bond. Slot 1 is index 0. A miss in either table counts as an empty slot.
  const auto 弟子 = GameConfig::弟子_缘分config.find(弟子ID);
  if (弟子 == GameConfig::弟子_缘分config.end()) return nullptr;
  const auto 缘分 = GameConfig::缘分config.find(弟子->second.缘分ID.at(槽位 - 1));
  return 缘分 == GameConfig::缘分config.end() ? nullptr : &缘分->second;
}

}  // namespace

void 弟子资料页::填充弟子资料(int 弟子ID) {
  // Fetched before anything changes, so an exception here leaves the page and 所示弟子ID on the
  // previous disciple.
  const auto 成长 = GameConfig::get弟子基础成长Data(弟子ID);
  所示弟子ID = 弟子ID;

  icon("品质头像").初始化(通用品质图显示::弟子, 弟子ID);
  text("弟子名字").set(GameConfig::获取弟子元数据_名字带颜色(弟子ID));
  text("T人物介绍").set(GameConfig::get弟子元Data(弟子ID).弟子介绍);
  text("面板攻击").set(engine::toText(成长.初始攻));
  text("面板防御").set(engine::toText(成长.初始防));
  text("面板血量").set(engine::toText(成长.初始血));
  text("面板内力").set(engine::toText(成长.初始内));
  填充天赋武功(成长.天赋武功id);
  填充缘分名字();
}

void 弟子资料页::填充天赋武功(int 天赋武功id) const {
  const auto& 天赋 = 武功Config::查看天赋武功元数据(天赋武功id);
  text("T天赋武功").set(天赋.武功名字);
  设置颜色(text("T天赋武功"), 天赋.品质);
  text("T天赋武功介绍").set(天赋.简介);
}

void 弟子资料页::设置颜色(const engine::Text& text, 品质 品质_) {
  text.setColor(Color::parse(GameConfig::通过品质获取颜色参数(品质_)).value_or(Color::white));
}

void 弟子资料页::填充缘分名字() const {
  for (int 槽位 = 1; 槽位 <= 缘分槽位数; ++槽位) {
    const auto* 缘分 = 槽位缘分(所示弟子ID, 槽位);
    // Empty slots are written as well, or the names of the disciple shown before would remain.
    text(fmt::format("缘分{}", 槽位)).set(缘分 ? 缘分->缘分名字 : "");
  }
  // The first slot stands for all seven: the notice appears whenever slot 1 is empty.
  panel("T无缘分").show(!槽位缘分(所示弟子ID, 1));
}

void 弟子资料页::查看缘分详情() const {
  // This tests for the disciple's row, not for filled slots, so a row whose slots are all empty
  // still opens the panel.
  if (!GameConfig::弟子_缘分config.contains(所示弟子ID)) return toast("灵兽羁绊暂未开放");
  panel("缘分详情").show();
  text("缘分标题").set("{}的{}", GameConfig::获取弟子元数据_名字(所示弟子ID), 缘分称呼());
  for (int 槽位 = 1; 槽位 <= 缘分槽位数; ++槽位) {
    const auto* 缘分 = 槽位缘分(所示弟子ID, 槽位);
    const auto 行 = text(fmt::format("缘分描述{}", 槽位));
    行.set(缘分 ? fmt::format("【{}】:{}", 缘分->缘分名字, 缘分->缘分描述) : "");
    行.show(缘分 != nullptr);
  }
}

void 弟子资料页::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "关闭弟子详情按钮") panel("弟子详情面板").hide();
  else if (name == "缘分详情") 查看缘分详情();
  else if (name == "关闭缘分详情") panel("缘分详情").hide();
  else if (name == "查看缘分说明按钮") panel("缘分说明详情").show();
  else if (name == "关闭缘分说明详情按钮") panel("缘分说明详情").hide();
}
