// The disciple screen of the first generation: seven lists of the owned disciples and souls, their details and
// innate arts, recruiting from souls, and the training that moves points between the four base stats, by hand or
// automatically. Its rows open the pill, bone, breakthrough and tendon screens of their disciple.
#pragma once

#include <optional>
#include <string>

#include "core/ui/older/older_screen.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/disciples/training_page.h"

class 弟子UIBase : public 培养页面 {
 public:
  弟子UIBase();

 protected:
  void created() override;
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;
  void 刷新弟子外观(const 弟子Data& d) override;

 private:
  void 打开btn(const std::string& BtnId);
  void 显示弟子详情信息(const std::string& id);
  void 显示魂魄详情信息(const std::string& id);
  void 显示弟子天赋武功信息();
  void 显示魂魄天赋武功信息();
  void 招募();
  void 招募显示弹出框信息(const 弟子魂魄Data& 魂魄);
  void 培养弟子(const std::string& id);

  std::string 当前BTN页id, 当前魂魄id, 当前天赋武功id;
};

// A condition of auto-training: the pair of the stat that grows and the one that pays, ticked or not.
class 自动培养按钮C : public engine::Component {
 public:
  void 刷新选择图片是否打开() const;

 protected:
  void created() override;
  void enabled() override { 刷新选择图片是否打开(); }

 private:
  void 添加或清除培养条件() const;

  培养data 属性;
  engine::Button button;
  engine::Node 选择图片;
};
