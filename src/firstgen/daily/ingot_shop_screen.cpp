/*
 * Handles a purchase from the list's request to the success window: check, charge, stock the item,
 * refresh the home page, show the window.
 */
#include "firstgen/daily/ingot_shop_screen.h"

#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"
#include "data/firstgen/items.h"
#include "firstgen/bag/old_bag_stock.h"
#include "firstgen/daily/ingot_shop.h"
#include "shell/player/resources.h"

void 商店UIBaseNew::初始化() {
  observe(*this, "购买这个商品", [this](int id) { 购买这个商品(id); });
  刷新列表();
  关闭购买成功窗口();
}

void 商店UIBaseNew::刷新列表() {
  scrollView("VSCR_商店").show();
  list("VSCR_商店").Init();
}

void 商店UIBaseNew::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  if (name == "BTN_关闭购买成功窗口" || name == "BTN_关闭购买成功窗口1") 关闭购买成功窗口();
  UIBase::点击按钮(btn);
}

void 商店UIBaseNew::购买这个商品(int id道具) {
  // Kept for 刷新购买窗口显示, which takes the item's name and text from it.
  当前这个商品id = id道具;
  const auto& 店 = *商店Model::instance;
  // Comes before the charge, so a refusal changes neither 元宝 nor stock.
  if (!店.返回元宝是否可购买(id道具)) return toast("灵石不足");
  资源管理器::消耗元宝(店.get商品价格(id道具));
  旧版库存::放入(id道具, 1);
  notify("首页刷新");
  // The window waits to be built until the first purchase.
  if (!购买成功窗口obj) 购买成功窗口obj = panel("IMG_购买成功窗口");
  购买成功窗口obj.show();
  刷新购买窗口显示();
}

void 商店UIBaseNew::关闭购买成功窗口() {
  // Empty until a first purchase, so the call from 初始化 then does nothing.
  if (购买成功窗口obj) 购买成功窗口obj.hide();
}

void 商店UIBaseNew::刷新购买窗口显示() {
  const auto 道具 = 物品Config::get旧版道具Data(当前这个商品id);
  text("TEXT_购买成功描述").set("您购买的" + 道具.名字);
  text("TEXT_购买成功描述1").set(道具.购买成功显示);
}
