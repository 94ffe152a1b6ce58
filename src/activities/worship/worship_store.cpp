/*
 * Asks the server about prayers and fruits and keeps the answers in the variables that the screen
 * draws from. Each request passes its reply to a handler, which returns false and leaves the state
 * alone when the reply is refused. Praying and feeding adjust the local copies without a new read.
 */
#include "activities/worship/worship_store.h"

#include <tuple>

#include "activities/hub/hub_store.h"
#include "core/net/gateway.h"
#include "core/util/math_tools.h"
#include "data/worship_fruit_table.h"
#include "monetisation/notices/announcements_screen.h"

namespace 参拜数据 {
namespace {

// No day of the month is −1, so the first call asks the server.
int 上次读取日 = -1;

bool 获取果实列表返回处理(Reply reply) {
  if (!回复成功(reply, 网络波动提示, 静默)) return false;
  const auto 记录 = reply.list(reply.i16(), [](Reply& r) { return std::pair{r.i16(), r.i32()}; });
  if (记录.empty()) return true;  // The fruits held stay as they are.

  果实列表.clear();
  for (const auto& [id, 数量] : 记录) {
    // The screen looks up each listed id with 果实config.at, so ids unknown to that table must not
    // get in.
    if (数量 > 0 && 参拜Config::果实config.contains(id)) 果实列表.emplace(id, 数量);
  }
  return true;
}

void 消耗果实(int ID) {
  // The last fruit of a kind takes its entry with it, which keeps zero counts out of the list.
  if (果实列表.contains(ID) && --果实列表.at(ID) < 1) 果实列表.erase(ID);
}

}  // namespace

void 向服务器读取参拜信息() {
  const int 今日 = QRTM::数学工具::获取当前DateTime().day();
  if (今日 == 上次读取日) return;
  const 奇遇状态::加载期间 加载中;
  // The day is noted only after a good reply, so a failed read is repeated at the next call.
  if (参拜信息返回处理(服务器请求C::提交byte(Frame(202).u8(0)))) 上次读取日 = 今日;
}

bool 参拜信息返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  // The braces matter: they fix the two reads from left to right, which a call such as make_tuple
  // would not.
  std::tie(已参拜次数, 今日参拜情况) = std::tuple{reply.u8(), reply.u8()};
  return true;
}

bool 参拜接口() { return 参拜返回处理(服务器请求C::提交byte(Frame(203).u8(0))); }

bool 参拜返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,祈雨未成功,请稍后重试!", 静默)) return false;
  const auto 奖励 = 解析返回字节工具::通用奖励list返回处理(reply);

  公告C::添加充值判断积分(5);
  toast("祈雨成功!");
  今日参拜情况 = 1;
  ++已参拜次数;
  if (!奖励.empty()) UIManager::instance->通用奖励弹出(奖励);
  return true;
}

void 获取果实列表接口() {
  需要读取果实列表.refresh([] { return 获取果实列表返回处理(服务器请求C::提交byte(Frame(103, 18).u8(0))); });
}

bool 服用果实接口(int 弟子ID, const std::vector<int>& 果实) {
  auto 请求 = Frame(103, 19).i16(弟子ID).u8(engine::count(果实));
  for (const int id : 果实) 请求.i16(id);
  return 服用果实返回处理(服务器请求C::提交byte(请求), 果实);
}

bool 服用果实返回处理(const Reply& reply, const std::vector<int>& 果实) {
  if (!回复成功(reply, "网络波动,服用果实未成功,请稍后重试!", 静默)) return false;
  for (const int id : 果实) 消耗果实(id);
  return true;
}

}  // namespace 参拜数据
