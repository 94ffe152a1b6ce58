/*
 * Sells goods for tower points. Choosing a row keeps its data in 商品Data and opens the panel at a
 * quantity of 1, and a confirmed purchase updates stock and points locally, so a row must be
 * chosen before the quantity or purchase methods run.
 */
#include "campaign/tower/points_shop_screen.h"

#include <algorithm>

#include "core/net/gateway.h"
#include "core/ui/paged_list.h"
#include "core/ui/source_registry.h"

namespace {

// A reference, so spending points here changes the shared balance.
int& 锁妖塔积分 = 锁妖塔成就兑换数据::锁妖塔积分;

}  // namespace

void 锁妖塔商店C::数据填充() {
  GameMainData::锁妖塔成就商店初始化数据();
  初始化页面();
}

void 锁妖塔商店C::初始化页面() const { text("T库存锁妖塔积分").set("锁妖塔积分:{}", 锁妖塔积分); }

void 锁妖塔商店C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "兑换jianB") 设置数量(兑换商品数量 - 1);
  else if (name == "兑换jiaB") 设置数量(兑换商品数量 + 1);
  else if (name == "兑换jia10B") 设置数量(兑换商品数量 + 10);
  else if (name == "确定兑换按钮") 兑换商品();
  else if (name == "取消兑换按钮") panel("兑换面板").hide();
  else if (name == "关闭锁妖塔商店") 关闭页面();
}

void 锁妖塔商店C::操作数据源单行(int ID, int 操作序号) {
  列表选中唯一ID = ID;
  if (操作序号 != 0) return;
  商品Data = GameMainData::行<锁妖塔成就兑换数据>(ID);
  if (商品Data->剩余兑换数量() < 1) return toast("剩余兑换次数不足");
  panel("兑换面板").show();
  text("T所选商品").set(商品Data->兑换物名字());
  设置数量(1);
}

void 锁妖塔商店C::设置数量(int 数量) {
  // With 7 left, adding 10 to 3 gives 7, and subtracting from 1 stays at 1.
  兑换商品数量 = std::max(1, std::min(数量, 商品Data->剩余兑换数量()));
  text("兑换数量").set(兑换商品数量);
}

void 锁妖塔商店C::兑换商品() {
  if (兑换商品数量 > 商品Data->剩余兑换数量()) return toast("剩余兑换次数不足");
  if (锁妖塔积分 < 商品Data->兑换积分 * 兑换商品数量) return toast("剩余积分不足");
  兑换商品返回处理(服务器请求C::提交byte(Frame(255, 255).i16(商品Data->兑换序号).i16(兑换商品数量).u8(0)));
}

void 锁妖塔商店C::兑换商品返回处理(const Reply& reply) {
  if (!回复成功(reply, "网络波动,兑换奖励未成功,请稍后重试!", 静默)) return;
  toast("兑换成功");
  商品Data->已兑换数量 += 兑换商品数量;
  锁妖塔积分 -= 商品Data->兑换积分 * 兑换商品数量;
  UIManager::instance->通用奖励弹出(商品Data->所得(兑换商品数量));
  panel("兑换面板").hide();
  list().刷新页面();
  初始化页面();
}
