/*
 * Holds one training item's id and count, shows the count, and destroys its node when "删除道具item"
 * is posted.
 */
#include "core/ui/older/item_row.h"

#include "core/util/notifications.h"

void 道具ItemC::created() {
  NowNum = node().setting<int>("nowNum");
  observe(*this, "删除道具item", [this] { node().destroy(); });
}

void 道具ItemC::初始化传送道具(int id) {
  id易筋道具 = id;
  MaxNow = NowNum;
  刷新item显示();
}

void 道具ItemC::刷新item显示() const { node().setting<engine::Node>("textNum").text().set(NowNum); }
