// The two sponsorship events of the encounter hub. The single event pays a tier once for each sponsorship of its
// amount, up to a limit; the cumulative one pays a tier once the 紫灵石 sponsored during the event reach it.
#pragma once

#include <cstdint>
#include <memory>

#include "core/net/reply.h"
#include "core/ui/screen.h"
#include "lists/tiers/sponsorship_tier_sources.h"

class 单笔赞助C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

  void 领取档位奖励返回处理(Reply reply);

  std::shared_ptr<单笔赞助活动数据::运行data_> 活动Data;

 private:
  void created() override;

  void 领取单笔赞助奖励();
  void 领取档位奖励接口();
  void 查看奖励详情() const;
};

class 累计赞助C : public UI基类 {
 public:
  static constexpr int 活动配置ID = 2400;

  // The tiers' load writes them, and the rows read them.
  static inline int& 当前赞助元宝 = 累计充值活动数据::当前赞助元宝;
  static inline std::int64_t& 活动结束时间戳 = 累计充值活动数据::活动结束时间戳;

  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

  void 领取档位奖励返回处理(Reply reply);

  std::shared_ptr<累计充值活动数据::运行data_> 活动Data;

 private:
  void created() override;
  void fixedStep() override;

  void 初始化面板() const;
  void 领取累赞奖励();
  void 领取档位奖励接口();
  void 查看奖励详情() const;
};
