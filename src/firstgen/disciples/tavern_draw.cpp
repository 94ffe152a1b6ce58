/*
 * Draws disciples for the tavern and keeps a record of what each batch gave. The constructor sorts
 * the roster into pools, and created publishes the instance and mends the weights. Each draw picks
 * a pool, then an id by weight, and grants the disciple or its souls; featured souls are rolled on
 * top. Grants go to 弟子Model at once, while the three result containers only grow until 清除该次抽卡列表
 * empties them, so the caller clears them before a batch.
 */
#include "firstgen/disciples/tavern_draw.h"

#include <algorithm>
#include <numeric>

#include "core/util/random_tools.h"
#include "core/util/time_tools.h"
#include "engine/random.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/disciples/roster_rows.h"
#include "shell/player/resources.h"

namespace {

constexpr int kMonday = 1, kWednesday = 3, kFriday = 5;

}  // namespace

// The pools hold the roster by grade, five apiece; the first draw of a run is one of a few 乙 disciples, and the
// featured disciples go round the 甲 roster.
抽卡Model::抽卡Model() {
  for (const auto& row : 弟子Model::名册表()) {
    const auto d = 弟子Model::get弟子Data(row.id);
    // Every grade other than 甲 goes into the second pool. The featured rotation takes the first
    // twelve 甲 rows and the first-draw pool the first five others, so the roster's order decides
    // both.
    if (d->品质 == 弟子品质::甲) {
      酒馆抽卡甲弟子List.push_back({row.id, 5});
      if (活动弟子id.size() < 12) 活动弟子id.push_back(row.id);
    } else {
      酒馆抽卡乙弟子List.push_back({row.id, 5});
      if (首抽弟子List.size() < 5) 首抽弟子List.push_back({row.id, 5});
    }
  }
  活动日 = {kMonday, kWednesday, kFriday};
}

void 抽卡Model::created() {
  instance = this;
  设置权重(首抽弟子List);
  设置权重(酒馆抽卡甲弟子List);
  设置权重(酒馆抽卡乙弟子List);
}

// An entry of weight 0, the struct's default, could never be drawn, because it adds nothing to the
// running sum.
void 抽卡Model::设置权重(std::vector<酒馆抽卡data>& pool) {
  for (auto& entry : pool)
    if (entry.权重 < 1) entry.权重 = 5;
}

void 抽卡Model::清除该次抽卡列表() {
  抽中魂魄Dic.clear();
  活动魂魄Dic.clear();
  抽中弟子列表.clear();
}

// The first entry whose running sum exceeds r wins. With weights 5, 5, 5 and r = 7 the sums are 5,
// then 10, so the second is drawn; r = 5 gives the second too, as the comparison is strict.
int 抽卡Model::根据权重返回抽中弟子id(const std::vector<酒馆抽卡data>& pool) {
  const int total = std::accumulate(pool.begin(), pool.end(), 0, [](int sum, const auto& e) { return sum + e.权重; });
  const int r = total > 0 ? engine::random().range(0, total) : 0;
  int sum = 0;
  for (const auto& entry : pool) {
    sum += entry.权重;
    if (sum > r) return entry.id弟子;
  }
  return -1;
}

bool 抽卡Model::判断今日是否活动日(engine::DateTime date) const {
  return std::ranges::find(活动日, date.weekday()) != 活动日.end();
}

bool 抽卡Model::判断元宝是否满足抽卡要求(int 次数) const { return 资源管理器::元宝 >= 次数 * 抽卡一次金额; }

void 抽卡Model::抽卡一次(const std::optional<std::vector<int>>& 活动) {
  const std::vector<酒馆抽卡data>* pool = &首抽弟子List;
  // After the first draw, a roll below 30 takes the 甲 pool and any other roll the second pool.
  if (是否首抽过) pool = engine::random().range(0, 100) < 30 ? &酒馆抽卡甲弟子List : &酒馆抽卡乙弟子List;
  是否首抽过 = true;
  抽卡通用添加方法(根据权重返回抽中弟子id(*pool));
  活动抽卡(活动);
}

void 抽卡Model::抽卡十次(const std::optional<std::vector<int>>& 活动) {
  for (int i = 0; i < 10; ++i) 抽卡一次(活动);
}

// Ownership is asked at each draw, not once for the batch, so a disciple that is new early in a
// run of ten can bring 30 souls when it comes again.
void 抽卡Model::抽卡通用添加方法(int id) {
  if (弟子Model::is拥有弟子(id)) {
    弟子Model::add弟子魂魄(id, 30);
    赋值魂魄字典(id, 30);
  } else {
    弟子Model::add弟子(id);
    抽中弟子列表.push_back(id);
  }
}

void 抽卡Model::活动抽卡(const std::optional<std::vector<int>>& 活动) {
  if (!活动) return;
  for (const int id : *活动) {
    // The index drawn from the weights picks the amount, so both vectors need the same length.
    // Weights 5, 30, 30, 30, 5 make 1 and 5 souls rare and 2 to 4 common. Each featured disciple
    // has its own roll.
    const int num = 活动抽卡数量.at(Tool计算权重::get随机的index(活动抽卡权重));
    赋值活动魂魄字典(id, num);
    弟子Model::add弟子魂魄(id, num);
  }
}

namespace {

// An id already present grows in place, so two grants of 30 leave one entry of 60 at its first
// position.
void 累加(抽卡Model::魂魄Dic& dic, int id, int num) {
  const auto held = std::ranges::find(dic, id, &std::pair<int, int>::first);
  if (held == dic.end()) dic.emplace_back(id, num);
  else held->second += num;
}

}  // namespace

void 抽卡Model::赋值魂魄字典(int id, int num) { 累加(抽中魂魄Dic, id, num); }
void 抽卡Model::赋值活动魂魄字典(int id, int num) { 累加(活动魂魄Dic, id, num); }

int 抽卡Model::返回上线到今天有多少个活动日(engine::DateTime start, engine::DateTime end) const {
  return 时间管理脚本::TotalActivityDay(start, end, 活动日);
}

std::optional<std::vector<int>> 抽卡Model::get今天的活动弟子idList() const {
  return get活动弟子idList(engine::calendar::now());
}

// A Wednesday at the first position of the rotation shows the last disciple, then the first.
std::optional<std::vector<int>> 抽卡Model::get活动弟子idList(engine::DateTime now) const {
  const int n = 时间管理脚本::TotalActivityDay(上线日期, now, 活动日);
  const int c = static_cast<int>(活动弟子id.size());
  if (c == 0) return std::nullopt;
  const int k = n % c;
  // p is a position counted from 1, and a remainder of 0 means the last. With 12 disciples and n =
  // 14, p is 2: a Monday shows index 1, a Wednesday indices 0 and 1. With n = 12, p is 12 and a
  // Monday shows index 11.
  const int p = k >= 1 ? k : c;
  switch (now.weekday()) {
    case kMonday:
    case kFriday: return std::vector{活动弟子id.at(p - 1)};
    case kWednesday: return std::vector{活动弟子id.at(p >= 2 ? p - 2 : c - 1), 活动弟子id.at(p - 1)};
    default: return std::nullopt;
  }
}
