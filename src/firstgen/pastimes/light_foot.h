// Light-foot training: three trainings drawn from five run for a few seconds each and, claimed, add proficiency.
// A one-click fill raises the quality, and so the output, of those not yet started. All of it stays on the device.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/older/older_screen.h"
#include "core/ui/older/scroll_data.h"
#include "engine/checked.h"
#include "engine/component.h"

enum class 修炼轻功状态 { 开始修炼, 正在修炼, 修炼完成, 已领取 };

struct 修炼轻功data {
  int id修炼 = -1;
  std::string name修炼;
  int 修炼品质 = 0;
  int 产出id = 0;
  int 产出数量 = 0;
  int 最终产出数量 = 0;
  int 产出时间 = 0;  // While it runs, the seconds left.
  bool 是否修炼完成 = false;
  修炼轻功状态 状态 = 修炼轻功状态::开始修炼;
  std::int64_t 开始修炼时间戳 = 0;
  std::int64_t 结束修炼时间戳 = 0;
};

// It lives in the light-foot screen's template, which gives it the trainings' pictures, so the day's three are drawn
// when that screen is first made.
class qing轻功Model : public engine::Component {
 public:
  static inline engine::Instance<qing轻功Model> instance;

  static constexpr int 满令品质 = 5;

  static 修炼轻功data get修炼轻功data(int id);
  void 初始化所有修炼数据();
  void 随机取出三个修炼();

  int get熟炼度() const { return 熟炼度; }
  void add熟炼度(int num) { 熟炼度 += num; }
  bool use熟炼度(int num);

  bool 返回是否开始计时(int index) const;
  bool 返回是否全部状态(修炼轻功状态 状态) const;
  int 返回可以满令的次数() const;
  void 全部满令();
  bool 更新修炼产出时间_并返回是否停止计时(int index);
  修炼轻功data& 根据索引返回data(int index);
  void 根据id进行数据更新(int id);
  std::vector<ScrollData> 获取转换后的List() const;

  int 当前数() const { return static_cast<int>(当前轻功修炼List.size()); }

 protected:
  void created() override;

 private:
  std::vector<engine::Picture> all所有轻功修炼sprite;
  // The current three point into the five, so a change to one is a change to both.
  std::vector<修炼轻功data> all所有轻功修炼List;
  std::vector<int> 当前轻功修炼List;
  int 熟炼度 = 0;
};

class 轻功UIBase : public UIBase {
 public:
  void 刷新显示();

 protected:
  void created() override;
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;
  void frame() override;

 private:
  void 点击修炼领取(int id);
  void 全部领取();
  void 一建满令();
  void 一键派遣();
  void 修炼计时(int k);
  void 刷新按钮与熟炼度();
  void 接上轻功obj(const engine::Node& part);

  engine::Node 轻功obj;
  bool 列表待刷新 = false;  // A refresh came while the dialog waited to be built.
  bool 是否已满令 = false;
  std::array<float, 3> timer{1, 1, 1};
};
