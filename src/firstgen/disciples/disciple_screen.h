// The disciple screen of the first generation: seven lists of the owned disciples and souls, their details and
// innate arts, recruiting from souls, and the training that moves points between the four base stats, by hand or
// automatically. Its rows open the pill, bone, breakthrough and tendon screens of their disciple.
#pragma once

#include <optional>
#include <string>

#include "core/ui/older/older_screen.h"
#include "firstgen/disciples/old_store.h"

class 弟子UIBase : public UIBase {
 public:
  int 培养倍数 = 1;  // 1 or 10; it stays across rolls and disciples.
  bool 是否开始自动培养 = false;
  int 自动培养累积次数 = 0;

  // Draws a roll for the disciple being trained, and pays its pills; false, with a notice, when no stat can pay.
  bool 新培养当前弟子();

 protected:
  void created() override;
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 打开btn(const std::string& BtnId);
  void 显示弟子详情信息(const std::string& id);
  void 显示魂魄详情信息(const std::string& id);
  void 显示弟子天赋武功信息();
  void 显示魂魄天赋武功信息();
  void 招募();
  void 招募显示弹出框信息(const 弟子魂魄Data& 魂魄);

  // Training by hand.
  void 培养弟子(const std::string& id);
  void 选择倍数(int 倍数);
  void 高亮倍数();
  void 培养弟子页面刷新();
  void 刷新培养按钮();
  void 属性增减赋值空();
  void 展示培养数值(int 增加, int 减少, int 总平移, int 潜力消耗);
  void OnClickBTN_正式培养();
  void 新接受培养方法();
  void 刷新单次培养接受方法();
  void 新培养放弃方法();
  int 返回可减少属性() const;
  float 属性值(int code) const;
  void 提示(double 秒, std::string_view 文字) const;

  // Auto-training.
  void OnClickBTN_自动培养();
  void OnClickBTN_一次进行五次();
  void OnClickBTN_开始自动培养();
  void 停止自动培养();
  void OnClickBTN_关闭结束自动培养obj();
  bool 可支付(int 次数) const;
  void 刷新培养次数和消耗();
  void 刷新是否刷新五次();
  void 刷新潜力按钮显示();
  void 刷新自动培养类型();
  void 自动培养弟子页面刷新();
  void 刷新是否接受显示();
  void 刷新自动培养次数显示(int num);
  void 结束打开结束显示界面();
  bool 返回是否接受培养();
  void 设置正式培养字(std::string_view 字);
  engine::Routine 新开始自动培养(int 培养次数);

  engine::Node 自动培养obj, 自动培养进行obj, 结束自动培养obj;
  bool 是否接受 = false;
  float 自动培养时间 = 1;
  培养data 随机培养data;
  bool 是否培养5次 = false;
  int 培养五次数量 = 5;
  int 自动培养次数 = 1;
  int 总培养次数 = 0;
  bool 潜力为零退出 = false;
  int 增加属性 = 0, 减少属性 = 0;
  int 平移数量 = 0, 总平移数量 = 0;
  int 单次潜力消耗数量 = 0, 总潜力消耗数量 = 0;
  int 潜力Min = 1, 潜力Max = 4;
  std::string 当前弟子id, 当前BTN页id, 当前魂魄id, 当前天赋武功id;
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
