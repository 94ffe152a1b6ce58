// The second water pavilion: manual boxes for purple stones, and four token slots that change every three hours.
// The older manuals live on the client alone, so a manual slot only takes the tokens here.
#include "equipment/manuals/older_manual_table.h"
#include "lists/water_pavilion/star_pavilion_screen.h"
#include "standin/server/calendar.h"
#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

using Pavilion = 西施水阁C;

constexpr int firstManual = Pavilion::首个秘诀ID, manualSlot = 1, tokenSlot = 2;
// The client's table numbers each art's manuals from a ten of its own, so not every number below this is a manual.
constexpr int manualNumbers = 100;

struct Slot {
  int kind = manualSlot;
  int id = 0;
  int count = 0;
  int price = 0;
  bool exchanged = false;
};
SAVED_FIELDS(Slot, kind, id, count, price, exchanged)

struct Stars {
  std::vector<Slot> slots;
  calendar::Time lastChange = 0;
};
SAVED_FIELDS(Stars, slots, lastChange)

Stars& stars(Player& player) { return player.section<Stars>("star pavilion"); }
int& boxesToday(Player& player) { return today(player, "star pavilion boxes"); }

std::vector<int> manuals() {
  std::vector<int> ids;
  for (int id = firstManual; id < firstManual + manualNumbers; ++id) {
    if (秘诀Config::Get秘诀data(id).id == id) ids.push_back(id);
  }
  return ids;
}

// Three manuals at their table's price, and a free handful of tokens.
std::vector<Slot> newSlots() {
  static const auto offered = manuals();
  std::vector<Slot> slots;
  for (int i = 0; i < 3; ++i) {
    const int manual = dice::oneOf(offered);
    slots.push_back({manualSlot, manual, 1, 秘诀Config::Get秘诀data(manual).兑换残本水阁令数量});
  }
  slots.push_back({tokenSlot, Pavilion::水阁令ID, dice::between(2, 6) * 5, 0});
  return slots;
}

Stars& stocked(Player& player) {
  auto& state = stars(player);
  if (state.slots.empty()) state = {newSlots(), calendar::now()};
  return state;
}

Reply& withSlots(Reply& out, const Stars& state) {
  for (const auto& slot : state.slots) {
    const int id = slot.kind == manualSlot ? slot.id - firstManual : slot.id;
    out.u8(slot.kind).i16(id).i16(slot.count).i16(slot.price).u8(slot.exchanged);
  }
  return out;
}

Reply read(Player& player, Request&) {
  const auto& state = stocked(player);
  auto out = Reply::ok().u8(boxesToday(player)).i64(state.lastChange);
  return withSlots(out, state);
}

Reply buyBox(Player& player, Request&) {
  auto& bought = boxesToday(player);
  require(bought < Pavilion::每日最大购买次数);
  spend(player, ingots(Pavilion::购买秘诀匣所需元宝.at(bought++)));
  grant(player, item(Pavilion::秘诀匣ID));
  return Reply::ok().i32(held(player, Kind::ingots));
}

// With a token at any time; without one only once three hours have passed.
Reply change(Player& player, Request& in) {
  const bool withToken = in.u8() == 1;
  auto& state = stocked(player);
  if (withToken) {
    spend(player, item(Pavilion::水阁刷新令ID));
  } else {
    require(calendar::now() - state.lastChange >= Pavilion::自动刷新倒计时);
    state.lastChange = calendar::now();
  }
  state.slots = newSlots();
  auto out = Reply::ok().i32(held(player, Kind::item, Pavilion::水阁刷新令ID));
  return withSlots(out, state);
}

Reply exchange(Player& player, Request& in) {
  auto& slot = stocked(player).slots.at(in.index(4));
  require(!slot.exchanged);
  spend(player, item(Pavilion::水阁令ID, slot.price));
  if (slot.kind != manualSlot) grant(player, item(Pavilion::水阁令ID, slot.count));
  slot.exchanged = true;
  return Reply::ok().i32(held(player, Kind::item, Pavilion::水阁令ID)).i32(held(player, Kind::ingots));
}

}  // namespace

void addStarPavilion(Routes& routes) {
  routes.on(84, read);
  routes.on(85, buyBox);
  routes.on(86, change);
  routes.on(88, exchange);
  routes.given("star-pavilion-changed",
               [](Player& player, Arguments& words) { stocked(player).lastChange = calendar::now() - words.number(); });
}

}  // namespace standin
