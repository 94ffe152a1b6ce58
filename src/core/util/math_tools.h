// The program's clock, corrected to the server's; the random streams; and small tools for bits and numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/util/random_tools.h"
#include "engine/calendar.h"
#include "engine/checked.h"
#include "engine/codecs.h"
#include "engine/random.h"

namespace QRTM::数学工具 {

// A time stamp counts whole seconds from 0001-01-01 00:00, local time.
std::int64_t toStamp(engine::DateTime time);
engine::DateTime fromStamp(std::int64_t stamp);

// A date as the event tables write it, "2025-6-11" or "2025/6/11", with or without " 20:30" or " 20:30:15";
// without, it is the midnight that begins the day.
engine::DateTime 解析日期(const std::string& 文本);

// The seconds to add to the device's clock to get the server's.
inline std::int64_t 服务器本地时间差值 = 0;
void setServerTime(std::int64_t stamp);

// The corrected clock.
std::int64_t 获取系统时间戳();
engine::DateTime 获取当前DateTime();
int 获取当前周几();          // 0 is Sunday.
std::string 获取年_月_日();  // "2024_3_7"
std::string 获取年月日();    // "2024/3/7"

// The device's own date as "2024_3_7": the day part of daily save keys.
std::string 获取今日系统时间字符串();

// The general stream. Ranges leave out their upper end.
void 初始化随机数(int 种子);
int 通用随机数(int min, int max);
int 从10内随机一个出来();
int 从100内随机一个出来();
double 随机一个小数();
int 根据权重抽一个(const std::vector<随机data>& 抽卡列表);  // An id, or -1 when nothing has any weight.

// The second stream, which no seed affects.
int 任意随机数_非战斗(int min, int max);
int 从100内随机一个出来_非战斗();
int 从1000内随机一个出来_非战斗();
double 从100内随机一个小数出来_非战斗();

// The first element always ends up last.
template <class T>
std::vector<T> 打乱list(const std::vector<T>& ListT) {
  engine::Random random;
  std::vector<T> result;
  for (const auto& element : ListT) result.insert(result.begin() + random.range(0, engine::count(result)), element);
  return result;
}

// The lowest bit is number 1.
int 获取二进制某位bit(std::uint8_t 二进制, int 位数);
std::uint8_t 设置二进制某位bit(std::uint8_t 二进制, int 位数, bool flag);

int 向上取整方法(float num);
int 向下取整方法(float num);
std::string 拼接对齐串(int 源数字);  // 5 is "05".

// The content of the gzip member at the start. Throws for anything else, and for a member that is cut short or huge.
inline constexpr std::size_t kLongestUnpacked = 4 << 20;
engine::Bytes Decompress11(engine::ByteView bytes);

int 获取账号倒数第三位();

}  // namespace QRTM::数学工具
