/*
 * Exchanges the player's membership with the server and keeps the client's copy in step. A request
 * method packs a Frame and gives the reply to a private handler, which checks the status and then
 * reads the fields in their order on the wire. The player's own standing lives in the members of
 * 所在联盟, while the lists and the leader's id are shared through 联盟Data. The two full reads replace
 * that standing as a whole; the other handlers change single fields, often from what was sent
 * rather than from the reply.
 */
#include "alliance/hall/membership.h"

#include "alliance/alliance_store.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "core/util/math_tools.h"
#include "engine/log.h"
#include "shell/player/resources.h"

namespace {

using namespace 联盟Data;
using 服务器请求C::提交byte;

constexpr std::string_view 读取失败 = "资源获取失败!";

// The reads follow the wire: moving one, or changing its width, would shift the fields after it
// and the rows that follow.
auto 读取联盟行(Reply& reply) {
  auto 联盟 = std::make_shared<联盟列表newData>();
  联盟->联盟id = reply.i32();
  联盟->联盟等级 = reply.i16();
  联盟->联盟人数 = reply.i16();
  联盟->联盟name = reply.text8();
  联盟->盟主名字 = reply.text8();
  联盟->盟主等级 = reply.u8();
  联盟->盟主VIP等级 = reply.u8();
  联盟->联盟宣言 = reply.text8();
  return 联盟;
}

// Unlike the newer row, the name comes before the number of members, which is read as unsigned
// here.
auto 读取旧联盟行(Reply& reply) {
  auto 联盟 = std::make_shared<联盟列表Data>();
  联盟->联盟id = reply.i32();
  联盟->联盟等级 = reply.i16();
  联盟->联盟name = reply.text8();
  联盟->联盟人数 = reply.u16();
  return 联盟;
}

auto 读取申请人(Reply& reply) {
  auto 申请 = std::make_shared<联盟申请列表Data>();
  申请->申请人id = reply.i64();
  申请->申请人等级 = reply.i16();
  申请->申请人name = reply.text8();
  return 申请;
}

auto 读取成员(Reply& reply) {
  auto 成员 = std::make_shared<联盟成员Data>();
  成员->成员id = reply.i64();
  成员->成员等级 = reply.i16();
  成员->成员贡献 = reply.i32();
  成员->论剑排名 = reply.i16();
  成员->成员名字 = reply.text8();
  return 成员;
}

void 读取待批申请(Reply& reply) {
  // The single id stands before the counted list on the wire, so it has to be read first.
  const int 最近申请 = reply.i32();
  当前申请的联盟list = reply.list(reply.u8(), &Reply::i32);
  当前申请的联盟id = 最近申请;
}

}  // namespace

void 所在联盟::向服务器读取资源信息() { 资源返回处理(提交byte(Frame(160).u8(0))); }

void 所在联盟::资源返回处理(Reply reply) {
  constexpr int 已解散 = 101, 被除名 = 102;
  // These two statuses are news rather than failures. Setting 联盟ID to 0 makes 已入盟 false, so the
  // refresh in 数据填充 shows the joining view; the other fields keep their old values.
  if (reply.status() == 已解散 || reply.status() == 被除名) {
    联盟ID = 0;
    return UIManager::instance->弹窗提示(reply.status() == 已解散 ? "宗盟已解散!" : "宗主已被宗盟除名!");
  }
  if (!回复成功(reply)) return;

  // Fields are collected in a copy and assigned together at the end. Here *this is a 所在联盟, so the
  // copy and the assignment leave the members of the derived classes alone.
  auto 最新 = *this;
  最新.联盟ID = reply.i32();
  engine::log("联盟ID == {}", 最新.联盟ID);
  // The id decides the shape of the rest: from 1 up the alliance's fields follow, otherwise the
  // player's pending applications.
  if (最新.已入盟()) {
    最新.联盟名字 = reply.text8();
    const auto 盟主 = reply.i64();
    最新.今日参拜盟主次数 = reply.u8();
    最新.今日是否点睛 = reply.u8();
    最新.联盟等级 = reply.i32();
    最新.联盟经验 = reply.i32();
    最新.联盟人数 = reply.i16();
    最新.紫禁之巅开放 = reply.u8();
    最新.联盟公告 = reply.text8();
    联盟盟主ID = 盟主;
  } else {
    读取待批申请(reply);
  }
  *this = 最新;
}

