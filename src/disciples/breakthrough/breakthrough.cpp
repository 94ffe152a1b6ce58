/*
 * Works out what a breakthrough costs in souls, splits that cost over two stocks, and sends the
 * request. The request carries the player's preference and not the split, so the server's reply
 * settles the disciple's stars, potential and remaining souls. A success also flags the lineup's
 * panel values for rereading.
 */
#include "disciples/breakthrough/breakthrough.h"

#include <algorithm>

#include "battle/lineup/lineup_store.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "data/awakening_table.h"
#include "data/disciple_table.h"
#include "disciples/disciple_store.h"

namespace 弟子突破 {
namespace {

constexpr int 金色万能魂魄 = 70, 紫色万能魂魄 = 84;

bool 是金色(int 弟子ID) { return GameConfig::get弟子元Data(弟子ID).品质 == 品质::金色; }

bool 突破返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,灵兽进化未成功,请稍后重试!")) return false;
  const int id = reply.i16(), 潜力 = reply.i32(), 突破数 = reply.u8(), 魂魄 = reply.i32();

  auto& 弟子 = 新弟子数据C::已拥有弟子(id);
  弟子.突破数 = 突破数;
  弟子.弟子剩余潜力 = 潜力;
  // The count is written only where the container already has an entry for this disciple.
  if (新弟子数据C::弟子魂魄容器.contains(id)) 新弟子数据C::更新弟子魂魄(id, 魂魄);
  阵容数据::需要重新读取面板数据 = true;
  return true;
}

}  // namespace

int 万能精华ID(int 弟子ID) { return 是金色(弟子ID) ? 金色万能魂魄 : 紫色万能魂魄; }

// Gold pays the table's figure in full, and the other qualities pay half of it.
int 所需魂魄(int 弟子ID, int 突破数) { return GameConfig::弟子突破魂魄需求.at(突破数) / (是金色(弟子ID) ? 1 : 2); }

// For a cost of 10 with 6 souls and 20 essence, souls first gives {6, 4} and essence first gives
// {0, 10}. The last line puts the two parts back into the order 魂魄, 精华.
消耗 分摊(int 所需, 消耗 现有, bool 优先精华) {
  const int 先用 = std::min(所需, 优先精华 ? 现有.精华 : 现有.魂魄);
  const int 后用 = std::min(所需 - 先用, 优先精华 ? 现有.魂魄 : 现有.精华);
  return 优先精华 ? 消耗{后用, 先用} : 消耗{先用, 后用};
}

bool 向服务器发送突破(int 弟子ID, bool 优先精华) {
  return 突破返回处理(服务器请求C::提交byte(Frame(179).i16(弟子ID).u8(优先精华).u8(0)));
}

}  // namespace 弟子突破
