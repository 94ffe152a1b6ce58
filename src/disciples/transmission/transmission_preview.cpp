/*
 * Decodes the server's preview of what a reset gives back and exposes it as named properties. One
 * table drives both: the constructor walks it to read the reply, and properties() walks it to
 * publish the same members under their names. An amount therefore has to be added to the struct
 * and to the table, at its place in the reply.
 */
#include "disciples/transmission/transmission_preview.h"

#include <variant>

#include "core/net/reply.h"

namespace {

using Data = 弟子传功Data;

// Pairs a name with a pointer to an int or a 64-bit member, and that type also settles how many
// bytes are read.
struct Field {
  std::string_view name;
  std::variant<int Data::*, std::int64_t Data::*> member;
};

// In the order of the reply, where each is as wide as its member.
// clang-format off
constexpr Field fields[] = {
    {"传功弟子贡献经验", &Data::传功弟子贡献经验},
    {"高人指点经验", &Data::高人指点经验},
    {"升级卷_10级", &Data::升级卷_10级},
    {"获得魂魄", &Data::获得魂魄},
    {"魂魄精华", &Data::魂魄精华},
    {"修为精华", &Data::修为精华},
    {"舍利子", &Data::舍利子},
    {"获得培养丹", &Data::获得培养丹},
    {"获得功力点", &Data::获得功力点},
    {"武学心得", &Data::武学心得},
    {"闭关卷轴", &Data::闭关卷轴},
    {"丹药", &Data::丹药},
    {"喝茶潜力", &Data::喝茶潜力},
    {"扬善令", &Data::扬善令},
    {"惩恶令", &Data::惩恶令},
    {"熟练度", &Data::熟练度},
    {"行侠令", &Data::行侠令},
    {"根骨石", &Data::根骨石},
    {"返茶丹", &Data::返茶丹},
    {"声望贴", &Data::声望贴},
    {"银两", &Data::银两},
    {"阅历", &Data::阅历},
    {"易筋断骨丸", &Data::易筋断骨丸},
    {"血召旗", &Data::血召旗},
    {"阴阳续脉丹", &Data::阴阳续脉丹},
    {"闭关卷轴碎片", &Data::闭关卷轴碎片},
    {"闭关心得", &Data::闭关心得},
    {"经脉进阶石", &Data::经脉进阶石},
    {"觉醒令", &Data::觉醒令},
    {"闭关手记", &Data::闭关手记},
    {"五行修为", &Data::五行修为},
    {"威望令", &Data::威望令},
    {"传记令", &Data::传记令},
    {"升级卷_11级", &Data::升级卷_11级},
    {"阵法心得", &Data::阵法心得},
    {"淬阵精华", &Data::淬阵精华},
    {"获得阅历", &Data::获得阅历},
    {"获得参悟经验", &Data::获得参悟经验},
};
// clang-format on

void read(Reply& reply, int& value) { value = reply.i32(); }
// The overload follows from the member's type. The first two amounts take 8 bytes each, so 升级卷_10级
// starts 16 bytes after the first, and a wrong type would shift everything behind it.
void read(Reply& reply, std::int64_t& value) { value = reply.i64(); }

}  // namespace

弟子传功Data::弟子传功Data(int id, Reply& reply) : 弟子ID(id) {
  for (const auto& field : fields) std::visit([&](auto member) { read(reply, this->*member); }, field.member);
}

const engine::Properties& 弟子传功Data::properties() const {
  // Built on the first call and shared by all records, since it holds member pointers and no
  // values.
  static const auto table = [] {
    auto all = engine::propertiesOf<Data>({{"弟子ID", &Data::弟子ID}});
    for (const auto& field : fields)
      std::visit([&](auto member) { all.push_back(engine::PropertyOf<Data>(field.name, member)); }, field.member);
    return all;
  }();
  return table;
}
