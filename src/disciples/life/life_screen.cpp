/*
 * Shows one disciple's life level beside the next and buys that next level with herbs. A press
 * checks the level cap and the herbs held before anything is sent. After a successful reply the
 * herbs are taken off and the level raised locally, and then the page is redrawn from the same
 * record. The shown cost, the check and the payment share 所需仙草(), so they agree.
 */
#include "disciples/life/life_screen.h"

#include <algorithm>

#include "core/net/gateway.h"
#include "disciples/life/life_table.h"
#include "disciples/stale_lineup.h"
#include "shell/bag/bag_store.h"

using namespace 续命config;

void 弟子续命C::初始化(int ID) {
  续命弟子Data = 新弟子数据C::根据唯一ID获取弟子(ID);
  数据填充();
}

void 弟子续命C::数据填充() {
  if (!续命弟子Data) return;
  执行填充(*续命弟子Data);
  初始化页面();
}

void 弟子续命C::初始化页面() const {
  // At level 100 both columns show the same values; below it they differ by one level, as 4200
  // health at level 1 against 4270 at level 2.
  const int 等级 = 续命弟子Data->命力等级, 下一级 = std::min(等级 + 1, 最高命力等级);
  text("命力等级").set(等级);
  text("命力等级_升级").set(下一级);
  text("血量加成").set(血量加成(等级));
  text("血量加成_升级").set(血量加成(下一级));
  text("T扬善令所需").set("{}/{}", 背包config::获取道具数量(蝶谷仙草), 所需仙草());
}

int 弟子续命C::所需仙草() const { return 续命所需扬善令.at(续命弟子Data->命力等级); }

void 弟子续命C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "续命按钮" && 续命弟子Data) 续命方法();
  else if (name == "查看飞升说明按钮") panel("飞升说明详情").show();
  else if (name == "关闭飞升说明详情按钮") panel("飞升说明详情").hide();
}

void 弟子续命C::续命方法() {
  if (续命弟子Data->命力等级 >= 最高命力等级) toast("灵兽命力等级已达到上限");
  else if (背包config::获取道具数量(蝶谷仙草) < 所需仙草()) toast("蝶谷仙草不足，无法续命");
  else if (弟子续命接口()) 初始化页面();
}

bool 弟子续命C::弟子续命接口() {
  return 续命返回处理(服务器请求C::提交byte(Frame(255, 226).i16(续命弟子Data->唯一ID).u8(0)));
}

bool 弟子续命C::续命返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  toast("增命成功!");
  // Paid before the level rises, because the price is looked up by the current level: leaving
  // level 0 costs 6, but after the increment the lookup would give 9.
  背包config::消耗物品(蝶谷仙草, 所需仙草());
  ++续命弟子Data->命力等级;
  标记阵容属性过期(*续命弟子Data);
  return true;
}
