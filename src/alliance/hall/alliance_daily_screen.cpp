// The alliance screen's three daily panels: the leader worship, the affairs and the guessing game.
#include "alliance/hall/alliance_screen.h"
#include "core/rewards/reward_data.h"
#include "core/ui/atlas.h"
#include "core/util/countdown.h"
#include "core/util/math_tools.h"
#include "data/disciple_table.h"
#include "engine/markup.h"
#include "shell/chat/world_chat.h"
#include "shell/player/resources.h"

namespace {

constexpr int 参拜所需联盟等级 = 2;
constexpr int 高级事务花费 = 100;
enum 事务 { 普通事务 = 1, 高级事务 = 2 };

// Picture 1 stands for an action already used today, 0 for one still open.
engine::Picture 开关图(bool 关) { return 图集C::按钮开关.at(关 ? 1 : 0); }

}  // namespace

bool 联盟C::处理日常按钮(const std::string& name) {
  if (name == "参拜盟主按钮") 打开参拜盟主面板();
  else if (name == "退出参拜盟主面板") panel("参拜盟主面板").hide();
  else if (name == "确认参拜按钮") 参拜盟主方法();
  else if (name == "点睛按钮") panel("点睛面板").show(), 初始化点睛面板();
  else if (name == "确认点睛按钮") 点睛方法(普通事务);
  else if (name == "确认点金睛按钮") 点睛方法(高级事务);
  else if (name == "退出点睛面板") panel("点睛面板").hide();
  else if (name == "猜拳按钮") 读取猜拳信息();
  else if (name == "退出猜拳面板") panel("猜拳面板").hide();
  else if (name == "点击猜拳按钮") 点击猜拳方法();
  else if (name == "关闭选择猜拳页面") panel("选择猜拳页面").hide();
  else if (name == "关闭猜拳结果页面") 关闭猜拳结果页面();
  else return false;
  return true;
}

void 联盟C::打开参拜盟主面板() {
  if (联盟等级 < 参拜所需联盟等级) return toast("2级联盟开启");
  // A failed read leaves the earlier names in place, so the panel can still open with them;
  // without a name it stays closed.
  向服务器读取参拜盟主信息();
  if (参拜盟主盟主名字.empty()) return toast("星期一开始报名。");
  panel("参拜盟主面板").show();
  text("T盟主name").set(engine::literal(参拜盟主盟主名字));
  text("T盟主联盟name").set(engine::literal(参拜盟主联盟名字));
  text("T一号位弟子").set(参拜盟主一号位弟子ID < 1 ? "" : GameConfig::获取弟子元数据_名字带颜色(参拜盟主一号位弟子ID));
  // Set before 参拜倒计时 runs, which works out the days left from this stamp.
  距离紫禁之巅比赛开始时间戳 = 下周一零点(QRTM::数学工具::获取当前DateTime());
  参拜倒计时();
  填充参拜按钮();
}

void 联盟C::填充参拜按钮() const {
  const bool 已参拜 = 今日参拜盟主次数 > 0;
  const auto 按钮 = button("确认参拜按钮");
  按钮.child(0).text().set(已参拜 ? "已参拜" : "参拜");
  按钮.image().set(开关图(已参拜));
}

void 联盟C::参拜倒计时() const {
  const auto 剩余 = Countdown::until(距离紫禁之巅比赛开始时间戳);
  text("T下次报名时间").set(剩余.daysText());
}

void 联盟C::参拜盟主方法() {
  if (今日参拜盟主次数 >= 1) return toast("今日参拜次数已达上限!");
  int 获得灵石 = 0;
  // On success the reply handler has raised 今日参拜盟主次数, so 填充参拜按钮 below draws the button as used.
  if (!参拜盟主接口(获得灵石)) return;
  世界消息C::instance->高人传授掉落提示();
  UIManager::instance->弹窗提示(fmt::format("参拜盟主成功,获得灵石{}", 获得灵石), "，有高人拜访");
  填充参拜按钮();
}

void 联盟C::初始化点睛面板() const {
  const bool 已完成 = 今日是否点睛 == 1;
  button("确认点睛按钮").image().set(开关图(已完成));
  button("确认点金睛按钮").image().set(开关图(已完成));
  text("T点睛文字").set(已完成 ? "今日已贡献" : "普通事务");
  text("T点金睛文字").set(已完成 ? "今日已贡献" : "高级事务");
}

