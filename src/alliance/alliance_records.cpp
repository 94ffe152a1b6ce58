/*
 * Gives each kind of alliance row a table of named properties, some read straight from fields and
 * some computed. Each table is a function-local static, built at the first call and then shared by
 * the rows of its type, so its entries take the row as an argument and capture none. Names and
 * declarations pass through engine::literal. The button and application flags compare the row with
 * the current state in 联盟Data, so their values can change while the row stays the same.
 */
#include "alliance/alliance_records.h"

#include <algorithm>

#include "alliance/alliance_store.h"
#include "engine/checked.h"
#include "engine/markup.h"

using 联盟Data::我是盟主;
using 联盟Data::我的ID;

// The slash is part of the text, to follow the member count: level 1 gives "/12".
std::string 联盟概况::联盟人数上限() const { return fmt::format("/{}", 联盟等级 + 11); }

const engine::Properties& 联盟概况::properties() const {
  static const auto table = engine::propertiesOf<联盟概况>({
      {"联盟id", &联盟概况::联盟id},
      {"联盟等级", &联盟概况::联盟等级},
      {"联盟name", [](const 联盟概况& 联盟) { return engine::literal(联盟.联盟name); }},
      {"联盟人数", &联盟概况::联盟人数},
      {"联盟人数上限", &联盟概况::联盟人数上限},
  });
  return table;
}

// Several applications can be open at once here, so the id is looked for in a list.
bool 联盟列表newData::已申请() const { return std::ranges::count(联盟Data::当前申请的联盟list, 联盟id) > 0; }

const engine::Properties& 联盟列表newData::properties() const {
  using 行 = 联盟列表newData;
  // Adds to the table of 联盟概况, which is passed as the second argument. A leader with VIP level 0
  // gets an empty VIP text.
  static const auto table = engine::propertiesOf<行>(
      {
          {"盟主名字", [](const 行& 联盟) { return engine::literal(联盟.盟主名字); }},
          {"盟主等级", &行::盟主等级},
          {"T盟主等级", [](const 行& 联盟) { return fmt::format("等级:{}", 联盟.盟主等级); }},
          {"盟主VIP等级", &行::盟主VIP等级},
          {"T盟主VIP", [](const 行& 联盟) { return 联盟.盟主VIP等级 ? fmt::format("VIP{}", 联盟.盟主VIP等级) : ""; }},
          {"联盟宣言", [](const 行& 联盟) { return engine::literal(联盟.联盟宣言); }},
          {"npc", &行::npc},
          {"已申请", &行::已申请},
      },
      联盟概况::properties());
  return table;
}

bool 联盟列表Data::已申请() const { return 联盟id == 联盟Data::当前申请的联盟id; }

const engine::Properties& 联盟列表Data::properties() const {
  static const auto table =
      engine::propertiesOf<联盟列表Data>({{"已申请", &联盟列表Data::已申请}}, 联盟概况::properties());
  return table;
}

const engine::Properties& 联盟申请列表Data::properties() const {
  using 行 = 联盟申请列表Data;
  static const auto table = engine::propertiesOf<行>({
      {"申请人id", &行::申请人id},
      {"申请人等级", &行::申请人等级},
      {"申请人name", [](const 行& 申请) { return engine::literal(申请.申请人name); }},
      {"等级", [](const 行& 申请) { return fmt::format("{}级", 申请.申请人等级); }},
  });
  return table;
}

// Ranks start at 1; 0 or less means unranked.
std::string 联盟成员Data::成员论剑排名() const { return 论剑排名 < 1 ? "暂无排名" : std::to_string(论剑排名); }

// At most one of these four holds for a row. On the player's own row a leader gets 解散 and others
// 退出; on other rows a leader gets 除名, and a plain member gets 弹劾 only on the leader's row while
// 是否可弹劾 is 1.
bool 联盟成员Data::解散() const { return 成员id == 我的ID() && 我是盟主(); }
bool 联盟成员Data::退出() const { return 成员id == 我的ID() && !我是盟主(); }
bool 联盟成员Data::除名() const { return 成员id != 我的ID() && 我是盟主(); }
bool 联盟成员Data::弹劾() const { return !我是盟主() && 成员id == 联盟Data::联盟盟主ID && 联盟Data::是否可弹劾 == 1; }

const engine::Properties& 联盟成员Data::properties() const {
  static const auto table = engine::propertiesOf<联盟成员Data>({
      {"成员id", &联盟成员Data::成员id},
      {"成员等级", &联盟成员Data::成员等级},
      {"成员贡献", &联盟成员Data::成员贡献},
      {"论剑排名", &联盟成员Data::论剑排名},
      {"成员名字", [](const 联盟成员Data& 成员) { return engine::literal(成员.成员名字); }},
      {"成员论剑排名", &联盟成员Data::成员论剑排名},
      {"解散", &联盟成员Data::解散},
      {"退出", &联盟成员Data::退出},
      {"除名", &联盟成员Data::除名},
      {"弹劾", &联盟成员Data::弹劾},
  });
  return table;
}
