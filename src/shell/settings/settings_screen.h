// The settings: who is playing, five switches that are kept on the device, and gift codes.
#pragma once

#include "core/ui/screen.h"

class 设置UI : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void set音乐(int 值);
  void set音效(int 值);
  void set天气特效(int 值);
  void set战斗角色描边(int 值);
  void set战斗buff加速(int 值);

  // Saves and marks a switch of the account record. False if it shows that value already.
  bool 应用开关(const std::string& 开关, int& 已显示, int& 记录, int 值);
  void 标记开关(const std::string& 开关, int 值);

  void 点击兑换按钮();
  void 关闭兑换页面() { panel("兑换码页面").hide(); }

  // As last shown; -1 before the first time.
  int 音乐音量 = -1, 音效音量 = -1, 天气特效开关 = -1, 战斗角色描边 = -1;

  static inline engine::Seconds 上次观看视频time{-5};  // The last press of the redeem button that counted.
};
