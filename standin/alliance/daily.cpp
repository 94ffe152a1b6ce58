// What a member does each day: worship the strongest alliance's leader, run the affairs, and play the guessing game.
#include "core/util/formulas.h"
#include "standin/alliance/membership.h"
#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/rivals.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr int worshipLevel = 2;
constexpr int worshipPay = 100;
constexpr int seniorAffairsCost = 100;
constexpr int playsPerDay = 2;
// In seconds: half an hour.
constexpr calendar::Time answerWindow = 1800;
constexpr int historyLength = 10;

// The values must stay consecutive from tiger to chicken, because the dice and the check in
// throwHand treat them as a range.
enum Hand { tiger = 1, stick = 2, chicken = 3 };
// Seen from whoever threw first, who may be the player or a rival.
enum Outcome { firstWon = 1, secondWon = 2, draw = 3, unanswered = 4 };
// Seen from the player. There is no value for a draw, which is told as lost and pays nothing.
enum Told { nothing = 0, won = 1, lost = 2 };

// The tiger eats the chicken, the chicken pecks the stick, and the stick beats the tiger.
Outcome play(int first, int second) {
  if (first == second) return draw;
  // These are the three winning pairs; with equal hands gone, whatever remains is a win for the
  // second. Stick against tiger gives firstWon, tiger against stick secondWon.
  const bool firstWins = (first == tiger && second == chicken) || (first == chicken && second == stick) ||
                         (first == stick && second == tiger);
  return firstWins ? firstWon : secondWon;
}

struct Game {
  int outcome = 0;
  std::string first{};
  int firstHand = 0;
  std::string second{};  // empty: nobody answered
  int secondHand = 0;
};
SAVED_FIELDS(Game, outcome, first, firstHand, second, secondHand)

struct Guessing {
  Id waiting = 0;  // the defender: a rival, the player, or 0 for nobody
  int hand = 0;
  calendar::Time thrownAt = 0;
  calendar::Time lastEnded = 0;
  int toTell = nothing;  // the outcome of the player's own throw, until the next read
  std::vector<Game> history{};
};
SAVED_FIELDS(Guessing, waiting, hand, thrownAt, lastEnded, toTell, history)

Guessing& guessing(Player& player) { return player.section<Guessing>("alliance guessing"); }

// Refuses a player without an alliance, whose id is 0. Some callers use it for that check alone.
Alliance& asMember(Player& player) {
  require(allianceOf(player).id != 0);
  return allianceOf(player);
}

std::string nameOf(Player& player, Id id) { return id == player.id() ? sect(player).name : rival(id).name; }

// Ends the current game: files it newest first, drops the eleventh, and frees the place for the
// next throw. Since this clears waiting, callers must look up the waiting member's name before the
// call, as they do in its arguments.
void record(Player& player, Game game) {
  auto& state = guessing(player);
  state.history.insert(state.history.begin(), std::move(game));
  if (std::ssize(state.history) > historyLength) state.history.pop_back();
  state.waiting = 0;
  state.lastEnded = calendar::now();
}

void payWinner(Player& player) { grantAll(player, {silver(42000), item(3, 10)}); }

// When the window closes, the first other member answers the player's throw; with nobody else in the alliance it
// ends unanswered, which pays as a win.
void settleOwnThrow(Player& player) {
  auto& state = guessing(player);
  // No timer runs: a throw is settled by the first read or throw that comes 1800 seconds or more
  // after it.
  if (state.waiting != player.id() || calendar::now() - state.thrownAt < answerWindow) return;
  const auto& others = allianceOf(player).others;
  if (others.empty()) {
    state.toTell = won;
    payWinner(player);
    // The second name and hand keep their defaults, and the empty name marks the game as
    // unanswered.
    return record(player, {unanswered, sect(player).name, state.hand});
  }
  // The player threw first here, so firstWon is the player's win; in throwHand it is secondWon.
  const int answer = dice::between(tiger, chicken);
  const auto outcome = play(state.hand, answer);
  state.toTell = outcome == firstWon ? won : lost;
  if (outcome == firstWon) payWinner(player);
  record(player, {outcome, sect(player).name, state.hand, rival(others.front()).name, answer});
}

// A member's throw that nobody answered in time ends unanswered; only that member is paid for it.
void expireRivalThrow(Player& player) {
  auto& state = guessing(player);
  if (state.waiting == 0 || state.waiting == player.id() || calendar::now() - state.thrownAt < answerWindow) return;
  record(player, {unanswered, rival(state.waiting).name, state.hand});
}

// Once a day a member throws first, so that the player has someone to answer.
void rivalThrows(Player& player) {
  auto& state = guessing(player);
  const auto& others = allianceOf(player).others;
  // The daily count comes last, so it is used up only when nobody is waiting and there is a member
  // to throw.
  if (state.waiting != 0 || others.empty() || today(player, "alliance guessing rival")++ > 0) return;
  state.waiting = others.back();
  state.hand = dice::between(tiger, chicken);
  state.thrownAt = calendar::now();
}

