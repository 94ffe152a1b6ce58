/*
 * Keeps two pieces of state that callers share: the offset between the device's clock and the
 * server's, and two random streams. Corrected times are the device's time plus that offset, so
 * they follow the server only after setServerTime. Seeding replaces the general stream and leaves
 * the other alone, so draws from the second never shift a seeded sequence.
 */
#include "core/util/math_tools.h"

#include <cmath>
#include <cstdio>

#include "core/account.h"

namespace QRTM::数学工具 {
namespace {

constexpr std::int64_t kStampOf1970 = 62'135'596'800;
constexpr std::int64_t kStampOfYear10000 = 315'537'897'600;

engine::Random& random() {
  static engine::Random stream;
  return stream;
}

engine::Random& 非战斗random() {
  static engine::Random stream;
  return stream;
}

std::string dateText(engine::DateTime time, char separator) {
  return fmt::format("{1}{0}{2}{0}{3}", separator, time.year(), time.month(), time.day());
}

}  // namespace

std::int64_t toStamp(engine::DateTime time) {
  // Floor, not truncation, so that half a second before 1970 belongs to the second before it.
  return kStampOf1970 + std::chrono::floor<std::chrono::seconds>(time.sinceEpoch).count();
}

engine::DateTime fromStamp(std::int64_t stamp) {
  if (stamp < 0 || stamp >= kStampOfYear10000) engine::fail("the time stamp {} is no date", stamp);
  return {std::chrono::seconds(stamp - kStampOf1970)};
}

engine::DateTime 解析日期(const std::string& 文本) {
  int 年 = 0, 月 = 0, 日 = 0, 时 = 0, 分 = 0, 秒 = 0;
  // The separators are read but not counted. A date alone gives 3, with hour and minute 5, with
  // seconds 6; 4 would be an hour without minutes and is refused.
  const int 读到 = std::sscanf(文本.c_str(), "%d%*1[-/]%d%*1[-/]%d %d:%d:%d", &年, &月, &日, &时, &分, &秒);
  if (读到 < 3 || 读到 == 4) engine::fail("{} is no date", 文本);
  return engine::DateTime::of(年, 月, 日, 时, 分, 秒);
}

// If the server says 1000 while the device says 940, the offset is 60, and a device time of 950
// later reads as 1010.
void setServerTime(std::int64_t stamp) { 服务器本地时间差值 = stamp - toStamp(engine::calendar::now()); }

std::int64_t 获取系统时间戳() { return 服务器本地时间差值 + toStamp(engine::calendar::now()); }
engine::DateTime 获取当前DateTime() { return fromStamp(获取系统时间戳()); }
int 获取当前周几() { return 获取当前DateTime().weekday(); }
std::string 获取年_月_日() { return dateText(获取当前DateTime(), '_'); }
std::string 获取年月日() { return dateText(获取当前DateTime(), '/'); }
std::string 获取今日系统时间字符串() { return dateText(engine::calendar::now(), '_'); }

void 初始化随机数(int 种子) { random() = engine::Random(static_cast<std::uint32_t>(种子)); }
int 通用随机数(int min, int max) { return random().range(min, max); }
int 从10内随机一个出来() { return 通用随机数(0, 10); }
int 从100内随机一个出来() { return 通用随机数(0, 100); }
double 随机一个小数() { return random().fraction(); }

int 根据权重抽一个(const std::vector<随机data>& 抽卡列表) { return PublicC::根据权重抽一个(抽卡列表, random()); }

int 任意随机数_非战斗(int min, int max) { return 非战斗random().range(min, max); }
int 从100内随机一个出来_非战斗() { return 任意随机数_非战斗(0, 100); }
int 从1000内随机一个出来_非战斗() { return 任意随机数_非战斗(0, 1000); }
double 从100内随机一个小数出来_非战斗() { return 非战斗random().fraction() * 100; }

// The mask keeps the shift between 0 and 31, as a negative or longer one would be undefined for an
// int.
int 获取二进制某位bit(std::uint8_t 二进制, int 位数) { return (二进制 >> ((位数 - 1) & 31)) & 1; }

std::uint8_t 设置二进制某位bit(std::uint8_t 二进制, int 位数, bool flag) {
  if (位数 < 1 || 位数 > 8) engine::fail("a byte has no bit number {}", 位数);
  // Bit number 3 has mask 4: clearing it in 5 leaves 1, and setting it in 1 gives 5.
  const int mask = 1 << (位数 - 1);
  return static_cast<std::uint8_t>(flag ? 二进制 | mask : 二进制 & ~mask);
}

int 向上取整方法(float num) { return engine::toInt(std::ceil(num)); }
int 向下取整方法(float num) { return engine::toInt(std::floor(num)); }
std::string 拼接对齐串(int 源数字) { return (源数字 <= 9 ? "0" : "") + std::to_string(源数字); }

engine::Bytes Decompress11(engine::ByteView bytes) {
  auto content = engine::gunzip(bytes, kLongestUnpacked);
  if (!content) engine::fail("the gzip member is cut short");
  return *std::move(content);
}

int 获取账号倒数第三位() {
  const std::string& 账号 = 当前角色().账号;
  // For "12345" this reads "3". The account needs at least three characters, or the start wraps
  // round and substr throws.
  return engine::parseInt(账号.substr(账号.size() - 3, 1));
}

}  // namespace QRTM::数学工具
