/*
 * Keeps what the detail views were last told to show, so that no test inherits another's choice.
 */
#include "details/art_detail.h"
#include "details/thing_details.h"
#include "support/game_state/keep.h"

void keep_details() {
  keep(查看武功详情C::instance);
  keep(查看武功详情C::查看武功ID);
  keep(查看武功详情C::查看武功唯一ID);
  keep(查看武功详情C::查看类型);
  keep(查看武功详情C::玩家武功槽位);
  keep(查看武功详情C::玩家阵容详情);
  keep(查看道具详情C::道具ID);
}
