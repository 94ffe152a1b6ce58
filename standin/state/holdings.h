// Everything that a player holds by count (currencies, items, souls, fragments), and the one way to win and pay.
#pragma once

#include "standin/server/player.h"

namespace standin {

// Credits a reward the way the client does, so that both agree without a re-read. A disciple or souls of a kind
// that the player lacks bring the disciple and one soul fewer; a disciple already owned comes as souls.
void grant(Player& player, const Reward& reward);

// Returns the list, ready for the reply.
Rewards grantAll(Player& player, Rewards rewards);

// These refuse the request when the player is short, or the cost is negative.
void spend(Player& player, const Reward& cost);
inline constexpr auto ingotsSpent = "ingots spent";  // all told, a counter of `ever`
void spendLeavesThenIngots(Player& player, std::int64_t cost);

std::int64_t held(Player& player, Kind kind, int id = 0);
Rewards allHeld(Player& player, Kind kind);  // by rising id, none empty
void setHeld(Player& player, const Reward& amount);

// Adds up equal entries, keeping the order of first appearance. Manuals stay apart: their count is no amount.
Rewards merged(const Rewards& rewards);

}  // namespace standin
