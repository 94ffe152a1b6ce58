#include "disciples/training/guidance_screen.h"

#include "shell/bag/bag_store.h"

void 弟子指点C::数据填充() {
  填充弟子();
  text("弟子经验卷").set(背包config::拿到经验卷数量());
  text("now经验").set(弟子_->弟子经验值);
  text("潜力num").set(弟子_->弟子剩余潜力);
  slider("经验slider").set(弟子_->max经验() > 0 ? static_cast<float>(弟子_->弟子经验值) / 弟子_->max经验() : 0);
}

void 弟子指点C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() == "提升1级") 消耗经验卷升级(1);
  else if (btn.name() == "提升5级") 消耗经验卷升级(5);
}

void 弟子指点C::消耗经验卷升级(int 升的级别数) {
  // TODO(弟子数据C): with a record from 根据唯一ID获取弟子(弟子_->唯一ID) whose now经验 and the scrolls cover the
  // levels, run the bar to full once a level (0.2 s for one, 0.12 s each for five), 消耗经验卷,
  // 根据唯一ID让弟子升1级(record, 0) for each level, toast "{}等级提升{}级" and fill again.
  toast("所剩经验卷不足以令{}升{}级", 弟子_->弟子名字(), 升的级别数);
}
