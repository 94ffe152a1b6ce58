/*
 * Turns the raw fields of a qi or a fragment stack into the figures and texts that controls bind
 * to by name. A bonus line is worked out on demand from the kind's per-level values, the qi's
 * level and the multiplier of its advance level, and nothing is cached, so a level changed in
 * place shows at the next read. The property tables map names to getters, and the batch-smelting
 * switches also depend on mode and selection held in the store.
 */
#include "qi/qi_record.h"

#include <algorithm>
#include <array>

#include "battle/lineup/lineup_store.h"
#include "data/disciple_table.h"
#include "engine/checked.h"
#include "qi/qi_store.h"

namespace {

struct 进阶倍数 {
  float 一级属性, 二级属性;
};

// By advance level.
constexpr std::array<进阶倍数, 4> 倍数表{{{1, 1}, {2, 3.2f}, {6, 8}, {15, 20}}};

// A level outside the table counts as level 0, with both multipliers at 1.
进阶倍数 当前倍数(int 进阶等级) {
  return 进阶等级 >= 0 && 进阶等级 < engine::count(倍数表) ? 倍数表.at(进阶等级) : 倍数表.front();
}

// The preview stops at the last row: level 2 gives 15 and 20, and so does level 3, which has no
// row after it.
进阶倍数 进阶后倍数(int 进阶等级) {
  return 进阶等级 >= 0 && 进阶等级 < engine::count(倍数表) - 1 ? 倍数表.at(进阶等级 + 1) : 倍数表.back();
}

bool 已选择分解(const 真气运行Data& 真气) { return std::ranges::count(真气数据::批量分解id, 真气.唯一ID) > 0; }

// The getters of one bonus line, for the property table.
template <int 序号>
struct 行 {
  static int 类型(const 真气运行Data& 真气) { return static_cast<int>(真气.加成(序号).类型); }
  static bool 一级(const 真气运行Data& 真气) { return 真气.加成(序号).一级属性(); }
  static bool 二级(const 真气运行Data& 真气) { return !一级(真气); }
  // A bonus is the per-level value times the level, so a qi at level 0 has no visible second or
  // third line.
  static bool 显示(const 真气运行Data& 真气) { return 当前(真气) > 0; }
  static int 当前(const 真气运行Data& 真气) { return 真气.加成(序号).当前加成; }
  static int 下一级(const 真气运行Data& 真气) { return 真气.加成(序号).下一级加成; }
  static int 进阶(const 真气运行Data& 真气) { return 真气.加成(序号).进阶加成; }
  static std::string 当前文字(const 真气运行Data& 真气) { return 真气.加成(序号).文字(当前(真气)); }
  static std::string 下一级文字(const 真气运行Data& 真气) { return 预览文字(真气.加成(序号), 下一级(真气)); }
  static std::string 进阶文字(const 真气运行Data& 真气) { return 预览文字(真气.加成(序号), 进阶(真气)); }

  // The third line's previews keep their tenths.
  static std::string 预览文字(const 真气加成行& 加成, int 值) {
    // A value of 75 gives "75‰" here, where the ordinary text would give "7%".
    return 序号 == 2 && 加成.千分比() ? fmt::format("{}‰", 值) : 加成.文字(值);
  }
};

// The three type names of a line share one getter; only the two switches tell first-class from
// second-class attributes, and exactly one of them is true for a line.
engine::Properties 加成行属性() {
  // clang-format off
  return engine::propertiesOf<真气运行Data>({
      {"类型0", 行<0>::类型},             {"类型1", 行<1>::类型},             {"类型2", 行<2>::类型},
      {"类型0一级", 行<0>::类型},         {"类型1一级", 行<1>::类型},         {"类型2一级", 行<2>::类型},
      {"类型0二级", 行<0>::类型},         {"类型1二级", 行<1>::类型},         {"类型2二级", 行<2>::类型},
      {"类型0一级开关", 行<0>::一级},     {"类型1一级开关", 行<1>::一级},     {"类型2一级开关", 行<2>::一级},
      {"类型0二级开关", 行<0>::二级},     {"类型1二级开关", 行<1>::二级},     {"类型2二级开关", 行<2>::二级},
                                          {"类型1开关", 行<1>::显示},         {"类型2开关", 行<2>::显示},
      {"当前加成0_int", 行<0>::当前},     {"当前加成1_int", 行<1>::当前},     {"当前加成2_int", 行<2>::当前},
      {"下一级加成0_int", 行<0>::下一级}, {"下一级加成1_int", 行<1>::下一级}, {"下一级加成2_int", 行<2>::下一级},
      {"进阶加成0_int", 行<0>::进阶},     {"进阶加成1_int", 行<1>::进阶},     {"进阶加成2_int", 行<2>::进阶},
      {"当前加成0", 行<0>::当前文字},     {"当前加成1", 行<1>::当前文字},     {"当前加成2", 行<2>::当前文字},
      {"下一级加成0", 行<0>::下一级文字}, {"下一级加成1", 行<1>::下一级文字}, {"下一级加成2", 行<2>::下一级文字},
      {"进阶加成0", 行<0>::进阶文字},     {"进阶加成1", 行<1>::进阶文字},     {"进阶加成2", 行<2>::进阶文字},
  });
  // clang-format on
}

}  // namespace

