#include "monetisation/funds/fund_store.h"

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "monetisation/purchase/gifts.h"
#include "shell/player/resources.h"

namespace {

// Each is followed by those of the other two funds, in the order of 种类.
constexpr int 读取子命令 = 55, 领取子命令 = 58;

}  // namespace

基金数据::基金数据(种类 基金_, std::vector<int> 所需进度_)
    : 基金(基金_), 所需进度(std::move(所需进度_)), 领取情况(所需进度.size()) {}

基金数据& 基金数据::获取(种类 基金) {
  static std::array 各基金{
      基金数据(升级, {3, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60}),
      基金数据(主线, {2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}),
      基金数据(血战, {25, 55, 75, 95, 115, 135, 155, 175, 195, 205, 210}),
  };
  return 各基金.at(基金);
}

奖励展示Data 基金数据::奖励(int 档位, int 栏) const {
  constexpr int 培养丹 = 3, 金色进阶石 = 8;
  const int 级 = 档位 + 1;
  if (栏 == 2) return {奖励类型::元宝, 0, 150 + 50 * 级};
  if (栏 == 1) return {奖励类型::元宝, 0, (基金 == 血战 ? 40 : 基金 == 主线 ? 15 : 10) * 级 + 50};
  if (档位 % 2 == 0) return {奖励类型::金叶子, 0, 20 + 10 * 级};
  return 基金 == 血战 ? 奖励展示Data(奖励类型::道具, 金色进阶石, 级) : 奖励展示Data(奖励类型::道具, 培养丹, 10 * 级);
}

bool 基金数据::已达到(int 档位) const { return (基金 == 升级 ? 资源管理器::等级 : 通关数) >= 门槛(档位); }

bool 基金数据::已领完(int 档位) const {
  for (int 栏 = 0; 栏 < 栏数(); ++栏) {
    if (已解锁(栏) && !已领取(档位, 栏)) return false;
  }
  return true;
}

bool 基金数据::读取基金信息接口() {
  return 基金信息返回处理(服务器请求C::提交byte(Frame(103, 读取子命令 + 基金).u8(0)));
}

bool 基金数据::基金信息返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  auto 最新 = *this;
  for (int 栏 = 1; 栏 < 栏数(); ++栏) 最新.发电情况.at(栏) = reply.u8() == 1;
  if (基金 != 升级) 最新.通关数 = reply.i16();
  for (auto& 行 : 最新.领取情况) {
    for (int 栏 = 0; 栏 < 栏数(); ++栏) 行.at(栏) = reply.u8() == 1;
  }
  *this = std::move(最新);
  return true;
}

bool 基金数据::是否有未领取的奖励() {
  if (基金 != 升级) 读取基金信息接口();
  else if (!需要读取.refresh([this] { return 读取基金信息接口(); })) return false;

  for (int 档位 = 0; 档位 < 档位数(); ++档位) {
    if (已达到(档位) && !已领完(档位)) return true;
  }
  return false;
}

void 基金数据::领取免费基金奖励(int 档位) {
  if (已领取(档位, 0)) return toast("该奖励已领取");
  if (!已达到(档位)) return toast("还未到达领取要求");
  领取情况.at(档位).at(0) = 领取基金接口(档位, 免费);
}

// The level fund looks at the claim before the purchase, the other two the other way round. A paid reward that
// is not yet reached is refused without a word.
void 基金数据::领取发电基金奖励(int 档位, int 栏) {
  if (基金 != 升级 && !已解锁(栏)) return toast("还未解锁");
  if (已领取(档位, 栏)) return toast("该奖励已领取");
  if (!已解锁(栏)) return toast("还未解锁");
  if (!已达到(档位)) return;
  当前领取发电档位 = 栏;
  领取情况.at(档位).at(栏) = 领取基金接口(档位, 发电);
}

void 基金数据::领取等级奖励(int 档位) {
  if (!已达到(档位)) return toast("还未到达领取要求");
  if (已领完(档位)) return toast("该奖励已领取");
  if (!领取基金接口(档位, 整行)) return;
  for (int 栏 = 0; 栏 < 栏数(); ++栏) 领取情况.at(档位).at(栏) |= 已解锁(栏);
}

bool 基金数据::领取基金接口(int 档位, 领取方式 方式) const {
  auto 请求 = Frame(103, 领取子命令 + 基金).u8(档位).u8(方式);
  // Whatever the mode, the level fund's claim names the tier of the last paid claim.
  if (基金 == 升级) 请求.u8(当前领取发电档位);
  return 领取奖励(请求.u8(0));
}
