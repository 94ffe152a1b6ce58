// The tendon stages of one first-generation disciple, whose id comes as the info text: which are unlocked and what
// each needs, and the training of an unlocked stage with the items put aside for it.
#pragma once

#include <array>

#include "core/ui/older/older_screen.h"
#include "firstgen/disciples/disciple_record.h"

class 易筋UIBase : public UIBase {
 protected:
  void created() override;
  void 初始化(const std::string& info) override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 刷新弟子易筋界面(int index);
  void 刷新易筋图();
  void 刷新弟子易筋数值提升();
  void 刷新易筋修炼面板();
  void 刷新修炼添加列表();
  void 刷新道具数量();
  void 刷新add经验显示();
  void 监听添加易筋道具(int id);
  void 监听减少易筋道具(int id);
  void OnClickBTN_打开易筋修炼();
  void OnClickBTN_易筋修炼();
  void OnClickBTN_易筋一键修炼();
  void OnClickBTN_加一物品数量();
  易筋data& 当前易筋() const;
  engine::Node 修炼面板();

  int id当前弟子 = 0;
  engine::Node 易筋解锁Grid, 一级属性Grid, 招式领悟obj, 招式满足条件Grid;
  engine::Node 招式修炼obj, content, 修炼Item;  // Taken when the training panel is first opened.
  弟子Ptr 弟子 = std::make_shared<弟子Data>();
  std::array<engine::Picture, 8> 易筋图{};
  engine::Picture 易筋未领取图{"pic/易筋图/未领悟"};
  int Max经验 = 0;
  bool 是否满级 = false;
  int 修改当前道具添加数量 = 0, 当前道具添加数量 = 0, Max道具添加数量 = 0;
  int 当前点击道具id = 0;
  float 当前进度 = 0, add_当前进度 = 0, max进度 = 0, add_max进度 = 0;
  int 当前层数 = 0, add_当前层数 = 0;
  int 当前易筋index = 0;
};
