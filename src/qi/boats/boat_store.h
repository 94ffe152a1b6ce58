// One timed treasure trip a day, on which up to four disciples sail, with 寻宝符 to raise their yield.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/net/reply.h"
#include "core/net/reward.h"

namespace 行舟数据 {

inline constexpr int 寻宝符ID = 28;
inline constexpr int 位置数 = 4;

enum 行舟状态 { 空闲, 行舟中, 时间已到 };

// As the server last told of them, but for the slots and their tokens while the player is choosing; every read
// of an idle harbour takes the tokens off again, since none is spent before the trip sets out.
inline int 今日行舟状态 = 0;  // 1 or more: today's trip has been started.
inline int 当前行舟状态 = 空闲;
inline std::int64_t 行舟开始时间戳 = 0;     // in seconds of the program clock
inline int 持续时间倍数 = 0;                // half hours
inline float 持续时间 = 0;                  // seconds
inline std::array<int, 位置数> 行舟弟子{};  // 0: empty
inline std::array<int, 位置数> 使用行舟令数量{};
inline int 今日已使用行舟令数量 = 0;

struct 归来弟子 {
  int 弟子ID = 0;
  奖励列表 奖励;
};

// False on no answer, which toasts, or a refusal, which keeps everything as it was.
bool 向服务器读取资源信息();
bool 行舟资源返回处理(Reply reply);

// Sends the slots and their tokens. On success the trip is under way, the bag holds the tokens left and the
// day's task is counted.
bool 行舟接口();
bool 行舟接口返回处理(Reply reply);

// The disciples who came back and what each brought, which is credited; the slots' tokens are spent.
std::optional<std::vector<归来弟子>> 完成行舟接口();
std::optional<std::vector<归来弟子>> 完成行舟接口返回处理(Reply reply);

}  // namespace 行舟数据
