// The list of owned equipment. The piece picked here is the one that the workshop screens work on.
#pragma once

#include <memory>

#include "core/ui/paged_list.h"
#include "core/ui/screen.h"
#include "equipment/gear/equipment_record.h"

class 装备管理C : public UI基类 {
 public:
  static inline engine::Instance<装备管理C> instance;

  // Null when nothing is picked, or when the owned list has changed so that the picked row holds another piece.
  static std::shared_ptr<装备newData> 选中装备();

  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;
  void 设置列表选中唯一ID(int 页面序号) override;

  翻页型列表基类& 装备列表() const { return list(); }
  void 刷新合成红点() const;
  // The older owned item at that place gains levels, for silver.
  void 执行强化(int index);

 private:
  void created() override;
  void enabled() override;
  void 标记分类(int 分类);
  void 切换分类(int 分类);
  void 选中(int 序号);
  std::shared_ptr<装备newData> 选中行的装备() const;

  int 上次选中的是 = 0;
  std::shared_ptr<装备newData> 装备_;
};
