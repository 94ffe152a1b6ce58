/*
 * Sends martial study requests and files their results. Single and bulk study differ only in the
 * frame they send, and share one handler that updates the disciple in place, then the stock of
 * what was fed, then the flags that make the lineup read its values again. Essence travels as if
 * it were a kind of soul, so its ID decides which stock is read or written.
 */
#include "disciples/training/study.h"

#include <algorithm>

#include "battle/lineup/lineup_store.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "disciples/disciple_store.h"
#include "shell/bag/bag_store.h"

namespace 弟子武学 {
namespace {

bool 修炼返回处理(弟子newData& 弟子, int 魂魄id, Reply reply) {
  if (!回复成功(reply)) return false;
  const int 等级 = reply.u16();
  const int 经验 = reply.u16();
  // The four values arrive as 血, 攻, 防, 内, unlike cultivation, which puts 攻 first.
  const auto 血攻防内 = reply.list(4, [](Reply& in) { return static_cast<float>(in.u32()); });
  const int 剩余 = reply.i32();

  toast("修炼成功!");
  弟子.武学等级 = 等级;
  弟子.武学经验 = 经验;
  弟子.武学血 = 血攻防内.at(0);
  弟子.武学攻 = 血攻防内.at(1);
  弟子.武学防 = 血攻防内.at(2);
  弟子.武学内 = 血攻防内.at(3);
  if (魂魄id == 武学精华) 背包config::修改物品数量(武学精华, 剩余);
  else 新弟子数据C::更新弟子魂魄(魂魄id, 剩余);
  阵容数据::需要重新读取面板数据 = true;
  // The seven-star data is marked only for a disciple that is in the lineup.
  if (弟子.已上阵()) 阵容数据::需要重新读取阳七星数据 = true;
  return true;
}

}  // namespace

std::array<属性, 4> 各项属性(const 弟子newData& 弟子) {
  using namespace 新弟子数据C;
  return {{
      {"武学血", 弟子.武学血, 根据境界获取血上限(弟子.唯一ID, 弟子.突破数)},
      {"武学攻", 弟子.武学攻, 根据境界获取攻上限(弟子.唯一ID, 弟子.突破数)},
      {"武学防", 弟子.武学防, 根据境界获取防上限(弟子.唯一ID, 弟子.突破数)},
      {"武学内", 弟子.武学内, 根据境界获取内上限(弟子.唯一ID, 弟子.突破数)},
  }};
}

bool 判断是否达到上限(const 弟子newData& 弟子) {
  // All four values must be at their caps, so one that still has room keeps study open.
  return std::ranges::all_of(各项属性(弟子), [](const 属性& 项) { return 项.当前 >= static_cast<float>(项.上限); });
}

int 魂魄存量(int 魂魄id) {
  return 魂魄id == 武学精华 ? 背包config::获取道具数量(武学精华) : 新弟子数据C::查询弟子魂魄数量byID(魂魄id);
}

// Cultivation has the same command; the server tells them apart by the frame's length.
bool 向服务器发送修炼(弟子newData& 弟子, int 魂魄id) {
  // Six bytes follow the command here, against four for cultivation, so changing a field's width
  // could make the two indistinguishable.
  return 修炼返回处理(弟子, 魂魄id, 服务器请求C::提交byte(Frame(142).i16(弟子.唯一ID).i16(魂魄id).i16(0)));
}

bool 向服务器发送一键修炼(弟子newData& 弟子, int 魂魄id, int 数量) {
  return 修炼返回处理(弟子, 魂魄id, 服务器请求C::提交byte(Frame(180).i16(弟子.唯一ID).i16(魂魄id).i32(数量).i16(0)));
}

}  // namespace 弟子武学
