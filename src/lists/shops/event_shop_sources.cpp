/*
 * Reads the carnival exchanges and the tower shop, and words what each row costs and how much of
 * it is left. Both kinds of reply send all the goods first and the counts already taken after
 * them, so the rows are built, then given their counts in the same order, then numbered and
 * stored. The carnival sources share one parser, and 新行 lets a source supply its own row type.
 */
#include "lists/shops/event_shop_sources.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "core/rewards/reward_wording.h"
#include "data/qi_table.h"

namespace {

void 读取商品(Reply& reply, 限量商品行& 行) {
  行.兑换类型 = reply.u8();
  行.兑换ID = reply.i16();
  行.兑换数量 = reply.i32();
  行.可兑换数量 = reply.i16();
}

// The braces matter: they guarantee that the three reads run from left to right, as the wire
// needs. Arguments in a plain call could be read in any order.
兑换所需Data 读取所需(Reply& reply) { return {static_cast<兑换所需>(reply.u8()), reply.u8(), reply.i16()}; }

// The handler covers the whole body, so a failed lookup gives an empty name instead of failing the
// row.
std::string 所需名字(const 兑换所需Data& 所需) try {
  using namespace 奖励措辞;
  switch (所需.所需类型) {
    case 兑换所需::令: return 狂欢令名();
    case 兑换所需::金令: return 狂欢金令名();
    case 兑换所需::字: return 亮色(品质::金色, fmt::format("“{}”", 狂欢集字(所需.所需id)));
    case 兑换所需::灵石: return "紫灵石";
    default: return "";
  }
} catch (const std::out_of_range&) {
  return "";  // A carnival or a character that this version does not know.
}

}  // namespace

std::string 限量商品行::T剩余兑换数量() const { return fmt::format("剩余兑换数量:{}", 剩余兑换数量()); }

const engine::Properties& 限量商品行::properties() const {
  static const auto table = engine::propertiesOf<限量商品行>(
      {
          {"剩余兑换数量", &限量商品行::剩余兑换数量},
          {"T剩余兑换数量", &限量商品行::T剩余兑换数量},
          {"T兑换所需", &限量商品行::T兑换所需},
      },
      兑换商品行::properties());
  return table;
}

std::string 狂欢商品行::T兑换所需() const {
  std::vector<std::string> 各项;
  for (const auto& 所需 : 所需兑换物list) {
    const auto 名字 = 所需名字(所需);
    各项.push_back(名字.empty() ? "" : fmt::format("{}{}个", 名字, 所需.所需数量));
  }
  return fmt::format("需求:{}", fmt::join(各项, "、"));
}

void 狂欢兑换数据::设置返回数据_(Reply& reply) {
  const auto 各行 = reply.list(reply.u16(), [this](Reply& in) {
    auto 行 = 新行();
    读取商品(in, *行);
    // Each record carries its own one-byte count of requirements, so records differ in length and
    // must be read in full before the next.
    行->所需兑换物list = in.list(in.u8(), 读取所需);
    return 行;
  });
  for (const auto& 行 : 各行) 行->已兑换数量 = reply.i16();
  编排兑换序号(各行);
  // The list is replaced only here, after all reads are done.
  运行list.assign(各行.begin(), 各行.end());
}

std::string 狂欢福利兑换数据::运行data_::真气描述文字() const {
  using enum 真气加成类型;
  static const std::map<真气加成类型, std::string_view> 二级属性{{暴击, "+暴击"}, {防暴, "+防暴"}, {命中, "+命中"},
                                                                 {闪避, "+闪避"}, {格挡, "+格挡"}, {破招, "+破招"}};
  const auto& 真气 = 真气数据::查看元数据(兑换ID);
  auto 文字 = 狂欢商品行::真气描述文字();
  // Added behind the common text. The bonus is held in tenths of a percent: 120 shows as 12%.
  if (二级属性.contains(真气.类型1)) 文字 += fmt::format("{}{}% ", 二级属性.at(真气.类型1), 真气.真气加成1 / 10);
  return 文字;
}

std::string 锁妖塔成就兑换数据::运行data_::T兑换所需() const { return fmt::format("兑换所需:{}积分", 兑换积分); }

void 锁妖塔成就兑换数据::设置返回数据_(Reply& reply) {
  const auto 各行 = reply.list(reply.u16(), [](Reply& in) {
    auto 行 = std::make_shared<运行data_>();
    读取商品(in, *行);
    行->兑换积分 = in.i16();
    return 行;
  });
  // One byte for each count here, where the carnival sends two. The points balance follows the
  // last of them.
  for (const auto& 行 : 各行) 行->已兑换数量 = reply.u8();
  锁妖塔积分 = reply.i32();
  编排兑换序号(各行);
  运行list.assign(各行.begin(), 各行.end());
}
