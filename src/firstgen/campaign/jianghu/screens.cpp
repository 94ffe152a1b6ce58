#include "core/ui/older/older_lists.h"
#include "core/ui/registry.h"
#include "firstgen/campaign/jianghu/adventure_screen.h"
#include "firstgen/campaign/jianghu/jianghu_campaign.h"
#include "firstgen/campaign/jianghu/jianghu_screens.h"

namespace screens {

void firstgen_campaign_jianghu() {
  resident<闯江湖Model>();

  screen<江湖UIBaseNew>("江湖UI", "模块/旧版江湖/江湖UI");
  screen<闯江湖扫荡奖励UIBaseNew>("闯江湖扫荡奖励UI", "模块/旧版江湖/闯江湖扫荡奖励UI");
  screen<闯江湖单次奖励UIBaseNew>("闯江湖单次奖励UI", "模块/旧版江湖/闯江湖单次奖励UI");
  // A screen of the first generation, though on neither base: the developer run lists it with the others.
  screen<闯江湖C>("闯江湖C", "模块/旧版江湖/闯江湖C");
  openable.at("闯江湖C").older = true;
  component<战斗管理器C>("战斗管理器C");

  auto& 列表 = GameMainData::旧版列表;
  列表["闯江湖列表"] = 闯江湖Model::返回闯江湖List;
  列表["闯江湖奖励列表"] = 闯江湖Model::返回闯江湖奖励List;
}

}  // namespace screens
