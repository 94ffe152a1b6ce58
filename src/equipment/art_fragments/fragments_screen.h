// The fragments of arts that the player holds: composing a complete set, and robbing others for what is missing.
#pragma once

#include "core/net/reply.h"
#include "core/ui/screen.h"

class 武功残章C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  int 残章ID() const;
  void 重读残章列表() const;

  void 合成武功接口();
  void 合成武功返回处理(const Reply& reply);

  void 初始化抢夺残章列表();
  bool 读取抢夺残章对手接口();
  bool 抢夺残章对手返回处理(Reply reply);
  void 抢夺残章方法(int 对手序号);
  void 抢夺残章返回处理(Reply reply);

  void 打开一键抢残章();
  void 设置自动补充元气(bool 开启);
  void 设置夺取拼合数量(int 数量);
  void 广告看完返回();
  void 一键抢夺残章结果返回处理(Reply reply);
  void 关闭一键抢夺结果() const;

  int 操作ID = 0;        // The row last acted on.
  int 抢夺残章位置 = 0;  // From 0.
  bool 自动补充元气 = false;
  int 夺取拼合数量 = 1;
};
