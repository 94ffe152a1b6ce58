/*
 * Builds the three codex lists from the local tables, leaving out the disciples above a cut-off
 * id. 添加条目 fills the name and quality that the row types share, and the caller then sets the id on
 * the row it returns. Whether an entry is locked is worked out from the player's stores when
 * asked, not kept in the row.
 */
#include "lists/collections/codex_sources.h"

#include <algorithm>

#include "data/art_table.h"
#include "data/disciple_table.h"
#include "data/equipment_table.h"
#include "disciples/disciple_store.h"
#include "engine/checked.h"
#include "equipment/arts/art_store.h"
#include "equipment/gear/equipment_store.h"

namespace {

using 弟子条目 = 武林谱弟子数据::运行data_;
using 装备条目 = 武林谱装备数据::运行data_;
using 武功条目 = 武林谱武功数据::运行data_;

// Disciples with a higher id are left out of the codex; 9102 itself is still listed.
constexpr int 末个收录弟子 = 9102;

template <class 条目>
std::string 显示名字(const 条目& 行) {
  return 行.未解锁() ? "" : 行.名字;
}

engine::Properties 共有属性() {
  // This 名字 is the full name even for a locked entry; the blanked one is bound under each type's
  // own name property.
  return engine::propertiesOf<武林谱条目>({{"名字", &武林谱条目::名字}, {"品质", &武林谱条目::品质}});
}

template <class 条目>
条目& 添加条目(行列表& 列表, std::string 名字, 品质 品质_) {
  const auto 行 = std::make_shared<条目>();
  行->名字 = std::move(名字);
  行->品质 = static_cast<int>(品质_);
  列表.push_back(行);
  // The list shares ownership of the row, so the reference stays valid after the local pointer is
  // gone.
  return *行;
}

}  // namespace

bool 弟子条目::未解锁() const { return !新弟子数据C::已抽出(弟子ID); }
bool 装备条目::未解锁() const { return std::ranges::count(新装备数据C::已获得装备列表, 装备ID) == 0; }
// The list of obtained arts holds ids as text, so the number is converted before comparing.
bool 武功条目::未解锁() const { return std::ranges::count(武功数据C::已获得武功列表, std::to_string(武功ID)) == 0; }

const engine::Properties& 弟子条目::properties() const {
  static const auto table = engine::propertiesOf<弟子条目>(
      {
          {"弟子ID", &弟子条目::弟子ID},
          {"弟子名字", 显示名字<弟子条目>},
          {"弟子未解锁", &弟子条目::未解锁},
          {"品质图", [](const 弟子条目& 行) { return "0" + std::to_string(行.弟子ID); }},
      },
      共有属性());
  return table;
}

const engine::Properties& 装备条目::properties() const {
  static const auto table = engine::propertiesOf<装备条目>(
      {
          {"装备ID", &装备条目::装备ID},
          {"装备名字", 显示名字<装备条目>},
          {"装备未解锁", &装备条目::未解锁},
          {"品质图", [](const 装备条目& 行) { return "1" + 行.装备ID; }},
      },
      共有属性());
  return table;
}

const engine::Properties& 武功条目::properties() const {
  static const auto table = engine::propertiesOf<武功条目>(
      {
          {"武功ID", &武功条目::武功ID},
          {"武功名字", 显示名字<武功条目>},
          {"武功未解锁", &武功条目::未解锁},
          {"品质图", [](const 武功条目& 行) { return "2" + std::to_string(行.武功ID); }},
      },
      共有属性());
  return table;
}

void 武林谱弟子数据::设置本地数据_() {
  for (const auto& [key, 弟子] : GameConfig::弟子config) {
    if (弟子.id > 末个收录弟子) continue;
    添加条目<弟子条目>(运行list, GameConfig::获取弟子元数据_名字带颜色(key), 弟子.品质).弟子ID = 弟子.id;
  }
}

void 武林谱装备数据::设置本地数据_() {
  for (const auto& [key, 装备] : GameConfig::装备config)
    添加条目<装备条目>(运行list, GameConfig::获取装备_名字带颜色(engine::parseInt(装备.id)), 装备.品质).装备ID =
        装备.id;
}

void 武林谱武功数据::设置本地数据_() {
  for (const auto& 武功 : 武功Config::武功元数据字典)
    添加条目<武功条目>(运行list, 武功Config::获取武功_名字带颜色(武功.ID), 武功.品质).武功ID = 武功.ID;
}
