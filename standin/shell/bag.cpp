// The bag's contents.
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/kinds.h"

namespace standin {
namespace {

constexpr int beginnersPack = 17;
constexpr int levelFivePack = 18;

// Sends the item count in 32 bits, then six bytes a stack. The list is a local copy, so reordering
// it changes the reply and not what the player holds.
Reply readBag(Player& player, Request&) {
  auto items = allHeld(player, Kind::item);
  // The client shows first whichever of these two it met last, and the tutorial points at the first row.
  const auto beginners = std::ranges::find(items, beginnersPack, &Reward::id);
  const auto levelFive = std::ranges::find(items, levelFivePack, &Reward::id);
  // Swaps only when both packs are held; items 3, 17, 18 go out as 3, 18, 17. With one of them
  // missing, its iterator is end() and must not be dereferenced.
  if (beginners != items.end() && levelFive != items.end()) std::iter_swap(beginners, levelFive);

  return Reply::ok().i32(std::ssize(items)).stacks(items);
}

// Each entry is an item id and a count. There are 30 gold chests (6) but 25 gold keys (7), and
// opening spends one of each, so the keys run out first.
const Rewards veteransBag = {
    // Ordinary items
    item(3, 2400), item(4, 36), item(5, 24), item(26, 1), item(47, 1), item(51, 20), item(52, 8), item(53, 2),
    item(54, 12), item(55, 10), item(56, 6), item(57, 3), item(59, 30), item(67, 10), item(72, 3), item(77, 60),
    item(85, 5), item(224, 40), item(225, 25), item(226, 12),
    // Boxes
    item(6, 30), item(7, 25), item(15, 4), item(62, 2), item(76, 3), item(107, 1), item(114, 5), item(115, 2),
    item(119, 3), item(136, 4), item(202, 2), item(203, 1), item(231, 1), item(255, 6),
    // Tokens
    item(14, 8), item(16, 40), item(27, 2), item(28, 15), item(30, 25), item(31, 10), item(60, 40), item(61, 18),
    item(164, 3000), item(198, 200), item(210, 50), item(211, 20), item(250, 5), item(254, 6),
    // Materials and pearls
    item(8, 120), item(9, 80), item(10, 60), item(11, 70), item(32, 300), item(33, 60), item(34, 8), item(35, 280),
    item(36, 50), item(37, 6), item(38, 260), item(39, 45), item(40, 5), item(41, 90), item(42, 60), item(43, 30),
    item(44, 6), item(45, 6), item(46, 6), item(65, 20), item(70, 150), item(84, 200), item(263, 40), item(264, 40),
    item(165, 9), item(166, 7), item(167, 6), item(168, 8), item(169, 3), item(174, 1), item(48, 40), item(49, 40),
    item(50, 40), item(265, 40)};

}  // namespace

void addBag(Routes& routes) {
  routes.on(201, 0, readBag);
  routes.veteran([](Player& player) { grantAll(player, veteransBag); });
  routes.given("empty-bag", [](Player& player, Arguments&) {
    // Each stack is spent with its own count, which takes the whole of it.
    for (const auto& stack : allHeld(player, Kind::item)) spend(player, stack);
  });
  routes.given("item", [](Player& player, Arguments& words) {
    // Read in a statement of its own because the order in which function arguments are evaluated
    // is unspecified. The id comes first, then the count.
    const int id = words.number();
    require(isItem(id));
    setHeld(player, item(id, words.number()));
  });
}

}  // namespace standin
