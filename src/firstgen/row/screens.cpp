#include "core/ui/registry.h"
#include "firstgen/row/row_screens.h"

namespace screens {
namespace {

// Each has its template of the same name; a screen that shows one thing is listed with an id for its row.
template <class T>
void 列出(const std::string& name, const std::string& info = "") {
  screen<T>(name, "模块/旧版界面/" + name);
  if (!info.empty()) developerInfo[name] = info;
}

}  // namespace

void firstgen_row() {
  列出<奇遇UIBaseNew>("奇遇UI");
  列出<历炼UIBaseNew>("历炼UI");

  列出<传书UIBaseNew>("传书UI");
  列出<切磋UIBaseNew>("切磋UI");
  列出<升品UIBaseNew>("升品UI", "0");  // An item's unique id.
  列出<武学UIBaseNew>("武学UI", "0");  // A disciple's id.
  列出<每日任务UIBaseNew>("每日任务UI");
  列出<百晓生UIBaseNew>("百晓生UI");
  列出<真气UIBaseNew>("真气UI");
  列出<经脉UIBaseNew>("经脉UI", "0");
  列出<联盟UIBaseNew>("联盟UI");
  列出<购买商品窗口UIBaseNew>("购买商品窗口UI", "0");
  列出<阅历升级UIBase>("阅历升级UI", "0");
  列出<集市UIBaseNew>("集市UI");
  列出<未开放UIBase>("进阶UI", "0");
  列出<未开放UIBase>("精研UI", "0");
  列出<未开放UIBase>("武功进阶UI", "0");
}

}  // namespace screens
