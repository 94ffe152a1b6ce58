// The contest page of the alliance screen: what it shows follows the day, the player's sign-up and the evening's
// clock, and its countdown asks the server again whenever the next moment has come.
#include <chrono>

#include "alliance/hall/alliance_screen.h"
#include "core/util/math_tools.h"

namespace {

using namespace std::chrono_literals;
using engine::DateTime;

struct 赛道加成 {
  const char* 路;
  const char* 文本;
  const char* 加成;
};

constexpr 赛道加成 赛道表[] = {
    // 赛道  路    加成文本      加成
    {"东", "T血量加成", "20%"},
    {"西", "T攻击加成", "10%"},
    {"南", "T防御加成", "20%"},
    {"北", "T内力加成", "10%"},
};

// The rounds of the second evening, one each four minutes from 21:00. The first minute of each is fought; the
// other three show the outcome, with the round that has been decided.
constexpr const char* 晋级文本[] = {"恭喜宗主晋级{}路8强", "恭喜宗主晋级{}路4强", "恭喜宗主晋级{}路决赛",
                                    "恭喜宗主成为{}路冠军，准备参加最终决战", "恭喜宗主进入决赛"};
constexpr int 每轮分钟 = 4;
constexpr int 末轮结束分 = 21;

constexpr const char* 下一轮文字 = "距离下一轮比赛开始还有：";
constexpr const char* 落败文字 = "宗主遗憾落败,与决赛名额失之交臂,期待宗主下周的表现!";

// Moments of the evening on the server's clock, as countdown targets.
std::int64_t 今天(DateTime 现在, int 时, int 分) {
  return QRTM::数学工具::toStamp(现在.date() + std::chrono::hours(时) + std::chrono::minutes(分));
}
std::int64_t 明天(DateTime 现在, int 时, int 分) { return 今天(现在 + 24h, 时, 分); }

// The buttons that only show or hide a panel of the page.
const std::map<std::string, std::pair<std::string, bool>> 页面面板{
    {"退出紫金之巅按钮", {"紫金之巅面板", false}},
    {"荣耀之巅说明按钮", {"荣耀之巅报名说明页面", true}},
    {"关闭荣耀之巅报名说明页面按钮", {"荣耀之巅报名说明页面", false}},
    {"查看奖励说明详情按钮", {"奖励说明详情", true}},
    {"关闭奖励说明详情按钮", {"奖励说明详情", false}},
};

}  // namespace

bool 联盟C::点击紫禁之巅页面按钮(const std::string& name) {
  if (点击对阵页面按钮(name) || 点击紫禁之巅列表按钮(name)) return true;
  if (name == "打开面板_紫金之巅面板") {
    重新读取紫禁之巅信息();
  } else if (页面面板.contains(name)) {
    const auto& [面板, 显示] = 页面面板.at(name);
    panel(面板).show(显示);
  } else if (name == "报名参加按钮") {
    报名参加方法();
  } else if (name == "提交阵容按钮") {
    提交阵容方法();
  } else {
    return false;
  }
  return true;
}

void 联盟C::fixedStep() {
  // A panel that the player has not opened yet is not built, and has nothing to count down.
  if (已建("参拜盟主面板") && panel("参拜盟主面板").active()) 参拜倒计时();
  if (已建("猜拳面板")) 猜拳倒计时();
  if (已建("紫金之巅面板")) 紫禁之巅倒计时();
}

void 联盟C::紫禁之巅倒计时() {
  if (第二天轮次 > 5 || 紫禁之巅开放 != 1 || !panel("紫金之巅面板").shown()) return;
  const std::int64_t 剩余 = 距离紫禁之巅比赛开始时间戳 - QRTM::数学工具::获取系统时间戳();
  if (剩余 < 1) {
    text("T比赛开始倒计时").hide();
    读取并显示紫禁之巅信息();
    return;
  }
  活动剩余小时 = static_cast<int>(剩余 / 3600);
  活动剩余分钟 = static_cast<int>(剩余 % 3600 / 60);
  活动剩余秒 = static_cast<int>(剩余 % 60);
  text("T比赛开始倒计时").set("{}小时{}分钟{}秒", 活动剩余小时, 活动剩余分钟, 活动剩余秒);
}

// The page that the player opens shows the state of now, not of the last time it was open.
void 联盟C::重新读取紫禁之巅信息() {
  距离紫禁之巅比赛开始时间戳 = 0;
  第二天轮次 = 0;
  上次读取紫禁之巅信息time = engine::Seconds{-60};
}

