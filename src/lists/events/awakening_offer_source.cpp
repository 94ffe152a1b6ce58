/*
 * Turns the reply into pack rows: one start time, then a counted list of ID and price pairs. A row
 * stores no texts; its name and description are built from the ID on demand.
 */
#include "lists/events/awakening_offer_source.h"

#include <array>

#include <fmt/core.h>

#include "engine/checked.h"
#include "monetisation/offers/awakening_offer.h"

namespace {

using 礼包 = 觉醒特惠数据::运行data_;

constexpr std::array 礼包灵兽{"东方仙子", "九尾妖狐", "清扬剑鬼", "百花女帝", "古墓祖师"};

// IDs count from 1 and the array from 0: ID 5 is the last name, while 0 and 6 are unknown.
bool 已知礼包(int ID) { return ID >= 1 && ID <= engine::count(礼包灵兽); }

std::shared_ptr<礼包> 读取礼包(Reply& reply) {
  auto 行 = std::make_shared<礼包>();
  行->礼包ID = reply.i16();
  行->礼包价格 = reply.i16();
  return 行;
}

}  // namespace

std::string 礼包::礼包名称() const {
  return 已知礼包(礼包ID) ? fmt::format("{}觉醒礼包", 礼包灵兽.at(礼包ID - 1)) : "";
}

std::string 礼包::物品描述() const {
  return 已知礼包(礼包ID) ? fmt::format("{0}魂魄*30、{0}觉醒令*50", 礼包灵兽.at(礼包ID - 1)) : "";
}

const engine::Properties& 礼包::properties() const {
  static const auto table = engine::propertiesOf<礼包>({
      {"礼包ID", &礼包::礼包ID},
      {"礼包价格", &礼包::礼包价格},
      {"礼包名称", &礼包::礼包名称},
      {"物品描述", &礼包::物品描述},
      {"原价", [](const 礼包&) { return "原价:490元"; }},
      {"售价", [](const 礼包& 行) { return fmt::format("售价:{}元", 行.礼包价格); }},
  });
  return table;
}

void 觉醒特惠数据::设置返回数据_(Reply& reply) {
  // It precedes the rows in the reply but is stored after them, so a read that throws leaves the
  // old start in place.
  const auto 开始时间戳 = reply.i64();
  for (const auto& 行 : reply.list(reply.u16(), 读取礼包)) 运行list.push_back(行);
  觉醒特惠D::觉醒特惠开始时间戳 = 开始时间戳;
}
