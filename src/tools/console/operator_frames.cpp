/*
 * Builds the operator's frames and the text that describes a reward list, and keeps no state. The
 * account text and the letter's contents are checked before anything is built from them, and a
 * refusal comes back as an empty optional.
 */
#include "tools/console/operator_frames.h"

#include "core/rewards/reward_data.h"
#include "engine/checked.h"

namespace 后台帧 {

std::optional<std::int64_t> 账号号码(const std::string& 账号, const std::string& 区服) {
  const auto 区 = engine::tryParseInt(区服);
  if (!区 || *区 < 0 || *区 > 999) return std::nullopt;
  const auto 号 = engine::tryParseLong(账号);
  if (!号 || *号 < 0) return std::nullopt;
  // Account 12345 in zone 7 becomes 12345007; the padding keeps the last three digits for the
  // zone.
  return engine::tryParseLong(fmt::format("{}{:03}", *号, *区));
}

Frame 操作帧(std::int64_t 账号, int 子命令, std::size_t 长度) {
  auto frame = Frame::forAccount(命令, 账号);
  frame.u8(子命令).padTo(长度);
  return frame;
}

bool 可发送ID(int id) { return id >= 0 && id <= 0xFFFF; }

std::optional<Frame> 传书帧(std::int64_t 账号, const 奖励列表& 奖励list, const std::string& 文字) {
  constexpr std::size_t 最长文字 = 255, 每条 = 7, 头 = 12;
  if (文字.size() > 最长文字 || 奖励list.size() > 255) return std::nullopt;
  // The 12 bytes hold the command, the eight-byte account, the sub-command, the reward count and
  // the text's length. With a text of 255 bytes, 744 remain, enough for 106 rewards of 7 bytes;
  // with no text 142 fit.
  if (头 + 每条 * 奖励list.size() + 文字.size() > 传书长度) return std::nullopt;
  for (const auto& 奖励 : 奖励list) {
    if (!可发送ID(奖励.奖励id)) return std::nullopt;
  }

  auto frame = Frame::forAccount(命令, 账号);
  frame.u8(16).u8(奖励list.size());
  for (const auto& 奖励 : 奖励list) frame.u8(奖励.奖励类型).i16(奖励.奖励id).i32(奖励.奖励num);
  frame.text8(文字).padTo(传书长度);
  return frame;
}

std::string 奖励行(const 奖励列表& 奖励list) {
  std::string lines;
  for (const auto& 奖励 : 奖励list) {
    const bool 秘诀 = 奖励.类型() == 奖励类型::武功秘诀;
    lines += "\n" + 奖励Data::名字(奖励) + (秘诀 ? std::string("1") : std::to_string(奖励.奖励num));
  }
  return lines;
}

}  // namespace 后台帧
