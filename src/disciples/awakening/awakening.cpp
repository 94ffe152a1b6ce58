/*
 * Reads a disciple's awakening count and token stock from the server, checks whether an entry can
 * be activated, and books the result. Each request method hands its reply straight to a matching
 * handler, which returns false on a refusal before it changes anything. The count lives both here
 * and in the owned disciple's record, and 记下重数 writes the two together.
 */
#include "disciples/awakening/awakening.h"

#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "disciples/disciple_store.h"
#include "disciples/stale_lineup.h"

using 服务器请求C::提交byte;

namespace {

// The one nature that shows in the panel values.
constexpr int 加面板的弟子 = 1053;

}  // namespace

弟子觉醒::弟子觉醒(int 弟子ID) : 弟子ID(弟子ID) {
  if (const auto 弟子 = 新弟子数据C::根据唯一ID获取弟子(弟子ID)) 弟子觉醒重数 = 弟子->觉醒重数;
}

void 弟子觉醒::记下重数(int 重数) {
  弟子觉醒重数 = 重数;
  if (const auto 弟子 = 新弟子数据C::根据唯一ID获取弟子(弟子ID)) 弟子->觉醒重数 = 重数;
}

bool 弟子觉醒::向服务器读取弟子觉醒信息() { return 弟子觉醒信息返回处理(提交byte(Frame(255, 165).i16(弟子ID).u8(0))); }

bool 弟子觉醒::弟子觉醒信息返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  const int 重数 = reply.u8();
  弟子觉醒令num = reply.i32();
  记下重数(重数);
  return true;
}

// With one entry active, entry 1 is refused as done and entry 3 as too early, while entry 2 needs
// 觉醒令需求.at(1), 20 tokens. At the full count of 3, entries 1 to 3 stop at the first test and never
// reach that lookup.
bool 弟子觉醒::激活词条方法(int 词条) {
  if (词条 <= 弟子觉醒重数) toast("词条已激活");
  else if (词条 > 弟子觉醒重数 + 1) toast("请先激活上一个词条");
  else if (弟子觉醒令num < 觉醒令需求.at(弟子觉醒重数)) toast("灵兽觉醒令不足");
  else return 弟子觉醒接口();
  return false;
}

bool 弟子觉醒::弟子觉醒接口() { return 觉醒返回处理(提交byte(Frame(255, 166).i16(弟子ID).u8(0))); }

bool 弟子觉醒::觉醒返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  toast("激活成功!");
  // The cost is looked up by the old count, so it must come off before the count rises: the first
  // entry costs at(0), which turns 35 tokens into 25.
  弟子觉醒令num -= 觉醒令需求.at(弟子觉醒重数);
  记下重数(弟子觉醒重数 + 1);
  if (const auto 弟子 = 新弟子数据C::根据唯一ID获取弟子(弟子ID); 弟子 && 弟子ID == 加面板的弟子)
    标记阵容属性过期(*弟子);
  return true;
}

bool 弟子觉醒::向服务器读取觉醒信息(int 弟子ID, std::map<int, int>& 弟子觉醒情况) {
  return 觉醒信息返回处理(提交byte(Frame(102, 1).i16(弟子ID).u8(0)), 弟子觉醒情况);
}

bool 弟子觉醒::觉醒信息返回处理(Reply reply, std::map<int, int>& 弟子觉醒情况) {
  if (!回复成功(reply)) return false;
  const auto 记录 = reply.list(reply.i16(), [](Reply& in) { return std::pair{in.i16(), in.u8()}; });
  弟子觉醒情况 = std::map<int, int>(记录.begin(), 记录.end());
  return true;
}
