#include "firstgen/wish/wish.h"

#include <fmt/core.h>

#include "core/util/time_tools.h"
#include "engine/random.h"
#include "firstgen/disciples/old_ids.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/lineup/lineup_model.h"

std::string 许愿管理器::返回许愿次数() { return fmt::format("{}/{}", 当天许愿次数, 每日免费次数); }

void 许愿管理器::判断上次许愿到现在是否重置() {
  if (时间管理脚本::DateDiff(上次许愿时间, engine::calendar::now()) > 0) 当天许愿次数 = 0;
}

bool 许愿管理器::是否可许愿() {
  if (当天许愿次数 >= 每日免费次数) return false;
  当天许愿次数 += 1;
  return true;
}

bool 许愿管理器::许愿弟子(int id弟子) { return 许愿弟子(id弟子, engine::random().range(0, 100)); }

// Half the wishes bring 5 souls, a tenth 10, three in ten 2, and the last tenth one soul of the linked disciple.
bool 许愿管理器::许愿弟子(int id弟子, int 点数) {
  上次许愿时间 = engine::calendar::now();
  int 弟子 = id弟子, 数量 = 1;
  if (点数 < 50) 数量 = 5;
  else if (点数 < 60) 数量 = 10;
  else if (点数 < 90) 数量 = 2;
  else 弟子 = 弟子Model::get弟子Data(id弟子)->许愿弟子id;
  弟子 = 弟子Model::换算旧弟子id(弟子);  // Links still name the older numbering.
  const int 之前 = 弟子Model::getId获取当前已有魂魄(弟子)->魂魄数;
  弟子Model::add弟子魂魄(弟子, 数量);
  // A disciple that came from the search's own table, or a link to nobody, has no soul that the roster can make:
  // nothing is granted. Such a disciple's souls, once the search gave some, carry its name.
  const auto 魂魄 = 弟子Model::getId获取当前已有魂魄(弟子);
  if (魂魄->魂魄数 == 之前) return false;
  许愿弟子数量 = 数量;
  许愿弟子name = 弟子Model::get弟子Data(弟子)->名字;
  if (许愿弟子name.empty()) 许愿弟子name = 魂魄->名字;
  return true;
}

std::vector<ScrollData> 许愿管理器::转化许愿弟子列表() {
  std::vector<ScrollData> rows;
  for (const auto& d : 弟子Model::根据弟子品质返回弟子数据(弟子品质::甲)) {
    ScrollData row{.id = d->id};
    row.字段 = {d->名字, fmt::format("({}格)", d->弟子格数), fmt::format("{}级", d->等级),
                弟子Model::get弟子Data(弟子Model::换算旧弟子id(d->许愿弟子id))->名字};
    const auto& 阵容 = *阵容Model::instance;
    row.icon = {d->弟子页面是否选择 ? 阵容.Sprite选中背景 : 阵容.Sprite未选中背景};
    rows.push_back(std::move(row));
  }
  return rows;
}
