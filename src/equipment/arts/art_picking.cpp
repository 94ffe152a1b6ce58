/*
 * Builds pick lists from the owned arts, keeps the selection marks on their records and does the
 * bookkeeping of local comprehension. The filters return new lists that share the records with the
 * store, so they can be chained without changing it, while a mark set through a list is seen
 * everywhere. For comprehension, 返回武功参悟经验值 reserves experience first and 使用参悟已有经验 spends it later.
 */
#include "equipment/arts/art_picking.h"

#include <functional>

#include "shell/player/resources.h"

namespace 武功数据C {
namespace {

using 标记 = bool 武功运行Data::*;

// The member pointer lets one function serve both kinds of mark. An unknown ID marks nothing.
void 打上标记(int 唯一ID, 标记 选择) {
  if (const auto 武功 = 通过唯一ID返回武功运行Data(唯一ID)) (*武功).*选择 = true;
}

void 清除标记(标记 选择) {
  if (const auto 武功 = owned::first(拥有武功List, std::mem_fn(选择))) (*武功).*选择 = false;
}

// Not a library sort: the order that this leaves among equals is the one that the lists show.
void 交换排序(武功列表& 列表, const auto& 应在前) {
  // Equals can change places: levels 1a, 1b, 2 sorted from high to low become 2, 1b, 1a, because 2
  // swaps directly with 1a.
  for (auto 前 = 列表.begin(); 前 != 列表.end(); ++前)
    for (auto 后 = std::next(前); 后 != 列表.end(); ++后)
      if (应在前(**后, **前)) std::iter_swap(前, 后);
}

}  // namespace

void set武功数据(int 获得武功id, int id弟子) {
  if (const auto 武功 = 通过唯一ID返回武功运行Data(获得武功id)) 武功->装备的阵容位置 = id弟子;
}

void set解绑武功(int 获得武功id_解绑) { set武功数据(获得武功id_解绑, owned::未穿戴); }

void 武功进阶(std::int64_t 唯一ID, int 神秘武功使用数量) {
  const auto 武功 = 通过唯一ID返回武功运行Data(唯一ID);
  if (!武功) return;
  ++武功->进阶等级;
  武功->进阶消耗神秘武功页 += 神秘武功使用数量;
}

std::int64_t 返回获得武功id() { return owned::nextId(拥有武功List); }

void 弟子详情选择武功(int id武功获得) { 打上标记(id武功获得, &武功运行Data::弟子装备武功是否选择); }
void 清除武功选择() { 清除标记(&武功运行Data::弟子装备武功是否选择); }
void 武功UI列表选择武功(int id武功获得) { 打上标记(id武功获得, &武功运行Data::武功UI列表是否选择); }
void 清除武功UI列表选择() { 清除标记(&武功运行Data::武功UI列表是否选择); }

武功列表 返回去除弟子天赋仙法() { return owned::where(拥有武功List, std::not_fn(&武功运行Data::是否天赋仙法)); }
武功列表 去除弟子佩戴武功(const 武功列表& datas) { return owned::where(datas, std::not_fn(&武功运行Data::已穿戴)); }

武功列表 去除弟子甲级武功(const 武功列表& datas) {
  return owned::where(datas, [](const 武功运行Data& 武功) { return 武功.品质() != 品质::金色; });
}

武功列表 去除Buff仙法(武功列表 datas) {
  std::erase_if(datas, [](const auto& 武功) { return 武功->武功类别() == 武功Config::武功类别::Buff仙法; });
  return datas;
}

武功列表 武功甲乙冒泡排序(const 武功列表& data武功) {
  武功列表 结果;
  // One pass for each quality keeps the given order within it.
  for (const auto 武功品质 : {品质::紫色, 品质::金色})
    std::ranges::copy_if(data武功, std::back_inserter(结果),
                         [&](const auto& 武功) { return 武功->品质() == 武功品质; });
  return 结果;
}

void 等级武功冒泡排序(武功列表& data) {
  交换排序(data, [](const 武功运行Data& a, const 武功运行Data& b) { return a.武功等级 > b.武功等级; });
}

void 武功id冒泡排序(武功列表& data) {
  交换排序(data, [](const 武功运行Data& a, const 武功运行Data& b) { return a.Id < b.Id; });
}

std::vector<int> 返回已装备弟子的武功id(int /*弟子id*/) {
  std::vector<int> 种类;
  for (const auto& 武功 : 返回去除弟子天赋仙法())
    if (武功->已穿戴()) 种类.push_back(武功->Id);
  return 种类;
}

void 处理data武功刷新列表(int 天赋武功id, std::span<const int> 武功槽位id) {
  std::vector 已有种类{天赋武功id};
  // A span may not be asked for more elements than it has, hence the smaller of 3 and its size.
  for (const int 唯一ID : 武功槽位id.first(std::min<std::size_t>(3, 武功槽位id.size())))
    已有种类.push_back(根据武功唯一IDGet武功id(唯一ID));
  data武功刷新列表 = 返回去除弟子天赋仙法();
  std::erase_if(data武功刷新列表, [&](const auto& 武功) { return std::ranges::count(已有种类, 武功->Id) > 0; });
}

武功列表 返回武功参悟的武功List(int id当前武功获得) {
  auto 材料 = 武功甲乙冒泡排序(去除Buff仙法(去除弟子佩戴武功(返回去除弟子天赋仙法())));
  // An art can't be fed to itself.
  std::erase(材料, owned::first(材料, [&](const 武功运行Data& 武功) { return 武功.唯一ID == id当前武功获得; }));
  return 材料;
}

int 返回武功参悟经验值(int now_经验, int max_经验) {
  // Drops the arts picked earlier, so that 清除参悟的武功 does not remove them.
  清除记录参悟武功id();
  // With 50 on the account and a level at 30 of 64, 34 is reserved; with 20 on the account, all
  // 20.
  使用资源参悟经验 = std::min<int>(资源管理器::参悟经验, max_经验 - now_经验);
  return 使用资源参悟经验;
}

void 使用参悟已有经验() {
  资源管理器::use参悟经验(使用资源参悟经验);
  // A second call then spends nothing.
  使用资源参悟经验 = 0;
}

void 清除参悟的武功() {
  std::erase_if(拥有武功List, [](const auto& 武功) { return std::ranges::count(记录参悟武功id, 武功->唯一ID) > 0; });
}

}  // namespace 武功数据C
