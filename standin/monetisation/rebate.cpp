// The sponsorship rebate: a day of filling the bowl with what is sponsored, then a week of daily rebates, first
// from a silver bowl and then from a gold one.
#include "standin/monetisation/sponsorship.h"
#include "standin/server/calendar.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr calendar::Time fillingTime = calendar::secondsPerDay;
constexpr calendar::Time rebateTime = 7 * calendar::secondsPerDay;
constexpr int ingotsBackPerYuan = 2;  // each day of the rebate

enum Stage { silverFilling = 1, silverRebate, goldFilling, goldRebate };

struct Rebate {
  int stage = silverFilling;
  calendar::Time started = 0;
  int sponsoredBefore = 0;  // all told, when the filling began
  int bowl = 0;             // once the filling is over
  int lastClaimDay = -1;
};
SAVED_FIELDS(Rebate, stage, started, sponsoredBefore, bowl, lastClaimDay)

bool filling(const Rebate& state) { return state.stage == silverFilling || state.stage == goldFilling; }

void begin(Player& player, int stage) {
  auto& state = player.section<Rebate>("rebate");
  state.stage = stage;
  state.started = calendar::now();
  if (filling(state)) {
    state.sponsoredBefore = sponsoredTotal(player);
    state.bowl = 0;
  }
}

// Moves on to the next stage whose time has come. The gold bowl's rebate is the last.
Rebate& rebate(Player& player) {
  auto& state = player.section<Rebate>("rebate");
  if (state.started == 0) begin(player, state.stage);
  const auto elapsed = calendar::now() - state.started;
  if (filling(state) && elapsed >= fillingTime) {
    const int bowl = sponsoredTotal(player) - state.sponsoredBefore;
    begin(player, state.stage + 1);
    state.bowl = bowl;
  } else if (state.stage == silverRebate && elapsed >= rebateTime) {
    begin(player, goldFilling);
  }
  return state;
}

int bowl(Player& player) {
  const auto& state = rebate(player);
  return filling(state) ? sponsoredTotal(player) - state.sponsoredBefore : state.bowl;
}

int claimable(Player& player) {
  const auto& state = rebate(player);
  const bool over = state.stage == goldRebate && calendar::now() - state.started >= rebateTime;
  return filling(state) || over ? 0 : state.bowl * ingotsBackPerYuan;
}

Reply readRebate(Player& player, Request&) {
  const auto& state = rebate(player);
  return Reply::ok()
      .u8(state.stage)
      .u8(state.lastClaimDay == calendar::day() ? 1 : 0)
      .i32(bowl(player))
      .i32(claimable(player))
      .i64(state.started);
}

Reply claimRebate(Player& player, Request&) {
  auto& state = rebate(player);
  const int amount = claimable(player);
  require(amount > 0 && state.lastClaimDay != calendar::day());
  grant(player, ingots(amount));
  state.lastClaimDay = calendar::day();
  return Reply::ok().i32(held(player, Kind::ingots));
}

}  // namespace

void addRebate(Routes& routes) {
  routes.on(255, 96, readRebate);
  routes.on(255, 97, claimRebate);
  // STAGE [BOWL [SECONDS-LEFT]]: the stage begun now, with that much in the bowl; a filling ends after the seconds.
  routes.given("rebate", [](Player& player, Arguments& words) {
    begin(player, words.number());
    auto& state = player.section<Rebate>("rebate");
    const int inBowl = words.numberOr(0);
    if (filling(state)) state.sponsoredBefore -= inBowl;
    else state.bowl = inBowl;
    if (!words.empty()) state.started = calendar::now() - fillingTime + words.wideNumber();
    state.lastClaimDay = -1;
  });
}

}  // namespace standin
