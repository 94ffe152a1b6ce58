// Using what is in the bag: food, packs, chests and boxes.
#include "data/item_table.h"
#include "data/minor_tables.h"
#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/kinds.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr int goldChest = 6;
constexpr int goldKey = 7;
constexpr int qilinCard = 253;
constexpr int cardsForAQilin = 30;
constexpr int mostAtOnce = 9999;

constexpr bool within(int id, int first, int last) { return id >= first && id <= last; }
constexpr bool isLevelPack(int id) { return within(id, 18, 26); }
// Pack 18 opens at level 5, 19 at level 10 and 26 at level 45.
constexpr int levelToOpen(int levelPack) { return 5 * levelPack - 85; }

// Refuses zero, negative and oversized quantities before anything is spent, and returns the
// quantity so that callers can read, check and spend in one expression.
int useUp(Player& player, int id, int quantity) {
  require(within(quantity, 1, mostAtOnce));
  spend(player, item(id, quantity));
  return quantity;
}

// Each level pack holds the next.
Rewards levelPack(int id) {
  // Amounts grow with the opening level: pack 19, at level 10, holds 20,000 silver, 40 leaves and
  // 20 of item 3.
  Rewards contents = {silver(2'000 * levelToOpen(id)), leaves(4 * levelToOpen(id))};
  contents.push_back(id == 18 ? Reward{Kind::equipment, 2500, 1} : item(3, 2 * levelToOpen(id)));
  // Pack 26 ends the chain, because 27 is no level pack.
  if (isLevelPack(id + 1)) contents.push_back(item(id + 1));
  return contents;
}

constexpr int vip2Pack = 120, vip16Pack = 134;

// What the sponsorship page promises. Where it names a piece that the tables lack, the nearest stands in.
Rewards vipPack(int id) {
  const auto piece = [](int kind) { return Reward{Kind::equipment, kind, 1}; };
  const auto goldQi = [](int kind) { return Reward{Kind::qi, kind, 1}; };
  struct Pack {
    int pills, silverInTenThousands, captureTokens;
    Rewards others;
  };
  // One row for each id from vip2Pack to vip16Pack, in order: 120 takes the first row and 134 the
  // fifteenth. A wider id range needs more rows, or the lookup below throws.
  const std::vector<Pack> packs = {
      {100, 50, 0, {item(goldChest, 200), item(goldKey, 200), item(59, 6)}},
      {150, 100, 0, {item(goldChest, 400), item(goldKey, 400), item(59, 12)}},
      {200, 200, 0, {item(goldChest, 600), item(goldKey, 600), item(59, 22)}},
      {300, 500, 0, {item(52)}},
      {500, 800, 0, {piece(3502), piece(2203), item(52)}},
      {1100, 1000, 0, {piece(1021), item(72, 5), item(52)}},
      {2100, 2000, 0, {piece(2505), item(52, 2)}},
      {3000, 5000, 0, {piece(2504), item(52, 5)}},
      {4200, 8000, 5, {piece(2500), item(59, 55), item(53)}},
      {5000, 10'000, 10, {piece(1503), item(53), item(52, 5)}},
      {5650, 10'000, 15, {piece(1502), item(53, 2)}},
      {6120, 10'000, 20, {piece(1018), piece(1203), item(53, 3)}},
      {6980, 10'000, 25, {piece(1011), piece(1200), item(53, 5)}},
      {8125,
       10'000,
       35,
       {piece(1500), piece(1206), piece(1209), goldQi(43), goldQi(44), item(9, 3), item(10, 3), item(53, 8)}},
      {9999,
       10'000,
       50,
       {piece(1504), piece(1019), piece(1508), goldQi(45), goldQi(46), item(9, 5), item(10, 5), item(53, 12)}},
  };
  const auto& pack = packs.at(id - vip2Pack);
  Rewards contents = {item(3, pack.pills), silver(pack.silverInTenThousands * 10'000)};
  // The one number is used for both items, 30 and 60. Rows with 0 add neither, which keeps empty
  // stacks out of the reply.
  if (pack.captureTokens > 0)
    contents.insert(contents.end(), {item(30, pack.captureTokens), item(60, pack.captureTokens)});
  std::ranges::copy(pack.others, std::back_inserter(contents));
  return contents;
}

Reward anyArt() { return {Kind::art, dice::chance(15) ? dice::between(1, 20) : dice::between(21, 37), 1}; }

Reward anyManual() {
  // The id joins two rolls in decimal: 12 and 2 make 122. The last field, a count for most
  // rewards, holds a roll bounded by manualBonusKinds here.
  return {Kind::manual, dice::between(1, 37) * 10 + dice::between(0, 2), dice::between(0, manualBonusKinds - 1)};
}

// Gives the contents of a single pack and rolls the dice anew on each call. It does not check that
// the id can be opened: unknown ids fall to the default contents, so callers must test the id
// themselves.
Rewards contentsOf(int id) {
  if (isLevelPack(id)) return levelPack(id);
  if (within(id, vip2Pack, vip16Pack)) return vipPack(id);
  // Item 28 in rising numbers: 109 gives 2 and 113 gives 6.
  if (within(id, 109, 113)) return {item(28, id - 107)};
  if (within(id, 255, 262)) return {anyArt()};
  switch (id) {
    // Silver and one of four extras. The whole list is built before the choice, so anyArt rolls
    // its dice even when its entry is not picked.
    case goldChest: return {silver(5'000), dice::oneOf(Rewards{item(3, 5), item(3, 10), leaves(10), anyArt()})};
    case 15: return {anyManual()};
    case 17: return {{Kind::equipment, 2001, 1}, silver(5'000), item(4, 3)};
    case 47: return {ingots(200), silver(50'000), item(60, 3)};
    case 76: return {{Kind::equipment, dice::between(2000, 2006), 1}};
    case 103: return {{Kind::equipment, 2513, 1}};
    case 107: return {{Kind::qi, 34, 1}};
    case 108: return {item(67, 5)};
    case 114: return {item(3, 100)};
    case 115: return {item(8, 10)};
    case 116: return {{Kind::qi, 38, 1}};
    case 117: return {{Kind::equipment, 3502, 1}};
    case 118: return {item(53)};
    case 119: return {item(52, 2)};
    case 231: return {{Kind::disciple, dice::between(1000, 1016), 1}};
    case 232: return {{Kind::qiFragment, dice::between(43, 66), 10}};
    case 241: return {item(65, 5)};
    case 242: return {item(77, 5)};
    case 243: return {item(70, 10)};
    default: return {silver(20'000), item(3, 20), leaves(dice::between(1, 5) * 10)};
  }
}

Rewards unpack(Player& player, int id, int quantity) {
  Rewards found;
  // Contents are rolled separately for each pack; multiplying one result would make all the packs
  // alike.
  for (int i = 0; i < quantity; ++i) std::ranges::copy(contentsOf(id), std::back_inserter(found));
  found = merged(found);
  // Reply::rewards writes its count in one byte, so a longer list is refused here, before anything
  // is granted. Merging comes first so that the limit applies to the merged list.
  require(found.size() <= 255);
  return grantAll(player, found);
}

Reply openPack(Player& player, int id, int quantity) {
  // Spending before the checks costs the player nothing when they fail, since a refused request is
  // not saved.
  useUp(player, id, quantity);
  const bool isBox = GameConfig::get道具元Data(id).道具类型 == 道具分类::盒子;
  // Gold chests and keys are boxes too, but are kept out because a chest must also cost a key,
  // which openGoldChests sees to. Packs 17, 47 and the level packs pass whatever their table type.
  require((isBox && id != goldChest && id != goldKey) || id == 17 || id == 47 || isLevelPack(id));
  require(!isLevelPack(id) || sect(player).level >= levelToOpen(id));
  return Reply::ok().rewards(unpack(player, id, quantity));
}

Reply redeemQilinCards(Player& player, int quantity) {
  // Exactly 30 cards buy one disciple; 60 in one request are refused.
  require(quantity == cardsForAQilin);
  spend(player, item(qilinCard, quantity));
  return Reply::ok().rewards(grantAll(player, {{Kind::disciple, 1036, 1}}));
}

Reply openGiftPack(Player& player, Request& in) {
  // A one-byte id ends at 255, so boxes 256 to 262 can only be named through openBox, which reads
  // two bytes.
  const int id = in.u8();
  return id == qilinCard ? redeemQilinCards(player, in.i32()) : openPack(player, id, in.i32());
}

Reply openBox(Player& player, Request& in) {
  const int id = in.i16();
  return openPack(player, id, in.i32());
}

Reply openGoldChests(Player& player, Request& in) {
  const int quantity = useUp(player, goldChest, in.i32());
  // Takes as many keys as chests. If this is refused, the chests already spent are not saved as
  // gone.
  useUp(player, goldKey, quantity);
  return Reply::ok().rewards(unpack(player, goldChest, quantity));
}

// One refining material of the pack's grade for each of weapons, clothes and ornaments.
Reply openMaterialPack(Player& player, Request& in) {
  const int id = in.u8();
  require(within(id, 55, 57));
  const int quantity = useUp(player, id, in.i32());
  // Grades run from 0 to 2: pack 56 is grade 1 and gives items 33, 36 and 39, each in the quantity
  // opened.
  const int grade = id - 55;
  const auto found =
      grantAll(player, {item(32 + grade, quantity), item(35 + grade, quantity), item(38 + grade, quantity)});
  return Reply::ok().i32(held(player, Kind::item, id)).rewards(found);
}

Reply openChoiceBox(Player& player, Request& in) {
  const int id = in.i16();
  require(GameConfig::可选择道具Dic.contains(id));
  const auto& options = GameConfig::可选择道具Dic.at(id);
  // The option's index precedes the quantity in the request, so it must be read before the next
  // line. An index past the options is refused.
  auto chosen = fromTable(options.at(in.index(options.size())));
  // The table's count is for one box: 5 a box and 3 boxes give 15.
  chosen.count *= useUp(player, id, in.i32());
  grant(player, chosen);
  return Reply::ok();
}

// The reply holds the food left and two more numbers: the new total of what was fed, then 0, or
// both pools' totals for items 85 to 101, which fill two at once.
Reply eat(Player& player, Request& in) {
  const int id = in.u8();
  const int quantity = useUp(player, id, in.i32());
  // Adds 10 points for each item eaten and returns the new total. No upper limit is applied here.
  const auto refill = [&](PoolKind kind) { return pool(player, kind).points += 10 * quantity; };
  auto out = Reply::ok().i32(held(player, Kind::item, id));

  if (id == 4) return out.i32(refill(PoolKind::stamina)).i32(0);
  if (id == 5) return out.i32(refill(PoolKind::vigour)).i32(0);
  if (id == 54) return out.i32(refill(PoolKind::energy)).i32(0);
  if (within(id, 85, 101)) return out.i32(refill(PoolKind::stamina)).i32(refill(PoolKind::vigour));

  // Any other id is refused here, after the spending above, which is then not saved. The check
  // also keeps the array index below within 0 to 2.
  require(within(id, 51, 53));
  // Two of item 52 give 200 skill power.
  grant(player, {Kind::skillPower, 0, std::array{10, 100, 1000}.at(id - 51) * quantity});
  return out.i32(held(player, Kind::skillPower)).i32(0);
}

}  // namespace

void addItemUse(Routes& routes) {
  routes.on(228, openGiftPack);
  routes.on(237, eat);
  routes.on(248, openGoldChests);
  routes.on(255, 61, openMaterialPack);
  routes.on(255, 118, openBox);
  routes.on(255, 187, openChoiceBox);
}

}  // namespace standin
