/*
 * Paints the seven-star parts that several screens share, from the values held in the lineup
 * store. Nothing here asks the server, so the caller reads the data first and passes a page that
 * has controls of these names.
 */
#include "battle/lineup/star_pages.h"

#include "battle/lineup/lineup_requests.h"
#include "battle/lineup/lineup_store.h"
#include "data/disciple_table.h"
#include "shell/bag/bag_store.h"

namespace 七星页面 {

using namespace 阵容数据;

int 七星令数量() { return 背包config::根据ID获取背包道具数量(阵容请求::七星令); }

// 0 gives an empty text and 44 the invitation; other positive ids are looked up in the disciple
// table.
std::string 星位名字(int id) {
  if (七星有弟子(id)) return GameConfig::get弟子元Data(id).名字;
  return id == 七星空位 ? "点击上阵" : "";
}

void 填充阳七星加成(const BoundControls& 页面) {
  for (int i = 0; i < 槽位数; ++i) 页面.text(fmt::format("{}号位加成", i)).set(阳七星_各号位加成.at(i));
  页面.text("阳攻").set(阳七星_攻);
  页面.text("阳防").set(阳七星_防);
  页面.text("阳血").set(阳七星_血);
  页面.text("阳内").set(阳七星_内);
}

void 填充阴七星(const BoundControls& 页面) {
  for (int i = 0; i < 槽位数; ++i) {
    const int id = 阴七星ID数组.at(i);
    页面.panel(fmt::format("阴七星锁{}", i)).show(id <= 七星未解锁);
    页面.text(fmt::format("T阴七星名字{}", i)).set(星位名字(id));
  }
}

void 显示强化结果(const BoundControls& 页面, int 位置, int 原系数) {
  const int 系数 = 阳七星_加成系数.at(位置);
  页面.panel("阳七星强化结果面板").show();
  // A fall brings its own minus sign: 12 to 15 reads +3%, 12 to 9 reads -3%, and no change reads
  // 0%.
  页面.text("T本次加成变化").set("{}{}%", 系数 > 原系数 ? "+" : "", 系数 - 原系数);
  页面.text("T强化后加成").set("{}%", 系数);
}

}  // namespace 七星页面
