/*
 * Keeps at most one disciple of a player in timed seclusion and raises that disciple's seclusion
 * level when it comes out. One saved record holds the disciple and the start; entering pays
 * scrolls and fills it, leaving clears it. The time left is worked out from the start at each
 * request, so nothing has to run in the background. A disciple whose time is up stays in the
 * record until the player lets it out.
 */
#include "standin/qi/seclusion.h"

#include "qi/seclusion/seclusion_store.h"
#include "standin/server/calendar.h"
#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/disciples.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr int scroll = 闭关数据::闭关卷轴ID;
constexpr calendar::Time hour = 3600;

struct Seclusion {
  int disciple = 0;  // 0: nobody
  calendar::Time start = 0;
};
SAVED_FIELDS(Seclusion, disciple, start)

Seclusion& seclusion(Player& player) { return player.section<Seclusion>("seclusion"); }

// Never negative, so 0 means the time is up. The explicit type is needed because std::max can't
// deduce one type from an int 0 and a 64-bit time.
calendar::Time remaining(const Seclusion& now) {
  return std::max<calendar::Time>(0, now.start + 闭关数据::闭关时间 - calendar::now());
}

// The fragments are the seclusions that the sect has completed.
Reply read(Player& player, Request&) {
  const auto& now = seclusion(player);
  return Reply::ok().i32(ever(player, "seclusions")).i16(now.disciple).i64(now.start);
}

Reply enter(Player& player, Request& in) {
  const int kind = in.i16();
  // Also refuses while a disciple whose time is up has yet to leave; starting over it would lose
  // that seclusion.
  require(seclusion(player).disciple == 0);
  const auto& one = disciple(player, kind);
  spend(player, item(scroll, 闭关数据::所需闭关卷轴(kind, one.seclusion)));
  seclusion(player) = {kind, calendar::now()};
  return Reply::ok().i32(held(player, Kind::item, scroll));
}

// Before the time is up, leaving costs 灵石 by the whole hours that are left.
Reply leave(Player& player, Request& in) {
  const int kind = in.i16();
  const auto now = seclusion(player);
  // The test against 0 keeps a request for disciple 0 from matching the empty record.
  require(now.disciple != 0 && now.disciple == kind);
  // The division drops a started hour: with 5,400 seconds left the price is that of 1 hour, and
  // below 3,600 it is that of 0.
  if (const auto left = remaining(now); left > 0)
    spendLeavesThenIngots(player, 闭关数据::计算破关所需元宝(left / hour));
  auto& one = disciple(player, kind);
  // The level also enters the scroll price the next time this disciple goes in.
  ++one.seclusion;
  ++ever(player, "seclusions");
  seclusion(player) = {};
  const int attribute = dice::between(0, 5);
  return Reply::ok()
      .i16(kind)
      .u8(one.seclusion)
      .u8(attribute)
      .i32(held(player, Kind::ingots))
      .i32(held(player, Kind::leaves));
}

}  // namespace

// An empty record starts at 0 and so has no time left either; only the disciple test tells it from
// a finished seclusion.
bool seclusionOver(Player& player) {
  const auto& now = seclusion(player);
  return now.disciple != 0 && remaining(now) == 0;
}

void addSeclusion(Routes& routes) {
  routes.on(210, read);
  routes.on(211, enter);
  routes.on(212, leave);
  // DISCIPLE HOURS-AGO: in seclusion since then.
  routes.given("seclusion", [](Player& player, Arguments& words) {
    const int kind = words.number();
    const int hoursAgo = words.number();
    // No scrolls are spent. With 23 hours ago the disciple can leave without paying, with 10 it
    // has 12 hours to go.
    seclusion(player) = {kind, calendar::now() - hoursAgo * hour};
  });
}

}  // namespace standin