// A target that the server left in the past, or a read that failed, would otherwise ask again at every step.
void 联盟C::读取并显示紫禁之巅信息() {
  constexpr engine::Seconds 读取间隔{5};
  if (engine::time::game() - 上次读取紫禁之巅信息time < 读取间隔) return;
  上次读取紫禁之巅信息time = engine::time::game();
  switch (向服务器读取紫禁之巅信息()) {
    case 信息结果::已读: return 初始化紫禁之巅页面();
    case 信息结果::未报名: return panel("紫金之巅面板").hide();
    case 信息结果::失败: return;
  }
}

void 联盟C::初始化紫禁之巅页面() {
  const auto 现在 = QRTM::数学工具::获取当前DateTime();
  if (今天周几 == 1) 初始化第一天页面(现在);
  else 初始化第二天页面(现在);
}

void 联盟C::初始化第一天页面(DateTime 现在) {
  const int 时 = 现在.hour(), 分 = 现在.minute();
  text("T当前报名人数").set("当前报名人数:{}", 本期报名人数);
  panel("报名页面").show();
  panel("报名结束页面").hide();

  if (紫禁之巅报名情况 != 1) {
    for (const char* 按钮 : {"提交阵容按钮", "预测冠军按钮", "查看对阵按钮"}) button(按钮).hide();
    if (是否在报名阶段 == 1) return;
    panel("紫金之巅面板").hide();
    panel("报名页面").hide();
    panel("报名结束页面").show();
    panel("战报列表").hide();
    text("T比赛开始倒计时").show();
    text("T报名情况").show();
    text("T报名情况").set("已超出报名时间");
    return;
  }

  panel("报名页面").hide();
  panel("报名结束页面").show();
  panel("战报列表").hide();
  text("T比赛开始倒计时").show();
  text("T报名情况").show();
  text("T报名情况").set("已报名");
  text("T剩余血量").set("剩余血量:100%");
  text("T报名人数").set("当前报名人数:{}", 本期报名人数);
  button("提交阵容按钮").show(时 < 19);
  设置赛道加成();

  const auto 清空人数 = [this] {
    text("T当前报名人数").set("");
    text("T报名人数").set("");
  };
  const auto 显示晋级结果 = [this](std::string_view 结果, bool 晋级) {
    text("T报名情况").hide();
    text("T晋级结果").show();
    text("T晋级结果").set(结果);
    text("T剩余血量").set(晋级 ? "剩余血量:100%" : "剩余血量:0%");
  };

  if (时 < 19) {
    距离紫禁之巅比赛开始时间戳 = 今天(现在, 21, 1);
    text("T倒计时文字").set(下一轮文字);
    button("预测冠军按钮").hide();
    button("查看对阵按钮").hide();
  } else if (时 < 21) {
    清空人数();
    text("T晋级结果").set("宗主已出发,角逐晋级下一轮的名额.");
  } else if (时 == 21 && 分 < 30) {
    向服务器读取首次筛选结果();
    清空人数();
    if (紫禁之巅首轮晋级情况 == 1) 显示晋级结果("恭喜第一轮晋级成功!\n宗主再接再厉,稍后继续角逐下一轮晋级名额", true);
    else 显示晋级结果("遗憾! 宗主实力稍逊,未能进入下一轮,\n期待下次能够更进一步!", false);
  } else if (时 == 21 && 分 == 30) {
    清空人数();
    向服务器读取第一天第二轮筛选结果();
    text("T倒计时文字").set("距离明日比赛对阵表公布还有：");
    if (紫禁之巅首轮晋级情况 != 1)
      显示晋级结果("宗主遗憾未能进入下一轮,宗主可为下周的逍遥之巅做好准备.期待取得好成绩", false);
    else if (紫禁之巅首日第二轮晋级情况 == 1)
      显示晋级结果("恭喜宗主,成功进入逍遥之巅!\n请为明日最终决赛做好准备吧", true);
    else 显示晋级结果(落败文字, false);
  } else if (时 == 21) {
    清空人数();
    距离紫禁之巅比赛开始时间戳 = 明天(现在, 21, 1);
    text("T倒计时文字").set(下一轮文字);
    button("预测冠军按钮").show();
    button("查看对阵按钮").show();
  } else {
    距离紫禁之巅比赛开始时间戳 = 明天(现在, 21, 1);
    text("T倒计时文字").set(下一轮文字);
    for (const char* 按钮 : {"提交阵容按钮", "预测冠军按钮", "查看对阵按钮"}) button(按钮).hide();
  }
}

