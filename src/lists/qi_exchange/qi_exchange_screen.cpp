/*
 * Trades one owned qi and some 元宝 for a qi of a chosen kind. The player picks the qi to give up
 * and the kind to receive in either order, and each choice is held as an ID with -1 for none.
 * Picking the qi also sets the price, so the confirm step can check both choices and the balance
 * before a request goes out. A successful reply brings the new balances, marks the qi list for
 * reading again and clears the spent qi.
 */
#include "lists/qi_exchange/qi_exchange_screen.h"

#include "core/net/gateway.h"
#include "qi/qi_store.h"
#include "shell/player/resources.h"

// Tiers 1 to 3 double from 2000 to 8000; tier 0 and any other value cost 1000.
int 真气兑换C::价格(int 进阶等级) {
  switch (进阶等级) {
    case 1: return 2000;
    case 2: return 4000;
    case 3: return 8000;
    default: return 1000;
  }
}

void 真气兑换C::created() {
  UI基类::created();
  operation("选择兑换真气", [this](int 真气ID) { 选择兑换真气(真气ID); });
  observe(*this, "选择消耗真气", [this](int 序号) { 选择消耗真气(序号); });
}

void 真气兑换C::数据填充() {
  消耗真气唯一ID = -1;
  选择兑换的真气ID = -1;
  初始化页面();
}

void 真气兑换C::初始化页面() {
  if (消耗真气唯一ID == -1) {
    text("真气名字").set("放入真气");
  } else if (const auto 真气 = 真气数据::根据ID获取真气(消耗真气唯一ID)) {
    text("真气名字").set(真气->真气name_不带锁定());
    花费价格 = 价格(真气->真气进阶等级);
    text("T价格").set(花费价格);
  }
  // The highlight goes only when the kind has been reset, as on a new fill. After an exchange the
  // kind is still chosen, so its highlight stays.
  if (选择兑换的真气ID == -1 && 上次选择兑换真气Obj) {
    上次选择兑换真气Obj.hide();
    上次选择兑换真气Obj = {};
  }
}

// The kind's button carries its highlight as its first child.
void 真气兑换C::选择兑换真气(int 真气ID) {
  选择兑换的真气ID = 真气ID;
  if (上次选择兑换真气Obj) 上次选择兑换真气Obj.hide();
  上次选择兑换真气Obj = button("真气种类" + std::to_string(真气ID)).child(0);
  上次选择兑换真气Obj.show();
}

void 真气兑换C::选择消耗真气(int 序号) {
  const auto 行 = 真气数据::根据序号获取可进阶真气(序号);
  const auto 真气 = 真气数据::根据ID获取真气(行->唯一ID);
  if (!真气) return;
  // A qi that is in use is refused before anything changes: the earlier choice stands and the
  // panel stays open.
  if (真气->装备的阵容位置 != 真气运行Data::未装备) return toast("请先卸下真气");
  消耗真气唯一ID = 真气->唯一ID;
  panel("消耗真气面板").hide();
  初始化页面();
}

void 真气兑换C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "选择消耗真气") panel("消耗真气面板").show();
  else if (name == "关闭选择消耗按钮") panel("消耗真气面板").hide();
  else if (name == "确认交换按钮") 确认交换方法();
  else if (name == "查看说明按钮") panel("说明详情").show();
  else if (name == "关闭说明详情按钮") panel("说明详情").hide();
}

void 真气兑换C::确认交换方法() {
  if (消耗真气唯一ID == -1) return toast("请选择消耗的真气");
  if (选择兑换的真气ID == -1) return toast("请选择想要兑换的真气");
  const auto 真气 = 真气数据::根据ID获取真气(消耗真气唯一ID);
  // The comparison uses 元ID, the qi's kind, because the wanted ID names a kind while 消耗真气唯一ID
  // names one owned qi.
  if (真气 && 真气->元ID == 选择兑换的真气ID) return toast("不可兑换相同的真气");
  if (资源管理器::元宝 < 花费价格) return toast("灵石不足，无法转换");
  交换真气接口();
}

void 真气兑换C::交换真气接口() {
  交换真气返回处理(服务器请求C::提交byte(Frame(255, 192).i64(消耗真气唯一ID).i16(选择兑换的真气ID).u8(0)));
}

void 真气兑换C::交换真气返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,兑换未成功,请稍后重试!")) return;
  // The reads must follow the wire: four bytes of 元宝, then eight of 气海.
  const int 元宝 = reply.i32();
  const auto 气海 = reply.i64();

  资源管理器::更新元宝(元宝);
  资源管理器::气海 = 气海;
  真气数据::需要读取真气列表 = true;
  消耗真气唯一ID = -1;
  初始化页面();
  UIManager::instance->弹窗提示_特别("恭喜宗主,真气兑换成功!");
}
