/*
 * Shows an art's three manual slots and changes local records only after the server has accepted a
 * request. Clicking an empty slot stores its index and opens the list; a row chosen there is
 * checked and sent for that stored slot. The link is kept on both sides, the art's slot holding
 * the manual's unique id and the manual holding the art's, so each reply handler changes the two
 * together and redraws the page.
 */
#include "equipment/manuals/slots_screen.h"

#include "battle/lineup/lineup_store.h"
#include "core/net/answer.h"
#include "core/ui/paged_list.h"
#include "equipment/arts/art_store.h"
#include "equipment/manuals/manual_store.h"

namespace {

constexpr int 槽位数 = 3;
constexpr int 穿上 = 104, 卸下 = 105;

Frame 槽位请求(int 子命令, const 武功运行Data& 武功, int 槽位, std::int64_t 秘诀id) {
  return Frame(255, 子命令).i64(武功.唯一ID).u8(槽位).i64(秘诀id).u8(0);
}

std::shared_ptr<拥有秘诀Data> 槽中秘诀(std::int64_t 唯一ID) {
  return 唯一ID >= 1 ? 秘诀数据C::根据唯一ID获得秘诀data(唯一ID) : nullptr;
}

bool 已装同类(const 武功运行Data& 武功, 秘诀加成 类型) {
  return std::ranges::any_of(武功.秘诀唯一ID, [&](std::int64_t 唯一ID) {
    const auto 秘诀 = 槽中秘诀(唯一ID);
    return 秘诀 && 秘诀->秘诀加成类型 == 类型;
  });
}

}  // namespace

void 武功装备秘诀C::数据填充() {
  if (data) 初始化页面();
}

void 武功装备秘诀C::初始化页面() {
  if (!data->读取过秘诀) 武功数据C::向服务器读取指定武功秘诀(data->唯一ID);
  秘诀数据C::初始指定武功秘诀List(data->Id);
  执行填充(*data);
  for (int 槽位 = 0; 槽位 < 槽位数; ++槽位) 填充槽位(槽位);
}

void 武功装备秘诀C::填充槽位(int 槽位) const {
  const auto 序号 = std::to_string(槽位);
  const auto 唯一ID = data->秘诀唯一ID.at(槽位);
  // An id of 1 or more without a record still counts as filled: the slot reads 未知秘诀, offers its
  // removal button and cannot be clicked.
  const bool 空 = 唯一ID < 1;
  const auto 秘诀 = 槽中秘诀(唯一ID);
  text("T秘诀" + 序号).set(秘诀 ? 秘诀->水阁秘诀名字() : 空 ? "无" : "未知秘诀");
  text("T秘诀效果" + 序号).set(秘诀 ? 秘诀->T秘诀加成() : "");
  button("卸下秘诀" + 序号).show(!空);
  button("秘诀槽" + 序号).setEnabled(空);
}

void 武功装备秘诀C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (!data) return;
  const auto name = btn.name();
  if (name == "关闭武功秘诀列表") panel("秘诀列表").hide();
  for (int 槽位 = 0; 槽位 < 槽位数; ++槽位) {
    if (name == fmt::format("秘诀槽{}", 槽位)) 点击槽位(槽位);
    else if (name == fmt::format("卸下秘诀{}", 槽位)) 卸下秘诀(槽位);
  }
}

void 武功装备秘诀C::点击槽位(int 槽位) {
  当前秘诀槽位 = 槽位;
  panel("秘诀列表").show();
  list().刷新页面_刷新翻页();
}

void 武功装备秘诀C::操作数据源单行(int ID, int 操作序号) {
  const auto 秘诀 = 秘诀数据C::根据序号获得指定武功秘诀data(ID);
  if (操作序号 != 0 || !秘诀) return;
  列表选中唯一ID = ID;
  // A manual sits in one art at a time, so it has to come out of the other before it goes in here.
  if (秘诀->已穿戴()) return toast("请先卸下秘诀再装备");
  if (已装同类(*data, 秘诀->秘诀加成类型)) return toast("该仙法上已装备同类秘诀");
  秘诀data = 秘诀;
  向服务器发送穿秘诀();
}

void 武功装备秘诀C::向服务器发送穿秘诀() {
  穿秘诀返回处理(服务器请求C::提交byte(槽位请求(穿上, *data, 当前秘诀槽位, 秘诀data->唯一ID)));
}

void 武功装备秘诀C::穿秘诀返回处理(Reply reply) {
  if (!回复成功(reply)) return;
  data->秘诀唯一ID.at(当前秘诀槽位) = 秘诀data->唯一ID;
  秘诀data->秘诀装备的武功ID = data->唯一ID;
  panel("秘诀列表").hide();
  阵容数据::需要重新读取面板数据 = true;
  初始化页面();
}

void 武功装备秘诀C::卸下秘诀(int 槽位) {
  当前秘诀槽位 = 槽位;
  向服务器发送卸下秘诀();
}

void 武功装备秘诀C::向服务器发送卸下秘诀() {
  const auto 唯一ID = data->秘诀唯一ID.at(当前秘诀槽位);
  卸下秘诀返回处理(服务器请求C::提交byte(槽位请求(卸下, *data, 当前秘诀槽位, 唯一ID)));
}

void 武功装备秘诀C::卸下秘诀返回处理(Reply reply) {
  if (!回复成功(reply)) return;
  auto& 唯一ID = data->秘诀唯一ID.at(当前秘诀槽位);
  // The slot's id is what finds the manual, and 唯一ID is a reference to it, so the manual's side is
  // cleared before the next line overwrites the id.
  if (const auto 秘诀 = 槽中秘诀(唯一ID)) 秘诀->秘诀装备的武功ID = -1;
  唯一ID = 武功Config::空秘诀槽;
  阵容数据::需要重新读取面板数据 = true;
  初始化页面();
}
