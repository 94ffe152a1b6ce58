/*
 * Sends the alliance's daily requests, numbered 162 to 166, and applies the answers. A request
 * method builds a Frame, passes it to 提交byte and hands the reply straight to its handler, which
 * returns false on a refusal before anything has changed. On success the handler reads the fields
 * in the order of the wire, then updates its members and, where the reply concerns them, the
 * shared balances in 资源管理器. The alliance screen draws from those members afterwards.
 */
#include "alliance/hall/alliance_daily.h"

#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "core/util/math_tools.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

namespace {

using 服务器请求C::提交byte;

// The won game's reward: the server has credited it, and so does the client.
void 记入猜拳奖励() {
  资源管理器::add银两(联盟日常::猜拳奖励银两);
  背包config::物品放入背包(联盟日常::猜拳奖励道具, 联盟日常::猜拳奖励道具数量);
}

联盟日常::猜拳战绩 读取战绩(Reply& reply) {
  联盟日常::猜拳战绩 战绩;
  战绩.结果 = reply.u8();
  战绩.A = reply.text8();
  战绩.A出拳 = reply.u8();
  const int B名字长度 = reply.u8();
  // A zero length ends the record: without a name for B no throw byte follows, and reading one
  // would shift the records after it.
  if (B名字长度 != 0) {
    战绩.B = reply.text(B名字长度);
    战绩.B出拳 = reply.u8();
  }
  return 战绩;
}

}  // namespace

std::string 联盟日常::拳名(int 出拳) {
  if (出拳 == 1) return "老虎";
  if (出拳 == 2) return "棒子";
  return "鸡";
}

std::string 联盟日常::猜拳战绩::显示文字() const {
  const auto 出拳 = [](const std::string& 谁, int 拳) { return fmt::format("{}出{}", 谁, 拳名(拳)); };
  switch (结果) {
    case A获胜: return fmt::format("{},{} {}获胜 得到50培养丹", 出拳(A, A出拳), 出拳(B, B出拳), A);
    case B获胜: return fmt::format("{},{} {}获胜 得到50培养丹", 出拳(A, A出拳), 出拳(B, B出拳), B);
    case 平局: return fmt::format("{},{} 平局 无人获胜", 出拳(A, A出拳), 出拳(B, B出拳));
    case 无人应对: return fmt::format("{} 30分钟无人应对 得到50培养丹", 出拳(A, A出拳));
    default: return "";
  }
}

std::int64_t 联盟日常::下周一零点(engine::DateTime 现在) {
  using namespace std::chrono;
  const int 周几 = 现在.weekday();
  // Counts the days to a Monday: Wednesday (3) gives (7 - 3) % 7 + 1 = 5, Monday (1) gives 7, and
  // Sunday gives 1 whether it is numbered 0 or 7.
  const auto 那天 = 现在.date() + duration_cast<engine::DateTime::Milliseconds>(days((7 - 周几) % 7 + 1));
  return QRTM::数学工具::toStamp(那天);
}

bool 联盟日常::向服务器读取参拜盟主信息() { return 参拜盟主信息返回处理(提交byte(Frame(162).u8(0))); }

bool 联盟日常::参拜盟主信息返回处理(Reply reply) {
  if (!回复成功(reply, "资源获取失败!")) return false;
  auto 盟主名字 = reply.text8();
  const int 弟子ID = reply.i16();
  auto 联盟名字 = reply.text8();

  参拜盟主盟主名字 = std::move(盟主名字);
  参拜盟主一号位弟子ID = 弟子ID;
  参拜盟主联盟名字 = std::move(联盟名字);
  return true;
}

bool 联盟日常::参拜盟主接口(int& 获得灵石) { return 参拜盟主返回处理(提交byte(Frame(163).u8(0)), 获得灵石); }

bool 联盟日常::参拜盟主返回处理(Reply reply, int& 获得灵石) {
  if (!回复成功(reply, "参拜盟主失败!", 静默)) return false;
  获得灵石 = reply.i32();

  // The reply holds the gain, not the new total, so it is added to the client's balance; 点睛返回处理
  // receives totals and sets them.
  资源管理器::更新元宝(资源管理器::元宝 + 获得灵石);
  ++今日参拜盟主次数;
  return true;
}

bool 联盟日常::向服务器点睛(int 点睛类型) { return 点睛返回处理(提交byte(Frame(164).u8(点睛类型).u8(0))); }

bool 联盟日常::点睛返回处理(Reply reply) {
  if (!回复成功(reply, "联盟事务失败!", "宗盟事务失败!")) return false;
  const int 等级 = reply.i16();
  const int 经验 = reply.i32();
  const int 侠义值 = reply.i32();
  const int 元宝 = reply.i32();
  const int 金叶子 = reply.i32();

  UIManager::instance->弹窗提示("联盟事务已完成!");
  今日是否点睛 = 1;
  联盟等级 = 等级;
  联盟经验 = 经验;
  资源管理器::侠义值 = 侠义值;
  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  return true;
}

bool 联盟日常::读取猜拳信息接口(int& 待报结果) { return 读取猜拳信息返回处理(提交byte(Frame(165).u8(0)), 待报结果); }

bool 联盟日常::读取猜拳信息返回处理(Reply reply, int& 待报结果) {
  if (!回复成功(reply, "资源获取失败!")) return false;
  const std::int64_t 结束时间 = reply.i64();
  const std::int64_t 出拳时间 = reply.i64();
  const int 结果 = reply.u8();
  const int 次数 = reply.u8();
  auto 守方 = reply.text8();
  auto 战绩 = reply.list(reply.u8(), 读取战绩);

  上次猜拳结束时间戳 = 结束时间;
  守方出拳时间戳 = 出拳时间;
  // A win that this read reports is booked here; a win decided at once by the player's own throw
  // is booked in 猜拳返回处理.
  if (结果 == 胜利) 记入猜拳奖励();
  今日猜拳次数 = 次数;
  // No name means nobody waits now, even when the game that ended was someone else's to report.
  守方名字 = std::move(守方);
  联盟猜拳战绩List = std::move(战绩);
  待报结果 = 结果;
  return true;
}

bool 联盟日常::向服务器出拳(int 出拳) { return 猜拳返回处理(提交byte(Frame(166).u8(出拳).u8(0))); }

bool 联盟日常::猜拳返回处理(Reply reply) {
  if (!回复成功(reply, "猜拳失败!", 静默)) return false;
  const int 结果 = reply.u8();

  ++今日猜拳次数;
  猜拳胜负结果 = 结果;
  if (结果 == 胜利) 记入猜拳奖励();
  // With nobody waiting, this throw becomes the one that waits, under the player's own 门派名字;
  // otherwise the waiting throw has been answered and the place is free.
  if (结果 == 无对手) 守方名字 = 资源管理器::门派名字;
  else 守方名字.clear();
  return true;
}
