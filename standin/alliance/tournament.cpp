// The weekly tournament. Its stage follows the calendar: entries on Monday until 20:00, then one round an evening
// at 21:00, the final on Friday. Every entrant but the player is an invented sect, and the stronger sect wins.
#include "standin/alliance/tournament.h"

#include "standin/alliance/ladder.h"
#include "standin/battle/battle.h"
#include "standin/server/calendar.h"
#include "standin/server/database.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/lineup.h"
#include "standin/state/rivals.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

// Derives the whole bracket on demand from the stage, the field of entrants and their levels; no
// result is stored. stageOf turns the calendar, or an override, into a stage number, and matchesOf
// plays the rounds forward from the first one to the round asked for. Bets, tier rewards, worship
// and replays all consult those matches, so they agree on who won. What is saved per player is the
// entry, the bets and the claims, and a new week resets all of it.
constexpr int entrantCount = 32, betsPerRound = 3, fightHour = 21, screeningHour = 20;
constexpr int alreadyEntered = 101, noLadderPlace = 102;
// noTournament comes from the override alone and is larger than the other stages, so code that
// compares stages has to rule it out first.
constexpr int takingEntries = 0, noTournament = 100, allFought = 10;
// Slot 20 is the left side of match 10. A player who keeps winning goes on to match 5, then 2,
// then 1, then the final.
constexpr int playerSlot = 20;  // where the player stands in the first round
constexpr std::int64_t silverStake = 100000, ingotStake = 100;

struct Bet {
  int side = 0;      // 1 left, 2 right
  int currency = 0;  // 1 silver, 2 ingots
  bool claimed = false;
};
SAVED_FIELDS(Bet, side, currency, claimed)

struct Tournament {
  bool signedUp = false;
  int track = 0;
  int stageOverride = -1;   // -1: the calendar decides
  // A round has at most 16 matches, so key / 100 gives back the round: match 5 of round 16 is
  // 1605.
  std::map<int, Bet> bets;  // by round × 100 + match
  std::array<bool, 6> tiersClaimed{};
};
SAVED_FIELDS(Tournament, signedUp, track, stageOverride, bets, tiersClaimed)

Tournament& tournament(Player& player) { return player.section<Tournament>("tournament"); }

int stageOf(Player& player) {
  // An override of 0 or more wins over the calendar, whatever the day.
  if (tournament(player).stageOverride >= 0) return tournament(player).stageOverride;
  const int hour = calendar::hour();
  const bool fought = hour >= fightHour;
  // Monday 0 … Sunday 6; each evening's fight opens the next round for bets.
  constexpr int openForBets[] = {2, 3, 5, 7, 9};
  constexpr int afterFight[] = {3, 5, 7, 9, allFought};
  const int day = calendar::weekday();
  // Must come before the tables are read, as they have entries for Monday to Friday only.
  if (day >= 5) return allFought;
  if (day == 0 && hour < screeningHour) return takingEntries;
  // On Tuesday at 20:00 the stage is 3 and round 16 takes bets; at 21:00 it becomes 5, so round 16
  // counts as fought and round 8 opens.
  return fought ? afterFight[day] : openForBets[day];
}

// The stage at which a round takes bets; once past it, the round has been fought.
int betStageOf(int round) {
  switch (round) {
    case 32: return 2;
    case 16: return 3;
    case 8: return 5;
    case 4: return 7;
    case 2: return 9;
    default: throw Refusal();
  }
}

// The inverse of betStageOf. Stages at which no round takes bets, such as 0 or 10, are refused.
int roundAtStage(int stage) {
  for (const int round : {32, 16, 8, 4, 2}) {
    if (betStageOf(round) == stage) return round;
  }
  throw Refusal();
}

struct Entrant {
  Id id = 0;
  std::string name{};
  int level = 0, zone = 0, portrait = 0;
  bool isPlayer = false;
};

