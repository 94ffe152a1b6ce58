// Fragments of arts: the list, composing, and robbing invented sects, by hand or in one click.
#include <set>
#include <span>

#include "data/art_table.h"
#include "standin/monetisation/adverts.h"
#include "standin/server/dice.h"
#include "standin/state/disciples.h"
#include "standin/state/kinds.h"
#include "standin/state/lineup.h"
#include "standin/state/rivals.h"

namespace standin {
namespace {

// Lets a player gather fragments of arts by robbing rivals and compose full sets into arts.
// readOpponents saves three rivals, and rob then fights one of them, so it has to come after.
// robInOneClick skips the fights and lets robRepeatedly spend vigour until enough arts are made.
// Both ways win fragments through snatch, which uses the luck saved in the robbery section.
constexpr int mostPieces = 6;
constexpr int vigourPill = 5, vigourPerPill = 10;
constexpr int oneClickAdvert = 0;

struct Robbery {
  // Kept between readOpponents and rob, so that the place a client sends refers to the rivals it
  // was shown.
  std::array<Id, 3> offered{};
  int luck = 60;  // the chance, in percent, that a victory brings the fragment
};
SAVED_FIELDS(Robbery, offered, luck)

Robbery& robbery(Player& player) { return player.section<Robbery>("robbery"); }

// Golden arts take 6 pieces, the others 3.
int piecesOf(int art) { return 武功Config::查看元数据(art).品质 == 品质::金色 ? mostPieces : 3; }
// The piece is the last digit of the id, so piece 2 of art 21 is 212, and dividing by 10 gives the
// art back.
Reward fragment(int art, int piece) { return {Kind::artFragment, art * 10 + piece, 1}; }
std::int64_t countOf(Player& player, int art, int piece) { return held(player, Kind::artFragment, art * 10 + piece); }

std::set<int> collectedArts(Player& player) {
  std::set<int> kinds;
  for (const auto& stack : allHeld(player, Kind::artFragment)) kinds.insert(stack.id / 10);
  return kinds;
}

// Only an art of which the player holds a fragment can be robbed for.
int collectedArt(Player& player, int art) {
  require(isArtKind(art) && collectedArts(player).contains(art));
  return art;
}

// Returns the lowest piece not held, or nothing when the set is complete.
std::optional<int> firstMissing(Player& player, int art) {
  for (int piece = 0; piece < piecesOf(art); ++piece) {
    if (countOf(player, art, piece) == 0) return piece;
  }
  return {};
}

void composeOne(Player& player, int art) {
  // Takes one of each piece, so spare copies remain for another set.
  for (int piece = 0; piece < piecesOf(art); ++piece) spend(player, fragment(art, piece));
  grant(player, {Kind::art, art, 1});
}

Spoils spoilsOfVictory(Player& player) {
  const int level = sect(player).level;
  return {.sectExp = level, .discipleExp = 4 * level};
}

bool snatch(Player& player, int art, int piece) {
  if (!dice::chance(robbery(player).luck)) return false;
  grant(player, fragment(art, piece));
  return true;
}

Reply readList(Player& player, Request&) {
  const auto kinds = collectedArts(player);
  auto out = Reply::ok().i16(std::ssize(kinds));
  for (const int art : kinds) {
    out.i16(art);
    // Six counts are written whatever the art needs, which keeps the records the same length.
    for (int piece = 0; piece < mostPieces; ++piece) out.i16(countOf(player, art, piece));
  }
  return out;
}

Reply compose(Player& player, Request& in) {
  composeOne(player, collectedArt(player, in.i16()));
  return Reply::ok();
}

Reply readOpponents(Player& player, Request& in) {
  // Called for its check alone.
  collectedArt(player, in.i16());
  auto candidates = rivalsNear(sect(player).level - 5, 12);
  auto& offered = robbery(player).offered;
  for (Id& id : offered) {
    id = dice::oneOf(candidates).id;
    // Removes the rival just picked, so the three are different. At least three candidates are
    // needed for this.
    std::erase_if(candidates, [&](const Rival& one) { return one.id == id; });
  }

  auto out = Reply::ok().text8(rival(offered.front()).name);
  for (const Id id : offered) {
    const auto kinds = lineupOf(rival(id));
    out.i16(rival(id).level).i16s(std::span(kinds).first(fightingSlots));
  }
  return out;
}

Reply rob(Player& player, Request& in) {
  const int art = collectedArt(player, in.i16());
  const int piece = in.index(piecesOf(art));
  const int opponent = in.u8();
  // Places count from 1 here, hence the subtraction below.
  require(opponent >= 1 && opponent <= std::ssize(robbery(player).offered));
  // Paid before the fight, so a defeat costs vigour too.
  spend(player, PoolKind::vigour, 1);

  const auto battle = fight(ownTeam(player), teamOf(rival(robbery(player).offered.at(opponent - 1))));
  // Luck is rolled only after a victory.
  const bool taken = battle.won && snatch(player, art, piece);
  return battleReply(player, battle, battle.won ? spoilsOfVictory(player) : Spoils{}).u8(taken);
}

struct Run {
  int robberies = 0, composed = 0, pills = 0;
};

// Every fight of a run counts as won. It ends with the last art wanted, or when the vigour is gone.
Run robRepeatedly(Player& player, int art, int wanted, bool takePills) {
  Run run;
  while (run.composed < wanted) {
    // Looked up afresh each round and before the vigour is checked, so a set completed with the
    // last point is still composed.
    const auto piece = firstMissing(player, art);
    if (!piece) {
      composeOne(player, art);
      ++run.composed;
    } else if (pool(player, PoolKind::vigour).points > 0) {
      spend(player, PoolKind::vigour, 1);
      // The result is ignored: a failed try still costs its point and counts as a robbery.
      snatch(player, art, *piece);
      ++run.robberies;
    } else if (takePills && held(player, Kind::item, vigourPill) > 0) {
      spend(player, item(vigourPill));
      // A pill is taken only at 0 points, and gives ten more tries.
      pool(player, PoolKind::vigour).points += vigourPerPill;
      ++run.pills;
    } else {
      break;
    }
  }
  return run;
}

Reply robInOneClick(Player& player, const Advert& advert) {
  // Holding a fragment is checked once, before the run. Composing may use up the last one, and the
  // run still goes on to the next set.
  const auto run = robRepeatedly(player, collectedArt(player, advert.first), advert.second, advert.third == 1);
  // Worked out before addSectExp, so a level gained now does not change the reward. At level 30,
  // seven robberies give 210 to the sect and 840 to each disciple in the lineup.
  const auto each = spoilsOfVictory(player);
  const int sectExp = each.sectExp * run.robberies, discipleExp = each.discipleExp * run.robberies;
  addSectExp(player, sectExp);

  auto out = Reply::ok().i32(sectExp).i32(discipleExp).i32(run.robberies).i32(run.composed);
  out.i32(run.pills).i32(held(player, Kind::item, vigourPill));
  out.i32(sect(player).exp).i16(sect(player).level).i32(pool(player, PoolKind::vigour).points).u8(lineupSlots);
  for (const auto& slot : lineup(player).slots) {
    if (slot.disciple == 0) {
      // Empty places are written as zeros, so the records stay in step with the slots.
      out.i32(0).i16(0);
      continue;
    }
    auto& one = disciple(player, slot.disciple);
    addDiscipleExp(one, discipleExp);
    out.i32(one.exp).i16(one.level);
  }
  return out.u8(sect(player).vip).u8(grantAdPoints(player));
}

void seedVeteran(Player& player) {
  for (const int id : {100, 101, 103, 104, 200, 202, 210, 211, 212, 251, 300, 301})
    grant(player, {Kind::artFragment, id, 1 + id % 2});
}

}  // namespace

void addArtFragments(Routes& routes) {
  routes.on(255, 53, readList);
  routes.on(255, 54, compose);
  routes.on(255, 55, readOpponents);
  routes.on(255, 56, rob);
  routes.advert(oneClickAdvert, robInOneClick);
  routes.veteran(seedVeteran);
  routes.given("rob-luck", [](Player& player, Arguments& words) { robbery(player).luck = words.number(); });
  routes.given("no-art-fragments", [](Player& player, Arguments&) {
    for (const auto& stack : allHeld(player, Kind::artFragment)) spend(player, stack);
  });
}

}  // namespace standin
