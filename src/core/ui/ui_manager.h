// Opens, hides and layers the screens. A screen is made at its first opening and lives from then on.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/net/reward.h"
#include "core/ui/modules.h"
#include "engine/component.h"

class UIManager : public engine::Component {
 public:
  static inline engine::Instance<UIManager> instance;

  tsl::ordered_map<std::string, engine::Node> UI已打开字典;

  // A module that has no screen yet only toasts. An info text is a decimal number for the screen's 初始化.
  void OpenUI(const std::string& uId);                            // A module of level 1 first hides the default layer.
  void OpenUI(const std::string& uId, const std::string& infor);  // Hides nothing.
  void OpenUI_不关闭其他UI(const std::string& uId, const std::string& info = "");
  void OpenUI_并关闭其它UI(const std::string& uId);
  void OpenUI_不关闭奇遇(const std::string& uId);

  void 关闭所有UI();
  void 关闭所有UI_不关闭奇遇();

  // Lets a screen that will open soon have its template built while the game waits on the network. It is not made,
  // and nothing of it runs, before it opens.
  void 提前构建页面(const std::string& UIname) const;

  // The screen of that name; empty until it has been opened.
  engine::Node 已创建页面(const std::string& UI名字) const;
  bool 页面显示中(const std::string& UI名字) const;
  engine::Node 获取层级父物体(UI层级 层级) const;

  void 判断UI是否打开(const std::string& UI名字, const std::string& 事件名字) const;
  void 刷新打开UI中的列表() const;

  // Shows the rewards and credits them: the caller must not.
  void 通用奖励弹出(const 奖励列表& tlist);
  // Shows them only: for rewards that were credited when their reply came.
  void 通用奖励展示(const 奖励列表& tlist);

  // A toast during a toast is dropped. These two may be called from a worker.
  void 弹窗提示(std::string str1, std::string str2 = "", std::string str3 = "", std::string str4 = "");
  void 弹窗提示慢(std::string str1);

  // A board that unrolls and types its text out.
  void 弹窗提示_特别(std::string str1);

  // What the home button does.
  void 点击主页();

  // For tabs that mark the current one with a child: shows that child of button `index` only, or of none.
  static void 点击关闭某个按钮(const std::vector<engine::Button>& 按钮btnArray, int index, int index关闭);
  static void 关闭所有按钮显示(const std::vector<engine::Button>& 按钮btnArray, int index关闭);

 private:
  void created() override;
  bool 可以打开(const std::string& UIname);
  void 生成UI(const std::string& UIname, std::optional<int> infor = {});

  void 刷新主页红点与每日数据();
  bool 主页推进引导();
  void 主页首次提示();

  std::array<engine::Node, 5> 层级父物体组;
  int 上次拉取服务器日 = -1;
  std::int64_t 上次获取成就时间戳 = 0;
};

// UIManager::弹窗提示, for short.
template <class... Args>
void toast(fmt::format_string<Args...> format, Args&&... args) {
  UIManager::instance->弹窗提示(fmt::format(format, std::forward<Args>(args)...));
}
