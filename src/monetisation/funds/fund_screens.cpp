/*
 * Paints the funds' hall with its red dots, and the ladder of rows that the fund pages share. A
 * page keeps no claims of its own: it reads them from its 基金数据, passes clicks on to it and
 * repaints from it afterwards. Closing a page brings the dots of the hall and the home screen up
 * to date.
 */
#include "monetisation/funds/fund_screens.h"

#include "campaign/main/chapter_table.h"
#include "monetisation/notices/announcements_screen.h"
#include "monetisation/purchase/gifts.h"
#include "shell/home/home_screen.h"

namespace {

bool 有红点(基金数据::种类 基金) { return 基金数据::获取(基金).是否有未领取的奖励(); }

Node 奖励控件(const Node& 行, int 栏) { return 行.child("按钮父物体").child(栏); }

}  // namespace

void 基金C::created() {
  UI基类::created();
  instance = this;
}

// Stops at the first fund with something to claim, so the later ones are then not asked.
bool 基金C::是否有未领取的奖励() { return 有红点(基金数据::主线) || 有红点(基金数据::升级) || 有红点(基金数据::血战); }

void 基金C::刷新红点方法() {
  button("升级基金").child("红点").show(有红点(基金数据::升级));
  button("主线基金").child("红点").show(有红点(基金数据::主线));
  button("血战基金").child("红点").show(有红点(基金数据::血战));
}

void 基金页面::created() {
  售卖页面::created();
  // Set up before 数据填充 gives the number of rows. A row is filled with its texts and handlers
  // first, then painted with its state.
  各行.准备(panel("基金父物体").scrollView(), node().descendant("基金行"), [this](const Node& 行, int 档位) {
    填充行(行, 档位);
    刷新行(行, 档位);
  });
}

void 基金页面::数据填充() {
  各行.设数量(基金.档位数());
  基金.读取基金信息接口();
  初始化页面();
}

void 基金页面::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  for (const auto& 档 : 各档) {
    if (btn.name() == 档.按钮) 购买(档.所购);
  }
  if (btn.name() != "关闭按钮") return;
  // The hall may not exist when a page is closed, hence the test.
  if (基金C::instance) 基金C::instance->刷新红点方法();
  主页面C::instance->刷新基金红点();
}

void 基金页面::填充行(const Node& 行, int 档位) {
  行.setName(fmt::format("档位{}", 档位));
  行.text("需求等级").set(需求文字(基金.门槛(档位)));
  for (int 栏 = 0; 栏 < 基金.栏数(); ++栏) {
    礼品::显示(奖励控件(行, 栏).child("礼品"), 基金.奖励(档位, 栏));
    点击领取(奖励控件(行, 栏), [=, this] { 栏 == 0 ? 基金.领取免费基金奖励(档位) : 基金.领取发电基金奖励(档位, 栏); });
  }
  点击领取(行.child("领取整行"), [=, this] { 基金.领取等级奖励(档位); });
  行.show();
}

void 基金页面::点击领取(const Node& 控件, std::function<void()> 领取) {
  控件.button().setOnClick([=, this] {
    UI基类::点击按钮(控件.button());
    领取();
    // Repaints after each claim, granted or refused, so that the marks follow the store.
    初始化页面();
  });
}

void 基金页面::初始化页面() {
  // Decided before the rows are painted, because 刷新行 reads it for the paid columns.
  赞助开放 = 公告C::根据时间判断赞助开放状态();
  各行.每行([this](const Node& 行, int 档位) { 刷新行(行, 档位); });
  // 各档 begins with column 1, hence the shift: column 2 takes its button from entry 1.
  for (int 栏 = 1; 栏 < 基金.栏数(); ++栏) button(各档.at(栏 - 1).按钮).show(赞助开放 && !基金.已解锁(栏));
  node().setLook("selling", 赞助开放);
}

void 基金页面::刷新行(const Node& 行, int 档位) const {
  行.setLook("reached", 基金.已达到(档位));
  行.setLook("finished", 基金.已领完(档位));
  for (int 栏 = 0; 栏 < 基金.栏数(); ++栏) {
    const auto 控件 = 奖励控件(行, 栏);
    控件.show(栏 == 0 || 赞助开放);
    控件.setLook("locked", !基金.已解锁(栏));
    控件.child("已领取").show(基金.已领取(档位, 栏));
  }
}

// The threshold is used as a key into the chapter table, so the row names the chapter instead of a
// number.
std::string 主线基金C::需求文字(int 门槛) const { return "通关\n" + 主线副本Config::江湖配置.at(门槛).名字; }