// Every third of the invented sects, so that the field spans strong and weak; the player takes a place of its own.
std::vector<Entrant> entrants(Player& player) {
  std::vector<Entrant> field;
  for (int i = 0; std::ssize(field) < entrantCount; ++i) {
    // The last index used is 31 * 3 = 93, so at least 94 rivals are needed.
    const auto& one = rivals().at(i * 3);
    field.push_back({one.id, one.name, one.level, one.zone, portraitOf(one)});
  }
  if (tournament(player).signedUp) {
    int portrait = portraitOf(rivals().back());
    for (const auto& slot : lineup(player).slots) {
      if (slot.disciple != 0) {
        portrait = slot.disciple;
        break;
      }
    }
    // Replaces the rival in that slot, which keeps the field at 32. The true at the end sets
    // isPlayer, by which reached and teamFor recognise the player.
    field.at(playerSlot) = {player.id(), sect(player).name, sect(player).level, zoneOf(player.id()), portrait, true};
  }
  return field;
}

struct Match {
  Entrant left, right;
  bool fought = false;
  // Filled in even before the fight, so it means nothing until fought is true.
  bool leftWon = false;
};

// The matches of a round, or none while the round before it is still to be fought.
std::vector<Match> matchesOf(Player& player, int round) {
  const int stage = stageOf(player);
  if (stage == noTournament || stage < betStageOf(32)) return {};
  std::vector<Entrant> field = entrants(player);
  for (int size = entrantCount; size >= 2; size /= 2) {
    std::vector<Match> matches;
    for (int i = 0; i + 1 < std::ssize(field); i += 2) {
      const auto& left = field.at(i);
      const auto& right = field.at(i + 1);
      // A round is fought once the stage has moved past its betting stage. Equal levels go to the
      // left side.
      matches.push_back({left, right, stage > betStageOf(size), left.level >= right.level});
    }
    if (size == round) return matches;
    // All matches of a round are fought together, so the first one speaks for the rest.
    if (!matches.front().fought) return {};
    field.clear();
    // Winners keep their order, so those of matches 0 and 1 meet in match 0 of the next round.
    for (const auto& match : matches) field.push_back(match.leftWon ? match.left : match.right);
  }
  // Reached when the number asked for is not a round and all rounds have been fought.
  throw Refusal();
}

Match& matchAt(std::vector<Match>& matches, int index) {
  // An empty list refuses every index, which is how requests for a round not yet drawn are turned
  // down.
  require(index >= 0 && index < std::ssize(matches));
  return matches.at(index);
}

int health(const Match& match, bool left) {
  if (!match.fought) return 100;
  if (left != match.leftWon) return 0;
  const int margin = std::abs(match.left.level - match.right.level);
  // The closer the levels, the less the winner has left: equal levels leave 20, a margin of 10
  // leaves 50, and from 27 on it is 100. The loser has 0.
  return std::min(100, 20 + 3 * margin);
}

// What the invented crowd has staked on each side; the player's own bet is added to these.
std::pair<int, int> crowdBets(int round, int index) {
  // Depends on the round and the match alone, so repeated reads agree. Match 1 of round 32 gives
  // 29 on the left and 37 on the right.
  return {(index * 37 + round * 11) % 60, (index * 53 + round * 7) % 60};
}

int betsPlaced(Player& player, int round) {
  int count = 0;
  for (const auto& [key, bet] : tournament(player).bets) count += key / 100 == round;
  return count;
}

std::pair<int, int> betCounts(Player& player, int round, int index) {
  auto [left, right] = crowdBets(round, index);
  const auto& bets = tournament(player).bets;
  if (const auto found = bets.find(round * 100 + index); found != bets.end()) {
    (found->second.side == 1 ? left : right) += 1;
  }
  return {left, right};
}

Reply readState(Player& player, Request&) {
  const auto& own = tournament(player);
  // The flag is sent inverted: 0 for an entrant once entries have closed, 1 for everyone else.
  const bool inBracket = own.signedUp && stageOf(player) != takingEntries;
  return Reply::ok().u8(own.signedUp).u8(stageOf(player)).u8(inBracket ? 0 : 1).u8(own.track);
}

Reply signUp(Player& player, Request& in) {
  const int track = in.u8();
  require(track >= 1 && track <= 4);
  require(stageOf(player) == takingEntries);
  require(!tournament(player).signedUp, alreadyEntered);
  require(onLadder(player), noLadderPlace);
  tournament(player).signedUp = true;
  tournament(player).track = track;
  return Reply::ok();
}

