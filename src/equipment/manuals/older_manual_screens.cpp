/*
 * Drives two pages over the older manual store. Composing takes the pressed row of pages, checks
 * that there are enough and leaves the request to the store. Advancing works on the manual
 * selected in 秘诀UIC, and its reply brings the new level and both material amounts.
 */
#include "equipment/manuals/older_manual_screens.h"

#include "core/net/answer.h"
#include "equipment/arts/arts_screen.h"
#include "equipment/manuals/manuals_screen.h"
#include "shell/bag/bag_store.h"

namespace {

using namespace 秘诀管理器;

void 更新进阶材料(Reply& reply) {
  const int 残卷 = reply.i32();
  const int 水阁令 = reply.i32();
  背包config::修改物品数量(武穆残卷id, 残卷);
  背包config::修改物品数量(水阁令id, 水阁令);
}

void 秘诀进阶资源返回处理(Reply reply) {
  if (!回复成功(reply, 网络波动提示, 静默)) return;
  更新进阶材料(reply);
}

}  // namespace

void 秘诀合成C::created() {
  UI基类::created();
  observe(*this, "秘诀合成按钮", [this](int 序号) { 秘诀合成按钮(序号); });
}

void 秘诀合成C::秘诀合成按钮(int 序号) {
  const auto 残页 = 根据序号获得一个残页data(序号);
  if (!残页) return;
  列表选中唯一ID = 残页->id;
  if (判断当前残本是否可合成(残页->id)) 合成武功秘诀(残页->id);
  else toast("所需残页不足");
}

void 秘诀进阶C::created() {
  UI基类::created();
  秘诀进阶资源返回处理(服务器请求C::提交byte(Frame(101).u8(0)));
}

void 秘诀进阶C::数据填充() {
  // Null both when that page does not exist and when its selection matches no manual here; either
  // way the page shows 未选秘诀.
  data = 秘诀UIC::instance ? 根据唯一ID获得一个秘诀data(秘诀UIC::instance->获取列表选中唯一ID()) : nullptr;
  panel("进阶内容").show(data != nullptr);
  panel("未选秘诀").show(!data);
  if (!data) return;

  执行填充(*data);
  image("攻防血内白字图2").set(image("攻防血内白字图").picture());
  text("秘诀名字2").set(data->秘诀名字());
  // Previews the next level: a manual at 3 shows "+4".
  text("进阶等级2").set("+{}", data->进阶等级 + 1);
  text("需要武穆残卷").set("需要武穆残卷:{}", get进阶所需武穆残卷(data->进阶等级));
  text("需要水阁令").set("需要水阁令:{}", get进阶所需水阁令(data->进阶等级));
  text("拥有武穆残卷").set("武穆残卷:{}", 背包config::获取道具数量(武穆残卷id));
  text("拥有水阁令").set("水阁令:{}", 背包config::获取道具数量(水阁令id));
}

void 秘诀进阶C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() == "进阶按钮" && data) 进阶();
}

// The request names the art by its row in the art list.
void 秘诀进阶C::进阶() {
  if (!判断进阶材料是否满足(data->进阶等级)) return toast("剩余材料不足");
  if (!武功UIC::instance) return toast("请先选择仙法");
  // The row goes in 32 bits, which makes this request longer than the composing one under the same
  // command.
  进阶返回处理(服务器请求C::提交byte(Frame(142).i32(武功UIC::instance->获取列表选中唯一ID()).u8(0)));
}

void 秘诀进阶C::进阶返回处理(Reply reply) {
  if (!回复成功(reply)) return;
  // The level comes before the amounts, so it has to be read before 更新进阶材料.
  const int 等级 = reply.u16();
  更新进阶材料(reply);
  data->进阶等级 = 等级;
  toast("精研成功");
  enabled();
}