Reply worshipInfo(Player& player, Request&) {
  require(asMember(player).level >= worshipLevel);
  const auto& champion = rivalAlliances().front();
  const auto& leader = champion.members.front();
  return Reply::ok().text8(leader.name).i16(portraitOf(leader)).text8(champion.name);
}

Reply worship(Player& player, Request&) {
  // The level is tested first, so a call refused for it doesn't use up the day's worship.
  require(asMember(player).level >= worshipLevel && today(player, "alliance worship")++ == 0);
  grant(player, ingots(worshipPay));
  return Reply::ok().i32(worshipPay);
}

Reply affairs(Player& player, Request& in) {
  const int kind = in.u8();
  auto& alliance = asMember(player);
  require((kind == 1 || kind == 2) && today(player, "alliance affairs")++ == 0);
  if (kind == 2) spendLeavesThenIngots(player, seniorAffairsCost);
  // The same amount goes to the alliance's experience and to the player's chivalry.
  const int gained = kind == 2 ? 50 : 10;
  alliance.exp += gained;
  while (alliance.exp >= Config玩家经验::Get下一级联盟经验(alliance.level)) {
    // The cost depends on the level, so it is taken off before the level rises. If a level needed
    // 100, 95 plus 50 would leave 45 towards the next; the loop covers gains that span several
    // levels.
    alliance.exp -= Config玩家经验::Get下一级联盟经验(alliance.level);
    ++alliance.level;
  }
  const int chivalry = ever(player, "chivalry") += gained;
  return Reply::ok()
      .i16(alliance.level)
      .i32(alliance.exp)
      .i32(chivalry)
      .i32(held(player, Kind::ingots))
      .i32(held(player, Kind::leaves));
}

Reply guessingInfo(Player& player, Request&) {
  asMember(player);
  // Old throws are closed first, so that rivalThrows can find the place free and fill it within
  // the same read.
  settleOwnThrow(player);
  expireRivalThrow(player);
  rivalThrows(player);
  auto& state = guessing(player);
  // Reading the outcome resets it, so the player is told of it once.
  auto out = Reply::ok().i64(state.lastEnded).i64(state.thrownAt).u8(std::exchange(state.toTell, nothing));
  out.u8(today(player, "alliance guessing plays"));
  out.text8(state.waiting == 0 ? "" : nameOf(player, state.waiting)).u8(state.history.size());
  for (const auto& game : state.history) {
    out.u8(game.outcome).text8(game.first).u8(game.firstHand).text8(game.second);
    // The hand is sent only after a name, so a reader must skip it when the name is empty.
    if (!game.second.empty()) out.u8(game.secondHand);
  }
  return out;
}

Reply throwHand(Player& player, Request& in) {
  const int hand = in.u8();
  asMember(player);
  // The hand is checked before the count, so an invalid one costs no play. Throwing first and
  // answering both count towards the two a day.
  require(hand >= tiger && hand <= chicken && today(player, "alliance guessing plays")++ < playsPerDay);
  // Closing expired throws here keeps the player from being blocked by an old throw or answering a
  // member's too late.
  settleOwnThrow(player);
  expireRivalThrow(player);
  auto& state = guessing(player);
  // A throw of the player's own that is still open can't be answered by the player.
  require(state.waiting != player.id());
  if (state.waiting == 0) {
    state.waiting = player.id();
    state.hand = hand;
    state.thrownAt = calendar::now();
    // Nothing can be told yet; the outcome comes through guessingInfo once the throw is settled.
    return Reply::ok().u8(nothing);
  }
  // The waiting member threw first, so the player is second and wins on secondWon.
  const auto outcome = play(state.hand, hand);
  if (outcome == secondWon) payWinner(player);
  record(player, {outcome, rival(state.waiting).name, state.hand, sect(player).name, hand});
  return Reply::ok().u8(outcome == secondWon ? won : lost);
}

}  // namespace

void addAllianceDaily(Routes& routes) {
  routes.on(162, worshipInfo);
  routes.on(163, worship);
  routes.on(164, affairs);
  routes.on(165, guessingInfo);
  routes.on(166, throwHand);
  routes.given("alliance-level", [](Player& player, Arguments& words) {
    auto& alliance = asMember(player);
    alliance.level = words.number();
    // Starting from zero keeps experience gathered at the old level from counting towards the next
    // one.
    alliance.exp = 0;
  });
  routes.given("guessing-thrown", [](Player& player, Arguments& words) {  // SECONDS AGO, by the player
    auto& state = guessing(player);
    state.waiting = player.id();
    state.hand = tiger;
    // With 1800 or more the window is already closed, and the next read settles the throw. The
    // fixed tiger leaves only the answer to the dice.
    state.thrownAt = calendar::now() - words.number();
  });
}

}  // namespace standin
