// The bank's notes. The prices and rebates are the client's own table.
#include "monetisation/events/bank/bank_table.h"
#include "standin/server/calendar.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr calendar::Time window = 7 * calendar::secondsPerDay;

struct Bank {
  calendar::Time opened = 0;  // the purchase window's start, on the player's first visit
  int note = 0;
  std::array<bool, 8> claimed{};
};
SAVED_FIELDS(Bank, opened, note, claimed)

Bank& bank(Player& player) {
  auto& state = player.section<Bank>("bank");
  if (state.opened == 0) state.opened = calendar::now();
  return state;
}

Reply readBank(Player& player, Request&) {
  const auto& state = bank(player);
  auto out = Reply::ok().i64(state.opened).u8(state.note);
  for (const bool claimed : state.claimed) out.u8(claimed ? 1 : 0);
  return out;
}

// After the window only the rebates of a note bought in time are paid.
Reply buyNote(Player& player, Request& in) {
  auto& state = bank(player);
  const int note = in.u8();
  require(note >= 钱庄Config::铜票 && note <= 钱庄Config::金票);
  require(state.note == 钱庄Config::未购买 && calendar::now() < state.opened + window);
  spend(player, ingots(钱庄Config::钱票价格.at(note)));
  state.note = note;
  return Reply::ok().u8(note).i32(held(player, Kind::ingots));
}

Reply claimRebate(Player& player, Request& in) {
  auto& state = bank(player);
  const int index = in.index(8);
  require(state.note != 钱庄Config::未购买 && !state.claimed.at(index));
  require(sect(player).level >= 钱庄Config::钱票领取对应等级.at(index));
  const auto& rebates = state.note == 钱庄Config::金票   ? 钱庄Config::金票返利Ary
                        : state.note == 钱庄Config::银票 ? 钱庄Config::银票返利Ary
                                                         : 钱庄Config::铜票返利Ary;
  grant(player, leaves(rebates.at(index)));
  state.claimed.at(index) = true;
  return Reply::ok().i32(held(player, Kind::leaves));
}

}  // namespace

void addBank(Routes& routes) {
  routes.on(222, readBank);
  routes.on(223, buyNote);
  routes.on(224, claimRebate);
  // NOTE [CLAIMED…]: the note bought (0 none), and the rebates already claimed, by index.
  routes.given("bank", [](Player& player, Arguments& words) {
    auto& state = bank(player);
    state.note = words.number();
    state.claimed = {};
    while (!words.empty()) state.claimed.at(words.number()) = true;
  });
  // SECONDS: how long the purchase window has still to run.
  routes.given("bank-window", [](Player& player, Arguments& words) {
    bank(player).opened = calendar::now() - window + words.wideNumber();
  });
}

}  // namespace standin
