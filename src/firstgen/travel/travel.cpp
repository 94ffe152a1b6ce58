/*
 * Draws travellers from a pool built once from the roster, and adds up what they bring back. A
 * paid travel replaces the last draw; the caller then merges that draw into the lasting totals,
 * once for each draw, since merging it again would count it twice. Clearing the draw leaves the
 * totals alone.
 */
#include "firstgen/travel/travel.h"

#include <algorithm>

#include "core/util/random_tools.h"
#include "firstgen/disciples/old_store.h"
#include "shell/player/resources.h"

namespace 下山Model {

// The roster has gaps (1002 among them), so a gap ends nothing.
void 初始化所有弟子阅历() {
  all所有弟子阅历.clear();
  for (int id = 1001; id <= 1099; ++id) {
    const auto data = 弟子Model::get弟子Data(id);
    if (data->id == -1) continue;
    all所有弟子阅历.push_back({id, data->List弟子icon.empty() ? engine::Picture{} : data->List弟子icon.front(), 0});
  }
}

void 随机取出游历弟子并赋值数量(int num) {
  获取游历弟子List = Tool处理Dic工具::GetRandomChilds(all所有弟子阅历, 游历人数);
  for (auto& 弟子 : 获取游历弟子List) 弟子.num阅历数量 = num;
}

const std::vector<阅历data>& get获取游历弟子List() { return 获取游历弟子List; }

void 清除获取游历弟子数据() { 获取游历弟子List.clear(); }

void 添加到已有游历弟子List() {
  for (const auto& 弟子 : 获取游历弟子List) add已有游历弟子阅历List(弟子);
}

void add已有游历弟子阅历List(const 阅历data& data) {
  // Totals are matched by disciple id, so one who travels for 10 and later for 100 keeps a single
  // entry of 110.
  const auto found = std::ranges::find(已有游历弟子阅历List, data.id, &阅历data::id);
  if (found != 已有游历弟子阅历List.end()) found->num阅历数量 += data.num阅历数量;
  else 已有游历弟子阅历List.push_back(data);
}

}  // namespace 下山Model

void 下山管理器::created() {
  instance = this;
  下山Model::初始化所有弟子阅历();
}

bool 下山管理器::游历人数足够() { return engine::count(下山Model::all所有弟子阅历) >= 下山Model::游历人数; }

bool 下山管理器::是否可使用银两下山游历(int num) const {
  // The pool is tested first, so the short circuit leaves the 元宝 untouched when too few disciples
  // exist.
  if (!游历人数足够() || !资源管理器::消耗元宝(num * 下山使用元宝)) return false;
  下山Model::随机取出游历弟子并赋值数量(num);
  return true;
}
