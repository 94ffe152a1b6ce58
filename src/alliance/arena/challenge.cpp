/*
 * Holds the steps both arenas share around a challenge: the 元气 check before it, sending it,
 * handing the battle to the replay, and sorting out refusals.
 */
#include "alliance/arena/challenge.h"

#include "activities/tasks/task_store.h"
#include "battle/replay/battle_reply.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "shell/player/resources.h"

namespace 论剑挑战 {

bool 元气足够(int 所需) {
  if (资源管理器::元气 < 所需) toast("元气不足，吃些元气丹补充元气吧");
  return 资源管理器::元气 >= 所需;
}

Reply 发起(const Frame& 请求) {
  constexpr int 战天梯 = 6;
  每日任务Data::做任务(战天梯);
  return 服务器请求C::提交byte(请求);
}

void 播放战斗(Reply& reply) { 播放战斗(解析返回字节工具::读取战斗(reply)); }

void 播放战斗(解析返回字节工具::战斗返回 战斗) {
  解析返回字节工具::接收战斗(std::move(战斗));
  战斗结算管理器C::战斗类型 = 战斗结算管理器C::论剑;
}

// On true the callers read their lists again; any other status, success included, is left to them.
bool 提示列表过期(int 状态, std::string_view 对手称呼) {
  switch (状态) {
    case 101: toast("挑战人已发生变化，列表刷新"); return true;
    case 102: toast("自己的排名已发生变化，列表刷新"); return true;
    case 103: toast("该{0}正在与其他{0}PK,清稍后", 对手称呼); return true;
    case 104: toast("训练师,点太快会伤及屏幕哦"); return true;
    default: return false;
  }
}

}  // namespace 论剑挑战
