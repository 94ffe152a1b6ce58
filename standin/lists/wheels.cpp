// The two wheels of 天元 points and the shop where the points are spent, with the client's prices and segments.
#include "lists/wheels/points_shop_table.h"
#include "standin/server/calendar.h"
#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr int pillWheel = 1, powerWheel = 2, pills = 3, pointsPerSpin = 10, lady = 1072;

int& points(Player& player) { return ever(player, "tianyuan points"); }
int& spins(Player& player, int wheel) { return today(player, wheel == pillWheel ? "pill wheel" : "power wheel"); }

// Counted in the period of the good's limit; a good without one counts nothing.
int& exchanged(Player& player, int good) {
  using enum 香香商店::限制;
  // The period is part of the key, so a new week or month starts at a count of zero under a new
  // key, such as "tianyuan good 3 week 12" for good 3 in week 12.
  const auto key = "tianyuan good " + std::to_string(good);
  switch (香香商店::商品表.at(good).限制类型) {
    case 每天: return today(player, key);
    case 每周: return ever(player, key + " week " + std::to_string(calendar::week()));
    case 每月: return ever(player, key + " month " + std::to_string(calendar::month()));
    case 终身: return ever(player, key);
    case 无: break;
  }
  // The callers need a reference even where nothing is counted. It is set to 0 on every call, so
  // the increment in exchange never carries over to another call or player.
  static int none;
  return none = 0;
}

Reply readWheels(Player& player, Request&) {
  return Reply::ok().u8(spins(player, pillWheel)).u8(spins(player, powerWheel)).i32(points(player));
}

Reply readShop(Player& player, Request&) {
  auto out = Reply::ok().i32(points(player));
  // Good 0 is left out of the list, so the first byte belongs to good 1.
  for (int good = 1; good < std::ssize(香香商店::商品表); ++good) out.u8(exchanged(player, good));
  return out;
}

Reply spin(Player& player, Request& in) {
  const int wheel = in.u8();
  const int count = in.u8();
  require(wheel == pillWheel || wheel == powerWheel);
  auto& made = spins(player, wheel);
  // The whole batch has to fit in the day's limit before anything is paid; with one spin left, a
  // request for two is refused outright.
  require(count >= 1 && count <= 5 && made + count <= 香香商店::每日上限次数);

  int won = 0;
  for (int i = 0; i < count; ++i) {
    // Each spin has its own price, by how many were made on this wheel today. The increment goes
    // through the reference and so records the spin too: after two spins, a batch of three pays
    // the prices at 2, 3 and 4.
    spendLeavesThenIngots(player, 香香商店::消耗元宝ary.at(made++));
    won += wheel == pillWheel ? dice::oneOf(香香商店::培养丹对应数量) : dice::oneOf(香香商店::功力对应数量);
  }
  grant(player, wheel == pillWheel ? item(pills, won) : Reward{Kind::skillPower, 0, won});
  points(player) += count * pointsPerSpin;
  return Reply::ok().i16(won).i32(points(player)).i32(held(player, Kind::ingots)).i32(held(player, Kind::leaves));
}

// What each row of the client's shop table gives, by its index. The cases must keep the table's
// order, and the default takes row 9 and any row after it.
Reward goods(int good) {
  switch (good) {
    case 0: return silver(10000);
    case 1: return item(51);
    case 2: return item(66);
    case 3: return item(pills, 100);
    case 4: return item(41);
    case 5: return item(52);
    case 6: return item(pills, 1000);
    case 7: return item(53);
    case 8: return {Kind::souls, lady, 1};
    default: return {Kind::awakeningToken, lady, 1};
  }
}

Reply exchange(Player& player, Request& in) {
  const int good = in.index(std::ssize(香香商店::商品表));
  const auto& row = 香香商店::商品表.at(good);
  auto& done = exchanged(player, good);
  require(row.限制类型 == 香香商店::限制::无 || done < row.限制次数);
  // Points are a plain counter and don't go through spend, so this check is what keeps them from
  // falling below zero.
  require(points(player) >= row.兑换价格);
  points(player) -= row.兑换价格;
  ++done;
  grant(player, goods(good));
  return Reply::ok();
}

}  // namespace

void addWheels(Routes& routes) {
  routes.on(174, readWheels);
  routes.on(175, spin);
  routes.on(176, readShop);
  routes.on(177, exchange);
  routes.given("tianyuan", [](Player& player, Arguments& words) { points(player) = words.number(); });
  routes.given("wheel-spins", [](Player& player, Arguments& words) {
    // The wheel is read in a statement of its own because an assignment evaluates its right side
    // first, which would swap the two words. Any number but 1 sets the power wheel.
    const int wheel = words.number();
    spins(player, wheel) = words.number();
  });
}

}  // namespace standin