bool 所在联盟::查询审批结果() { return 查询审批结果返回处理(提交byte(Frame(171).u8(0))); }

bool 所在联盟::查询审批结果返回处理(Reply reply) {
  if (!回复成功(reply, 读取失败)) return false;
  auto 最新 = *this;
  最新.联盟ID = reply.i32();
  engine::log("联盟ID == {}", 最新.联盟ID);
  // This reply has its own layout, with no leader's id and the number of members last, so it
  // cannot share the reading code of 资源返回处理. Without an alliance nothing more is read, and the
  // result is still true.
  if (最新.已入盟()) {
    最新.联盟名字 = reply.text8();
    最新.今日参拜盟主次数 = reply.u8();
    最新.今日是否点睛 = reply.u8();
    最新.联盟等级 = reply.i32();
    最新.联盟经验 = reply.i32();
    最新.紫禁之巅开放 = reply.u8();
    最新.联盟公告 = reply.text8();
    最新.联盟人数 = reply.i16();
  }
  *this = 最新;
  return true;
}

bool 所在联盟::向服务器创建联盟(const std::string& 名字) {
  return 创建联盟返回处理(提交byte(Frame(161).text8(名字).u8(0)), 名字);
}

bool 所在联盟::创建联盟返回处理(Reply reply, const std::string& 名字) {
  if (!回复成功(reply, "创建失败!", 静默)) return false;
  // Four bytes are passed over before the first count. 联盟ID stays as it was; the screen calls
  // 向服务器读取资源信息 next, which sets it.
  const int 参拜次数 = reply.skip(4).u8();
  const int 点睛 = reply.u8();
  const int 元宝 = reply.i32();
  const int 金叶子 = reply.i32();

  联盟名字 = 名字;
  今日参拜盟主次数 = 参拜次数;
  今日是否点睛 = 点睛;
  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  return true;
}

bool 所在联盟::向服务器读取联盟列表_new() { return 联盟列表new返回处理(提交byte(Frame(255, 127).u8(0))); }

bool 所在联盟::联盟列表new返回处理(Reply reply) {
  if (!回复成功(reply, 读取失败)) return false;
  联盟列表newList = reply.list(reply.u8(), 读取联盟行);
  // Set even when the list came back empty; from then on 加入联盟按钮 opens the panel without asking
  // again.
  读取过联盟列表 = true;
  return true;
}

bool 所在联盟::向服务器读取联盟列表() { return 联盟列表返回处理(提交byte(Frame(167).u8(0))); }

bool 所在联盟::联盟列表返回处理(Reply reply) {
  if (!回复成功(reply, 读取失败)) return false;
  // Shuffled once per read, so the order of the server is not the order shown.
  联盟列表List = QRTM::数学工具::打乱list(reply.list(reply.u16(), 读取旧联盟行));
  return true;
}

bool 所在联盟::向服务器申请联盟(int 联盟id) { return 申请联盟返回处理(提交byte(Frame(169).i32(联盟id).u8(0)), 联盟id); }

bool 所在联盟::申请联盟返回处理(const Reply& reply, int 联盟id) {
  if (!回复成功(reply, "申请宗盟失败!", 静默)) return false;
  toast("申请宗盟成功!");
  // The reply brings no list of applications, so the accepted id is added on the client.
  当前申请的联盟list.push_back(联盟id);
  return true;
}

bool 所在联盟::向服务器读取联盟成员列表() { return 联盟成员列表返回处理(提交byte(Frame(255, 34).u8(0))); }

