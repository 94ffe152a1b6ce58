/*
 * Reads the shops that sell for points and words their rows. Three of them share a layout, with
 * all records first and the remaining counts after, so they share the parsing helpers and differ
 * in the row type. The 广告点 shop has a layout of its own, with the balance in front and the
 * remaining count inside each record.
 */
#include "lists/shops/points_shop_sources.h"

#include <fmt/core.h>

#include "core/rewards/reward_data.h"
#include "data/item_table.h"
#include "engine/markup.h"
#include "shell/player/resources.h"

namespace {

template <class Row>
std::shared_ptr<Row> 读取商品(Reply& reply) {
  // Reads the fields that the records have in common. A shop with further fields must read them
  // right after this call, before the next record begins.
  auto 行 = std::make_shared<Row>();
  行->兑换类型 = reply.u8();
  行->兑换ID = reply.i16();
  行->兑换数量 = reply.i16();
  行->兑换积分 = reply.i32();
  return 行;
}

// The records, and behind them what is left of each.
行列表 解析数据(Reply& reply, auto 读取行) {
  const auto 各行 = reply.list(reply.u16(), 读取行);
  // The counts carry no IDs; they match the records by order alone.
  for (const auto& 行 : 各行) 行->剩余兑换数量 = reply.i16();
  编排兑换序号(各行);
  return {各行.begin(), 各行.end()};
}

}  // namespace

std::string 积分商品行::兑换物名字() const { return 奖励Data::名字(商品()); }
std::string 积分商品行::T剩余兑换数量() const { return fmt::format("剩余兑换数量:{}", 剩余兑换数量); }
std::string 积分商品行::T兑换积分() const { return fmt::format("兑换积分:{}", 兑换积分); }

const engine::Properties& 积分商品行::properties() const {
  // Adds these names to those of the common row, whose table is passed as the base.
  static const auto table = engine::propertiesOf<积分商品行>(
      {{"T剩余兑换数量", &积分商品行::T剩余兑换数量}, {"T兑换积分", &积分商品行::T兑换积分}}, 兑换商品行::properties());
  return table;
}

std::string 充值商店数据::运行data_::T简介() const {
  // Disciple souls are left without a description in this shop; the other goods keep the common
  // one.
  return 商品().类型() == 奖励类型::弟子魂魄 ? "" : 积分商品行::T简介();
}

void 充值商店数据::设置返回数据_(Reply& reply) { 运行list = 解析数据(reply, 读取商品<运行data_>); }

std::string 公主商店数据::运行data_::T公主道具() const {
  // Below 1 no item is asked for, and the ID must not reach the item table.
  if (所需公主道具ID < 1) return "";
  return fmt::format("{}:{}", GameConfig::get道具元Data(所需公主道具ID).名字, 所需公主道具数量);
}

const engine::Properties& 公主商店数据::运行data_::properties() const {
  static const auto table =
      engine::propertiesOf<运行data_>({{"T公主道具", &运行data_::T公主道具}}, 积分商品行::properties());
  return table;
}

void 公主商店数据::设置返回数据_(Reply& reply) {
  运行list = 解析数据(reply, [](Reply& in) {
    // The common fields come first in each record, then the item's ID and its one-byte amount.
    auto 行 = 读取商品<运行data_>(in);
    行->所需公主道具ID = in.i16();
    行->所需公主道具数量 = in.u8();
    return 行;
  });
}

std::string 续命商店数据::运行data_::T兑换积分() const { return fmt::format("所需蝶谷积分:{}", 兑换积分); }

void 续命商店数据::设置返回数据_(Reply& reply) { 运行list = 解析数据(reply, 读取商品<运行data_>); }

std::string 广告点商城数据::运行data_::获取品质颜色() const {
  switch (品质) {
    case 0: return "#FFF700";
    case 1: return "#DB5FFF";
    case 2: return "#64B2FF";
    default: return "";
  }
}

std::string 广告点商城数据::运行data_::兑换物名字() const {
  return engine::colored(获取品质颜色(), GameConfig::get道具元Data(兑换ID).名字);
}

std::string 广告点商城数据::运行data_::T兑换积分() const { return fmt::format("岚誉点:{}", 兑换积分); }

void 广告点商城数据::设置返回数据_(Reply& reply) {
  // The balance stands before the row count, so this read cannot move below the list.
  资源管理器::广告积分 = reply.i32();
  const auto 各行 = reply.list(reply.u16(), [](Reply& in) {
    auto 行 = std::make_shared<运行data_>();
    // The record has no type and no amount, and its ID takes four bytes where the other shops use
    // two. 兑换类型 keeps its 0, which stands for an item.
    行->兑换ID = in.i32();
    行->剩余兑换数量 = in.i16();
    行->兑换积分 = in.i32();
    行->品质 = in.u8();
    return 行;
  });
  编排兑换序号(各行);
  运行list.assign(各行.begin(), 各行.end());
}
