/*
 * Hands the statics of the lineup, replay and viewer headers to keep. Results of a fight, a lineup
 * being viewed and the player's own lineup all outlive a test unless they are listed.
 */
#include "battle/lineup/disciple_detail.h"
#include "battle/lineup/lineup_screen.h"
#include "battle/lineup/lineup_store.h"
#include "battle/replay/battle_reply.h"
#include "battle/replay/battle_screen.h"
#include "battle/replay/effects/effect_pool.h"
#include "battle/viewer/viewed_lineup.h"
#include "support/game_state/keep.h"

void keep_battle() {
  keep(poolMgr::instance);
  keep(战斗UICnew::instance);
  keep(战斗结算管理器C::客户端战斗结果);
  keep(战斗结算管理器C::战斗类型);
  keep(战斗结算管理器C::本场战斗回合);
  keep(战斗结算管理器C::本场战斗结算);
  keep(新阵容C::instance);
  keep(通用弟子详情C::instance);
  keep(通用阵容详情Data::查询的门派ID);
  keep(通用阵容详情Data::查询的门派名字);
  keep(通用阵容详情Data::气势);
  // 阵容数据 has members of the same names below. They are separate variables, so both sets need their
  // lines.
  keep(通用阵容详情Data::阳七星ID数组);
  keep(通用阵容详情Data::阳七星_内);
  keep(通用阵容详情Data::阳七星_攻);
  keep(通用阵容详情Data::阳七星_血);
  keep(通用阵容详情Data::阳七星_防);
  keep(通用阵容详情Data::阴七星ID数组);
  keep(通用阵容详情Data::阵容详情List);
  keep(阵容数据::经验位功能解锁情况);
  keep(阵容数据::经验位阵容序号);
  keep(阵容数据::阳七星ID数组);
  keep(阵容数据::阳七星_内);
  keep(阵容数据::阳七星_加成强化免费次数);
  keep(阵容数据::阳七星_加成系数);
  keep(阵容数据::阳七星_各号位加成);
  keep(阵容数据::阳七星_攻);
  keep(阵容数据::阳七星_血);
  keep(阵容数据::阳七星_防);
  keep(阵容数据::阴七星ID数组);
  keep(阵容数据::阵容ID数组);
  keep(阵容数据::阵容真气Ary);
  keep(阵容数据::阵容装备武功Ary);
  // These three flags go back with the lineup data they speak for.
  keep(阵容数据::需要读取阴七星数据);
  keep(阵容数据::需要重新读取阳七星数据);
  keep(阵容数据::需要重新读取面板数据);
}
