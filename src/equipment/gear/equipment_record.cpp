/*
 * Reads an owned piece of equipment from a reply and works out the values and texts that screens
 * ask for by name. The main value starts from the level value plus the refining bonus, and the
 * tier and the recast stages then add a share of that base. Fragment stacks get their required
 * number from their quality. The results are computed on each request, so a changed field shows up
 * at the next one.
 */
#include "equipment/gear/equipment_record.h"

#include <fmt/core.h>

#include "battle/lineup/lineup_store.h"
#include "data/disciple_table.h"
#include "engine/checked.h"
#include "equipment/gear/equipment_store.h"
#include "equipment/gear/refining.h"

namespace {

float 基数(const 装备newData& 装备) { return 装备.等级数值() + 装备.精炼加成(); }
// The three stages add up as percentages: 10, 5 and 5 give 0.20.
float 重铸份额(const 装备newData& 装备) { return (装备.炼形值 + 装备.锻意值 + 装备.淬精值) / 100.0f; }
// Tier 1 gives 0.20, tier 2 gives 0.36 and each further tier 0.16 more. Below tier 1 there is no
// share.
float 进阶份额(int 阶) { return 阶 < 1 ? 0 : (16 * 阶 + 4) / 100.0f; }
// The two shares are added, not multiplied: on a base of 1000, tier 1 with 20 percent of recasting
// gives 1000 × (0.20 + 0.20) = 400.
float 加成(const 装备newData& 装备, int 阶) { return 基数(装备) * (进阶份额(阶) + 重铸份额(装备)); }

// Blue pieces get an empty text, as 重铸开关 is false for them.
std::string 重铸文字(const 装备newData& 装备, int 值) { return 装备.重铸开关() ? fmt::format("{}%", 值) : ""; }

}  // namespace

// The fields carry no names in the reply, so these reads must keep its order and widths.
装备newData 装备newData::读取(Reply& reply) {
  装备newData 装备;
  装备.Id = reply.i16();
  装备.唯一ID = reply.i64();
  装备.装备的阵容位置 = reply.u8();
  装备.等级 = reply.i16();
  装备.精炼等级 = reply.i16();
  装备.now精炼值 = reply.i32();
  装备.进阶等级 = reply.i16();
  装备.炼形值 = reply.i16();
  装备.锻意值 = reply.i16();
  装备.淬精值 = reply.i16();
  装备.炼形词条 = reply.u8();
  装备.炼形词条品质 = reply.u8();
  装备.锻意词条 = reply.u8();
  装备.锻意词条品质 = reply.u8();
  装备.淬精词条 = reply.u8();
  装备.淬精词条品质 = reply.u8();
  return 装备;
}

bool 装备newData::已选熔炼() const { return std::ranges::count(新装备数据C::批量熔炼id, 唯一ID) > 0; }
int 装备newData::max精炼值() const { return Tool精炼经验处理::根据等级返回当前精炼值(精炼等级); }
// The integer division counts full tens of levels: refining level 3 at level 29 gives 3 × 2 × 60 =
// 360, and below level 10 the bonus is 0.
float 装备newData::精炼加成() const { return static_cast<float>(精炼等级 * (等级 / 10) * 60); }

float 装备newData::等级数值() const {
  const auto 数值 = GameConfig::get装备数值Data(Id);
  // Growth starts after level 1: an initial value of 100 with growth 10 gives 140 at level 5.
  return static_cast<float>(数值.初始数值 + 数值.成长数值 * (等级 - 1));
}

float 装备newData::进阶重铸加成() const { return 加成(*this, 进阶等级); }
float 装备newData::下一级进阶加成() const { return 加成(*this, 进阶等级 + 1); }
int 装备newData::进阶下一级主数值() const { return 进阶N级加成(进阶等级 + 1); }
// The base plus its share, so a base of 1000 with a bonus of 400 gives 1400. Only the tier is
// hypothetical; level, refining and recasting stay as they are, which makes this fit for previews.
int 装备newData::进阶N级加成(int 进阶N) const { return engine::toInt(基数(*this) + 加成(*this, 进阶N)); }

std::string 装备newData::名字() const { return GameConfig::获取装备_名字带颜色(Id); }