Reply readBracket(Player& player, Request& in) {
  const int round = in.u8();
  // Called for its refusal of an invalid round; the result is not needed.
  betStageOf(round);
  const auto matches = matchesOf(player, round);
  // The second number counts fighters, not matches: 32 for the first round, and 0 for a round not
  // yet drawn.
  auto out = Reply::ok().u8(betsPlaced(player, round)).u8(2 * std::ssize(matches));
  for (int i = 0; i < std::ssize(matches); ++i) {
    const auto& match = matches.at(i);
    const auto& bets = tournament(player).bets;
    const auto found = bets.find(round * 100 + i);
    const Bet bet = found == bets.end() ? Bet{} : found->second;
    const auto [left, right] = betCounts(player, round, i);
    out.text8(match.left.name).text8(match.right.name);
    for (const bool isLeft : {true, false}) {
      const auto& one = isLeft ? match.left : match.right;
      out.i64(one.id).i16(one.portrait).u8(std::min(one.level, 255)).u8(one.zone).u8(health(match, isLeft));
    }
    // Side 0 means that the player has no bet here. The last byte is the winner, 1 left or 2
    // right, and stays 0 until the match is fought.
    out.u8(bet.side)
        .u8(bet.currency)
        .i16(left)
        .i16(right)
        .u8(bet.claimed)
        .u8(match.fought ? (match.leftWon ? 1 : 2) : 0);
  }
  return out;
}

Reply placeBet(Player& player, Request& in) {
  const int stage = in.u8();
  const int index = in.u8();
  const int side = in.u8();
  const int currency = in.u8();
  // The client names the stage it saw, so a bet sent just as the evening's fight moves the stage
  // is refused instead of landing on another round.
  require(stage == stageOf(player));
  const int round = roundAtStage(stage);
  auto matches = matchesOf(player, round);
  require(!matchAt(matches, index).fought);
  require(side == 1 || side == 2);
  require(betsPlaced(player, round) < betsPerRound);
  auto& bets = tournament(player).bets;
  // One bet for each match; it cannot be changed or raised afterwards.
  require(!bets.contains(round * 100 + index));
  // The stake is taken after all the checks on the match and the side; an unknown currency is
  // refused before any bet is recorded.
  if (currency == 1) spend(player, {Kind::silver, 0, silverStake});
  else if (currency == 2) spendLeavesThenIngots(player, ingotStake);
  else throw Refusal();
  bets[round * 100 + index] = {side, currency, false};
  const auto [left, right] = betCounts(player, round, index);
  return Reply::ok()
      .i16(left)
      .i16(right)
      .i64(held(player, Kind::silver))
      .i32(held(player, Kind::ingots))
      .i32(held(player, Kind::leaves));
}

Reply claimBet(Player& player, Request& in) {
  const int round = in.u8();
  const int index = in.u8();
  auto matches = matchesOf(player, round);
  const auto& match = matchAt(matches, index);
  auto& bets = tournament(player).bets;
  const auto found = bets.find(round * 100 + index);
  require(match.fought && found != bets.end() && !found->second.claimed);
  auto& bet = found->second;
  // True when the chosen side won. A losing bet is refused here and stays unclaimed.
  require((bet.side == 1) == match.leftWon);
  bet.claimed = true;
  // Pays back twice the stake: 200000 silver or 200 ingots. The second kind pays ingots even where
  // the stake was met with leaves.
  const Reward winnings =
      bet.currency == 1 ? Reward{Kind::silver, 0, 2 * silverStake} : Reward{Kind::ingots, 0, 2 * ingotStake};
  return Reply::ok().rewards(grantAll(player, {winnings}));
}

// By tier: the round that the player reached, down to the champion.
constexpr int tiers[] = {32, 16, 8, 4, 2, 1};

bool reached(Player& player, int tier) {
  if (!tournament(player).signedUp || stageOf(player) == takingEntries || stageOf(player) == noTournament) return false;
  // The first tier needs no victory, just an entry once entries have closed.
  if (tier == 32) return true;
  // Reaching a tier means winning in the round twice its size: tier 16 needs a win in round 32,
  // and tier 1 a win in the final.
  auto matches = matchesOf(player, tier * 2);
  for (const auto& match : matches) {
    const auto& winner = match.leftWon ? match.left : match.right;
    if (match.fought && winner.isPlayer) return true;
  }
  return false;
}

