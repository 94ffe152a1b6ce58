// The six immortals' dice, and the exchange page that spends fate on a disciple's fate level.
#pragma once

#include <array>

#include "core/ui/older/older_screen.h"
#include "firstgen/disciples/disciple_record.h"

class 桃谷六仙UIBaseNew : public UIBase {
 protected:
  void created() override;
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 刷新当前资源仙缘值();
  void 接上兑换仙缘(const engine::Node& part);
  void 刷新六仙();
  void 刷新弟子列表();
  void 新投掷();
  void 收获仙缘();
  void 继续投掷();
  void 兑换仙缘();
  void 初始化列表页();
  void 消耗仙缘升级();
  void 选择当前仙缘弟子(int id);
  void 投掷按钮(bool 可投掷);  // The throw button, or the harvest and the re-throw.

  engine::Node 兑换仙缘obj;  // The exchange page.
  std::string 仙缘显示;
  std::array<engine::Text, 6> T六仙显示;
  engine::Text T仙缘值, T兑换页仙缘值, T继续投掷次数, T投掷次数, T获得仙缘数量;
  int id选择当前仙缘弟子 = -1;
  弟子Ptr data弟子 = std::make_shared<弟子Data>();
};
