// The loads that fill the registry.
#include "lists/letter_source.h"
#include "lists/source_registry.h"
#include "lists/task_source.h"

namespace GameMainData {

bool 传书初始化数据() { return 加载<传书数据>(); }

bool 每日任务初始化数据() { return 加载<每日任务数据>(); }

bool 登录后加载的数据() {
  if (!传书初始化数据() || !每日任务初始化数据()) return false;
  // TODO(觉醒特惠数据): if (资源管理器::觉醒特惠出现情况 == 1) 觉醒特惠初始化数据(); whatever its outcome.
  return true;
}

}  // namespace GameMainData
