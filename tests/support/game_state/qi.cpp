#include "qi/boats/boat_store.h"
#include "qi/guidance/guidance_store.h"
#include "qi/master_arts/master_arts_store.h"
#include "qi/qi_screen.h"
#include "qi/qi_store.h"
#include "qi/realm/realm_screen.h"
#include "qi/realm/realm_store.h"
#include "support/game_state/keep.h"

void keep_qi() {
  keep(境界修炼::今日吃药次数);
  keep(境界修炼::加成ary);
  keep(境界修炼::升级所需进度);
  keep(境界修炼::吃药增加进度);
  keep(境界修炼::已收取功力个数);
  keep(境界修炼::当前等级吐纳次数);
  keep(境界修炼::当前进度);
  keep(境界修炼::每分钟提升进度);
  keep(境界修炼::练功前中后期);
  keep(境界修炼::练功大境界);
  keep(境界修炼::练功开始时间戳);
  keep(境界修炼::练功状态);
  keep(境界修炼::练功等级);
  keep(指点数据::指点经验值);
  keep(掌门诀数据::今日一键升级次数);
  keep(掌门诀数据::字诀组);
  keep(新练功C::instance);
  keep(真气C::instance);
  keep(真气数据::今日一键分解次数);
  keep(真气数据::当前升级真气data);
  keep(真气数据::批量分解id);
  keep(真气数据::批量分解模式);
  keep(真气数据::没有筛选);
  keep(真气数据::真气列表);
  keep(真气数据::真气碎片列表);
  keep(真气数据::筛选);
  keep(真气数据::筛选真气列表);
  keep(真气数据::需要读取真气列表);
  keep(真气数据::需要读取真气碎片列表);
  keep(行舟数据::今日已使用行舟令数量);
  keep(行舟数据::今日行舟状态);
  keep(行舟数据::使用行舟令数量);
  keep(行舟数据::当前行舟状态);
  keep(行舟数据::持续时间);
  keep(行舟数据::持续时间倍数);
  keep(行舟数据::行舟开始时间戳);
  keep(行舟数据::行舟弟子);
}
