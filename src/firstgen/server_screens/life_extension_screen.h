// Life extension as the server plays it: the screen reads the counters, sends throws, free re-rolls and
// confirmations, and shows what the replies say.
#pragma once

#include <array>

#include "core/net/reply.h"
#include "core/ui/older/older_screen.h"

namespace 续命资源 {

inline int 今日可抛掷次数 = 0, 免费改运次数 = 0, 熟络度等级 = 0, 当前熟络度 = 0, 拥有善恶值 = 0;
inline int 已兑换扬善令_1 = 0, 已兑换扬善令_5 = 0, 已兑换扬善令_10 = 0, 已兑换扬善令_15 = 0, 已兑换扬善令_20 = 0,
           已兑换扬善令_100 = 0;
inline int 已兑换惩恶令_2 = 0, 已兑换惩恶令_10 = 0, 已兑换惩恶令_30 = 0, 已兑换惩恶令_100 = 0;
inline int 已兑换银两_50000 = 0, 已兑换银两_500000 = 0, 已兑换银两_5000000 = 0;

}  // namespace 续命资源

class 续命UIBase : public UIBase {
 public:
  void 掷方法();
  void 免费改运方法();
  void 确定结果方法();

 protected:
  void created() override;
  void enabled() override;
  void 初始化() override {}

 private:
  bool 向服务器读取资源信息();
  bool 续命资源返回处理(Reply reply);
  bool 掷方法返回处理(Reply reply);
  bool 确定结果方法返回处理(Reply reply);
  void 初始化页面();

  bool 首次进入读取资源 = true;
  engine::Text T投掷次数, T免费改运, T熟落度等级, T当前熟络度, T当前善恶值, T本次善恶值增加;
  engine::Node 投掷结果显示;
  static constexpr std::array 善恶值{5, 10, 15, 20, 30, 50};
};
