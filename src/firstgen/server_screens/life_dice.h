// A local model of the life-extension dice: six dice thrown a few times a day, the peaches among them kept through a
// re-roll, and merit and a familiarity level that the results raise. The screen leaves every outcome to the server
// and does not consult it.
#pragma once

#include <vector>

#include "engine/checked.h"
#include "engine/component.h"

struct 骰子data {
  int 骰子数 = 1;        // The face, 1 to 6.
  bool 是否桃子 = true;  // A 1.

  explicit 骰子data(int 面);
};

// By face, ascending; equal faces keep their order.
void 骰子排序(std::vector<骰子data>& 骰子);

class 续命Model : public engine::Component {
 public:
  static inline engine::Instance<续命Model> instance;

  void 新投掷骰子();
  void 改命骰子();  // Throws again every die that is not a peach.
  int 返回桃子数() const;
  const std::vector<骰子data>& 返回骰子数据() const { return 骰子数据List; }
  void 清除骰子数据() { 骰子数据List.clear(); }

  // At most one level a call; the rest stays in 当前熟络度.
  void add熟络度(int num);
  int get熟络度等级() const { return 熟络度等级; }
  int get当前熟络度() const { return 当前熟络度; }
  int get下一级熟络度() const;

  bool use善恶值(int num);
  void add善恶值(int num) { 善恶值 += num; }
  int get善恶值() const { return 善恶值; }

  // Without any check.
  void use免费改运次数(int num) { 免费改运次数 -= num; }
  void use今日可抛投次数(int num) { 今日可抛投次数 -= num; }
  int get免费改运次数() const { return 免费改运次数; }
  int get今日可抛投次数() const { return 今日可抛投次数; }
  void 更新今日抛投次数();

 protected:
  void created() override { instance = this; }

 private:
  static 骰子data 掷一颗();

  int 今日可抛投次数 = 5;
  int 免费改运次数 = 5;
  int 熟络度等级 = 1;
  int 当前熟络度 = 0;
  int 善恶值 = 0;
  std::vector<骰子data> 骰子数据List;
};

namespace Tool计算熟络度等级 {

constexpr int 获取下一级熟络度(int 当前等级) { return 10 * 当前等级; }
constexpr float check熟络度(int 当前等级, float 当前熟络度) {
  return 当前熟络度 - static_cast<float>(获取下一级熟络度(当前等级));
}

}  // namespace Tool计算熟络度等级
