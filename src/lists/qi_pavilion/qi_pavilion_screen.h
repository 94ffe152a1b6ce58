// The spirit-qi pavilion: six offers to buy once each, and a refresh that is free when its time comes.
#pragma once

#include <cstdint>
#include <memory>

#include "core/ui/screen.h"
#include "lists/qi_pavilion/qi_pavilion_source.h"

class 灵气阁C : public UI基类 {
 public:
  // On the program's clock; each load of the offers brings it.
  inline static std::int64_t 下次免费刷新时间戳 = 0;

  static constexpr int 灵珠碎片ID = 198, 刷新令ID = 199;
  static constexpr int 灵气阁刷新价格 = 20;

  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  void fixedStep() override;

  void 初始化页面() const;
  void 购买灵气阁商品();
  void 购买灵气阁商品接口();
  void 购买灵气阁商品返回处理(Reply reply);
  void 刷新灵气阁方法();
  void 刷新灵气阁接口();
  void 刷新灵气阁返回处理(Reply reply);

  // Until the first fill, the countdown leaves the template's text alone.
  bool 读取服务器信息中 = true;
  std::shared_ptr<灵气阁数据::运行data_> 灵气阁Data;
  int 刷新剩余小时 = 0, 刷新剩余分钟 = 0, 刷新剩余秒 = 0;
};
