// The player's letters: those that the server lists, then those that only this device still keeps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/net/reward.h"
#include "core/ui/data_source.h"

class 传书数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 7701;

  struct 运行data_ : 运行data {
    // clang-format off
    enum class 传书类型_ {
      血战, 补偿01, 残章01, 论剑, 紫禁之巅联盟, 紫禁之巅个人, 紫禁之巅预测, 论剑挑战, 补偿02, 消费活动,  // 0
      紫禁之巅淘汰, 跨服锁妖塔, 助力女娲, 助力女娲积分, 开区冲关,                                      // 10
      世界BOSS, 世界BOSS击杀, 世界BOSS闪避, 世界BOSS单体, 跨服论道, 本服论道,                          // 15
    };
    // clang-format on

    std::int64_t 传书ID = 0;
    int 传书类型 = 0;
    奖励列表 传书奖励List;
    std::vector<int> 特殊参数List;
    std::vector<std::string> 特殊参数strList;
    int 传书领取情况 = 0;
    bool 是否已阅 = false;
    bool 旧传书 = false;  // From the archive, which keeps nothing but the text.
    std::string 传书内容old;

    std::string 传书内容() const { return 旧传书 ? 传书内容old : get传书内容(); }
    bool 领取按钮开关() const { return 传书领取情况 < 1 && !传书奖励List.empty(); }
    bool 红点开启() const override { return 传书领取情况 < 1 && (!传书奖励List.empty() || !是否已阅); }
    const engine::Properties& properties() const override;

    // Empty for a type that has no wording. Throws when the letter lacks a parameter that its type needs.
    std::string get传书内容() const;
    std::string 奖励转string() const;
    static std::string 个人名次转string(int 名次);
    static std::string 女娲档位转value(int 档位);
  };

  传书数据() : 数据源基类(编号, 255, 41) {}

 private:
  void 设置返回数据_(Reply& reply) override;
};
