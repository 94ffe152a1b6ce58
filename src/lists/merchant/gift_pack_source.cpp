/*
 * Reads the packs on sale, drops those whose item ID lies beyond the item table, and words each
 * pack's limit and time left. The item's name and description are looked up by ID when they are
 * bound. The time left comes from the merchant screen, so it is empty while that screen does not
 * exist.
 */
#include "lists/merchant/gift_pack_source.h"

#include "core/ui/source_registry.h"
#include "data/item_table.h"
#include "lists/merchant/merchant_screen.h"

namespace {

using 礼包 = 礼包数据::运行data_;

std::shared_ptr<礼包> 读取礼包(Reply& reply) {
  auto 行 = std::make_shared<礼包>();
  行->物品ID = reply.i16();
  行->原价 = reply.i32();
  行->售价 = reply.i32();
  行->限购类型 = reply.u8();
  行->今日还可购买次数 = reply.i32();
  行->VIP要求 = reply.u8();
  return 行;
}

}  // namespace

std::string 礼包::T今日剩余次数() const {
  // With 3 left, a weekly pack shows "（本周还可购买3次）"; an empty period simply drops out of the text.
  const auto 还可购买 = [this](std::string_view 周期) {
    return fmt::format("（{}还可购买{}次）", 周期, 今日还可购买次数);
  };
  switch (限购类型) {
    case 永久: return 还可购买("");
    case 每月: return 还可购买("本月");
    case 每周: return 还可购买("本周");
    case 每日:
    case 活动每日: return 还可购买("今日");
    // A pack without a limit carries -1 here, which must not be shown as a count.
    case 活动期间: return 今日还可购买次数 == 不限购 ? "" : 还可购买("");
    default: return "";
  }
}

std::string 礼包::T剩余时间() const {
  if (!活动礼包() || !商贾C::instance) return "";
  return "剩余时间：" + 商贾C::instance->活动剩余().daysText("小时", "分");
}

const engine::Properties& 礼包::properties() const {
  static const auto table = engine::propertiesOf<礼包>({
      {"原价", &礼包::原价},
      {"VIP要求", &礼包::VIP要求},
      {"T售价", &礼包::T售价},
      {"T今日剩余次数", &礼包::T今日剩余次数},
      {"T剩余时间", &礼包::T剩余时间},
      {"物品名称", [](const 礼包& 行) { return GameConfig::get道具元Data(行.物品ID).名字; }},
      {"物品描述", [](const 礼包& 行) { return GameConfig::get道具元Data(行.物品ID).描述; }},
      {"品质图", [](const 礼包& 行) { return fmt::format("3{}", 行.物品ID); }},
  });
  return table;
}

void 礼包数据::设置返回数据_(Reply& reply) {
  for (const auto& 行 : reply.list(reply.u16(), 读取礼包)) {
    // A newer server may sell what this version cannot show.
    if (行->物品ID < engine::count(GameConfig::道具配置)) 运行list.push_back(行);
  }
}

bool GameMainData::礼包初始化数据() { return 加载<礼包数据>(); }
