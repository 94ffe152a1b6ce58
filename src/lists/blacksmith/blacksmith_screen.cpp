/*
 * Lists the forging recipes, shows the chosen one and sends the order to the server. Pressing a
 * row's button stores its id in 打造装备ID, which the confirmation, the material check and the request
 * read afterwards, so a recipe must be chosen before those steps. Materials are checked when the
 * player confirms, not when the panels open. After a success the equipment list is read again and
 * the iron is deducted here.
 */
#include "lists/blacksmith/blacksmith_screen.h"

#include <algorithm>

#include "core/net/gateway.h"
#include "core/ui/quality_icon.h"
#include "core/util/scene_tools.h"
#include "data/equipment_table.h"
#include "details/thing_details.h"
#include "engine/checked.h"
#include "equipment/gear/equipment_store.h"
#include "lists/blacksmith/recipe_table.h"
#include "shell/bag/bag_store.h"

namespace {

using GameConfig::获取装备_名字带颜色;

// Throws for an id without a recipe, such as the 0 that 打造装备ID starts with.
const 隐世铁匠数据::打造装备Data& 配方(int id) { return 隐世铁匠数据::打造装备配方Dic.at(id); }

// Only a piece that nobody wears and that was never strengthened may go into the fire.
bool 有可用装备(int 装备ID) {
  return std::ranges::any_of(新装备数据C::拥有装备List, [装备ID](const auto& 装备) {
    return 装备->Id == 装备ID && 装备->装备的阵容位置 == owned::未穿戴 && 装备->等级 == 1;
  });
}

}  // namespace

void 隐世铁匠C::数据填充() { 初始化页面(); }

void 隐世铁匠C::初始化页面() {
  const auto 父物体 = panel("打造父物体");
  // Filling the page again starts from an empty list, or the rows would double.
  UITool::清空子物体(父物体);
  for (const auto& [id, 一个] : 隐世铁匠数据::打造装备配方Dic) {
    const auto 行 = panel("打造预制体").clone(父物体);
    行.child(0).get<通用品质图显示>().初始化(通用品质图显示::装备, id);
    const auto 名字 = 行.child(1);
    名字.text("名字").set(获取装备_名字带颜色(id));
    auto& 详情 = 名字.get<查看物品详情>();
    详情.类型 = 查看物品详情::装备;
    详情.ID = id;
    const auto 打造 = 行.child(2).button();
    打造.setName(std::to_string(id));
    // The button is captured by value because the loop's variable is gone by the time of a press.
    打造.onClick([this, 打造] { 打造方法(打造); });
    行.show();
  }
}

void 隐世铁匠C::打造方法(const Button& 按下) {
  打造装备ID = engine::parseInt(按下.name());
  const auto& 所选 = 配方(打造装备ID);
  panel("打造页面").show();
  text("打造所需装备1").set(获取装备_名字带颜色(所选.需要的装备ID1));
  text("打造所需装备2").set(获取装备_名字带颜色(所选.需要的装备ID2));
  text("当前打造装备").set(获取装备_名字带颜色(打造装备ID));
  text("T需要陨铁").set("需{}个", 所选.需要陨铁数量);
  icon("所需装备图1").初始化(通用品质图显示::装备, 所选.需要的装备ID1);
  icon("所需装备图2").初始化(通用品质图显示::装备, 所选.需要的装备ID2);
  icon("打造装备图").初始化(通用品质图显示::装备, 打造装备ID);
}

void 隐世铁匠C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "合成按钮") 确认打造();
  else if (name == "确定打造按钮") 验证配方所需是否满足() ? 打造装备接口() : toast("打造所需材料不足");
  else if (name == "取消打造按钮") panel("确认打造面板").hide();
  else if (name == "关闭打造按钮") panel("打造页面").hide();
  else if (name == "查看隐世铁匠说明按钮") panel("隐世铁匠说明详情").show();
  else if (name == "关闭隐世铁匠说明详情按钮") panel("隐世铁匠说明详情").hide();
}

void 隐世铁匠C::确认打造() const {
  const auto& 所选 = 配方(打造装备ID);
  panel("确认打造面板").show();
  text("T确认打造文字")
      .set("确认消耗{}、{}和100天外陨铁合成{}吗？", 获取装备_名字带颜色(所选.需要的装备ID1),
           获取装备_名字带颜色(所选.需要的装备ID2), 获取装备_名字带颜色(打造装备ID));
}

bool 隐世铁匠C::验证配方所需是否满足() const {
  const auto& 所选 = 配方(打造装备ID);
  // Each piece is looked up separately, so this relies on a recipe's two ids being different.
  return 有可用装备(所选.需要的装备ID1) && 有可用装备(所选.需要的装备ID2) &&
         背包config::获取道具数量(天外陨铁ID) >= 所选.需要陨铁数量;
}

void 隐世铁匠C::打造装备接口() { 打造装备接口返回处理(服务器请求C::提交byte(Frame(255, 167).i16(打造装备ID).u8(0))); }

void 隐世铁匠C::打造装备接口返回处理(const Reply& reply) {
  // A failed reply returns before the panel, the equipment list or the iron is touched.
  if (!回复成功(reply, "网络波动,打造装备未成功,请稍后重试!", 静默)) return;
  toast("打造成功!");
  panel("确认打造面板").hide();
  新装备数据C::向服务器读取装备列表(0);
  背包config::消耗物品(天外陨铁ID, 配方(打造装备ID).需要陨铁数量);
}
