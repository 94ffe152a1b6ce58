/*
 * Sends the seclusion requests and turns each answer into a result, or nothing when 回复成功 turns it
 * down. Entering updates the scrolls in the bag; coming out updates the disciple's level and both
 * balances.
 */
#include "qi/seclusion/seclusion_store.h"

#include <algorithm>
#include <stdexcept>

#include "battle/lineup/lineup_store.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "disciples/disciple_store.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

namespace 闭关数据 {
namespace {

constexpr int 免费弟子id = 1025, 免费闭关等级 = 2;
constexpr int 每小时破关灵石 = 5;
constexpr int 属性种数 = 6;

std::optional<闭关状态> 闭关资源返回处理(Reply reply) {
  if (!回复成功(reply, 网络波动提示, 静默)) return std::nullopt;
  闭关状态 状态{.碎片 = reply.i32()};
  状态.当前闭关弟子id = reply.i16();
  状态.闭关开始时间戳 = reply.i64();
  return 状态;
}

std::optional<int> 闭关接口返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,闭关未成功,请稍后重试!", 静默)) return std::nullopt;
  const int 卷轴 = reply.i32();

  背包config::修改物品数量(闭关卷轴ID, 卷轴);
  return 卷轴;
}

std::optional<出关结果> 出关接口返回处理(Reply reply) {
  if (!回复成功(reply, 领取失败提示, 静默)) return std::nullopt;
  出关结果 结果{.弟子id = reply.i16()};
  结果.闭关等级 = reply.u8();
  结果.属性序号 = reply.u8();
  const int 元宝 = reply.i32();
  const int 金叶子 = reply.i32();
  // Tested before anything is stored, so an index outside the six attributes leaves the level and
  // balances as they were.
  if (结果.属性序号 >= 属性种数) throw std::out_of_range(fmt::format("闭关属性 {}", 结果.属性序号));

  if (const auto 弟子 = 新弟子数据C::根据唯一ID获取弟子(结果.弟子id)) {
    弟子->闭关等级 = 结果.闭关等级;
    // Only a disciple in the lineup makes its panel figures stale.
    if (弟子->上阵情况() == 上阵情况::已上阵) 阵容数据::需要重新读取面板数据 = true;
  }
  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  return 结果;
}

}  // namespace

int 所需闭关卷轴(int 弟子id, int 闭关等级) {
  if (弟子id == 免费弟子id && 闭关等级 <= 免费闭关等级) return 0;
  const auto& 表 = 弟子newData::闭关等级转闭关卷轴数;
  // Levels past the end of the table cost as much as its last entry.
  return 表.at(std::clamp(闭关等级, 0, static_cast<int>(表.size()) - 1));
}

// The hour already begun is charged too: 3 whole hours left cost 3 * 5 + 5 = 20, and under an hour
// costs 5.
int 计算破关所需元宝(int 剩余小时) { return 剩余小时 * 每小时破关灵石 + 每小时破关灵石; }

std::optional<闭关状态> 向服务器读取资源信息() { return 闭关资源返回处理(服务器请求C::提交byte(Frame(210).u8(0))); }

std::optional<int> 闭关接口(int 弟子id) {
  return 闭关接口返回处理(服务器请求C::提交byte(Frame(211).i16(弟子id).u8(0)));
}

std::optional<出关结果> 出关接口(int 弟子id) {
  return 出关接口返回处理(服务器请求C::提交byte(Frame(212).i16(弟子id).u8(0)));
}

}  // namespace 闭关数据
