/*
 * Reads an art's record from the server, derives its bonuses and texts, and publishes them in a
 * table of named properties by which screens fill their controls. The bonuses are not stored: each
 * getter looks up the art's row of numbers by its Id and applies the current level, so changing a
 * level on the record is enough to change what is shown. The table joins the fixed entries with
 * the bonus rows and with entries generated for each attribute.
 */
#include "equipment/arts/art_record.h"

#include <span>
#include <string_view>

#include <fmt/core.h>

#include "battle/lineup/lineup_store.h"
#include "disciples/disciple_store.h"
#include "engine/log.h"
#include "equipment/arts/art_costs.h"

namespace 武功Config {
namespace {

using 武功 = 武功运行Data;

// The last two names stand in the opposite order in the next table: here 8 is 格挡 and 9 is 破招,
// there 4 is 破招 and 5 is 格挡. An index can't be carried over by subtracting 4.
constexpr std::string_view 属性名[] = {"攻击", "防御", "血量", "法力", "暴击", "防暴", "命中", "闪避", "格挡", "破招"};
constexpr std::string_view 二级属性名[] = {"暴击", "防暴", "命中", "闪避", "破招", "格挡"};

// An index outside the table gives an empty text instead of failing.
std::string 查名字(std::span<const std::string_view> 名字表, int 序号) {
  return 序号 >= 0 && 序号 < std::ssize(名字表) ? std::string(名字表[序号]) : "";
}

武功数值数据 数值(const 武功& 仙法) { return get武功数值Data(仙法.Id); }

// What the art adds to one primary attribute, given its base bonus.
float 一级属性合计(const 武功& 仙法, int 类型, int 基础加成) {
  const auto 行 = 数值(仙法);
  // Each part counts only if its own type matches, and the percentage raises the base but not the
  // panel part. A base of 200 and a panel bonus of 50 on the same attribute, without a percentage
  // on it, give 200 * 1 + 50 = 250.
  const float 基础 = 行.基础一级属性类型 == 类型 ? 基础加成 : 0;
  const float 面板 = 行.面板一级属性类型 == 类型 ? 仙法.一级面板加成() : 0;
  const float 倍数 = 行.百分比一级属性类型 == 类型 ? 1 + 仙法.一级百分比加成() : 1;
  return 基础 * 倍数 + 面板;
}

// The names under which screens bind one attribute. The text has two, so that a screen can show it twice.
struct 属性控件 {
  int 类型;
  std::string_view 开关, 文字, 文字2, 下一级;
};

// The numbers are the types used in the art's row and also the indexes into 属性名.
constexpr 属性控件 一级属性控件[] = {
    {0, "攻击加成Obj", "T攻击加成", "T攻击加成2", "T攻击加成_下一级"},
    {1, "防御加成Obj", "T防御加成", "T防御加成2", "T防御加成_下一级"},
    {2, "血量加成Obj", "T血量加成", "T血量加成2", "T血量加成_下一级"},
    {3, "内力加成Obj", "T内力加成", "T内力加成2", "T内力加成_下一级"},
};

// These numbers follow 二级属性名, a separate numbering from the primary one above.
constexpr 属性控件 二级属性控件[] = {
    {0, "暴击加成Obj", "T暴击加成", "T暴击加成2", "T暴击加成_下一级"},
    {1, "防暴加成Obj", "T防暴加成", "T防暴加成2", "T防暴加成_下一级"},
    {2, "命中加成Obj", "T命中加成", "T命中加成2", "T命中加成_下一级"},
    {3, "闪避加成Obj", "T闪避加成", "T闪避加成2", "T闪避加成_下一级"},
    {4, "破招加成Obj", "T破招加成", "T破招加成2", "T破招加成_下一级"},
    {5, "格挡加成Obj", "T格挡加成", "T格挡加成2", "T格挡加成_下一级"},
};

engine::Properties 加上属性(engine::Properties 表, const 属性控件& 控件, auto 开关, auto 本级, auto 下一级) {
  return engine::propertiesOf<武功>({{控件.开关, 开关}, {控件.文字, 本级}, {控件.文字2, 本级}, {控件.下一级, 下一级}},
                                    std::move(表));
}

engine::Properties 各属性加成() {
  engine::Properties 表;
  for (const auto& 控件 : 一级属性控件) {
    const int 类型 = 控件.类型;
    // The type is captured by value because the getter outlives this loop. The flag goes by the
    // base bonus alone; a panel or percentage bonus on another attribute does not show that
    // attribute's line.
    const auto 开关 = [类型](const 武功& 仙法) { return 数值(仙法).基础一级属性类型 == 类型; };
    const auto 本级 = [类型](const 武功& 仙法) { return 一级属性合计(仙法, 类型, 仙法.一级基础加成()); };
    // Only the art's level moves on here; the panel and percentage parts stay at the present
    // refinement level.
    const auto 下一级 = [类型](const 武功& 仙法) { return 一级属性合计(仙法, 类型, 仙法.一级基础加成_下一级()); };
    表 = 加上属性(std::move(表), 控件, 开关, 本级, 下一级);
  }
  for (const auto& 控件 : 二级属性控件) {
    const auto 开关 = [类型 = 控件.类型](const 武功& 仙法) { return 数值(仙法).面板二级属性类型 == 类型; };
    const auto 本级 = [开关](const 武功& 仙法) { return 开关(仙法) ? 仙法.二级面板加成() : 0; };
    // Secondary attributes grow with refinement, so the next level here is the next refinement
    // level, not the next art level.
    const auto 下一级 = [开关](const 武功& 仙法) { return 开关(仙法) ? 仙法.二级面板加成_下一级() : 0; };
    表 = 加上属性(std::move(表), 控件, 开关, 本级, 下一级);
  }
  return 表;
}

std::string 一级标题(int 类型) { return 武功::根据类型获取属性str(类型) + ":"; }
std::string 二级标题(int 类型) { return 武功::根据类型获取二级属性str(类型) + ":"; }

// Whether a row is shown depends on the starting value in the art's numbers, not on the bonus at
// the present level, so a row does not come and go as the art grows.
engine::Properties 加成行() {
  return engine::propertiesOf<武功>(
      {
          {"基础属性Obj", [](const 武功& 仙法) { return 数值(仙法).基础一级属性初始值 > 0; }},
          {"T基础属性类型", [](const 武功& 仙法) { return "基础" + 一级标题(数值(仙法).基础一级属性类型); }},
          {"T基础属性值", &武功::一级基础加成},
          {"一级面板属性Obj", [](const 武功& 仙法) { return 数值(仙法).面板一级属性初始值 > 0; }},
          {"T一级面板属性", [](const 武功& 仙法) { return 一级标题(数值(仙法).面板一级属性类型); }},
          {"T一级面板属性值", &武功::一级面板加成},
          {"二级面板属性Obj", [](const 武功& 仙法) { return 数值(仙法).面板二级属性初始值 > 0; }},
          {"T二级面板属性", [](const 武功& 仙法) { return 二级标题(数值(仙法).面板二级属性类型); }},
          {"T二级面板属性值", &武功::二级面板加成},
          {"百分比属性Obj", [](const 武功& 仙法) { return 数值(仙法).百分比一级属性初始值 > 0; }},
          {"T百分比属性", [](const 武功& 仙法) { return 一级标题(数值(仙法).百分比一级属性类型); }},
          {"T百分比属性值", [](const 武功& 仙法) { return engine::toText(仙法.一级百分比加成()) + "%"; }},
      },
      各属性加成());
}

bool 是主动仙法(const 武功& 仙法) { return 仙法.武功类别() == 武功类别::主动仙法; }
int 品质序号(const 武功& 仙法) { return static_cast<int>(仙法.品质()); }

}  // namespace

武功运行Data 武功运行Data::读取(Reply& reply) {
  // The reads follow the wire order and widths. Fields that are not read, such as the selection
  // marks, keep their defaults.
  武功运行Data 仙法;
  仙法.Id = reply.i16();
  仙法.唯一ID = reply.i64();
  仙法.装备的阵容位置 = reply.u8();
  仙法.装备的槽位 = reply.u8();
  仙法.武功等级 = reply.i16();
  仙法.now精研等级 = reply.i16();
  仙法.进阶等级 = reply.i16();
  仙法.now_参悟经验 = reply.i32();
  return 仙法;
}

std::string 武功运行Data::根据类型获取属性str(int 类型) { return 查名字(属性名, 类型); }
std::string 武功运行Data::根据类型获取二级属性str(int 类型) { return 查名字(二级属性名, 类型); }

std::string 武功运行Data::T装备于() const {
  const auto& 阵容 = 阵容数据::阵容ID数组;
  // The position can lie outside the lineup, since the first-generation screens write a disciple's
  // ID into it; at() would throw below.
  if (装备的阵容位置 < 0 || 装备的阵容位置 >= std::ssize(阵容)) return "";
  engine::log("{}的装备的阵容位置 == {}", 唯一ID, 装备的阵容位置);
  const auto 弟子 = 新弟子数据C::根据唯一ID获取弟子(阵容.at(装备的阵容位置));
  return 弟子 ? fmt::format("装备于<b>{}</b>", 弟子->弟子名字_无颜色()) : "";
}

std::string 武功运行Data::T武功类别() const {
  // The order has to match the values of the enum 武功类别, which serve as indexes.
  constexpr std::string_view 类别名[] = {"主动仙法()", "Buff仙法", "天赋仙法"};
  return 查名字(类别名, static_cast<int>(武功类别()));
}

std::string 武功运行Data::T心得类型() const {
  // Any quality other than gold and purple is named as blue.
  const std::string 颜色 = 品质() == ::品质::金色 ? "金色" : 品质() == ::品质::紫色 ? "紫色" : "蓝色";
  switch (心得类型()) {
    using enum 武功Config::心得类型;
    case 攻: return 颜色 + "攻击";
    case 防: return 颜色 + "防御";
    case 血: return 颜色 + "血量";
    case 内: return 颜色 + "法力";
    case 内血: return 颜色 + "法血";
    case 防血: return 颜色 + "防血";
    case 攻血: return "攻血";
    case 攻暴击: return "攻暴击";
    case 无: break;
  }
  return "无";
}

std::string 武功运行Data::T精研等级() const { return now精研等级 < 1 ? "" : fmt::format("精研等级:{}阶", now精研等级); }

int 武功运行Data::max_参悟经验() const { return Tool参悟max经验处理::根据等级返回当前max参悟值(武功等级); }

int 武功运行Data::可分解出的心得数量() const {
  if (品质() != ::品质::金色 || now精研等级 < 1) return 0;
  // Levels 1 to 3 give 3, 6 and 10; from there the formula goes on in steps of 5, with 15 at level
  // 4 and 20 at level 5. Arts that are not gold or not refined have returned 0 above.
  return now精研等级 <= 3 ? std::array{3, 6, 10}.at(now精研等级 - 1) : 5 * now精研等级 - 5;
}

// The base bonus goes by the art's level, the panel and percentage bonuses below by its refinement
// level. The next-level getters apply no cap of their own, so screens decide whether to show them
// at the top level.
int 武功运行Data::一级基础加成() const { return 数值(*this).基础加成(武功等级); }
int 武功运行Data::一级基础加成_下一级() const { return 数值(*this).基础加成(武功等级 + 1); }
int 武功运行Data::一级面板加成() const { return 数值(*this).一级面板加成(now精研等级); }
int 武功运行Data::一级面板加成_下一级() const { return 数值(*this).一级面板加成(now精研等级 + 1); }
int 武功运行Data::二级面板加成() const { return 数值(*this).二级面板加成(now精研等级); }
int 武功运行Data::二级面板加成_下一级() const { return 数值(*this).二级面板加成(now精研等级 + 1); }
float 武功运行Data::一级百分比加成() const { return 数值(*this).百分比加成(now精研等级); }
float 武功运行Data::一级百分比加成_下一级() const { return 数值(*this).百分比加成(now精研等级 + 1); }

const engine::Properties& 武功运行Data::properties() const {
  // Built on the first call and shared by all records, so the getters must take the art as an
  // argument and can't hold anything of a single one. Screens find entries by these names, so
  // renaming one means renaming the controls too.
  static const auto table = engine::propertiesOf<武功>(
      {
          {"唯一ID", &武功::唯一ID},
          {"武功名字", &武功::武功名字},
          {"简介", &武功::简介},
          {"品质头像", &武功::品质头像},
          {"品质白字图", 品质序号},
          {"品质图", 品质序号},
          {"T装备于", &武功::T装备于},
          {"T武功类别", &武功::T武功类别},
          {"T心得类型", &武功::T心得类型},
          {"T精研等级", &武功::T精研等级},
          {"武功强度Obj", 是主动仙法},
          {"武功释放Obj", 是主动仙法},
          {"武功等级", &武功::武功等级},
          {"now_参悟经验", &武功::now_参悟经验},
          {"max_参悟经验", &武功::max_参悟经验},
          {"参悟消耗经验值", &武功::参悟消耗经验值},
          {"now精研等级", &武功::now精研等级},
          {"下级需求心得num", &武功::下级需求心得num},
          {"可分解出的心得数量", &武功::可分解出的心得数量},
          {"一级基础加成", &武功::一级基础加成},
          {"一级基础加成_下一级", &武功::一级基础加成_下一级},
          {"一级面板加成", &武功::一级面板加成},
          {"一级面板加成_下一级", &武功::一级面板加成_下一级},
          {"二级面板加成", &武功::二级面板加成},
          {"二级面板加成_下一级", &武功::二级面板加成_下一级},
          {"一级百分比加成", &武功::一级百分比加成},
          {"一级百分比加成_下一级", &武功::一级百分比加成_下一级},
      },
      加成行());
  return table;
}

}  // namespace 武功Config
