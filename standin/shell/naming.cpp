// Founding the sect, and renaming it.
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr int nameTaken = 101;
constexpr int nameRejected = 110;
constexpr int renameToken = 27;

// The story's third answer, counted from 1, picks among these.
constexpr std::array startingDisciples = {2015, 2029, 2027};
constexpr std::array companionChoices = {2005, 2012, 2033};

// What the tutorial spends: the beginner's pack, the level-5 pack, one capture, and silver to strengthen with.
const Rewards startingGifts = {item(17), item(18), item(60), silver(10'000), ingots(300), leaves(300)};

// Only U+4E00 to U+9FA5, as the client's input field allows. UTF-8 keeps the order of code points.
bool isChinese(std::string_view name) {
  const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
  for (; name.size() >= 3; name.remove_prefix(3)) {
    const auto letter = name.substr(0, 3);
    if (letter < "\u4E00" || letter > "\u9FA5" || !continues(letter.at(1)) || !continues(letter.at(2))) return false;
  }
  return name.empty();
}

void takeName(Player& player, const std::string& name) {
  require(!name.empty() && isChinese(name), nameRejected);
  require(player.claimName(name), nameTaken);
  sect(player).name = name;
}

Reply foundSect(Player& player, Request& in) {
  in.i16();  // the first two answers change nothing
  const int answer = in.u8();
  require(sect(player).name.empty());
  takeName(player, in.text8());

  const int first = startingDisciples.at(answer >= 1 && answer <= 3 ? answer - 1 : 0);
  grant(player, {Kind::disciple, first, 1});
  grantAll(player, startingGifts);
  return Reply::ok().i16(first);
}

Reply renameSect(Player& player, Request& in) {
  spend(player, item(renameToken));
  takeName(player, in.text8());
  return Reply::ok().i32(held(player, Kind::item, renameToken));
}

Reply chooseCompanion(Player& player, Request& in) {
  const int choice = in.u8();
  require(choice >= 1 && choice <= 3 && ever(player, "companion chosen")++ == 0);
  const Reward companion{Kind::disciple, companionChoices.at(choice - 1), 1};
  grant(player, companion);
  return Reply::ok().reward(companion);
}

}  // namespace

void addNaming(Routes& routes) {
  routes.on(239, foundSect);
  routes.on(255, 99, renameSect);
  routes.on(255, 51, chooseCompanion);
}

}  // namespace standin
