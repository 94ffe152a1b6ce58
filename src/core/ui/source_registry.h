// Every list that a paged list can show, by number: the sources that the server fills, and the features' own lists.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/ui/data_source.h"

namespace GameMainData {

inline std::map<int, std::shared_ptr<数据源基类>> 数据源列表;

void 更新或添加数据到GameMainData(int key, std::shared_ptr<数据源基类> data);

// A list that a feature keeps itself. Its screens.cpp registers it.
struct 固定列表 {
  std::function<int()> 数量;
  std::function<std::shared_ptr<const engine::Record>(int 序号)> 单行;
};
void 注册固定列表(int ID, 固定列表 列表);

// The same for a function that returns (a reference to) a vector of shared records.
template <std::invocable Rows>
void 注册固定列表(int ID, Rows rows) {
  注册固定列表(
      ID, 固定列表{[rows] { return static_cast<int>(rows().size()); }, [rows](int 序号) { return rows().at(序号); }});
}

// An unknown number has no rows. An index outside a list throws.
int 获取对应数据源数量(int ID);
std::shared_ptr<const engine::Record> 获取单行数据(int 数据源, int 序号);

// A source class states its number as `编号` and its row class as `运行data_`. Before its first load it has no rows.
template <class Source>
std::vector<std::shared_ptr<typename Source::运行data_>> 所有行() {
  std::vector<std::shared_ptr<typename Source::运行data_>> rows;
  if (!数据源列表.contains(Source::编号)) return rows;
  for (const auto& row : 数据源列表.at(Source::编号)->返回列表())
    rows.push_back(std::static_pointer_cast<typename Source::运行data_>(row));
  return rows;
}

template <class Source>
std::shared_ptr<typename Source::运行data_> 行(int 序号) {
  return 所有行<Source>().at(序号);
}

// What every loader does: fills a fresh source, which replaces the registered one only if that succeeds.
template <class Source>
bool 加载() {
  return std::make_shared<Source>()->从服务器获取对应数据源数据();
}

bool 成就系统初始化数据();
bool 血战排行榜初始化数据();
bool 锁妖塔成就奖励初始化数据();
bool 联盟竞猜列表初始化数据();
bool 碎片坊初始化数据();
bool 狂欢活跃有礼初始化数据();

bool 充值商店初始化数据();
bool 公主商店初始化数据();
bool 公主返利初始化数据();
bool 累计赞助活动初始化数据();
bool 单笔赞助活动初始化数据();
bool 续命商店初始化数据();
bool 联盟商店初始化数据();
bool 广告商城列表初始化数据();
bool 狂欢豪华兑换初始化数据();
bool 狂欢福利兑换初始化数据();
bool 狂欢集字兑换初始化数据();
bool 锁妖塔成就商店初始化数据();
bool 灵气阁初始化数据();
bool 星辉商店初始化数据();
bool 星尘商店初始化数据();

bool 武功残章初始化数据();
bool 高人传授初始化数据();
bool 觉醒特惠初始化数据();

// These are built from the bag and the tables, and cannot fail.
void 灵珠初始化数据();
void 武林谱初始化数据();

bool 传书初始化数据();
bool 每日任务初始化数据();

// The letters, then the daily tasks; the first failure ends it. Then the awakening offer, if it is on.
bool 登录后加载的数据();

}  // namespace GameMainData
