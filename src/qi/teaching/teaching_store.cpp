/*
 * Sends a teaching request and applies the answer to the disciples in the experience slots. All
 * records are read first; then levels, experience, bag and refresh marks are written.
 */
#include "qi/teaching/teaching_store.h"

#include "battle/lineup/lineup_store.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "disciples/disciple_store.h"
#include "shell/bag/bag_store.h"

namespace 传授数据 {

std::optional<传授结果> 高人传授接口(std::int64_t 高人ID, bool 女儿红, int 所需女儿红) {
  return 高人传授返回处理(服务器请求C::提交byte(Frame(255, 8).i64(高人ID).u8(女儿红 ? 1 : 0).u8(0)),
                          女儿红 ? 所需女儿红 : 0);
}

std::optional<传授结果> 高人传授返回处理(Reply reply, int 花费女儿红) {
  if (!回复成功(reply, 静默)) return std::nullopt;
  struct 记录 {
    受教弟子 弟子;
    弟子newData* 档案;
    int 新经验;
  };

  // The records carry no ids: they follow the occupied experience slots in order.
  传授结果 结果{.传授经验 = reply.i32()};
  std::vector<记录> 记录组;
  const auto 经验位 = 阵容数据::获取经验位阵容组();
  for (int 格 = 0; 格 < 结果格数 && 格 < std::ssize(经验位); ++格) {
    const int id = 经验位.at(格);
    // An empty slot has no record, so nothing may be read for it: slots 12, 0, 7 take two records,
    // the second for cell 2.
    if (id <= 0) continue;
    auto& 档案 = 新弟子数据C::已拥有弟子(id);
    const int 新经验 = reply.i32();
    const int 新等级 = reply.i16();
    // Keeps the old level before the loop below overwrites it, since the result shows both.
    记录组.push_back({{格, id, 档案.弟子等级, 新等级}, &档案, 新经验});
  }

  std::vector<int> 升级的弟子ID组;
  for (const auto& [弟子, 档案, 新经验] : 记录组) {
    if (弟子.旧等级 < 弟子.新等级) {
      升级的弟子ID组.push_back(弟子.弟子ID);
      阵容数据::需要重新读取面板数据 = true;
      if (std::ranges::count(阵容数据::阳七星ID数组, 弟子.弟子ID) > 0) 阵容数据::需要重新读取阳七星数据 = true;
    }
    档案->弟子等级 = 弟子.新等级;
    档案->弟子经验值 = 新经验;
    结果.弟子.push_back(弟子);
  }
  if (花费女儿红 > 0) 背包config::消耗物品(仙酿ID, 花费女儿红);
  if (!升级的弟子ID组.empty()) 新弟子数据C::向服务器读取指定弟子组基础属性(升级的弟子ID组);
  return 结果;
}

}  // namespace 传授数据
