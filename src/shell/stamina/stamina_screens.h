// The two small screens behind the top bar's pools: when they recover, and eating grapes for stamina.
#pragma once

#include "core/net/reply.h"
#include "core/ui/screen.h"

class 体力详情C : public UI基类 {
 public:
  void 数据填充() override { 刷新主页面(); }

 private:
  void fixedStep() override { 刷新主页面(); }
  void 刷新主页面();
  void 填充存量(const std::string& 名字, int 现有, int 上限, std::int64_t 恢复时间, std::int64_t 上次恢复);
};

class 增加体力C : public UI基类 {
 public:
  void 数据填充() override { 刷新主页面(); }
  void 点击按钮(Button btn) override;

 private:
  void created() override;
  void 刷新主页面();

  void 向服务器发送使用鸡();
  void 使用鸡丹精返回处理(Reply reply);
  void 购买叫花鸡();
  void 商贾购买返回处理(Reply reply);
};
