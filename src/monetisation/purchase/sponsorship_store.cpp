#include "monetisation/purchase/sponsorship_store.h"

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "monetisation/purchase/gifts.h"
#include "monetisation/purchase/sponsorship_table.h"
#include "shell/player/resources.h"

void 赞助数据::向服务器读取资源() { 读取资源返回处理(服务器请求C::提交byte(Frame(255, 92).u8(0))); }

bool 赞助数据::读取资源返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  赞助数据 最新;
  最新.是否领取过.front() = reply.u8() == 1;
  for (auto& 次数 : 最新.每个档位的充值次数) 次数 = reply.u8();
  const int 元宝 = reply.i32();
  const int vip = reply.u8();
  最新.累计充值金额 = reply.i32();
  for (const int 分页 : {1, 2, 3}) 最新.是否领取过.at(分页) = reply.u8() == 1;

  *this = 最新;
  if (元宝 > 资源管理器::元宝) toast("训练师的{}紫灵石已到账", 元宝 - 资源管理器::元宝);
  资源管理器::更新元宝(元宝);
  资源管理器::更新VIP(vip);
  return true;
}

void 赞助数据::领取首充奖励() {
  if (首充是否领取过()) return toast("首充奖励已领取");
  是否领取过.front() = 领取奖励(Frame(255, 93).u8(0));
}

void 赞助数据::领取累赞奖励(int 分页) {
  const int 累赞金额 = 赞助配置::累赞奖励.at(分页).金额;
  if (是否领取过.at(分页)) return toast("累赞{}奖励已领取", 累赞金额);
  是否领取过.at(分页) = 领取奖励(Frame(255, 195).u8(累赞金额).u8(0));
}
