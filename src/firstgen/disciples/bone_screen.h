// The bone level of one first-generation disciple, whose id comes as the info text: its experience and cost, what
// this level and the next add, and the bone totals.
#pragma once

#include "core/ui/older/older_screen.h"
#include "firstgen/disciples/disciple_record.h"

class 根骨UIBase : public UIBase {
 protected:
  void created() override;
  void 初始化(const std::string& info) override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 刷新当前弟子根骨页面();
  void 刷新当前属性();
  void 刷新下级属性();
  void 刷新弟子根骨属性();

  engine::Node 根骨当前属性Grid, 根骨下级属性Grid, 弟子根骨属性Grid;
  弟子Ptr data = std::make_shared<弟子Data>();
  int 当前弟子id = 0;
};

// The pills that one disciple has taken, and those it can take.
class 丹药UIBase : public UIBase {
 public:
  static inline std::vector<ScrollData> scrolls;
  static std::vector<ScrollData> 转化丹药list() { return scrolls; }

 protected:
  void created() override;
  void 初始化(const std::string& info) override;

 private:
  void 刷新弟子丹药信息();
  void 服用丹药方法(const std::string& 丹药id);

  engine::Node 二级属性Gird;
  std::string 当前弟子id;
};

// The pills of the old item table, as rows of an older list.
class 丹药Model : public engine::Component {
 public:
  static inline engine::Instance<丹药Model> instance;

  std::vector<int> 丹药id{1060015, 1060016, 1060017, 1060018};
  int id当前弟子 = 0;

  std::vector<ScrollData> 转化丹药List() const;
  void 服用丹药(int id弟子, int id丹药) const;

 protected:
  void created() override { instance = this; }
};
