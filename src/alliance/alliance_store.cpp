#include "alliance/alliance_store.h"

#include "core/account.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "core/util/math_tools.h"
#include "engine/calendar.h"
#include "engine/checked.h"
#include "engine/time.h"

namespace 联盟Data {
namespace {

constexpr int 无结果 = -1;

// Both polls are put in the same frame, and their reply is a code in its status byte.
Reply 询问(int 子命令) {
  auto reply = 服务器请求C::提交byte(Frame(255, 子命令).u8(0));
  有回复(reply, "读取失败!");
  return reply;
}

// Whether a poll may ask now; if so, its stamp becomes now, so that a failure waits a full interval too.
bool 到时间了(engine::Seconds& 上次, engine::Seconds 间隔) {
  if (engine::time::game() - 上次 < 间隔) return false;
  上次 = engine::time::game();
  return true;
}

template <class Row>
std::shared_ptr<Row> 某行(const std::vector<std::shared_ptr<Row>>& 列表, int 序号) {
  return 序号 >= 0 && 序号 < engine::count(列表) ? 列表.at(序号) : nullptr;
}

}  // namespace

std::int64_t 我的ID() { return engine::parseLong(当前角色().发送账号()); }
bool 我是盟主() { return 联盟盟主ID == 我的ID(); }

std::shared_ptr<联盟列表newData> 根据序号获取联盟(int 序号) { return 某行(联盟列表newList, 序号); }
std::shared_ptr<联盟申请列表Data> 根据序号获取申请人(int 序号) { return 某行(申请人List, 序号); }

void 联盟除名成员(std::int64_t 成员ID) {
  std::erase_if(联盟成员List, [&](const auto& 成员) { return 成员->成员id == 成员ID; });
}

Reply 读取联盟申请红点接口() { return 询问(133); }

int 读取联盟申请红点返回处理(const Reply& reply) {
  constexpr int 不必再问 = 10, 没有申请 = 11, 有申请 = 12;
  if (reply.status() == 不必再问) 需要读取联盟申请红点 = false;
  if (reply.status() == 有申请) return 1;
  return reply.status() == 没有申请 ? 0 : 无结果;
}

int 读取联盟申请红点方法() {
  if (!需要读取联盟申请红点 || !到时间了(上次读取联盟申请红点time, 读取联盟申请红点间隔)) return 无结果;
  return 读取联盟申请红点返回处理(读取联盟申请红点接口());
}

Reply 读取紫禁之巅报名面板接口() { return 询问(142); }

int 读取紫禁之巅报名面板返回处理(const Reply& reply) {
  constexpr int 提示报名 = 11, 不必提示 = 12;
  if (reply.status() != 提示报名 && reply.status() != 不必提示) return 无结果;
  需要读取打开紫禁之巅面板 = false;
  return reply.status() == 提示报名 ? 1 : 0;
}

int 读取打开紫禁之巅报名面板方法() {
  constexpr int 周一 = 1, 最晚钟点 = 18;
  if (QRTM::数学工具::获取当前周几() != 周一 || engine::calendar::now().hour() > 最晚钟点) return 无结果;
  if (!需要读取打开紫禁之巅面板 || !到时间了(上次读取紫禁之巅time, 读取紫禁之巅面板间隔)) return 无结果;
  return 读取紫禁之巅报名面板返回处理(读取紫禁之巅报名面板接口());
}

}  // namespace 联盟Data
