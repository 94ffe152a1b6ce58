/*
 * Asks the server to decompose one art, then books the gains and turns the page from the
 * confirmation to the result. Worn arts and arts holding a 秘诀 are refused before anything is sent.
 */
#include "equipment/art_growth/decomposition_screen.h"

#include "core/net/answer.h"
#include "equipment/arts/art_store.h"
#include "shell/player/resources.h"

namespace {
constexpr int 装备了秘诀 = 11;
}

void 武功分解C::数据填充() {
  if (!data) return 关闭页面();
  执行填充(*data);
}

void 武功分解C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() == "确认分解按钮") 执行分解();
  else if (btn.name() == "分解结果确定按钮") 关闭页面();
}

void 武功分解C::执行分解() {
  if (data->已穿戴()) return toast("穿戴中的仙法无法分解");
  // An ID of 0 or more marks a filled slot, so the largest one tells whether there is any: -1, 7,
  // -1 gives 7.
  if (std::ranges::max(data->秘诀唯一ID) >= 0) return toast("装备了秘诀的仙法无法分解");
  向服务器发送分解();
}

void 武功分解C::向服务器发送分解() {
  分解返回处理(服务器请求C::提交byte(Frame(193).i64(data->唯一ID).i16(data->Id).u8(0)));
}

void 武功分解C::分解返回处理(Reply reply) {
  if (reply.status() == 装备了秘诀) return toast("装备了秘诀的仙法无法分解!");
  if (!回复成功(reply, "网络波动,分解未成功,请稍后重试!")) return;
  const int 经验 = reply.i32();
  const int 心得 = reply.i32();

  toast("分解成功!");
  资源管理器::add参悟经验(经验);
  if (心得 >= 1) 武功数据C::add心得(data->心得类型(), data->品质(), 心得);
  // The screen's shared pointer keeps the record alive for the lines below, even once the store
  // lets go of it.
  武功数据C::分解武功(*data);

  text("T参悟经验值").set(经验);
  text("心得类型").set(心得 >= 1 ? data->T心得类型() + "心得:" : "");
  text("T可分解出的心得数量").set(心得 >= 1 ? std::to_string(心得) : "");
  panel("分解确认提示").hide();
  panel("分解结果页面").show();
}