void 联盟C::初始化第二天页面(DateTime 现在) {
  const int 时 = 现在.hour();
  text("T晋级结果").set(" ");
  text("T当前报名人数").set("");
  text("T报名人数").set("");
  button("提交阵容按钮").hide();
  panel("报名页面").hide();
  panel("报名结束页面").show();
  text("T比赛开始倒计时").show();
  button("预测冠军按钮").show(时 < 19);
  button("查看对阵按钮").show();
  设置赛道加成();

  if (时 < 21) {
    text("T倒计时文字").set(下一轮文字);
    text("T报名情况").hide();
    text("T晋级结果").show();
    const bool 落败 = 剩余血量百分比 < 1;
    text("T晋级结果").set(落败 ? std::string(落败文字) : fmt::format("恭喜宗主成为{}路16强", 路));
    text("T剩余血量").set(落败 ? "剩余血量:0%" : "剩余血量:100%");
  } else if (时 >= 22) {
    显示紫禁之巅结果(现在);
  } else {
    初始化第二天赛时(现在);
  }
}

void 联盟C::初始化第二天赛时(DateTime 现在) {
  const int 分 = 现在.minute();
  text("T剩余血量").set("剩余血量:{}%", 剩余血量百分比);
  if (分 >= 末轮结束分) return 显示紫禁之巅结果(现在);

  text("T报名情况").hide();
  if (分 % 每轮分钟 == 0) {
    text("T倒计时文字").set("比赛进行中");
    text("T晋级结果").set("");
    距离紫禁之巅比赛开始时间戳 = 今天(现在, 21, 分 + 1);
    button("查看对阵按钮").hide();
    return;
  }
  const int 轮 = 分 / 每轮分钟 + 1;
  text("T倒计时文字").set("距离下一轮比赛开始还有");
  if (剩余血量百分比 < 1) text("T晋级结果").set("宗主遗憾落败,期待宗主下周的表现!");
  else text("T晋级结果").set(fmt::format(fmt::runtime(晋级文本[轮 - 1]), 路));
  距离紫禁之巅比赛开始时间戳 = 今天(现在, 21, 轮 * 每轮分钟);
  button("查看对阵按钮").show();
  第二天轮次 = 轮;
}

void 联盟C::显示紫禁之巅结果(DateTime 现在) {
  向服务器读取紫禁之巅最终结果();
  panel("报名结束页面").hide();
  panel("紫禁之巅结果页面").show();
  text("T说明").hide();
  text("T比赛开始倒计时").hide();  // It counts down no further.
  第二天轮次 = 6;
  初始化紫禁之巅结果();
  if (现在.hour() == 21) text("T报名情况").hide();
}

void 联盟C::初始化紫禁之巅结果() const {
  const auto 名次 = [](int 排名) { return 排名 == 二十名后 ? std::string("20名后") : fmt::format("第{}名", 排名 + 1); };
  const auto& 榜单 = 紫禁之巅参加的榜单;
  text("T联盟获得名次").set("你的宗盟在本次逍遥之巅排在（{}）{}", 榜单, 名次(紫禁之巅所在联盟最终排名));
  if (紫禁之巅预测联盟最终排名 == 未竞猜) text("T竞猜联盟名次").set("你本次未参与竞猜");
  else text("T竞猜联盟名次").set("你竞猜的宗盟在本次逍遥之巅排在（{}）{}", 榜单, 名次(紫禁之巅预测联盟最终排名));
}

void 联盟C::设置赛道加成() {
  if (紫禁之巅选择的赛道 < 1 || 紫禁之巅选择的赛道 > 4) return;
  const auto& 选中 = 赛道表[紫禁之巅选择的赛道 - 1];
  路 = 选中.路;
  for (const auto& 赛道 : 赛道表) text(赛道.文本).set(&赛道 == &选中 ? 赛道.加成 : "0%");
}

void 联盟C::选择赛道(int 赛道) {
  if (紫禁之巅选择的赛道 != 0) panel(fmt::format("赛道选择框{}", 紫禁之巅选择的赛道)).hide();
  紫禁之巅选择的赛道 = 赛道;
  panel(fmt::format("赛道选择框{}", 赛道)).show();
}

void 联盟C::报名参加方法() {
  if (紫禁之巅选择的赛道 == 0) return toast("请选择报名赛道");
  if (报名紫禁之巅接口()) 初始化紫禁之巅页面();
}

void 联盟C::提交阵容方法() {
  if (紫禁之巅报名情况 == 0) toast("未报名不可提交");
  else if (是否在报名阶段 == 1) 提交紫禁之巅阵容接口();
  else toast("已超出报名时间");
}
