// Who fights: the player's lineup, monsters and invented rivals.
#include "data/disciple_table.h"
#include "standin/battle/battle.h"
#include "standin/server/routes.h"
#include "standin/state/kinds.h"
#include "standin/state/lineup.h"
#include "standin/state/panel.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

// Builds the teams that a fight takes. The player's team comes from the lineup and its panels,
// while rivals are made as monsters with a higher percentage. The first fighter is the leader, and
// the player's team and rivals honour it, but plain monsters do not.
constexpr int shieldLevel = 30, revivalLevel = 50;

// A seasoned leader enters behind a shield, and later rises once from defeat.
void honourLeader(Team& team, int level) {
  auto& leader = team.fighters.at(0);
  leader.shielded = level >= shieldLevel;
  leader.revivals = level >= revivalLevel;
}

// The fate is kept as its number, which ownTeam casts back.
int& givenFate(Player& player) { return ever(player, "battle fate"); }

void givenBattles(Player& player, Arguments& words) {
  static const std::map<std::string, Fate> fates = {{"open", Fate::open}, {"won", Fate::wins}, {"lost", Fate::loses}};
  // An unknown word makes at throw, so the stored fate stays as it was.
  givenFate(player) = static_cast<int>(fates.at(words.word()));
}

// The developers' test battle pays nothing, and shows all that a battle can.
Reply testBattle(Player& player, Request&) {
  auto foes = rivalTeam(7, sect(player).level);
  foes.villain = true;
  for (auto& foe : foes.fighters) foe.stats.health *= 4;
  return battleReply(player, fight(ownTeam(player), foes), {});
}

}  // namespace

Team ownTeam(Player& player) {
  Team team{.momentum = momentum(player), .fate = static_cast<Fate>(givenFate(player))};
  for (int slot = 0; slot < fightingSlots; ++slot) {
    const int kind = lineup(player).slots.at(slot).disciple;
    if (kind != 0) team.fighters.push_back({kind, panelOf(player, slot), disciple(player, kind).talentLevel});
  }
  // This has to come before the leader is looked up, since front() needs a fighter.
  require(!team.fighters.empty());
  // The leader is the first occupied slot, which need not be slot 0.
  honourLeader(team, disciple(player, team.fighters.front().kind).level);
  return team;
}

Fighter monster(int kind, int level, int percent) {
  Disciple bare;
  bare.kind = kind;
  bare.level = level;
  Fighter fighter{kind, ownStats(bare)};
  for (int type = 0; type < 4; ++type) {
    auto& value = fighter.stats.primary(type);
    // The product is taken in 64 bits before dividing: 250 at 120 percent gives 300, and nothing
    // falls below 1.
    value = std::max(1, static_cast<int>(std::int64_t{value} * percent / 100));
  }
  return fighter;
}

Team monsters(const std::vector<int>& kinds, int level, int percent) {
  Team team;
  for (const int kind : kinds) {
    // Kinds beyond the fighting slots are ignored and add no momentum; three monsters of level 20
    // bring 60.
    if (std::ssize(team.fighters) == fightingSlots) break;
    team.fighters.push_back(monster(kind, level, percent));
    team.momentum += level;
  }
  return team;
}

Team rivalTeam(int seed, int level) {
  std::vector<int> pool, kinds;
  for (const auto& [kind, row] : GameConfig::弟子config) {
    if (kind >= 1000 && kind < 3000 && discipleGrade(kind) < 2) pool.push_back(kind);
  }
  // Level 12 gives four disciples, as long as the slots allow it.
  const int size = std::clamp(2 + level / 5, 2, fightingSlots);
  // Going through unsigned keeps the index valid for a negative seed. Erasing each pick from the
  // pool means that no kind appears twice.
  for (std::size_t pick = static_cast<unsigned>(seed); std::ssize(kinds) < size; pick += 17) {
    kinds.push_back(pool.at(pick % pool.size()));
    std::erase(pool, kinds.back());
  }
  // Strength grows by 2 percent a level, 160 at level 30, and stops at 220 from level 60.
  auto team = monsters(kinds, level, 100 + 2 * std::min(level, 60));
  honourLeader(team, level);
  return team;
}

void addBattles(Routes& routes) {
  routes.on(102, 27, testBattle);
  routes.given("battles", givenBattles);
}

}  // namespace standin