// Integer division drops the tenths, so 75 becomes "7%".
std::string 真气加成行::文字(int 加成) const { return 千分比() ? fmt::format("{}%", 加成 / 10) : std::to_string(加成); }

std::string 真气运行Data::真气name() const { return 真气name_不带锁定() + (锁定状态 == 1 ? "【已锁定】" : ""); }

std::string 真气运行Data::真气name_不带锁定() const {
  return 真气name_不带进阶() + (真气进阶等级 >= 1 ? fmt::format("+{}", 真气进阶等级) : "");
}

std::string 真气运行Data::T装备于() const {
  const auto& 阵容 = 阵容数据::阵容ID数组;
  // The unequipped value, 44, ends here too as long as the lineup has no more than 44 slots.
  if (装备的阵容位置 < 0 || 装备的阵容位置 >= engine::count(阵容)) return "";
  return fmt::format("装备于<b>{}</b>", GameConfig::获取弟子元数据_名字(阵容.at(装备的阵容位置)));
}

float 真气运行Data::进阶加成倍数_一级属性() const { return 当前倍数(真气进阶等级).一级属性; }
float 真气运行Data::进阶加成倍数_二级属性() const { return 当前倍数(真气进阶等级).二级属性; }
float 真气运行Data::进阶后加成倍数_一级属性() const { return 进阶后倍数(真气进阶等级).一级属性; }
float 真气运行Data::进阶后加成倍数_二级属性() const { return 进阶后倍数(真气进阶等级).二级属性; }

// With 15 per level, level 10 and advance level 1, a first-class line gives 15 × 10 × 2 = 300 now,
// 15 × 11 × 2 = 330 at the next level and 15 × 10 × 6 = 900 after the advance. A line index
// outside 0 to 2 makes at() throw.
真气加成行 真气运行Data::加成(int 行) const {
  const auto& 种类 = 元数据();
  const int 每级 = std::array{种类.真气加成0, 种类.真气加成1, 种类.真气加成2}.at(行);
  真气加成行 结果{std::array{种类.类型0, 种类.类型1, 种类.类型2}.at(行)};

  // In single precision, so that the figures agree with the server's.
  const auto 数值 = [&](进阶倍数 倍数, int 等级) {
    return engine::toInt((结果.一级属性() ? 倍数.一级属性 : 倍数.二级属性) * static_cast<float>(每级 * 等级));
  };
  结果.当前加成 = 数值(当前倍数(真气进阶等级), 真气等级);
  结果.下一级加成 = 数值(当前倍数(真气进阶等级), 真气等级 + 1);
  结果.进阶加成 = 数值(进阶后倍数(真气进阶等级), 真气等级);
  return 结果;
}

const engine::Properties& 真气运行Data::properties() const {
  using 真气数据::批量分解模式;
  // Built once and shared by all qi, so each getter must take what it needs from the record passed
  // in or from the store when it is called.
  static const auto table = engine::propertiesOf<真气运行Data>(
      {
          {"唯一ID", &真气运行Data::唯一ID},
          {"真气等级", &真气运行Data::真气等级},
          {"真气进阶等级", &真气运行Data::真气进阶等级},
          {"品质", &真气运行Data::品质},
          {"品质白字图", &真气运行Data::品质},
          {"真气name", &真气运行Data::真气name},
          {"真气name_不带锁定", &真气运行Data::真气name_不带锁定},
          {"真气name_不带进阶", &真气运行Data::真气name_不带进阶},
          {"真气name_不带任何", &真气运行Data::真气name_不带任何},
          {"T装备于", &真气运行Data::T装备于},
          {"T锁定文字", &真气运行Data::T锁定文字},
          {"分解真气开关", [](const 真气运行Data&) { return !批量分解模式; }},
          {"批量分解未选择开关", [](const 真气运行Data& 真气) { return 批量分解模式 && !已选择分解(真气); }},
          {"批量分解已选择开关", [](const 真气运行Data& 真气) { return 批量分解模式 && 已选择分解(真气); }},
      },
      加成行属性());
  return table;
}

const engine::Properties& 真气碎片data::properties() const {
  // The shortfall is 90 less the count: 60 pieces leave 30 to go. It is zero or negative once the
  // stack suffices.
  static const auto table = engine::propertiesOf<真气碎片data>({
      {"数量", &真气碎片data::数量},
      {"所需数量", [](const 真气碎片data&) { return 所需数量; }},
      {"是否满足合成条件", &真气碎片data::是否满足合成条件},
      {"合成不足开关", [](const 真气碎片data& 碎片) { return !碎片.是否满足合成条件(); }},
      {"T合成还差", [](const 真气碎片data& 碎片) { return fmt::format("还差{}可合成", 所需数量 - 碎片.数量); }},
      {"真气name", &真气碎片data::真气name},
  });
  return table;
}
