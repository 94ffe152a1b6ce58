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

// A screen of the row that shows its template and closes; an info that it is opened with is ignored.
class 传书UIBaseNew : public UIBase {
 protected:
  void 初始化() override {}
};

class 切磋UIBaseNew : public UIBase {
 protected:
  void 初始化() override {}
};

class 升品UIBaseNew : public UIBase {
 protected:
  void 初始化(const std::string& /*info*/) override {}
};

class 武学UIBaseNew : public UIBase {
 protected:
  void 初始化(const std::string& /*info*/) override {}
};

class 每日任务UIBaseNew : public UIBase {
 protected:
  void 初始化() override {}
};

class 百晓生UIBaseNew : public UIBase {
 protected:
  void 初始化() override {}
};

class 真气UIBaseNew : public UIBase {
 protected:
  void 初始化() override {}
};

class 经脉UIBaseNew : public UIBase {
 protected:
  void 初始化(const std::string& /*info*/) override {}
};

class 联盟UIBaseNew : public UIBase {
 protected:
  void 初始化() override {}
};

class 购买商品窗口UIBaseNew : public UIBase {
 protected:
  void 初始化(const std::string& info) override { UIBase::初始化(info); }
};

// Opened with a disciple's id, which it only writes to the log.
class 阅历升级UIBase : public UIBase {
 protected:
  void 初始化(const std::string& info) override;
};

class 集市UIBaseNew : public UIBase {
 protected:
  void 初始化() override {}
};

// The pages that the equipment and art screens name, but that the row never had: advancing an item, refining and
// advancing an art. Each is opened with the unique id of what it would work on.
class 未开放UIBase : public UIBase {
 protected:
  void 初始化(const std::string& /*info*/) override {}
};
