/*
 * Asks the server for today's rotating events, keeps the answer in the namespace's shared
 * variables and builds notice texts from them. 读取今日活动列表 passes the reply straight to 今日活动列表返回处理.
 * The text functions read the stored IDs, so they describe today's events only after a successful
 * reply.
 */
#include "activities/activity_registry.h"

#include <algorithm>
#include <tuple>

#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "data/art_table.h"
#include "data/item_table.h"
#include "shell/home/home_screen.h"

namespace 活动工具C {

bool 读取今日活动列表() {
  if (主页面C::instance) 主页面C::instance->开关登录领奖活动(false);
  return 今日活动列表返回处理(服务器请求C::提交byte(Frame(255, 32).u8(0)));
}

bool 今日活动列表返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,请稍后重试！")) return false;
  // Braces make the reads run from left to right, in the order of the reply; the arguments of a
  // plain function call would have no fixed order.
  const std::tuple 抽卡{reply.i16(), reply.u8()};
  const std::tuple 皇宫{reply.i16(), reply.i16(), reply.u8()};
  const std::tuple 礼包{reply.i16(), reply.u8()};
  const std::tuple 仙法{reply.i16(), reply.i16(), reply.u8()};
  const int 赞助 = reply.u8();

  std::tie(活动抽卡怪兽ID, 抽卡活动第几天) = 抽卡;
  std::tie(皇宫装备ID1, 皇宫装备ID2, 皇宫活动第几天) = 皇宫;
  std::tie(活动礼包ID, 礼包活动第几天) = 礼包;
  std::tie(仙法活动ID1, 仙法活动ID2, 仙法活动第几天) = 仙法;
  赞助开放状态 = 赞助;
  return true;
}

std::string 获取抽卡活动描述() { return get活动弟子对应销售描述(活动抽卡怪兽ID) + 抽卡活动通用描述; }

std::string 获取礼包活动标题() {
  constexpr int 寻宝礼包 = 109;
  // Gift 109 gets its title here and never reaches the item table.
  return 活动礼包ID == 寻宝礼包 ? "寻宝礼包" : GameConfig::get道具元Data(活动礼包ID).名字;
}

std::string 获取礼包活动描述() { return fmt::format(商贾礼包通用描述, 获取礼包活动标题()); }

std::string 获取仙法盒子活动描述() {
  return fmt::format(仙法盒子通用描述, 武功Config::查看元数据(仙法活动ID1).武功名字,
                     武功Config::查看元数据(仙法活动ID2).武功名字);
}

}  // namespace 活动工具C
