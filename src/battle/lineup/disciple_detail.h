// One disciple's values and bonds, and, if it stands in the lineup, all that its slot wears.
// The info number is the disciple id.
#pragma once

#include <optional>

#include "battle/lineup/slot_screen.h"
#include "data/quality.h"
#include "disciples/disciple_store.h"

class 通用弟子详情C : public 阵容位页面 {
 public:
  static inline engine::Instance<通用弟子详情C> instance;

  void 初始化(int ID) override { 查看弟子ID = ID; }
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void created() override;
  void 变动结束(变动 内容, bool 成功) override;
  std::string 重复武功提示() const override { return "相同装备不可重复穿戴"; }

  void 改看图鉴();
  void 填充装备() const;
  void 填充武功() const;
  void 标注(const std::string& 按钮, const std::string& 文字, std::optional<品质> 品质_ = {}) const;

  void 穿戴按钮(const std::string& name);
  void 点击装备(装备品种 品种);
  void 点击武功(int 槽位);
  void 查看武功详情();
  void 点击装备秘诀(int 秘诀槽位);
  void 装武功秘诀(int 序号);
  void 查看真气页面();
  void 点击令牌();
  void 穿令牌(int 序号);
  void 卸下令牌();
  void 打开经脉() const;
  void 打开觉醒() const;

  int 查看弟子ID = 0;
  新弟子数据C::弟子指针 弟子_;
  int 装备秘诀槽位 = -1;
};
