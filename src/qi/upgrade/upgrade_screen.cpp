/*
 * Fills the page for raising a qi and sends the upgrade. 数据填充 takes the chosen qi from the store
 * into 真气_, and the bonus lines, the cost and the checks in 执行强化 read from there, so the page must
 * be filled before the button is pressed. Once the server agrees, the page is filled again to show
 * the new level.
 */
#include "qi/upgrade/upgrade_screen.h"

#include "core/ui/atlas.h"
#include "engine/checked.h"
#include "qi/qi_changes.h"
#include "shell/player/resources.h"

namespace {

// The secondary attributes have wider icons.
engine::Vec2 加成图大小(真气加成类型 类型) {
  return 类型 >= 真气加成类型::暴击 ? engine::Vec2{113, 71} : engine::Vec2{100, 100};
}

}  // namespace

void 真气升级C::数据填充() {
  真气_ = 真气数据::当前升级真气data;
  if (!真气_) engine::fail("no qi has been chosen to raise");
  执行填充(*真气_);
  const auto& 种类 = 真气_->元数据();
  填充加成行(0, 种类.类型0);
  填充加成行(1, 种类.类型1);
  填充加成行(2, 种类.类型2);

  等级 = 真气_->真气等级;
  text("T剩余气海").set(资源管理器::气海);
  text("T需要气海").set(真气数据::根据等级算出下一级经验(*真气_));
  // Level 9 can still go to 10; this must agree with the refusal in 执行强化.
  const bool 未满级 = 等级 <= 9;
  text("下一级").show(未满级);
  text("需").show(未满级);
}

// Line 0 always shows; the others only where the kind has them.
void 真气升级C::填充加成行(int 行, 真气加成类型 类型) const {
  const bool 有 = 行 == 0 || 类型 != 真气加成类型::无;
  for (const auto& 名 : {fmt::format("真气加成类型{}", 行), fmt::format("真气加成类型{}_1", 行)}) {
    const auto 图 = image(名);
    图.show(有);
    if (!有) continue;
    // A kind of value 1 takes picture 0.
    图.set(图集C::真气加成图.at(static_cast<int>(类型) - 1));
    图.setSize(加成图大小(类型));
  }
  const auto 加成 = 真气_->加成(行);
  text(fmt::format("T当前加成{}", 行)).set(有 ? 加成.文字(加成.当前加成) : "");
  text(fmt::format("T下一级加成{}", 行)).set(有 ? 加成.文字(加成.下一级加成) : "");
}

void 真气升级C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() == "强化按钮") 执行强化();
}

void 真气升级C::执行强化() {
  if (真气_->真气等级 > 9) return toast("真气已达到最大等级");
  if (资源管理器::气海 < 真气数据::根据等级算出下一级经验(*真气_)) return toast("气海不足,无法升级真气");
  if (真气数据::向服务器发送强化(*真气_)) 数据填充();
}
