// The lineup screen: the six slots, the disciple of one of them with what it wears, the seven-star pages and the
// arrangement. The slot's items are in lineup_items.cpp, and the seven stars in lineup_stars.cpp.
#pragma once

#include "battle/lineup/lineup_requests.h"
#include "battle/lineup/slot_screen.h"
#include "disciples/disciple_store.h"

class 新阵容C : public 阵容位页面 {
 public:
  static inline engine::Instance<新阵容C> instance;

  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  void created() override;

  // The slots and the detail.
  void 初始化阵容位显示();
  void 显示弟子详情(int 位置);
  void 填充弟子();
  void 清空弟子();
  void 查看弟子详情(int 位置);
  void 弟子按钮(const std::string& name);
  bool 显示图标(const std::string& 图标, int 类型, int id, bool 显示) const;

  // Joining and leaving.
  void 点击上阵(int 位置) const;
  void 上阵方法(int 序号);
  void 换人方法(int 序号);
  void 下阵方法(int 序号);
  void 打开弟子选择();
  void 切换弟子列表(int 视图);
  void 点击使选中弟子上阵(const 弟子newData& 上阵弟子_);

  // The arrangement.
  void 开启布阵页面();
  void 确认布阵方法();

  // What the slot wears.
  void 绑定穿戴操作();
  void 查看装备仙法页面();
  void 初始化装备情况();
  void 初始化武功情况();
  void 查看真气页面();
  void 切换穿戴页(bool 真气页);
  void 穿装备方法(装备品种 品种);
  void 查看装备详情(装备品种 品种);
  void 穿武功方法(int 槽位);
  void 查看武功详情(int 槽位);
  void 点击真气槽位(int 槽位);
  void 变动结束(变动 内容, bool 成功) override;
  std::string 重复武功提示() const override { return "相同武功不可重复穿戴"; }

  // The seven stars.
  void 绑定七星操作();
  bool 七星按钮(const std::string& name);
  void 阳七星页面初始化();
  void 退出阳七星();
  void 阴七星页面初始化();
  void 点击阳上阵按钮(int 序号);
  void 点击使选中弟子上阵阳七星(const 弟子newData& 上阵弟子_);
  void 初始化阳七星强化页面();
  void 强化槽位方法(int 位置);

  新弟子数据C::弟子指针 查看弟子_;  // Null while the lineup is empty.
  int 查看列表甲乙 = -1;
  int 当前上阵pos = -1;
  bool 阳state = false;  // The chooser fills a yang slot.
};
