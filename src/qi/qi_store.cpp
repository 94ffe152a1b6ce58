/*
 * Holds the player's qi and fragments and derives the views that lists page through. The count
 * functions are where a raised flag leads to a fresh read; the index getters do not read, so a
 * list should ask for its count first. The full and the filtered list share the same records, so a
 * change made in place shows in both, but membership of the filtered list changes only when it is
 * rebuilt or a qi is deleted.
 */
#include "qi/qi_store.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "engine/checked.h"

namespace 真气数据 {
namespace {

constexpr int 首个可进阶种类 = 43, 末个可进阶种类 = 66;

template <class Record>
std::shared_ptr<Record> 或空白(const std::vector<std::shared_ptr<Record>>& 列表, int 序号) {
  // The blank record lets callers dereference the result without a null test.
  return 序号 >= 0 && 序号 < engine::count(列表) ? 列表.at(序号) : std::make_shared<Record>();
}

std::vector<真气> 挑选(const std::function<bool(const 真气运行Data&)>& 符合) {
  std::vector<真气> 结果;
  std::ranges::copy_if(真气列表, std::back_inserter(结果), [&](const 真气& 一个) { return 符合(*一个); });
  return 结果;
}

// Without a filter the full list serves directly, whatever the filtered one still holds.
const std::vector<真气>& 筛选结果() { return 没有筛选 ? 真气列表 : 筛选真气列表; }

// Worn qi by slot, then gold before the rest, then purple, blue and green, then the higher level.
bool CompareTo真气(const 真气& a, const 真气& b) {
  // Tuples compare left to right and false sorts before true, which puts gold first whatever its
  // number. The level is negated so that 9 comes before 5.
  const auto 次序 = [](const 真气运行Data& 一个) {
    return std::tuple(一个.装备的阵容位置, 一个.品质() != 真气品质::金, 一个.品质(), -一个.真气等级);
  };
  return 次序(*a) < 次序(*b);
}

void 按需读取真气() { 需要读取真气列表.refresh(向服务器读取真气列表); }

bool 品质符合(int 品质) {
  if (!筛选.金色筛选 && !筛选.紫色筛选 && !筛选.蓝色筛选) return true;
  if (品质 == 真气品质::金) return 筛选.金色筛选;
  if (品质 == 真气品质::紫) return 筛选.紫色筛选;
  if (品质 == 真气品质::蓝) return 筛选.蓝色筛选;
  return true;
}

bool 属性符合(const 真气元数据& 种类) {
  using enum 真气加成类型;
  const auto 带有 = [&](真气加成类型 类型) { return 种类.类型0 == 类型 || 种类.类型1 == 类型 || 种类.类型2 == 类型; };
  const std::pair<bool, bool> 选项[] = {
      {筛选.血量筛选, 带有(血)},   {筛选.攻击筛选, 带有(攻)},   {筛选.防御筛选, 带有(防)},
      {筛选.法力筛选, 带有(内)},   {筛选.暴击筛选, 带有(暴击)}, {筛选.防暴筛选, 带有(防暴)},
      {筛选.命中筛选, 带有(命中)}, {筛选.闪避筛选, 带有(闪避)}, {筛选.格挡筛选, 带有(格挡)},
      {筛选.破招筛选, 带有(破招)}, {筛选.暴伤筛选, 带有(暴伤)}, {筛选.双属性筛选, 种类.类型1 != 无},
  };
  bool 有勾选 = false;
  for (const auto& [勾选, 符合] : 选项) {
    // One match is enough: with attack and crit ticked, a qi that has either passes. The quality
    // group must pass as well.
    if (勾选 && 符合) return true;
    有勾选 = 有勾选 || 勾选;
  }
  return !有勾选;
}

}  // namespace

int 获取真气数量() {
  按需读取真气();
  return engine::count(真气列表);
}

int 获取筛选真气数量() {
  按需读取真气();
  return engine::count(筛选结果());
}

int 获取可进阶真气数量() {
  按需读取真气();
  return engine::count(可进阶真气list());
}

int 获取进阶可消耗真气数量() {
  按需读取真气();
  return engine::count(进阶消耗真气list());
}

int 获取真气碎片数量() {
  需要读取真气碎片列表.refresh(向服务器读取真气碎片列表);
  return engine::count(真气碎片列表);
}

真气 根据序号获取真气(int 序号) { return 或空白(真气列表, 序号); }
真气 根据序号获取筛选真气(int 序号) { return 或空白(筛选结果(), 序号); }
真气 根据序号获取可进阶真气(int 序号) { return 或空白(可进阶真气list(), 序号); }
真气 根据序号获取进阶可消耗真气(int 序号) { return 或空白(进阶消耗真气list(), 序号); }
真气碎片 根据序号获取真气碎片(int 序号) { return 或空白(真气碎片列表, 序号); }

真气 根据ID获取真气(std::int64_t ID) {
  const auto 位置 = std::ranges::find(真气列表, ID, &真气运行Data::唯一ID);
  return 位置 == 真气列表.end() ? nullptr : *位置;
}

真气碎片 根据ID获取真气碎片(int ID) {
  const auto 位置 = std::ranges::find(真气碎片列表, ID, &真气碎片data::id);
  return 位置 == 真气碎片列表.end() ? nullptr : *位置;
}

int 根据ID获取真气碎片数量(int ID) {
  const auto 碎片 = 根据ID获取真气碎片(ID);
  return 碎片 ? 碎片->数量 : 0;
}

std::vector<真气> 可进阶真气list() {
  return 挑选([](const auto& 一个) { return 一个.元ID >= 首个可进阶种类 && 一个.元ID <= 末个可进阶种类; });
}

std::vector<真气> 进阶消耗真气list() {
  if (!当前升级真气data) return {};
  const auto& 目标 = *当前升级真气data;
  return 挑选([&](const auto& 一个) {
    // Fodder must be another qi of the same kind and the same advance level as the chosen one.
    return 一个.唯一ID != 目标.唯一ID && 一个.元ID == 目标.元ID && 一个.真气进阶等级 == 目标.真气进阶等级;
  });
}

void 初始化筛选条件() {
  筛选 = {};
  没有筛选 = true;
}

void 设置筛选条件(const 筛选条件& 条件) {
  筛选 = 条件;
  没有筛选 = false;
  初始筛选真气List();
}

void 初始筛选真气List() {
  筛选真气列表 = 挑选([](const auto& 一个) { return 品质符合(一个.品质()) && 属性符合(一个.元数据()); });
}

void 真气排序方法() { std::ranges::stable_sort(真气列表, CompareTo真气); }

void 删除真气(std::int64_t ID) {
  const auto 目标 = 根据ID获取真气(ID);
  // Removal goes by pointer, so one lookup serves both lists.
  std::erase(真气列表, 目标);
  std::erase(筛选真气列表, 目标);
}

void 更新真气碎片(int 碎片id, int num_) {
  const auto 碎片 = 根据ID获取真气碎片(碎片id);
  if (碎片) 碎片->数量 = num_;
  // Using 90 of 100 pieces leaves a stack of 10, while using 90 of 90 gives 0 and drops it. For an
  // unknown id with no pieces there is nothing to erase.
  if (num_ < 1) std::erase(真气碎片列表, 碎片);
  else if (!碎片) 真气碎片列表.push_back(std::make_shared<真气碎片data>(碎片id, num_));
}

void 获得真气碎片(int 碎片id, int num_) { 更新真气碎片(碎片id, 根据ID获取真气碎片数量(碎片id) + num_); }
void 消耗真气碎片(int 碎片id, int num_) { 更新真气碎片(碎片id, 根据ID获取真气碎片数量(碎片id) - num_); }

}  // namespace 真气数据
