// The hubs of the older row, which open the screens of its activities by name, and the screens of the row that show
// only their template until they are built.
#pragma once

#include <string>

#include "core/ui/older/older_screen.h"

// Each of its buttons opens the screen of that name, then the press goes on to the base, which closes on "BTN_返回".
class 奇遇UIBaseNew : public UIBase {
 protected:
  void 初始化() override {}
  void 点击按钮(engine::Button btn) override;
};

class 历炼UIBaseNew : public UIBase {
 protected:
  void 初始化() override {}
  void 点击按钮(engine::Button btn) override;
};

// A screen of the row that shows its template and closes. Opened without an info, it has no list to refresh, so it
// hears no "刷新列表".
class 空白页UIBase : public UIBase {
 protected:
  void 初始化() override {}
};

// One opened with the id of what it would show, which it ignores, as the base does.
class 空白详情页UIBase : public UIBase {};

using 传书UIBaseNew = 空白页UIBase;
using 切磋UIBaseNew = 空白页UIBase;
using 每日任务UIBaseNew = 空白页UIBase;
using 百晓生UIBaseNew = 空白页UIBase;
using 真气UIBaseNew = 空白页UIBase;
using 联盟UIBaseNew = 空白页UIBase;
using 集市UIBaseNew = 空白页UIBase;
using 升品UIBaseNew = 空白详情页UIBase;
using 武学UIBaseNew = 空白详情页UIBase;
using 经脉UIBaseNew = 空白详情页UIBase;
using 购买商品窗口UIBaseNew = 空白详情页UIBase;  // It hands the info to the base, which does nothing with it.

// The pages that the equipment and art screens name, but that the row never had: advancing an item, refining and
// advancing an art. Each is opened with the unique id of what it would work on.
using 未开放UIBase = 空白详情页UIBase;

// Opened with a disciple's id, which it only writes to the log.
class 阅历升级UIBase : public UIBase {
 protected:
  void 初始化(const std::string& info) override;
};
