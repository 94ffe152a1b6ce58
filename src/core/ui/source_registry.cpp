/*
 * Answers requests for counts and rows by number, from the registered sources or the features' own
 * lists.
 */
#include "core/ui/source_registry.h"

namespace GameMainData {
namespace {

std::map<int, 固定列表> 固定列表集;

}  // namespace

// A later registration under the same number replaces the earlier one.
void 更新或添加数据到GameMainData(int key, std::shared_ptr<数据源基类> data) { 数据源列表[key] = std::move(data); }

void 注册固定列表(int ID, 固定列表 列表) { 固定列表集[ID] = std::move(列表); }

int 获取对应数据源数量(int ID) {
  // A number found in both maps is answered by 数据源列表.
  if (数据源列表.contains(ID)) return 数据源列表.at(ID)->返回列表长度();
  return 固定列表集.contains(ID) ? 固定列表集.at(ID).数量() : 0;
}

std::shared_ptr<const engine::Record> 获取单行数据(int 数据源, int 序号) {
  if (数据源列表.contains(数据源)) return 数据源列表.at(数据源)->返回单行数据(序号);
  return 固定列表集.contains(数据源) ? 固定列表集.at(数据源).单行(序号) : nullptr;
}

}  // namespace GameMainData
