/*
 * Hands the statics of the firstgen headers to keep, in the same sorted order as the other areas.
 * Several classes here have a near namesake elsewhere, such as 弟子数据C beside 新弟子数据C, and a line for
 * one does nothing for the other. Some classes list only instance, while others list many separate
 * members. Limits and prices are kept as well as counts, because they too are variables that a
 * test can change.
 */
#include "firstgen/account/account_screens.h"
#include "firstgen/bag/old_bag_stock.h"
#include "firstgen/campaign/jianghu/adventure_screen.h"
#include "firstgen/campaign/jianghu/jianghu_campaign.h"
#include "firstgen/daily/cold_bed.h"
#include "firstgen/daily/ingot_shop.h"
#include "firstgen/daily/sign_in.h"
#include "firstgen/daily/six_immortals.h"
#include "firstgen/daily/worship.h"
#include "firstgen/disciples/bone_screen.h"
#include "firstgen/disciples/fates.h"
#include "firstgen/disciples/local_disciple_store.h"
#include "firstgen/disciples/old_rules.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/disciples/tavern_draw.h"
#include "firstgen/disciples/tendon_table.h"
#include "firstgen/dragon_vein/dragon_vein.h"
#include "firstgen/drops/drop_manager.h"
#include "firstgen/drops/obtained_items.h"
#include "firstgen/equipment/equipment_manager.h"
#include "firstgen/home/home_buttons.h"
#include "firstgen/home/water_pavilion.h"
#include "firstgen/lineup/lineup_model.h"
#include "firstgen/pastimes/board_game.h"
#include "firstgen/pastimes/dunjia.h"
#include "firstgen/search/search.h"
#include "firstgen/server_screens/fortune_screens.h"
#include "firstgen/server_screens/level_rewards_screen.h"
#include "firstgen/server_screens/life_dice.h"
#include "firstgen/server_screens/life_extension_screen.h"
#include "firstgen/server_screens/meridian_screens.h"
#include "firstgen/tower/tower.h"
#include "firstgen/travel/travel.h"
#include "firstgen/wealth/wealth.h"
#include "firstgen/wish/wish.h"
#include "firstgen/xiangxiang/shop.h"
#include "firstgen/xiangxiang/wheel.h"
#include "support/game_state/keep.h"

