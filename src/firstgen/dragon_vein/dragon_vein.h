// The dragon-vein treasure hunt: twenty treasures in a ring in random order. Each dig spends a parchment, rolls a die,
// moves the player that many cells and gives the treasure landed on, once a cell; the rolls also add up to steps
// toward the secret chamber. All of it is local, and a find is announced, not credited.
#pragma once

#include <string>
#include <vector>

#include "core/ui/older/older_screen.h"
#include "engine/checked.h"
#include "engine/component.h"

struct 宝藏data {
  int 宝藏id = 0;  // 1001 to 1020.
  int 基础id = 0;  // The kind under which a find is tallied.
  std::string 宝藏名字;
  int 宝藏数量 = 0;
  bool 是否获得 = false;
  bool 是否当前位置 = false;
};

class Long龙脉Model : public engine::Component {
 public:
  static inline engine::Instance<Long龙脉Model> instance;

  // An unknown id gives an empty record.
  static 宝藏data get宝藏data(int id);

  void 初始化宝藏数据();
  void 初始化今日得宝列表();
  const std::vector<宝藏data>& 返回今日得宝数据() const { return 今日得宝List; }
  const 宝藏data& 返回当前获得的数据() { return 准备().宝藏列表List.at(当前位置索引); }
  void add今日得宝宝藏数量(int id, int num);
  static bool 是否添加羊皮卷(int id) { return id == 1014; }
  void add进入密室步数(int num) { 进入密室步数 += num; }
  int get进入密室步数() const { return 进入密室步数; }
  int get羊皮纸() const { return 羊皮纸; }
  void use羊皮纸(int num) { 羊皮纸 -= num; }
  void add羊皮纸(int num) { 羊皮纸 += num; }
  bool 探宝后是否可获得_并更改数据();
  void 探宝当前位置数据更新(int num);
  const std::vector<std::string>& 返回可获得宝藏() const { return 可获得宝藏List; }
  const std::vector<宝藏data>& 返回宝藏列表List() { return 准备().宝藏列表List; }
  int get当前位置索引() const { return 当前位置索引; }

 protected:
  void created() override;

 private:
  // The board is laid at its first use rather than at the start, so that the draws of the rest of the game follow
  // the same stream whether or not a player ever comes here.
  Long龙脉Model& 准备();
  bool 已布置 = false;

  std::vector<std::string> 可获得宝藏List;
  std::vector<宝藏data> 宝藏列表List;
  std::vector<宝藏data> 今日得宝List;
  int 羊皮纸 = 10;
  int 进入密室步数 = 0;
  int 当前位置索引 = 0;
};

class 龙脉UIBase : public UIBase {
 protected:
  void disabled() override;
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 显示羊皮纸() const;
  void 绘制密室步数() const;
  void 绘制宝藏列表() const;
  void 绘制格面(int 格, const 宝藏data& 宝藏) const;
  void 显示宝藏详情();
  void 绘制今日得宝() const;
  void 探宝();
  engine::Routine 掷骰(int 点数);
  void 结束探宝();
  void 建探宝面板();
  void 建今日得宝行();

  engine::Node 探宝obj, 宝藏Obj, 探宝列表, 宝藏Content, 宝藏obj, 探宝次数显示Grid, 今日得宝Content, 今日得宝,
      IMG今日得宝;
  // The dig under way, so that hiding the screen can end it as the die would have.
  bool 正在探宝 = false;
  int 本次点数 = 0;
  int 今日得宝行数 = -1;  // the rows still to be made for this opening, or -1 once made
};
