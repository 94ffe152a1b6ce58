#include "monetisation/purchase/sponsorship_events.h"

#include "activities/activity_registry.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/rewards/reward_cell.h"
#include "core/rewards/reward_data.h"
#include "core/ui/paged_list.h"
#include "core/ui/source_registry.h"
#include "core/util/countdown.h"
#include "engine/log.h"

namespace {

// Each reward in a cell of its own; equipment and arts show their details when their icon is pressed.
void 显示奖励预览(const UI基类& 页面, const 奖励列表& 奖励list) {
  页面.panel("展示奖励页面").show();
  const auto 父物体 = 页面.panel("道具奖励父物体");
  父物体.destroyChildren();
  for (const auto& 奖励 : 奖励list) {
    const auto 格 = 页面.node().descendant("奖励道具模板").clone(父物体);
    奖励格::显示图标(格.child(0), 奖励);

    格.child(1).text().set(奖励Data::名字(奖励));
    格.text("奖励数量").set(奖励.类型() == 奖励类型::武功秘诀 ? 1 : 奖励.奖励num);
    格.show();
  }
}

}  // namespace

// Single sponsorships.

void 单笔赞助C::created() {
  UI基类::created();
  // A row's preview button tells its index, so that the row is chosen before its rewards show.
  observe(*this, "查看奖励详情", [this](int ID) {
    活动Data = GameMainData::行<单笔赞助活动数据>(ID);
    查看奖励详情();
  });
  // A tier that cannot be claimed says why. Each event names its own button, since a notification reaches every
  // screen on show.
  observe(*this, "单笔不可领取按钮", [this](int ID) { 操作数据源单行(ID, 0); });
}

void 单笔赞助C::数据填充() { GameMainData::单笔赞助活动初始化数据(); }

void 单笔赞助C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() == "关闭奖励预览按钮") panel("展示奖励页面").hide();
}

void 单笔赞助C::操作数据源单行(int ID, int 操作序号) {
  列表选中唯一ID = ID;
  engine::log("{}  操作了数据行0{}", 操作序号, ID);
  if (操作序号 == 1) {
    UIManager::instance->OpenUI_不关闭其他UI("赞助");
  } else if (操作序号 == 0) {
    活动Data = GameMainData::行<单笔赞助活动数据>(ID);
    领取单笔赞助奖励();
  }
}

void 单笔赞助C::领取单笔赞助奖励() {
  if (活动Data->已领取次数 >= 活动Data->领取上限) return toast("领取次数已达到上限！");
  if (活动Data->已领取次数 >= 活动Data->已赞助次数) return toast("剩余领取次数不足！");
  领取档位奖励接口();
}

void 单笔赞助C::领取档位奖励接口() {
  领取档位奖励返回处理(服务器请求C::提交byte(Frame(255, 244).u8(活动Data->档位).u8(0)));
}

void 单笔赞助C::领取档位奖励返回处理(Reply reply) {
  if (!回复成功(reply, 领取失败提示)) return;
  领取奖励(reply);
  toast("领取奖励成功");
  ++活动Data->已领取次数;
  list().刷新页面();
}

void 单笔赞助C::查看奖励详情() const { 显示奖励预览(*this, 活动Data->奖励list); }

// Cumulative sponsorship.

void 累计赞助C::created() {
  UI基类::created();
  observe(*this, "累计不可领取按钮", [this](int ID) { 操作数据源单行(ID, 0); });
}

void 累计赞助C::数据填充() {
  GameMainData::累计赞助活动初始化数据();
  初始化面板();
}

void 累计赞助C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "关闭奖励预览按钮") panel("展示奖励页面").hide();
  else if (name == "查看累计赞助活动规则") panel("累计赞助活动规则说明").show();
  else if (name == "关闭累计赞助活动规则按钮") panel("累计赞助活动规则说明").hide();
}

void 累计赞助C::操作数据源单行(int ID, int 操作序号) {
  列表选中唯一ID = ID;
  engine::log("{}  操作了数据行0{}", 操作序号, ID);
  if (操作序号 == 1) {
    活动Data = GameMainData::行<累计充值活动数据>(ID);
    查看奖励详情();
  } else if (操作序号 == 0) {
    活动Data = GameMainData::行<累计充值活动数据>(ID);
    领取累赞奖励();
  }
}

// The event's schedule row, where there is one, says when it ends; else the tiers' reply does.
void 累计赞助C::初始化面板() const {
  text("T累计赞助").set("累计赞助:{}", 当前赞助元宝);
  if (const auto 配置 = 活动工具C::get活动配置(活动配置ID); 配置.活动id >= 1)
    活动结束时间戳 = 读取结束年月日(配置.结束年月日);
}

void 累计赞助C::fixedStep() {
  if (node().active()) text("T活动结束时间").set(活动倒计时(活动结束时间戳));
}

void 累计赞助C::领取累赞奖励() {
  if (活动Data->领取情况 >= 1) return toast("该奖励已经领取啦！");
  if (当前赞助元宝 < 活动Data->档位金额) return toast("未到达赞助目标，无法领取");
  领取档位奖励接口();
}

void 累计赞助C::领取档位奖励接口() {
  领取档位奖励返回处理(服务器请求C::提交byte(Frame(255, 126).u8(活动Data->档位).u8(0)));
}

// A refusal says nothing.
void 累计赞助C::领取档位奖励返回处理(Reply reply) {
  if (!有回复(reply, 领取失败提示) || !回复成功(reply, 静默)) return;
  领取奖励(reply);
  toast("领取档位奖励成功");
  活动Data->领取情况 = 1;
  list().刷新页面();
  初始化面板();
}

void 累计赞助C::查看奖励详情() const { 显示奖励预览(*this, 活动Data->奖励list); }
