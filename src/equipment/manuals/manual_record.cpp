/*
 * Decodes a manual from a reply and derives the texts and marks its rows show. Whether the art is
 * owned and whether the manual is picked are asked of the stores on each call, so they need no
 * update here when those change.
 */
#include "equipment/manuals/manual_record.h"

#include <fmt/core.h>

#include "equipment/arts/art_store.h"
#include "equipment/manuals/manual_store.h"

namespace {

std::string 名字(const 拥有秘诀Data& 秘诀, std::string_view 间隔) {
  return fmt::format("{}<color={}>{}【{}】</color>", 武功Config::获取武功_名字带颜色(秘诀.武功ID),
                     GameConfig::通过品质获取颜色参数(秘诀.品质), 间隔, 秘诀数据C::加成名字(秘诀.秘诀加成类型));
}

}  // namespace

// The order and widths are the wire format: 8, 2, 1, 1, 1 and 8 bytes, 21 in all. Changing one
// read shifts the fields after it.
拥有秘诀Data 拥有秘诀Data::读取(Reply& reply) {
  拥有秘诀Data 秘诀;
  秘诀.唯一ID = reply.i64();
  秘诀.武功ID = reply.i16();
  秘诀.品质 = static_cast<::品质>(reply.u8());
  秘诀.秘诀加成类型 = static_cast<秘诀加成>(reply.u8());
  秘诀.秘诀进阶数 = reply.u8();
  秘诀.秘诀装备的武功ID = reply.i64();
  return 秘诀;
}

bool 拥有秘诀Data::拥有武功() const { return 武功数据C::判断武功是否拥有(武功ID); }
bool 拥有秘诀Data::已选兑换() const { return std::ranges::count(秘诀数据C::批量兑换id, 唯一ID) > 0; }

std::string 拥有秘诀Data::秘诀名字() const { return 名字(*this, ""); }
std::string 拥有秘诀Data::水阁秘诀名字() const { return 名字(*this, "\n"); }

std::string 拥有秘诀Data::T秘诀令价格() const {
  if (品质 == ::品质::金色) return "600";
  return 品质 == ::品质::紫色 ? "300" : "50";
}

const engine::Properties& 拥有秘诀Data::properties() const {
  using 秘诀 = 拥有秘诀Data;
  // Built once and shared by all manuals, so its entries take the record as an argument.
  static const auto table = engine::propertiesOf<秘诀>({
      {"拥有武功", [](const 秘诀& 本) { return 本.拥有武功() ? 1 : 0; }},
      {"T拥有仙法", &秘诀::T拥有仙法},
      {"秘诀名字", &秘诀::秘诀名字},
      {"水阁秘诀名字", &秘诀::水阁秘诀名字},
      {"品质头像", [](const 秘诀& 本) { return "2" + std::to_string(本.武功ID); }},
      {"品质白字图", [](const 秘诀& 本) { return static_cast<int>(本.品质); }},
      {"T秘诀加成", &秘诀::T秘诀加成},
      {"T装备于", &秘诀::T装备于},
      {"已选兑换", &秘诀::已选兑换},
      {"T秘诀令价格", &秘诀::T秘诀令价格},
  });
  return table;
}
