/*
 * Draws random manual pages, keeps the refresh times and counts the day's manual boxes with their
 * prices. The times and the count live only in the component's members, so they begin anew with
 * it. Of the methods here only 判断是否过了一天 resets the count, so it has to run before the count is
 * read.
 */
#include "firstgen/home/water_pavilion.h"

#include <chrono>

#include <fmt/core.h>

#include "core/util/random_tools.h"
#include "engine/log.h"
#include "engine/time.h"
#include "shell/player/resources.h"

namespace {

std::string 时间文字(const engine::DateTime& t) {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year(), t.month(), t.day(), t.hour(), t.minute(),
                     t.second());
}

}  // namespace

void 水阁Model::created() {
  instance = this;
  engine::warn("水阁Model水阁Model{}", node().name());
}

std::vector<int> 水阁Model::随机水阁兑换列表(int num) const {
  if (num < 0 || num > engine::count(all所有水阁兑换物)) engine::fail("the pavilion offers no {} pages", num);
  return Tool处理Dic工具::GetRandomChilds(all所有水阁兑换物, num);
}

void 水阁管理器::created() {
  instance = this;
  // A date in the past makes the first refresh due at once.
  记录刷新时间 = engine::DateTime::of(2023, 1, 1);
  保存下次刷新时间 = 记录刷新时间 + 刷新间隔();
  engine::warn("保存下次刷新时间 == null 记录上次刷新时间 == {}", 时间文字(记录刷新时间));
  engine::warn("保存下次刷新时间 == null 保存下次刷新时间 == {}", 时间文字(保存下次刷新时间));
}

engine::DateTime::Milliseconds 水阁管理器::刷新间隔() const {
  // The default of 30 seconds becomes 30000 milliseconds.
  return std::chrono::duration_cast<engine::DateTime::Milliseconds>(engine::Seconds(刷新时间));
}

bool 水阁管理器::判断现在时间是否大于下次刷新时间() const { return engine::calendar::now() >= 保存下次刷新时间; }

void 水阁管理器::记录刷新时间和下次刷新时间() {
  记录刷新时间 = engine::calendar::now();
  保存下次刷新时间 = 记录刷新时间 + 刷新间隔();
}

void 水阁管理器::判断是否过了一天() {
  const auto now = engine::calendar::now();
  if (!打开水阁时间 || now - *打开水阁时间 >= std::chrono::hours(24)) 今日秘诀匣购买次数 = 0;
  打开水阁时间 = now;
}

bool 水阁管理器::判断元宝是否可购买() const {
  if (今日秘诀匣购买次数 < 0 || 今日秘诀匣购买次数 >= engine::count(秘诀匣需要元宝数)) return false;
  // The count picks the price: 0 for the first box, 25 for the second, 100 for the third. The
  // count is not raised here; that takes add今日秘诀匣购买次数.
  return 资源管理器::消耗元宝(秘诀匣需要元宝数.at(今日秘诀匣购买次数));
}

std::string 水阁管理器::返回当前使用元宝显示() const {
  if (今日秘诀匣购买次数 >= 0 && 今日秘诀匣购买次数 < engine::count(秘诀匣需要元宝数))
    return fmt::format("需要元宝:{}", 秘诀匣需要元宝数.at(今日秘诀匣购买次数));
  return "超过购买上限";
}

std::string 水阁管理器::返回当前购买次数显示() const { return fmt::format("{}/{}", 今日秘诀匣购买次数, 秘诀匣购买Max); }
