// The console's grants: resources, cards, recharges, funds, the mystery code and compensation letters, each to one
// player on the server that the drop-down chooses. Every grant but the full resources waits for a confirmation.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/net/reward.h"
#include "core/ui/screen.h"

class 后台测试C : public UI基类 {
 public:
  using 奖励helper = std::function<void()>;

  后台测试C();

  void 初始化(int /*ID*/) override {}
  void 数据填充() override {}
  void 刷新主页面() {}
  void 点击按钮(Button btn) override;

  void 打开确认发放页面(奖励helper h, const std::string& 文字);
  void 确认发放方法();
  void 传书奖励加入list();
  void 传书放补偿方法();
  void 查看补偿ID方法();
  void 发放完成返回处理(const Reply& rsl);

  void GM全资源方法();
  void GM全资源方法_25();
  void 发放月卡方法();
  void 发放终身卡方法();
  void 后台充值方法();
  void 后台充30升级基金方法();
  void 后台充98升级基金方法();
  void 后台充主线基金方法();
  void 后台充爬塔基金方法();
  void 发放神秘码方法();

  // The pending action of the confirmation page, shared by every console.
  static inline 奖励helper 方法;

  const 奖励列表& 补偿列表() const { return 补偿奖励list; }
  std::int16_t 待充值金额() const { return 充值金额; }

 protected:
  void created() override;

 private:
  std::optional<std::int64_t> 发送账号();
  const std::string& 地址();
  // Sends a grant of that sub-command and length, and writes its outcome beside what it granted.
  void 发放(int 子命令, std::size_t 长度, const std::string& 记录, bool 记录账号 = true);

  std::array<std::string, 2> URL;  // 0 is this machine; 1 the game server of the settings.
  奖励列表 补偿奖励list;
  std::int16_t 充值金额 = 0;
};
