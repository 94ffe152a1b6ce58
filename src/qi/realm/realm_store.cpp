/*
 * Keeps the realm-training variables in step with the server and works out progress between its
 * answers. Each request goes through 提交 to a handler, which reads the reply's fields in their
 * fixed order only after 回复成功 accepts it. 升级所需进度 must hold the current level's requirement before
 * 计算当前进度 runs, because at 0 even zero progress counts as full.
 */
#include "qi/realm/realm_store.h"

#include <algorithm>
#include <tuple>

#include <fmt/core.h>

#include "activities/hub/hub_store.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "core/util/math_tools.h"
#include "shell/player/resources.h"

namespace 境界修炼 {
namespace {

constexpr std::array 期名{"前期", "中期", "后期"};
constexpr std::array 重名{"一重", "二重", "三重", "四重", "五重", "六重", "七重", "八重", "九重"};

Reply 提交(int 子命令) { return 服务器请求C::提交byte(Frame(103, 子命令).u8(0)); }

}  // namespace

// 大境界 1, 前中后期 1, 等级 2 needs 3000 + 2000 + 2000 = 7000.
int 获取升级所需进度(int 大境界, int 前中后期, int 等级) { return 大境界 * 3000 + 前中后期 * 2000 + 等级 * 1000; }

int 吐纳增加进度(int 大境界, int 前中后期, int 等级) { return 大境界 * 100 + 前中后期 * 50 + 等级 * 30; }

// 大境界 is clamped into its table, while a bad 期 or 重 falls back to the first name. 等级 counts from
// one, so 1, 1, 2 gives 筑基中期·二重.
std::string 获取境界名(int 大境界, int 前中后期, int 等级) {
  const auto* 境界 = 大境界名Ary.at(std::clamp(大境界, 0, engine::count(大境界名Ary) - 1));
  const auto* 期 = 前中后期 >= 0 && 前中后期 < engine::count(期名) ? 期名.at(前中后期) : 期名.at(0);
  const auto* 重 = 等级 >= 2 && 等级 <= engine::count(重名) ? 重名.at(等级 - 1) : 重名.at(0);
  return fmt::format("{}{}·{}", 境界, 期, 重);
}

bool 计算当前进度() {
  const auto 经过 = static_cast<std::int32_t>(QRTM::数学工具::获取系统时间戳() - 练功开始时间戳);
  // Whole minutes only: 930 seconds count as 15, worth 150 at 10 a minute.
  const int 分钟 = 经过 / 60;
  当前进度 = 吃药增加进度 + 分钟 * 每分钟提升进度 + 当前等级吐纳次数 * 吐纳增加进度(练功大境界, 练功前中后期, 练功等级);
  if (当前进度 < 升级所需进度) return false;
  当前进度 = 升级所需进度;
  练功状态 = 进度已满;
  return true;
}

// One point per tenth of the requirement reached, one per breath, and 10 more on every level but
// the very first. There, 350 of 1000 with two breaths and one point collected gives 3 + 2 - 1 = 4.
int 可收取功力个数() {
  const bool 初始等级 = 练功大境界 == 0 && 练功前中后期 == 0 && 练功等级 == 1;
  int 个数 = (初始等级 ? 0 : 10) + 当前等级吐纳次数;
  if (升级所需进度 >= 1) {
    const int 一成 = 升级所需进度 / 10;
    // A requirement below 10 makes 一成 zero, and without that test the loop would never end.
    for (int 门槛 = 一成; 一成 > 0 && 门槛 <= 升级所需进度; 门槛 += 一成) {
      if (当前进度 >= 门槛) ++个数;
    }
  }
  return 个数 - 已收取功力个数;
}

bool 向服务器读取资源信息() {
  const 奇遇状态::加载期间 加载中;
  return 练功资源返回处理(提交(3));
}

bool 练功资源返回处理(Reply reply) {
  if (!回复成功(reply, 网络波动提示, 静默)) return false;
  const int 状态 = reply.u8();
  // The level's fields are read for 练功中 alone; another state leaves the old values standing.
  if (状态 == 练功中) {
    const auto 开始时间戳 = reply.i64();
    const int 吃药进度 = reply.i32();
    const int 吐纳次数 = reply.u8();
    const int 吃药次数 = reply.u8();
    const int 大境界 = reply.u8();
    const int 前中后期 = reply.u8();
    const int 等级 = reply.u8();
    const int 已收取 = reply.u8();
    std::array<int, 10> 加成{};
    for (auto& 一项 : 加成) 一项 = reply.i32();

    练功开始时间戳 = 开始时间戳;
    吃药增加进度 = 吃药进度;
    当前等级吐纳次数 = 吐纳次数;
    今日吃药次数 = 吃药次数;
    练功大境界 = 大境界;
    练功前中后期 = 前中后期;
    练功等级 = 等级;
    已收取功力个数 = 已收取;
    加成ary = 加成;
  }
  练功状态 = 状态;
  return true;
}

bool 开始练功接口() { return 开始练功返回处理(提交(4)); }

bool 开始练功返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,练功未成功,请稍后重试!")) return false;
  练功状态 = 练功中;
  练功开始时间戳 = QRTM::数学工具::获取系统时间戳();
  return true;
}

bool 提升境界接口() { return 提升境界返回处理(提交(5)); }

bool 提升境界返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,提升未成功,请稍后重试!!", "网络波动,提升未成功,请稍后重试!")) return false;
  const int 大境界 = reply.u8();
  const int 前中后期 = reply.u8();
  const int 等级 = reply.u8();
  const auto 开始时间戳 = reply.i64();

  std::tie(练功大境界, 练功前中后期, 练功等级, 练功开始时间戳) = std::tuple{大境界, 前中后期, 等级, 开始时间戳};
  // These three counters belong to the level just left and would otherwise count towards the new
  // one.
  吃药增加进度 = 0;
  当前等级吐纳次数 = 0;
  已收取功力个数 = 0;
  练功状态 = 练功中;
  return true;
}

bool 收取功力接口() { return 收取功力返回处理(提交(7)); }

bool 收取功力返回处理(Reply reply) {
  if (!回复成功(reply, 领取失败提示)) return false;
  const int 功力 = reply.i32();
  const int 已收取 = reply.u8();

  toast("收取功力成功!");
  资源管理器::更新功力(功力);
  已收取功力个数 = 已收取;
  return true;
}

bool 吐纳接口() { return 吐纳返回处理(提交(8)); }

bool 吐纳返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,吐纳未成功,请稍后重试!")) return false;
  toast("吐纳成功!");
  ++当前等级吐纳次数;
  return true;
}

}  // namespace 境界修炼