Rewards tierRewards(int tier) {
  switch (tier) {
    case 32: return {{Kind::silver, 0, 200000}};
    case 16: return {{Kind::silver, 0, 300000}, {Kind::ingots, 0, 50}};
    case 8: return {{Kind::ingots, 0, 150}};
    case 4: return {{Kind::ingots, 0, 300}};
    case 2: return {{Kind::ingots, 0, 500}};
    default: return {{Kind::ingots, 0, 1000}};
  }
}

Reply readTiers(Player& player, Request&) {
  auto out = Reply::ok();
  for (int k = 0; k < 6; ++k) out.u8(reached(player, tiers[k])).u8(tournament(player).tiersClaimed.at(k));
  return out;
}

Reply claimTier(Player& player, Request& in) {
  const int tier = in.u8();
  const auto* found = std::ranges::find(tiers, tier);
  require(found != std::end(tiers));
  const auto k = found - std::begin(tiers);
  // Each tier is claimed on its own, so the champion can collect all six, one after another.
  require(reached(player, tier) && !tournament(player).tiersClaimed.at(k));
  tournament(player).tiersClaimed.at(k) = true;
  return Reply::ok().rewards(grantAll(player, tierRewards(tier)));
}

std::optional<Entrant> champion(Player& player) {
  auto final = matchesOf(player, 2);
  // Empty until the semi-finals are fought, and unfought until Friday's final, so there is no
  // champion before stage 10.
  if (final.empty() || !final.front().fought) return std::nullopt;
  return final.front().leftWon ? final.front().left : final.front().right;
}

Reply readWorship(Player& player, Request&) {
  const auto crowned = champion(player);
  if (!crowned) return Reply::ok().u8(0);
  return Reply::ok().text8(crowned->name).i16(crowned->portrait).u8(today(player, "tournament-worship") > 0);
}

Reply worship(Player& player, Request&) {
  require(champion(player).has_value());
  // The final is fought on Friday evening, but worship opens on Saturday and lasts through Sunday.
  require(calendar::weekday() >= 5);
  // Comes after the other checks, so a refusal for the day or for want of a champion does not use
  // up the day's one worship.
  require(today(player, "tournament-worship")++ == 0);
  return Reply::ok().rewards(grantAll(player, {{Kind::silver, 0, 50000}}));
}

Team teamFor(Player& player, const Entrant& entrant) {
  return entrant.isPlayer ? ownTeam(player) : teamOf(rival(entrant.id));
}

Reply replay(Player& player, Request& in) {
  const int round = in.u8();
  const int index = in.u8();
  betStageOf(round);
  auto matches = matchesOf(player, round);
  const auto& match = matchAt(matches, index);
  require(match.fought);
  auto left = teamFor(player, match.left);
  // The battle is fought anew for its report; fixing the left team's fate makes it end as the
  // bracket says, whatever the teams' real strength.
  left.fate = match.leftWon ? Fate::wins : Fate::loses;
  return Reply::ok().bytes(fight(left, teamFor(player, match.right)).report);
}

}  // namespace

bool signedUpForTournament(Player& player) { return tournament(player).signedUp; }
bool tournamentTakingEntries(Player& player) { return stageOf(player) == takingEntries; }

void addTournament(Routes& routes) {
  routes.on(255, 16, readState);
  routes.on(255, 17, signUp);
  routes.on(255, 152, readBracket);
  routes.on(255, 158, replay);
  routes.on(103, 46, placeBet);
  routes.on(103, 47, claimBet);
  routes.on(103, 72, readTiers);
  routes.on(103, 73, claimTier);
  routes.on(103, 74, readWorship);
  routes.on(103, 75, worship);
  // Entry, bets, claims and the stage override all go, so winnings not claimed by then are lost.
  routes.newWeek([](Player& player) { tournament(player) = {}; });
  routes.given("tournament-stage", [](Player& player, Arguments& words) {  // N, or -1 for the calendar's
    tournament(player).stageOverride = words.number();
  });
  routes.given("tournament-entry", [](Player& player, Arguments& words) {  // TRACK
    // Enters the player without signUp's checks of the stage, the track and the ladder place.
    tournament(player).signedUp = true;
    tournament(player).track = words.number();
  });
}

}  // namespace standin
