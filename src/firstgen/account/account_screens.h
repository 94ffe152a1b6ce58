// Three small older pieces of the player's own account: the protagonist panel of a new account, the sect rename over
// the text road, and the older bag with its pill box.
#pragma once

#include <string>
#include <vector>

#include "core/ui/older/older_screen.h"
#include "engine/controls.h"

// A new player's first step: gender, a favoured art and a name for the protagonist, then a name for the sect. It
// stands aside at its start, and for good once the player owns a disciple.
class 主角选择面板C : public engine::Component {
 public:
  std::string 主角名字;
  std::vector<int> 擅长武功id;
  int 当前武功id = -1;
  int 当前男女 = -1;
  std::string 门派名字;

  void 点击选择男女(int i);
  void 点击确定创建主角();
  void 门派名点击确定();

 protected:
  void created() override;
  void started() override;

 private:
  void 绑定选择();
  void 选择武功(int i);
  static void 只亮(const std::vector<engine::Button>& buttons, int i);

  std::vector<engine::Button> btn选择男女, btn擅长选择;
  engine::Input inputField_主角名, inputField_门派名;
  engine::Node 创建门派obj;
};

class 门派改名UIBase : public UIBase {
 public:
  // The text road's request line for a new sect name.
  static std::string 改名请求(const std::string& 账号, const std::string& 名字);

  void 确认改名();
  void 取消改名();

 protected:
  void created() override;
  void enabled() override;
  void 初始化() override {}
  void 点击按钮(engine::Button btn) override;

 private:
  engine::Input 名字输入框;
};

class 旧版包裹UIBase : public UIBase {
 public:
  static inline std::string 当前id;

  void 打开当前页(std::string_view p);

 protected:
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;
};
