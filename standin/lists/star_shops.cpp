// The star shops: goods of the month for 灵鳞 (the star-glow shop) and for 灵羽 (the star-dust shop). What each
// player has exchanged of each good is counted for the month.
#include <map>

#include "lists/shops/star_shop_sources.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"

namespace standin {
namespace {

struct Good {
  Reward goods;
  int limit = -1;  // a month's; −1 is none
  int price = 0;
};

struct Shop {
  int currency = 0;
  std::vector<Good> goods;
};

const Shop& glowShop() {
  static const Shop shop{星辉商店数据::货币ID,
                         {
                             {{Kind::item, 3, 50}, -1, 10},  // 培养丹
                             {{Kind::item, 5, 2}, 10, 30},   // 元气丹
                             {{Kind::item, 9, 1}, 5, 120},   // 金色攻击心得
                             {{Kind::item, 10, 1}, 5, 120},  // 金色防御心得
                             {{Kind::silver, 0, 350000}, -1, 20},
                             {{Kind::item, 34, 1}, 3, 300},  // 稀有纯铁
                         }};
  return shop;
}

const Shop& dustShop() {
  static const Shop shop{星尘商店数据::货币ID,
                         {
                             {{Kind::item, 4, 2}, -1, 15},   // 葡萄
                             {{Kind::item, 16, 1}, 20, 40},  // 闭关卷轴
                             {{Kind::item, 28, 1}, 10, 60},  // 寻宝符
                             {{Kind::item, 6, 1}, 5, 150},   // 金鼎
                             {{Kind::item, 7, 1}, 5, 150},   // 金钥匙
                         }};
  return shop;
}

struct Exchanged {
  std::map<int, int> glow, dust;  // by the good's place in its shop
};
SAVED_FIELDS(Exchanged, glow, dust)

Exchanged& exchanged(Player& player) { return player.section<Exchanged>("star shops"); }

Reply list(const Shop& shop, const std::map<int, int>& counts) {
  auto out = Reply::ok().i16(std::ssize(shop.goods));
  for (const auto& good : shop.goods) {
    out.u8(static_cast<int>(good.goods.kind)).i16(good.goods.id).i32(good.goods.count).i16(good.limit).i32(good.price);
  }
  for (int i = 0; i < std::ssize(shop.goods); ++i) out.i32(counts.contains(i) ? counts.at(i) : 0);
  return out;
}

Reply exchange(Player& player, Request& in, const Shop& shop, std::map<int, int>& counts) {
  const int index = in.i16();
  const int quantity = in.i32();
  require(index >= 0 && index < std::ssize(shop.goods) && quantity >= 1);
  const auto& good = shop.goods.at(index);
  auto& done = counts[index];
  require(good.limit == -1 || done + std::int64_t{quantity} <= good.limit);
  spend(player, {Kind::item, shop.currency, std::int64_t{good.price} * quantity});
  grant(player, {good.goods.kind, good.goods.id, good.goods.count * std::int64_t{quantity}});
  done += quantity;
  return Reply::ok().i32(held(player, Kind::item, shop.currency));
}

}  // namespace

void addStarShops(Routes& routes) {
  routes.on(103, 65, [](Player& player, Request&) { return list(glowShop(), exchanged(player).glow); });
  routes.on(103, 66, [](Player& player, Request&) { return list(dustShop(), exchanged(player).dust); });
  routes.on(103, 67,
            [](Player& player, Request& in) { return exchange(player, in, glowShop(), exchanged(player).glow); });
  routes.on(103, 68,
            [](Player& player, Request& in) { return exchange(player, in, dustShop(), exchanged(player).dust); });
  routes.newMonth([](Player& player) { exchanged(player) = {}; });
  // SHOP INDEX COUNT: marks a good as exchanged that many times this month; the shop is glow or dust.
  routes.given("star-shop-exchanged", [](Player& player, Arguments& words) {
    auto& counts = words.word() == "dust" ? exchanged(player).dust : exchanged(player).glow;
    const int index = words.number();
    counts[index] = words.number();
  });
}

}  // namespace standin