void keep_firstgen() {
  keep(Long龙脉Model::instance);
  keep(xiangxiangModel::instance);
  keep(下山Model::all所有弟子阅历);
  keep(下山Model::已有游历弟子阅历List);
  keep(下山Model::获取游历弟子List);
  keep(下山管理器::instance);
  keep(丹药Model::instance);
  keep(丹药UIBase::scrolls);
  keep(主页管理器::instance);
  keep(主页管理器::主页按钮List);
  keep(升级奖励Data::奖励领取情况);
  // Time, rewards and counts of one feature. 参拜数据 in keep_activities is a separate class with its
  // own counts.
  keep(参拜管理器::上次参拜时间);
  keep(参拜管理器::参拜奖励);
  keep(参拜管理器::参拜数组);
  keep(参拜管理器::参拜次数);
  keep(参拜管理器::奖励参拜次数);
  keep(参拜管理器::测试参拜时间);
  keep(商店Model::instance);
  keep(大理皇宫资源::今日免费次数);
  keep(大理皇宫资源::累计抽取次数);
  // The last time and today's counts go back together. A count from one test beside a time from
  // another would describe a day that neither had.
  keep(寒床炼功管理器::上次是否翻三倍);
  keep(寒床炼功管理器::上次炼功时间);
  keep(寒床炼功管理器::今日炼功机会);
  keep(寒床炼功管理器::初次炼功功力);
  keep(寒床炼功管理器::当前炼功功力);
  keep(寒床炼功管理器::当前炼功次数);
  keep(寒床炼功管理器::当前翻倍倍数);
  keep(寒床炼功管理器::收费炼功费用);
  keep(寒床炼功管理器::每日炼功机会上限);
  keep(寒床炼功管理器::每日炼功次数上限);
  keep(寻访管理器::List弟子魂魄);
  keep(寻访管理器::instance);
  // The three groups 巅峰, 市井 and 林间 are not alike: only 市井 has 免费次数 and only 林间 has 甲概率. A missing
  // counterpart here is therefore not by itself a gap.
  keep(寻访管理器::巅峰乙概率);
  keep(寻访管理器::巅峰免费寻侠List);
  keep(寻访管理器::巅峰周期时间);
  keep(寻访管理器::市井乙概率);
  keep(寻访管理器::市井免费寻侠List);
  keep(寻访管理器::市井免费次数);
  keep(寻访管理器::市井周期时间);
  keep(寻访管理器::市井寻侠);
  keep(寻访管理器::当前巅峰活动魂魄id);
  keep(寻访管理器::当前林间活动魂魄id);
  keep(寻访管理器::林间乙概率);
  keep(寻访管理器::林间免费寻侠List);
  keep(寻访管理器::林间周期时间);
  keep(寻访管理器::林间寻侠);
  keep(寻访管理器::林间甲概率);
  keep(寻访管理器::活动开始时间);
  keep(寻访管理器::活动结束时间);
  keep(弟子Model::Btn弟子List);
  keep(弟子Model::培养属性List);
  keep(弟子Model::弟子List);
  keep(弟子Model::弟子魂魄List);
  keep(弟子Model::招募数量);
  keep(弟子Model::易筋添加道具);
  keep(弟子Model::等级升级经验);
  keep(弟子Model::记录升级);
  // Unlike 新弟子数据C, this class has no lines for 丙 and none for a 读取完了 flag.
  keep(弟子数据C::乙弟子列表);
  keep(弟子数据C::乙弟子容器);
  keep(弟子数据C::弟子魂魄容器);
  keep(弟子数据C::甲弟子列表);
  keep(弟子数据C::甲弟子容器);
  keep(弟子管理器::寻访弟子id);
  keep(弟子管理器::寻访弟子魂魄id);
  keep(战斗管理器C::instance);
  keep(抽卡Model::instance);
  keep(掉落管理器::instance);
  keep(旧版包裹UIBase::当前id);
  keep(旧版库存::道具List);
  keep(易筋Config::易筋可提升道具);
  // The throw counts and their upper limits are both listed, so a test may lower a limit to reach
  // it quickly.
  keep(桃谷六仙管理器::上次投掷时间);
  keep(桃谷六仙管理器::六仙数值);
  keep(桃谷六仙管理器::当前投掷次数);
  keep(桃谷六仙管理器::当前继续投掷次数);
  keep(桃谷六仙管理器::收获仙缘数量);
  keep(桃谷六仙管理器::每日投掷次数上限);
  keep(桃谷六仙管理器::继续投掷次数上限);
  keep(水阁Model::instance);
  keep(水阁管理器::instance);
  keep(烂柯棋阵UI::免费下棋数);
  keep(烂柯棋阵管理器::instance);
  keep(烂柯棋阵管理器::下棋数);
  keep(烂柯棋阵管理器::可下棋数);
  keep(烂柯棋阵管理器::棋阵积分);
  // Start and end are each held in two members, one with _hours and one without. All four are
  // listed, so the two forms still match after a restore.
  keep(烂柯棋阵管理器::活动开始_hours);
  keep(烂柯棋阵管理器::活动开始时间);
  keep(烂柯棋阵管理器::活动结束_hours);
  keep(烂柯棋阵管理器::活动结束时间);
  keep(烂柯棋阵管理器::游戏开始时间);
  keep(烂柯棋阵管理器::银两费用);
  keep(签到管理器::Max补签次数);
  keep(签到管理器::上次签到时间);
  keep(签到管理器::签到List);
  keep(签到管理器::签到奖励);
  keep(签到管理器::累积签到数据List);
  keep(签到管理器::补签次数);
  keep(经脉资源::已练功次数);
  keep(经脉资源::本次练功获得练脉丹);
  keep(经脉资源::练功丹);
  keep(经脉资源::练功次数上限);
  keep(经脉资源::练脉丹);
  keep(经脉资源::蜂蜜);
  keep(续命Model::instance);
  keep(续命资源::今日可抛掷次数);
  keep(续命资源::免费改运次数);
  // The number at the end of the name is sorted as text, so 10 and 100 come before 2. Look for a
  // missing amount in that order.
  keep(续命资源::已兑换惩恶令_10);
  keep(续命资源::已兑换惩恶令_100);
  keep(续命资源::已兑换惩恶令_2);
  keep(续命资源::已兑换惩恶令_30);
  keep(续命资源::已兑换扬善令_1);
  keep(续命资源::已兑换扬善令_10);
  keep(续命资源::已兑换扬善令_15);
  keep(续命资源::已兑换扬善令_20);
  keep(续命资源::已兑换扬善令_5);
  keep(续命资源::已兑换银两_50000);
  keep(续命资源::已兑换银两_500000);
  keep(续命资源::已兑换银两_5000000);
  keep(续命资源::当前熟络度);
  keep(续命资源::拥有善恶值);
  keep(续命资源::熟络度等级);
  keep(缘分Model::dic阵容缘分);
  keep(翻牌子资源::奖励List);
  keep(翻牌子资源::连续签到天数);
  keep(获得道具Model::获得道具List);
  // Sorting by character code puts 三星 before 二星. The three pools are all here.
  keep(血战管理器::一星弟子库);
  keep(血战管理器::三星弟子库);
  keep(血战管理器::上次血战时间);
  keep(血战管理器::二星弟子库);
  keep(血战管理器::今日得星个数);
  keep(血战管理器::今日最好关卡成绩);
  keep(血战管理器::今日血战次数);
  keep(血战管理器::当前关卡);
  keep(血战管理器::当前得星个数);
  keep(血战管理器::每日血战次数上限);
  keep(血战管理器::血战关卡上限);
  keep(血战管理器::血战奖励元宝);
  keep(装备管理器::data装备刷新列表);
  keep(装备管理器::强化前数值);
  keep(装备管理器::当前添加材料id);
  keep(装备管理器::拥有装备List);
  keep(装备管理器::拥有装备碎片list);
  // This flag goes back with the lists above it, so a change made by one test is not still marked
  // in the next.
  keep(装备管理器::数据已脏);
  keep(装备管理器::暴击类型);
  keep(装备管理器::熔炼记录);
  keep(装备管理器::精炼道具List);
  keep(装备管理器::装备武器材料id);
  keep(装备管理器::装备衣服材料id);
  keep(装备管理器::装备饰品材料id);
  keep(许愿管理器::上次许愿时间);
  keep(许愿管理器::当天许愿次数);
  keep(许愿管理器::每日免费次数);
  keep(许愿管理器::许愿弟子name);
  keep(许愿管理器::许愿弟子数量);
  keep(财神到资源::已迎财神次数);
  keep(财神到资源::开始时间戳);
  keep(财神到资源::所需元宝);
  keep(迎财神管理器::投入次数);
  keep(迎财神管理器::财神List);
  keep(迎财神管理器::财神倒计时时间);
  keep(遁甲Model::遁甲datas);
  // The three colour counts follow the order 金, 铜, 银, as do the chest probabilities below.
  keep(遁甲Model::金色数);
  keep(遁甲Model::铜色数);
  keep(遁甲Model::银色数);
  keep(遁甲符资源::今日已闯阵次数);
  keep(遁甲符资源::金宝箱概率);
  keep(遁甲符资源::铜宝箱概率);
  keep(遁甲符资源::银宝箱概率);
  keep(闯江湖Model::副本奖励显示List);
  keep(闯江湖Model::弟子奖励str);
  keep(闯江湖Model::扫荡次数);
  keep(闯江湖Model::闯江湖副本List);
  keep(阵容C::List阵容);
  // 阵容C and 阵容Model each have an instance of their own, so both lines are needed.
  keep(阵容C::instance);
  keep(阵容Model::instance);
  // The two wheels count separately, and each count has its line.
  keep(香香商店资源::今日功力转盘次数);
  keep(香香商店资源::今日培养丹转盘次数);
  keep(香香商店资源::持有香囊数量);
  keep(香香商店资源::道具剩余兑换次数);
}
