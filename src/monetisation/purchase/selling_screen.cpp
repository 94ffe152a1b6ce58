#include "monetisation/purchase/selling_screen.h"

#include "core/account.h"
#include "core/deployment.h"
#include "engine/application.h"
#include "engine/markup.h"

namespace {

std::string 商品号(const std::string& 列表, int 序号) {
  const auto 各项 = engine::split(列表, ",");
  return 序号 >= 0 && 序号 < engine::count(各项) ? 各项.at(序号) : "";
}

}  // namespace

void 售卖页面::购买(商品 所购) {
  打开商品页(deployment.sponsorUrl, 商品号(deployment.sponsorItems, static_cast<int>(所购)));
}

void 售卖页面::购买觉醒特惠(int 特惠ID) {
  打开商品页(deployment.awakeningUrl, 商品号(deployment.awakeningItems, 特惠ID - 1));
}

// Without a platform there is nowhere to buy, as with any feature that cannot open.
void 售卖页面::打开商品页(const std::string& 平台, const std::string& 商品号) {
  if (平台.empty()) return toast("该功能暂未开放。");
  engine::openUrl(fmt::format("{}/item/{}?custom_order_id={}", 平台, 商品号, 当前角色().发送账号()));
  赞助中 = true;
}

void 售卖页面::paused(bool paused) {
  if (!paused && std::exchange(赞助中, false)) 赞助归来();
}
