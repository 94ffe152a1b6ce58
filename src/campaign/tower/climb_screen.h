// What the two towers share: a run from its start, through battles and bonuses, to a loss or a retreat.
#pragma once

#include <optional>

#include "campaign/tower/tower_run.h"
#include "core/net/frame.h"
#include "core/ui/screen.h"

class 爬塔基类 : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 protected:
  // In the order of their commands, which are consecutive in both towers.
  enum 请求 { 读取, 开启, 战斗, 加强, 撤退 };

  // Where the towers differ.
  virtual Frame 请求头(请求 种类) const = 0;
  virtual void 血战信息返回处理(Reply reply) = 0;
  virtual void 开启血战方法() = 0;
  virtual void 开局之后() {}
  virtual void 过关之后() = 0;
  virtual void 显示本关() const = 0;
  virtual std::string 已闯过文字() const = 0;
  virtual std::string 失败文字() const = 0;
  virtual void 血战战斗方法(int 倍数);
  virtual void 刷新页面数据();

  void 向服务器读取血战信息();
  void 接收血战信息(Reply& reply, bool 带跳过进度);
  void 开启血战接口(int 难度);
  void 进入血战(血战进度 新进度);
  void 初始化加强属性面板();
  void 弹出血战奖励();

  // For boards named "地榜", "天榜" and so on: the buttons "查看<board><suffix>按钮", the pages "<board><suffix>页面".
  void 切换榜(const std::vector<std::string>& 各榜, const std::string& 选中, const std::string& 后缀 = "") const;

  血战进度 进度;
  奖励列表 血战奖励list;

 private:
  // What the reply of a won floor says of the next one.
  struct 下一关 {
    血战对手 对手;
    std::array<int, 3> 加强属性{};
    int 额外奖励倍数 = 0;

    static 下一关 读取(Reply& reply);
  };

  void 开启血战返回处理(Reply reply);
  void 血战战斗返回处理(const std::optional<下一关>& 下一关_, int 得星倍数);
  void 过关(const 下一关& 下一关_, int 得星倍数);
  void 选择加强属性方法(int 序号);
  void 选择加强属性接口(int 选择属性序号, int 所需星);
  void 选择加强属性接口返回处理(Reply reply, int 所需星);
  void 血战撤退接口();
  void 血战撤退返回处理(const Reply& reply);

  void 刷新血战中页面数据();
  void 显示加成(const std::string& 后缀) const;
  void 显示加强属性(const std::array<int, 3>& 加强属性) const;
  void 切换奖励榜(const std::string& 榜) const;
  void 收起结算(const std::string& 结果页面) const;
};