// Tier 2 with refining level 3 appends "+2 （3阶）"; a part at 0 is left out.
std::string 装备newData::名字_进阶() const {
  auto 文字 = 名字();
  if (进阶等级 > 0) 文字 += fmt::format("+{}", 进阶等级);
  if (精炼等级 > 0) 文字 += fmt::format(" （{}阶）", 精炼等级);
  return 文字;
}

std::string 装备newData::T装备于() const {
  // The position is an index into the lineup only while the piece is worn, so this test must come
  // before the lookup.
  if (!已穿戴()) return "";
  return fmt::format("装备于<b>{}</b>", GameConfig::get弟子元Data(阵容数据::阵容ID数组.at(装备的阵容位置)).名字);
}

std::string 装备newData::T精炼等级() const { return 精炼等级 < 1 ? "" : fmt::format("精炼:{}阶", 精炼等级); }
std::string 装备newData::T进阶等级() const { return 进阶等级 < 1 ? "" : fmt::format("进阶:{}阶", 进阶等级); }
std::string 装备newData::T炼形值() const { return 重铸文字(*this, 炼形值); }
std::string 装备newData::T锻意值() const { return 重铸文字(*this, 锻意值); }
std::string 装备newData::T淬精值() const { return 重铸文字(*this, 淬精值); }

const engine::Properties& 装备newData::properties() const {
  using 装备 = 装备newData;
  // Built once and shared by all records. The strings are the names that property() looks up, so
  // renaming one breaks whoever asks for it.
  static const auto table = engine::propertiesOf<装备>({
      {"Id", &装备::Id},
      {"唯一ID", &装备::唯一ID},
      {"等级", &装备::等级},
      {"精炼等级", &装备::精炼等级},
      {"now精炼值", &装备::now精炼值},
      {"max精炼值", &装备::max精炼值},
      {"进阶等级", &装备::进阶等级},
      {"介绍", &装备::介绍},
      {"atk总", &装备::等级数值},
      {"def总", &装备::等级数值},
      {"hp总", &装备::等级数值},
      {"neili总", &装备::等级数值},
      {"精炼加成", &装备::精炼加成},
      {"进阶重铸加成", &装备::进阶重铸加成},
      {"主数值", &装备::主数值},
      {"下一级进阶加成", &装备::下一级进阶加成},
      {"进阶下一级主数值", &装备::进阶下一级主数值},
      {"已选熔炼", &装备::已选熔炼},
      {"重铸开关", &装备::重铸开关},
      {"名字", &装备::名字},
      {"名字_进阶", &装备::名字_进阶},
      {"T装备于", &装备::T装备于},
      {"T精炼等级", &装备::T精炼等级},
      {"T进阶等级", &装备::T进阶等级},
      {"T炼形值", &装备::T炼形值},
      {"T锻意值", &装备::T锻意值},
      {"T淬精值", &装备::T淬精值},
      {"品质头像", &装备::品质头像},
      {"品质白字图", [](const 装备& 件) { return static_cast<int>(件.品质()); }},
      {"攻防血内白字图", [](const 装备& 件) { return static_cast<int>(件.主属性()); }},
  });
  return table;
}

int 装备碎片newdata::所需数量() const {
  if (品质() == ::品质::金色) return 90;
  return 品质() == ::品质::紫色 ? 40 : 10;
}

// With 25 fragments of a purple piece this says 15 are missing. It reaches 0 or less once there
// are enough, where 合成不足开关 turns false.
std::string 装备碎片newdata::T合成还差() const { return fmt::format("还差{}可合成", 所需数量() - 数量); }

const engine::Properties& 装备碎片newdata::properties() const {
  using 碎片 = 装备碎片newdata;
  static const auto table = engine::propertiesOf<碎片>({
      {"数量", &碎片::数量},
      {"所需数量", &碎片::所需数量},
      {"是否满足合成条件", &碎片::是否满足合成条件},
      {"合成不足开关", [](const 碎片& 堆) { return !堆.是否满足合成条件(); }},
      {"T合成还差", &碎片::T合成还差},
      {"名字", &碎片::名字},
      {"品质头像", &碎片::品质头像},
      {"品质白字图", [](const 碎片& 堆) { return static_cast<int>(堆.品质()); }},
  });
  return table;
}
