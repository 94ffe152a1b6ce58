// The dunjia array: eight chests of three colours, each with a number. 遁甲符UIBase enters, breaks and collects it
// through the server; 遁甲阵UIBase is a version that lives on the device, whose cells grow and crack.
#pragma once

#include <array>
#include <vector>

#include "core/net/reply.h"
#include "core/ui/older/older_screen.h"
#include "engine/picture.h"

namespace 遁甲符资源 {

// In percent; all 0 until the first read.
inline int 金宝箱概率 = 0;
inline int 银宝箱概率 = 0;
inline int 铜宝箱概率 = 0;
inline int 今日已闯阵次数 = 0;

inline constexpr int 每日闯阵次数 = 5;

}  // namespace 遁甲符资源

class 遁甲符UIBase : public UIBase {
 public:
  static constexpr int 递上拜帖元宝 = 40;
  static constexpr int 谋定后动元宝 = 15;
  static constexpr int 一键元宝 = 120;

  void 向服务器读取资源信息();
  void 闯阵方法();
  void 破阵方法();
  void 确认递上拜帖();
  void 确认谋定后动();
  void 收取方法();
  void 确认一键拜帖();
  void 确认一键破阵();

  void 点击递上拜帖() { 提示框(递上拜帖提示, "递上拜帖提示").show(); }
  void 取消递上拜帖() { 收起(递上拜帖提示); }
  void 点击谋定后动() { 提示框(谋定后动提示, "谋定后动提示").show(); }
  void 取消谋定后动() { 收起(谋定后动提示); }
  void 点击一键拜帖() { 提示框(一键拜帖提示, "一键拜帖提示").show(); }
  void 取消一键拜帖() { 收起(一键拜帖提示); }
  void 点击一键破阵() { 提示框(一键破阵提示, "一键破阵提示").show(); }
  void 取消一键破阵() { 收起(一键破阵提示); }

  const std::array<int, 8>& 阵数字() const { return 当前阵数字; }
  const std::array<int, 8>& 阵颜色() const { return 当前阵颜色; }
  const std::vector<int>& 奖励idList() const { return 本次奖励idList; }

 protected:
  void created() override;
  void 初始化() override;

 private:
  bool 遁甲符资源返回处理(Reply reply);
  bool 闯阵方法返回处理(Reply reply);
  bool 破阵方法返回处理(Reply reply);
  bool 递上拜帖返回处理(Reply reply);
  bool 谋定后动返回处理(Reply reply);
  bool 收取方法返回处理(Reply reply);
  bool 一键拜帖返回处理(Reply reply);
  bool 一键破阵返回处理(Reply reply);

  // The shared readings: the four resource values (and the reward ids after them), the cells, the ingot total.
  bool 读取资源(Reply& reply, std::string_view 提示, bool 有奖励);
  // The array and the four prompts wait to be built until they are first shown.
  engine::Node& 提示框(engine::Node& 框, std::string_view name) const;
  static void 收起(const engine::Node& 框);
  void 建星宿阵();
  bool 读取阵图(Reply& reply, int 长度, std::string_view 提示);
  bool 付得起(int 元宝) const;
  void 清空阵图();

  void 初始化页面();
  void 显示阵态();
  void 阵图展示();

  bool 首次进入读取资源 = true;
  engine::Text T金概率, T银概率, T铜概率, T今日剩余闯阵次数;
  engine::Node 星宿阵obj, 阵Content;
  engine::Node BTN_闯阵, BTN_一键拜帖, BTN_一键破阵, BTN_破阵, BTN_递上拜贴, BTN_谋后而动;
  engine::Node 递上拜帖提示, 谋定后动提示, 一键拜帖提示, 一键破阵提示;
  std::array<int, 8> 当前阵数字{};
  std::array<int, 8> 当前阵颜色{};
  std::vector<int> 本次奖励idList;
};

struct 遁甲data {
  int 遁甲类型 = 0;  // 0 gold, 1 silver, 2 copper.
  int 遁甲数量 = 0;
  bool 是否破裂 = false;
};

namespace 遁甲Model {

inline std::vector<遁甲data> 遁甲datas;
inline int 金色数 = 0;
inline int 银色数 = 0;
inline int 铜色数 = 0;

// A cell past this has cracked and brings nothing.
inline constexpr int 破裂数量 = 18;

// Adds every intact cell to the counter of its colour; a counter that reaches 100 gives a chest.
void 收取遁甲数();
inline void 更新遁甲datas(std::vector<遁甲data> list) { 遁甲datas = std::move(list); }
inline const std::vector<遁甲data>& 返回遁甲数据() { return 遁甲datas; }
void 破阵更新序列数据(int index);

}  // namespace 遁甲Model

class 遁甲阵UIBase : public UIBase {
 public:
  enum class 遁甲阵状态 { 闯阵, 破阵 };

  遁甲阵状态 当前状态() const { return 状态; }

 protected:
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 显示每个宝箱数量();
  void 闯阵_破阵();
  void 收取遁甲();
  void 初始刷新星宿阵();
  void 破阵();
  void 更新遁甲阵显示();

  遁甲阵状态 状态 = 遁甲阵状态::闯阵;
  engine::Node 星宿阵obj, 星宿阵Grid;
  std::array<engine::Picture, 3> 图片{engine::Picture{"pic/遁甲/0"}, engine::Picture{"pic/遁甲/1"},
                                      engine::Picture{"pic/遁甲/2"}};
};