bool 所在联盟::联盟成员列表返回处理(Reply reply) {
  if (!回复成功(reply, "宗盟成员列表返回失败!")) return false;
  auto 成员 = reply.list(reply.i16(), 读取成员);
  // The flag follows the rows on the wire, hence the rows are read before it.
  是否可弹劾 = reply.u8();
  联盟成员List = std::move(成员);
  return true;
}

bool 所在联盟::向服务器退出联盟() { return 退出联盟返回处理(提交byte(Frame(255, 35).u8(0))); }

bool 所在联盟::退出联盟返回处理(const Reply& reply) {
  if (!回复成功(reply, "退出宗盟失败!")) return false;
  // Zero is enough to make 已入盟 false; name, level and notice stay until the next read fills them.
  联盟ID = 0;
  return true;
}

bool 所在联盟::向服务器弹劾盟主() { return 弹劾返回处理(提交byte(Frame(255, 39).u8(0))); }

bool 所在联盟::弹劾返回处理(Reply reply) {
  if (!回复成功(reply, "弹劾失败!")) return false;
  // The leader is taken from the reply, not assumed to be the player who asked.
  联盟盟主ID = reply.i64();
  return true;
}

void 所在联盟::向服务器读取联盟申请列表() { 联盟申请列表返回处理(提交byte(Frame(168).u8(0))); }

void 所在联盟::联盟申请列表返回处理(Reply reply) {
  if (!回复成功(reply, 读取失败)) return;
  申请人List = reply.list(reply.u16(), 读取申请人);
  // An applicant's id is their login account, which stays out of the log.
  for (const auto& 申请 : 申请人List)
    engine::log("申请人等级 == {}  申请人name == {}", 申请->申请人等级, 申请->申请人name);
}

bool 所在联盟::审批联盟申请(std::int64_t 申请人id, 审批同意拒绝 决定) {
  return 联盟审批返回处理(提交byte(Frame(170).i64(申请人id).u8(static_cast<int>(决定)).u8(0)), 申请人id, 决定);
}

bool 所在联盟::联盟审批返回处理(const Reply& reply, std::int64_t 申请人id, 审批同意拒绝 决定) {
  constexpr int 已入别盟 = 101;
  // Tested apart from success, because status 101 must still go on: that applicant has joined
  // elsewhere, so the entry leaves the list and the result is true, but the number of members does
  // not rise. A refusal that succeeds ends the same way without the toast.
  if (!有回复(reply, "审批失败!")) return false;
  if (reply.status() == 已入别盟) toast("申请人已加入其他宗盟!");
  else if (!回复成功(reply, 静默)) return false;
  else if (决定 == 审批同意拒绝::同意) ++联盟人数;
  std::erase_if(申请人List, [&](const auto& 申请) { return 申请->申请人id == 申请人id; });
  return true;
}

bool 所在联盟::向服务器除名成员(std::int64_t 成员id) {
  return 除名成员返回处理(提交byte(Frame(255, 36).i64(成员id).u8(0)), 成员id);
}

bool 所在联盟::除名成员返回处理(const Reply& reply, std::int64_t 成员id) {
  if (!回复成功(reply, "除名成员失败!")) return false;
  联盟除名成员(成员id);
  // The reply is not read for a new total, so the count is lowered by one here, just as an
  // approval raises it.
  --联盟人数;
  return true;
}

bool 所在联盟::向服务器修改公告(const std::string& 公告) {
  return 修改联盟公告返回处理(提交byte(Frame(255, 38).text8(公告).u8(0)), 公告);
}

bool 所在联盟::修改联盟公告返回处理(const Reply& reply, const std::string& 公告) {
  if (!回复成功(reply, "修改宗盟公告失败!")) return false;
  // The text that was sent becomes the notice, as the reply is checked for success only.
  联盟公告 = 公告;
  return true;
}

bool 所在联盟::向服务器解散联盟() { return 解散联盟返回处理(提交byte(Frame(255, 37).u8(0))); }

bool 所在联盟::解散联盟返回处理(const Reply& reply) {
  if (!回复成功(reply, "解散宗盟失败!")) return false;
  联盟ID = 0;
  return true;
}
