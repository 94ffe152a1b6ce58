// The activities' titles and descriptions. {0} and {1} stand for what the activity offers this time.
#pragma once

namespace 活动工具C {

inline constexpr auto 抽卡活动标题 = "灵兽秘境";
// 获取抽卡活动描述 appends this to the beast's own sales line, so it must read well after another sentence
// and also alone, when the beast has none.
inline constexpr auto 抽卡活动通用描述 = "活动期间去[捕捉]中的[灵兽秘境]即可有机会捕捉到活动灵兽哦!";
inline constexpr auto 皇宫活动标题 = "藏宝神龛";
// Adjacent literals join with nothing between them, so each piece must bring its own closing
// punctuation.
inline constexpr auto 皇宫活动通用描述 =
    "训练时们最喜闻乐见的[藏宝神龛]又出现在[奇遇]了!在这里上供可随机得到一样道具，达到固定次数还可领取活动宝物!"
    "神龛不定期出现,训练师大人请珍惜机会!";
inline constexpr auto 仙法盒子活动标题 = "顶级仙法现商贾";
// {0} takes the name for 仙法活动ID1 and {1} the one for 仙法活动ID2. The text goes through fmt::format,
// so a literal brace in it would have to be doubled.
inline constexpr auto 仙法盒子通用描述 =
    "商贾新到了一批仙法宝盒,有一定概率开出顶级仙法{0}、{1},机不可失失不再来,训练师不要错过!";
// {0} is the title from 获取礼包活动标题, for example 寻宝礼包 when the gift is 109.
inline constexpr auto 商贾礼包通用描述 = "神秘游商到访商贾,带来{0}(限时)!各位训练师走过路过,不要错过!";
inline constexpr auto 名山掉残章活动通用描述 =
    "绝世残章现三界！活动期间闯云境即可有机会获得{0}等功法秘籍残章,机会不可错过,赶快去闯云境吧!";
// The first placeholder follows 四大 and names a group, while the second names the souls. Swapped
// arguments would still format but read wrongly.
inline constexpr auto 名山掉魂魄活动通用描述 =
    "四大{0}现三界,活动期间闯云境即可有机会获得{1}等魂魄,机会不可错过,赶快去闯云境吧!";
inline constexpr auto 论剑掉残章活动通用描述 =
    "绝世残章再现三界！活动期间参加论道即可有机会获得{0}等功法秘籍残章,机会不可错过,赶快去论道吧!";
inline constexpr auto 许愿寻仙台活动通用描述 = "许愿寻仙台";

inline constexpr auto 万里活动通用描述 = "活动期间前往[寻仙台]寻仙,即有机会获得活动灵兽的魂魄!";
// By this text, 1000 spent during the event brings back 150.
inline constexpr auto 郡主出游活动通用描述 =
    "仙子下凡出游,离去时返还活动期间所耗紫灵石的15%;单日消耗满5000,另赠培养丹!";
inline constexpr auto 累计消费活动通用描述 = "活动期间累计消费灵石(灵玉)达到指定数额,即可领取丰厚大礼,详情请见[奇遇]!";
inline constexpr auto 吃鸡活动通用描述 = "每日12:00-14:00、18:00-20:00前往[奇遇]品尝仙桃,每次恢复40点体力!";
inline constexpr auto 广告商城活动通用描述 = "岚誉商店限时开张!岚誉点可兑换珍稀道具,没用完的还能留到下期。";
inline constexpr auto 血战双倍活动通用描述 = "活动期间爬塔所得的宝箱与钥匙全部翻倍!";
inline constexpr auto 买鸡活动通用描述 = "葡萄特卖,买1得3!每日买满5个加赠3个,满10个再赠5个,满16个再赠10个!";
inline constexpr auto 登录领奖通用描述 = "活动期间每日登录即可领取好礼,每天的奖励都能在活动页面预览!";
inline constexpr auto 消费排行通用描述 =
    "助力盘古真神!每消耗1点体力或元气(各至多200点)、当日爬塔每过1关、每消费1灵石或灵玉,均得1积分。";
inline constexpr auto 剑魔盒领奖通用描述 =
    "剑魔纵横三界,但求一败。[商贾]礼包页现售剑魔礼盒,有机会开出他的魂魄与顶级仙法,每300盒必得指定仙法!";
inline constexpr auto 白云盒领奖通用描述 =
    "白云一剑,自天外而来。[商贾]礼包页现售白云礼盒,有机会开出他的魂魄与顶级仙法,每300盒必得指定仙法!";
inline constexpr auto 雨夜盒领奖通用描述 =
    "雨夜独行,刀过无声。[商贾]礼包页现售雨夜礼盒,有机会开出他的魂魄与顶级仙法,每300盒必得指定仙法!";
inline constexpr auto 无用盒领奖通用描述 =
    "自号无用,却算尽天机。[商贾]礼包页现售无用礼盒,有机会开出他的魂魄与顶级仙法,每300盒必得指定仙法!";
inline constexpr auto 荒天盒领奖通用描述 =
    "荒天起于大荒,只手镇八方。[商贾]礼包页现售荒天礼盒,有机会开出他的魂魄与顶级仙法,每300盒必得指定仙法!";
inline constexpr auto 无情盒领奖通用描述 =
    "人称无情,偏最重情义。[商贾]礼包页现售无情礼盒,有机会开出他的魂魄与顶级仙法,每300盒必得指定仙法!";
inline constexpr auto 累计赞助通用描述 = "活动期间赞助达到指定数额即可领取好礼,详情请见活动页面!";
// Takes its text from the constant above, so an edit there changes both activities.
inline constexpr auto 单笔赞助通用描述 = 累计赞助通用描述;
inline constexpr auto 名山掉炼形铁活动通用描述 = "云境深处矿脉初现,活动期间闯云境即有机会获得炼形铁!";
inline constexpr auto 论剑掉炼形铁活动通用描述 = "以道会友,以铁相赠,活动期间参加论道即有机会获得炼形铁!";
inline constexpr auto 开金箱子活动通用描述 = "活动期间用金钥匙开启金箱子,有机会获得稀有的紫色秘诀!";
// The hours are plain words here, so a change of schedule has to be made in this text too.
inline constexpr auto 逍遥之巅活动通用描述 =
    "宗盟每周一决高下!周一19:00前报名,21:00与21:30两轮预赛,周二21:00决赛,奖励通过传音发放。";
inline constexpr auto 充值商店活动通用描述 = "活动期间每赞助1灵石得1积分,可兑换珍稀材料、觉醒道具与仙法!";
inline constexpr auto 觉醒礼包活动通用描述 = "觉醒令礼包限时上架[商贾],VIP等级越高,可购买的礼包越多!";
inline constexpr auto 真气交换活动通用描述 = "真气阁开门迎客,花费灵石即可将一道金色真气换成另一道!";
inline constexpr auto 跨服血战通用描述 = "各区高手同闯锁妖塔,全区组的魁首之位只有一个,等你来争!";
inline constexpr auto 公主商店通用描述 = "活动期间每赞助1灵石得1点助力值,可在圣女处兑换珍稀道具!";
// Stamina and energy are capped separately at 200 a day, so the two together bring at most 400
// points a day.
inline constexpr auto 助力女娲通用描述 =
    "助女娲补天!每消耗1点体力或元气(每日各至多200点)、当日爬塔每过1关、每消费1灵石或灵玉,均得1积分。";
inline constexpr auto 蝶谷医圣通用描述 = "医圣在蝶谷坐诊,替他完成委托,即可提升灵兽的基础血量!";
inline constexpr auto 狂欢活动通用描述 = "三界同庆!每日历练与赞助可得九天印、九天金印,前往狂欢页面即可兑换豪礼!";
inline constexpr auto 端午掉粽子活动描述 = "端午粽飘香!活动期间闯云境有机会获得粽子,吃下可恢复体力与元气。";
inline constexpr auto 巨侠礼包活动通用描述 = "巨仙礼包限时上架,请到[商贾]的礼包页选购!";
inline constexpr auto 行舟令礼包活动通用描述 = "行舟令礼包限时上架,请到[商贾]的礼包页选购!";
inline constexpr auto 进阶礼包活动通用描述 = "进阶礼包限时上架,请到[商贾]的礼包页选购!";
inline constexpr auto 豪侠礼包活动通用描述 = "豪仙礼包限时上架,请到[商贾]的礼包页选购!";
inline constexpr auto 培养礼包活动通用描述 = "培养礼包限时上架,请到[商贾]的礼包页选购!";
inline constexpr auto 飘逸剑神礼包活动通用描述 = "飘逸剑神礼包限时上架,请到[商贾]的礼包页选购!";
inline constexpr auto 蛇胆礼包活动通用描述 = "蛇胆礼包限时上架,请到[商贾]的礼包页选购!";
inline constexpr auto 天雕礼包活动通用描述 = "天雕礼包限时上架,请到[商贾]的礼包页选购!";

}  // namespace 活动工具C
