// The training that moves points between a disciple's four base stats, by hand or automatically: a roll spends
// pills and proposes to lower one stat and raise another, adding some potential on top; an automatic run accepts the
// proposals whose pair the player ticked. The disciple screen's training page and the cultivation screen both are
// one of these, each in its own colours.
#pragma once

#include <string>
#include <string_view>

#include "core/ui/older/older_screen.h"
#include "engine/color.h"
#include "engine/routine.h"
#include "firstgen/disciples/old_store.h"

class 培养页面 : public UIBase {
 public:
  // How a page shows its state.
  struct 外观 {
    engine::Color 选中;        // The multiplier in force, a setting that holds.
    engine::Color 可培养;      // "BTN_正式培养" when the pills cover a roll.
    engine::Color 增加, 减少;  // The proposal's texts.
    const char* 强调;          // The markup colour of the run's counts and type.
    const char *接受, *放弃;   // The markup colours of the verdict.
    bool 标出选中;             // Whether the buttons also take their "selected" look.
    bool 空箭头取背景色;       // Whether a cleared arrow takes the tint of "IMG_背景".
  };

  int 培养倍数 = 1;  // 1 or 10; it stays across rolls, disciples and openings.
  bool 是否开始自动培养 = false;
  int 自动培养累积次数 = 0;

  // Draws a roll for the disciple being trained, and pays its pills; false, with a notice and nothing paid, when no
  // stat has 1 or more to lower.
  bool 新培养当前弟子();

  int 增加属性 = 0, 减少属性 = 0;
  int 平移数量 = 0, 总平移数量 = 0;
  int 单次潜力消耗数量 = 0, 总潜力消耗数量 = 0;
  int 自动培养次数 = 1;
  int 总培养次数 = 0;
  int 培养五次数量 = 5;

 protected:
  explicit 培养页面(外观 look) : look_(look) {}

  // The training's own buttons; false for any other.
  bool 培养按钮(std::string_view name);

  void 设当前弟子(std::string id) { 当前弟子id = std::move(id); }
  const std::string& 培养弟子id() const { return 当前弟子id; }

  // Back to idle: no proposal, no run, no end panel.
  void 回到空闲();
  void 高亮倍数();
  void 培养弟子页面刷新();
  void 属性增减赋值空();
  // What a page shows of the disciple besides the shared texts.
  virtual void 刷新弟子外观(const 弟子Data& /*d*/) {}
  void 提示(double 秒, std::string_view 文字) const;

 private:
  void 选择倍数(int 倍数);
  void 刷新培养按钮();
  void 展示培养数值();
  void OnClickBTN_正式培养();
  void 新接受培养方法();
  void 刷新单次培养接受方法();
  void 新培养放弃方法();
  int 返回可减少属性() const;
  float 属性值(int code) const;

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

  外观 look_;
  void 隐藏(std::string_view name) const;
  bool 是否接受 = false;
  float 自动培养时间 = 1;
  培养data 随机培养data;
  bool 是否培养5次 = false;
  bool 潜力为零退出 = false;
  int 潜力Min = 1, 潜力Max = 4;
  std::string 当前弟子id;
};
