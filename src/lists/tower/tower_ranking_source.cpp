/*
 * Reads the tower ranking into rows and formats them for display. The reply carries no places:
 * they are counted from 1 in the order received. While counting, the load also looks for the
 * player's own sect and notes its place in 血战Data.
 */
#include "lists/tower/tower_ranking_source.h"

#include <fmt/core.h>

#include "campaign/tower/tower_table.h"
#include "data/constants.h"
#include "engine/markup.h"
#include "shell/player/resources.h"

namespace {

using 名次 = 血战排行榜数据::运行data_;

// The reads follow the order of the reply, which differs from the order of the fields in the
// struct.
std::shared_ptr<名次> 读取名次(Reply& reply) {
  auto 行 = std::make_shared<名次>();
  行->门派名字 = reply.text8();
  行->最高闯关数 = reply.u8();
  行->最高得星 = reply.i16();
  行->难度 = reply.u8();
  行->头像ID = reply.i16();
  行->VIP等级 = reply.u8();
  行->门派ID = reply.i64();
  return 行;
}

}  // namespace

const engine::Properties& 名次::properties() const {
  static const auto table = engine::propertiesOf<名次>({
      {"排名", &名次::排名},
      {"门派名字", [](const 名次& 行) { return engine::literal(行.门派名字); }},
      {"T最高闯关数", [](const 名次& 行) { return fmt::format("最高闯关：{}", 行.最高闯关数); }},
      {"T最高得星", [](const 名次& 行) { return fmt::format("最高得星:{}", 行.最高得星); }},
      {"T难度", [](const 名次& 行) { return 行.难度 == 2 ? "(贰)" : "(壹)"; }},
      {"品质图", [](const 名次& 行) { return fmt::format("0{}", 行.头像ID); }},
      {"称号", [](const 名次& 行) { return 行.VIP等级 < 1 ? "" : GameConfig::通过vip等级获取称号(行.VIP等级); }},
  });
  return table;
}

void 血战排行榜数据::设置返回数据_(Reply& reply) {
  for (int 排名 = 1; const auto& 行 : reply.list(reply.u8(), 读取名次)) {
    行->排名 = 排名++;
    // The match is by sect name, not by id; without a match 昨日排行 is left as it was.
    if (行->门派名字 == 资源管理器::门派名字) 血战Data::昨日排行 = 行->排名;
    运行list.push_back(行);
  }
}