void 联盟C::点睛方法(int 点睛类型) {
  if (今日是否点睛 == 1) return toast("今日已完成,请明日再来");
  // The cost of 100 is checked for 高级事务 alone; 普通事务 goes to the server without a look at the
  // balance.
  if (点睛类型 == 高级事务 && !资源管理器::判断金叶子与元宝是否满足(高级事务花费)) return toast("灵石不足!");
  if (!向服务器点睛(点睛类型)) return;
  // The reply handler has updated 今日是否点睛 as well as the level and experience, so both the panel
  // and the hall behind it are redrawn.
  初始化点睛面板();
  初始化联盟UI();
}

void 联盟C::读取猜拳信息() {
  int 待报结果 = 无对手;
  if (!读取猜拳信息接口(待报结果)) return;
  // The page first: a dialog shown later stands in front, and the result is what the player must see.
  初始化猜拳页面();
  if (待报结果 != 无对手) 显示猜拳结果(待报结果);
}

void 联盟C::显示猜拳结果(int 结果) const {
  panel("猜拳结果页面").show();
  text("T猜拳结果").set(结果 == 胜利 ? "猜拳胜利" : "猜拳失败");
  panel("猜拳奖励").show(结果 == 胜利);
}

void 联盟C::初始化猜拳页面() const {
  panel("猜拳面板").show();
  text("T守方name").set(engine::literal(守方名字));
  text("T猜拳次数").set("{}/{}", 今日猜拳次数, 每日猜拳次数);
  // While somebody waits, 猜拳倒计时 writes this text.
  if (守方名字.empty()) text("T猜拳倒计时").set("");
  const auto 父物体 = panel("猜拳战绩父物体");
  父物体.destroyChildren();
  panel("猜拳空战绩").show(联盟猜拳战绩List.empty());
  for (const auto& 战绩 : 联盟猜拳战绩List) {
    const auto 行 = node().child("猜拳战绩预制体").clone(父物体);
    // An unknown result gives an empty text; the row is still shown, with the text of its prefab.
    if (const auto 文字 = 战绩.显示文字(); !文字.empty()) 行.text("T战绩").set(engine::literal(文字));
    行.show();
  }
}

void 联盟C::点击猜拳方法() {
  if (!守方名字.empty() && 守方名字 == 资源管理器::门派名字) return toast("宗主已出拳，请等待对手出拳");
  panel("选择猜拳页面").show();
}

void 联盟C::选择猜拳(int 出拳) {
  if (今日猜拳次数 >= 每日猜拳次数) return toast("今日猜拳次数不足!");
  if (!向服务器出拳(出拳)) return;
  // 猜拳胜负结果 keeps its value past this point, because 关闭猜拳结果页面 decides by it whether to show the
  // reward.
  if (猜拳胜负结果 != 无对手) 显示猜拳结果(猜拳胜负结果);
  panel("选择猜拳页面").hide();
  // Replaces the count and the waiting name that the reply handler worked out on the client, and
  // brings the new history.
  读取猜拳信息();
}

// The reward was booked when the play's reply came; the pop-up only shows it, once.
void 联盟C::关闭猜拳结果页面() {
  panel("猜拳结果页面").hide();
  if (std::exchange(猜拳胜负结果, 无对手) != 胜利) return;
  UIManager::instance->通用奖励展示({{static_cast<int>(奖励类型::银两), 0, static_cast<int>(猜拳奖励银两)},
                                     {static_cast<int>(奖励类型::道具), 猜拳奖励道具, 猜拳奖励道具数量}});
}

void 联盟C::猜拳倒计时() {
  const bool 有守方 = panel("猜拳面板").active() && !守方名字.empty();
  const auto 剩余 = 守方出拳时间戳 + 应对时限 - QRTM::数学工具::获取系统时间戳();
  // The exchange runs only once a waiting throw has expired, and returns the stamp stored last
  // time. A throw at 1000 expires at 2800: that step stores 1000 and reads again, and if 1000
  // comes back, later steps find it equal and do not ask.
  if (有守方 && 剩余 <= 0 && std::exchange(已到时读取的出拳时间戳, 守方出拳时间戳) != 守方出拳时间戳)
    return 读取猜拳信息();
  // With 1799 seconds left, 1799 % 3600 / 60 gives 29 minutes, and 1799 - 60 * 29 leaves 59
  // seconds.
  const auto 分 = 剩余 % 3600 / 60;
  text("T猜拳倒计时").set(有守方 && 剩余 > 0 ? fmt::format("{}分钟{}秒", 分, 剩余 - 60 * 分) : "");
}
