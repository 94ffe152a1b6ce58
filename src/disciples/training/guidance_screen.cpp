/*
 * Raises a disciple by one or five levels, paid for with experience scrolls. A press works out the
 * whole cost first, then a routine fills the bar once per level, spends the scrolls, raises the
 * record and refills the screen. The flag 升级中 spans that routine and is cleared by the refill.
 */
#include "disciples/training/guidance_screen.h"

#include <optional>

#include "shell/bag/bag_store.h"

namespace {

// Nothing where the levels would lead past the top.
std::optional<int> 所需经验(const 弟子运行Data& 记录, int 升的级别数) {
  if (记录.弟子等级 + 升的级别数 > 弟子数据C::最高等级) return {};
  int 合计 = 0;
  for (int i = 0; i < 升的级别数; ++i) 合计 += 弟子数据C::根据等级返回当前Max_经验(记录.弟子等级 + i);
  // Experience already held counts towards the cost: if two levels need 100 and 120 and 30 is
  // held, the cost is 190.
  return 合计 - 记录.now经验;
}

}  // namespace

void 弟子指点C::数据填充() {
  升级中 = false;
  填充弟子();
  text("弟子经验卷").set(背包config::拿到经验卷数量());
  // The local record is preferred, and the selected disciple's own figures stand in when there is
  // none.
  if (const auto 记录 = 弟子数据C::根据唯一ID获取弟子(弟子_->唯一ID))
    显示进度(记录->弟子等级, 记录->now经验, static_cast<float>(记录->max经验()), 记录->潜力num);
  else 显示进度(弟子_->弟子等级, 弟子_->弟子经验值, 弟子_->max经验(), 弟子_->弟子剩余潜力);
}

void 弟子指点C::显示进度(int 等级, int 经验, float max经验, int 潜力) const {
  text("弟子等级").set(等级);
  text("now经验").set(经验);
  text("max经验").set(engine::toText(max经验));
  text("潜力num").set(潜力);
  // A maximum of zero would divide by zero, so the bar is left empty.
  slider("经验slider").set(max经验 > 0 ? static_cast<float>(经验) / max经验 : 0);
}

void 弟子指点C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() == "提升1级") 消耗经验卷升级(1);
  else if (btn.name() == "提升5级") 消耗经验卷升级(5);
}

void 弟子指点C::消耗经验卷升级(int 升的级别数) {
  // A second press would spend the same experience again.
  if (升级中) return;
  const auto 记录 = 弟子数据C::根据唯一ID获取弟子(弟子_->唯一ID);
  // No local record gives no cost, which ends in the same toast as too few scrolls.
  const auto 所需 = 记录 ? 所需经验(*记录, 升的级别数) : std::nullopt;
  if (所需 && *所需 <= 背包config::拿到经验卷数量()) start(升级(记录, 升的级别数, *所需));
  else toast("所剩经验卷不足以令{}升{}级", 记录 ? 记录->弟子名字 : 弟子_->弟子名字(), 升的级别数);
}

Routine 弟子指点C::升级(std::shared_ptr<弟子运行Data> 记录, int 升的级别数, int 总需要的经验) {
  升级中 = true;
  const auto 经验条 = slider("经验slider");
  for (int i = 0; i < 升的级别数; ++i) {
    if (i > 0) 经验条.set(0);
    // Five levels take 0.6 seconds in all, against 0.2 for a single one.
    co_await 经验条.slideTo(1, 升的级别数 == 1 ? 0.2s : 0.12s).ease(engine::Ease::Linear);
  }

  // The full cost was fixed before the animation, so raising the level below cannot change what is
  // paid.
  背包config::消耗经验卷(static_cast<float>(总需要的经验));
  for (int i = 0; i < 升的级别数; ++i) 弟子数据C::根据唯一ID让弟子升1级(*记录, 0);
  toast("{}等级提升{}级", 记录->弟子名字, 升的级别数);
  数据填充();
}
