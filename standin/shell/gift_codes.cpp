// Gift codes: each is good once for each player.
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

struct Gift {
  // Names the player's use counter, so two codes sharing a name would share one use. readAll in
  // resources.cpp reads "mystery code" by this name.
  std::string counter;
  Rewards rewards;
};

const std::map<std::string, Gift> gifts = {
    {"lanxu666", {"opening code", {item(47)}}},
    {"lanxu888", {"lucky code", {ingots(88), item(4, 2)}}},
    {"qorvat417", {"mystery code", {leaves(100)}}},
};

Reply redeem(Player& player, Request& in) {
  const auto code = in.text32();
  require(gifts.contains(code));
  const auto& gift = gifts.at(code);
  // The increment returns the old value: the first use sees 0 and passes, the second sees 1 and is
  // refused.
  require(ever(player, gift.counter)++ == 0);

  auto out = Reply::ok().i16(std::ssize(gift.rewards));
  for (const auto& reward : grantAll(player, gift.rewards)) out.reward(reward);
  return out;
}

}  // namespace

void addGiftCodes(Routes& routes) { routes.on(229, redeem); }

}  // namespace standin
