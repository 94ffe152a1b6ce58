/*
 * Works out the names, bonuses and flags of an owned disciple or a soul stack from a few stored
 * fields. 唯一ID leads to the kind's table rows, and the record's own counters supply the rest.
 * Nothing is cached here, so a result follows the record and the tables as they stand at the call.
 */
#include "disciples/disciple_record.h"

#include <algorithm>

#include "battle/lineup/lineup_store.h"
#include "data/art_table.h"
#include "data/disciple_table.h"
#include "disciples/disciple_store.h"
#include "disciples/meridians/meridian_table.h"
#include "engine/checked.h"

// The pointers lead into this very record, so writing through them changes it, as 弟子散功 does to
// zero all ten. They must not outlive it.
std::array<int*, 10> 弟子newData::经脉加成() {
  return {&经脉加攻,   &经脉加防,   &经脉加血,   &经脉加内,   &经脉加暴击,
          &经脉加防暴, &经脉加命中, &经脉加闪避, &经脉加格挡, &经脉加破招};
}

std::string 弟子newData::弟子名字() const {
  const auto& 元数据 = GameConfig::get弟子元Data(唯一ID);
  return fmt::format("<color={}>{}</color>", GameConfig::通过品质获取颜色参数(元数据.品质), 元数据.名字);
}

std::string 弟子newData::弟子名字_无颜色() const { return GameConfig::get弟子元Data(唯一ID).名字; }
int 弟子newData::品质() const { return static_cast<int>(GameConfig::get弟子元Data(唯一ID).品质); }
std::string 弟子newData::品质头像() const { return fmt::format("0{}", 唯一ID); }
float 弟子newData::max经验() const { return GameConfig::弟子升级所需经验(唯一ID, 弟子等级); }
std::string 弟子newData::T成长() const { return 新弟子数据C::获取弟子成长评级(唯一ID); }
std::string 弟子newData::T类型() const { return 新弟子数据C::获取弟子类型(唯一ID); }
int 弟子newData::天赋武功ID() const { return GameConfig::get弟子基础成长Data(唯一ID).天赋武功id; }
std::string 弟子newData::T天赋武功() const { return 武功Config::查看天赋武功元数据(天赋武功ID()).武功名字; }
std::string 弟子newData::T闭关等级() const { return fmt::format("{}重", 闭关等级); }

std::string 弟子newData::T所需闭关卷轴() const {
  constexpr int 前三重免费的弟子 = 1025;
  if (唯一ID == 前三重免费的弟子 && 闭关等级 <= 2) return "0";
  // Levels past the table reuse its last entry: level 3 gives 8, while level 12 is cut to index 8
  // and gives 16.
  return std::to_string(闭关等级转闭关卷轴数.at(std::min(闭关等级, engine::count(闭关等级转闭关卷轴数) - 1)));
}

// A fruit worth 5 that was eaten 3 times adds 15. An id that the fruit table lacks adds nothing.
int 弟子newData::服丹加成(属性类型 属性) const {
  int 合计 = 0;
  for (const auto& [id, 已服] : 服丹字典) {
    const auto 丹药 = 丹药元数据C::丹药config.find(id);
    if (丹药 != 丹药元数据C::丹药config.end() && 丹药->second.属性类型_ == 属性) 合计 += 丹药->second.功能数值 * 已服;
  }
  return 合计;
}

bool 弟子newData::已上阵() const { return 阵容数据::获取弟子阵容位置(唯一ID) != 阵容数据::不在阵中; }

std::string 弟子newData::当前已经激活小经脉名称() const {
  constexpr std::array 名称{"任脉", "冲脉", "带脉", "阴跷脉", "阳跷脉", "阴维脉", "阴维脉", "督脉"};
  return 已经激活小经脉num >= 0 && 已经激活小经脉num < engine::count(名称) ? 名称.at(已经激活小经脉num) : "未知脉";
}

// The meridian counts from 0 but is passed on plus one: meridian 2 with 3 points open asks for
// 穴位名(3, 3).
std::string 弟子newData::已经激活穴位名() const {
  if (当前已经激活穴位num == 0) return "";
  return 经脉config::穴位名(已经激活小经脉num + 1, 当前已经激活穴位num);
}

std::string 弟子newData::下个激活的穴位名() const {
  if (当前已经激活穴位num >= 经脉config::每脉穴位数) return "";
  return 经脉config::穴位名(已经激活小经脉num + 1, 当前已经激活穴位num + 1);
}

// This is the point before the latest one, hence empty until two are open.
std::string 弟子newData::上个激活的穴位名() const {
  if (当前已经激活穴位num <= 1) return "";
  return 经脉config::穴位名(已经激活小经脉num + 1, 当前已经激活穴位num - 1);
}

bool 弟子newData::红点() const { return 突破数 <= 5 && 新弟子数据C::查询弟子魂魄数量byID(唯一ID) >= 1; }

std::string 弟子魂魄newData::弟子名字() const { return GameConfig::获取弟子元数据_名字带颜色(唯一ID); }
std::string 弟子魂魄newData::弟子名字_无颜色() const { return GameConfig::获取弟子元数据_名字(唯一ID); }
int 弟子魂魄newData::品质白字图() const { return static_cast<int>(GameConfig::get弟子元Data(唯一ID).品质); }
bool 弟子魂魄newData::满足招募条件() const { return 数量 >= 新弟子数据C::招募所需魂魄(唯一ID); }
bool 弟子魂魄newData::招募情况() const { return 新弟子数据C::根据唯一ID获取弟子(唯一ID) != nullptr; }

std::string 弟子魂魄newData::T招募还差() const {
  // With 30 needed and 12 held the figure is 18. It is above zero only while 满足招募条件 is false.
  return fmt::format("还差{}可招募", 新弟子数据C::招募所需魂魄(唯一ID) - 数量);
}
