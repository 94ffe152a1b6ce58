/*
 * Remembers the disciple id, paints the shared sheet for it, and adds the sex and growth tag;
 * while the id is -1 nothing is painted.
 */
#include "details/disciple_kind_detail.h"

#include "data/disciple_table.h"

void 查看弟子详情C::初始化(int ID) {
  查看弟子ID = ID;
  数据填充();
}

void 查看弟子详情C::数据填充() {
  if (查看弟子ID == -1) return;
  填充弟子资料(查看弟子ID);
  text("弟子性别").set(GameConfig::get弟子元Data(查看弟子ID).性别 == 1 ? "男" : "女");

  constexpr std::array 标签{"攻", "防", "法"};
  // Tags count from 1; a value outside 1 to 3 leaves the label untouched.
  const int 序号 = GameConfig::get弟子基础成长Data(查看弟子ID).攻防内标签 - 1;
  if (序号 >= 0 && 序号 < engine::count(标签)) text("弟子标签").set(标签.at(序号));
}
