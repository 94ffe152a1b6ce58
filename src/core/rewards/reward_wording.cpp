/*
 * Looks up the words and colours from which reward names are put together. A pill, fruit or qi id
 * without a row gives "无" instead of an exception. The carnival names share one theme, which is
 * checked before it is used as an index.
 */
#include "core/rewards/reward_wording.h"

#include "data/activity_table.h"
#include "data/disciple_fruit_table.h"
#include "data/manual_bonus.h"
#include "data/qi_table.h"
#include "data/worship_fruit_table.h"
#include "engine/checked.h"
#include "engine/markup.h"

using engine::colored;

namespace 奖励措辞 {

int 狂欢主题() {
  const int 主题 = 活动工具C::get活动配置(2400).ID1;
  // The bound is the number of gold token names, but the other two carnival lists use the same
  // theme, so they need at least as many entries.
  return 主题 >= 0 && 主题 < engine::count(活动工具C::狂欢活动金令名字) ? 主题 : 0;
}

std::string 亮色(品质 品质_, std::string_view 文字) { return colored(GameConfig::通过品质获取颜色参数(品质_), 文字); }
std::string 深色(品质 品质_, std::string_view 文字) {
  return colored(GameConfig::通过品质获取颜色参数_深色(品质_), 文字);
}

std::string 丹药名(int id) {
  const auto row = 丹药元数据C::丹药config.find(std::to_string(id));
  return row == 丹药元数据C::丹药config.end() ? "无" : row->second.丹药名字;
}

std::string 果实名(int id) {
  const auto row = 参拜Config::果实config.find(id);
  return row == 参拜Config::果实config.end() ? "无" : row->second.果实名字;
}

真气名::真气名(int id) : 名字("无") {
  const auto row = 真气数据::真气元数据配置.find(id);
  // The grade and colour stay empty here, and the name keeps its "无".
  if (row == 真气数据::真气元数据配置.end()) return;
  名字 = row->second.真气名字;
  品级 = GameConfig::通过真气品质获取品质名字(row->second.真气品质);
  颜色 = GameConfig::通过真气品质获取颜色参数_深色(row->second.真气品质);
}

std::string 真气名::带颜色() const { return colored(颜色, 名字); }

std::string 秘诀标签(int id, int 加成类型, std::string_view 后缀) {
  // The last digit gives the colour: 12342 is shown in the colour of quality 2.
  return 亮色(static_cast<品质>(id % 10),
              fmt::format("【{}{}】", 秘诀数据C::加成名字(static_cast<秘诀加成>(加成类型)), 后缀));
}

std::string 狂欢金令名() { return 亮色(品质::金色, 活动工具C::狂欢活动金令名字.at(狂欢主题())); }
std::string 狂欢令名() { return colored("#0085FF", 活动工具C::狂欢活动令名字.at(狂欢主题())); }
// Ids count from 1 and the characters from 0, so id 1 takes the first.
std::string 狂欢集字(int id) { return engine::characters(活动工具C::狂欢活动集字.at(狂欢主题())).at(id - 1); }

}  // namespace 奖励措辞
