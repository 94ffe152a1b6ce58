// Masters who come by, and teach the disciples of the experience slots when they are thanked.
#include "data/minor_tables.h"
#include "standin/server/routes.h"
#include "standin/state/disciples.h"
#include "standin/state/holdings.h"
#include "standin/state/lineup.h"

namespace standin {
namespace {

constexpr int wine = 59;
constexpr int cellsShown = 6;

struct Master {
  std::int64_t id = 0;
  int kind = 0;  // the row of the client's master table, which says how much wine the master takes
  int exp = 0;
};
SAVED_FIELDS(Master, id, kind, exp)

struct Teaching {
  // Only ever rises, even when the list is cleared, so the id of a master who has left never comes
  // to mean another one.
  std::int64_t lastId = 0;
  std::vector<Master> masters;
};
SAVED_FIELDS(Teaching, lastId, masters)

Teaching& teaching(Player& player) { return player.section<Teaching>("teaching"); }

void arrive(Player& player, int kind, int exp) {
  auto& state = teaching(player);
  // Raised before use, so the first master gets id 1.
  state.masters.push_back({++state.lastId, kind, exp});
}

Reply readMasters(Player& player, Request&) {
  const auto& masters = teaching(player).masters;
  auto out = Reply::ok().i16(std::ssize(masters));
  for (const auto& master : masters) out.i64(master.id).i16(master.kind).i32(master.exp);
  return out;
}

// Finds the master by id, takes the wine if it was offered, removes the master and then teaches.
// An id that isn't in the list is refused, so the same master can't be thanked twice.
Reply teach(Player& player, Request& in) {
  const auto id = in.i64();
  const bool withWine = in.u8() == 1;
  auto& masters = teaching(player).masters;
  const auto master = std::ranges::find(masters, id, &Master::id);
  require(master != masters.end());
  // Wine doubles the experience: 3,000 becomes 6,000. This and the wine price must be read before
  // the erase below, which invalidates the iterator.
  const int exp = withWine ? 2 * master->exp : master->exp;
  if (withWine) spend(player, item(wine, GameConfig::高人传授元数据.at(master->kind).所需女儿红));
  masters.erase(master);

  auto out = Reply::ok().i32(exp);
  // Each receiver gets the full amount; it isn't shared out among them.
  auto receivers = expReceivers(lineup(player));
  // Taking the smaller size keeps resize from padding a shorter list with zeros.
  receivers.resize(std::min<std::size_t>(receivers.size(), cellsShown));
  for (const int kind : receivers) {
    // Empty slots write nothing to the reply, yet they count towards the six, since the list was
    // cut before they are skipped.
    if (kind <= 0) continue;
    auto& one = disciple(player, kind);
    addDiscipleExp(one, exp);
    out.i32(one.exp).i16(one.level);
  }
  return out;
}

}  // namespace

void addTeaching(Routes& routes) {
  routes.on(255, 7, readMasters);
  routes.on(255, 8, teach);
  routes.veteran([](Player& player) {
    arrive(player, 0, 3000);
    arrive(player, 3, 12000);
    arrive(player, 8, 50000);
  });
  routes.given("master", [](Player& player, Arguments& words) {
    const int kind = words.number();
    arrive(player, kind, words.number());
  });
  routes.given("no-masters", [](Player& player, Arguments&) { teaching(player).masters.clear(); });
}

}  // namespace standin
