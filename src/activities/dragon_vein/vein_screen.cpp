#include "activities/dragon_vein/vein_screen.h"

#include "core/rewards/reward_cell.h"
#include "core/rewards/reward_data.h"
#include "data/constants.h"
#include "monetisation/ads/rewarded_ads.h"
#include "shell/player/resources.h"

using namespace 龙脉数据;

namespace {

constexpr int 格子数 = 20;
constexpr int 单次元宝 = 20, 密室元宝 = 50, 十次元宝 = 200;
constexpr int 密室广告 = 5;
constexpr auto 每步时长 = 0.3s;

const std::array 探宝按钮{"探宝按钮", "探10次按钮", "增加密室次数按钮", "密室按钮"};

}  // namespace

void 龙脉C::created() {
  UI基类::created();
  密室颜色 = engine::Color::parse(node().setting<std::string>("密室颜色")).value_or(engine::Color::white);
}

// A chamber entered before the screen was left is left with it, so that the page and the hunt agree. A walk that was
// still under way ends at once where the server has put the token.
void 龙脉C::数据填充() {
  const bool 未走完 = 移动中;
  if (未走完) {
    cancelCalls();
    剩余移动步数 = 0;
  }
  向服务器读取龙脉信息();
  密室内 = false;
  if (未走完) 移动结束添加奖励();
}

void 龙脉C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "进入探宝按钮") {
    // The page is filled as it is entered: the screen opens with it put away, and it may not be built yet.
    panel("探宝页面").show();
    text("T今日密室触发").show();
    初始化探宝页面();
  } else if (name == "退出探宝按钮") {
    // A walk in the chamber ends before the chamber is left, and may collapse it on the way.
    const bool 在密室 = 密室内;
    走完();
    if (!在密室) panel("探宝页面").hide();
    else if (密室内) 退出密室();
  } else if (name == "探宝按钮") 探宝();
  else if (name == "探10次按钮") 十连探宝();
  else if (name == "密室按钮") 进入密室初始化();
  else if (name == "确认密室崩塌") panel("密室崩塌提示").hide();
  else if (name == "今日得宝按钮") 今日得宝();
  else if (name == "确定今日得宝按钮") panel("今日得宝").hide();
  else if (name == "增加密室次数按钮") 奖励C::调用奖励([this] { 广告看完返回(); }, 密室广告);
}

void 龙脉C::初始化探宝页面() {
  text("T牛羊皮纸").set("神王令箭:");
  text("T牛羊皮纸1").set("神王令箭  枚");
  text("T元宝需求文字").set("20");
  密室外页面初始化();
  button("探10次按钮").show();
  初始化进入密室显示();
  初始化宝物列表();
}

void 龙脉C::密室外页面初始化() const {
  text("T牛羊皮纸num").set(羊皮纸数量);
  text("T元宝num").set(资源管理器::元宝);
  text("T金叶子num").set(资源管理器::金叶子);
  button("退出探宝按钮").hide();
}

void 龙脉C::初始化进入密室显示() const {
  text("T密室距离").set("距离进入密室还有{}步", 距离进入密室步数);
  text("T今日密室触发").set("今日密室最多还能触发{}间", 今日还可触发密室次数);
  const auto 密室按钮 = button("密室按钮");
  if (密室按钮.shown()) return;
  // A chamber that stands open can always be entered, even when it was the day's last.
  if (密室内外 == 1) {
    button("增加密室次数按钮").hide();
    return 密室按钮.show();
  }
  if (今日还可触发密室次数 >= 1) {
    button("增加密室次数按钮").hide();
    密室按钮.show(距离进入密室步数 <= 0);
  } else {
    button("增加密室次数按钮").show(!GameConfig::送审包);
  }
}

void 龙脉C::初始化宝物列表() {
  画宝物列表(龙脉Config::龙脉地图字典.at(当前宝物列表编号), 当前所在格子);
  设置格子底色(engine::Color::white);
}

void 龙脉C::初始化密室宝物列表() { 画宝物列表(龙脉Config::密室地图字典.at(密室宝物列表编号), 当前密室所在格子); }

void 龙脉C::画宝物列表(const 龙脉Config::地图& 图, int 所在) {
  const auto 列表 = panel("探宝列表");
  for (int i = 0; i < 格子数; ++i) {
    const int 物品 = 图.at(i);
    const auto 文字 = 龙脉Config::通过编号获取奖励和数量(物品);
    const auto 奖品 = 列表.child(i).child(0);
    奖品.child(0).text().set(文字.名字);
    奖品.child(1).text().set(文字.数量);
    奖品.child(2).image().set(engine::Picture{fmt::format("pic/龙脉/奖品/{}", 物品)});
    令牌(i).show(i == 所在);
  }
  if (上次所在格) 上次所在格.hide();
  上次所在格 = 标记(所在);
  上次所在格.show();
  当前格子temp = 所在;
}

void 龙脉C::设置格子底色(engine::Color 颜色) const {
  for (int i = 0; i < 格子数; ++i) 令牌(i).parent().image().setTint(颜色);
}

Node 龙脉C::令牌(int 格子) const { return panel("探宝列表").child(格子).child(2); }
Node 龙脉C::标记(int 格子) const { return panel("探宝列表").child(格子).child(1); }

void 龙脉C::探宝() {
  const int 元宝 = 资源管理器::元宝;
  if (密室内) {
    if (牛皮纸数量 <= 0 && 元宝 < 密室元宝) return toast("灵石不足!");
    if (const auto 结果 = 密室探宝接口()) {
      text("T牛羊皮纸num").set(牛皮纸数量);
      text("T元宝num").set(资源管理器::元宝);
      text("T金叶子num").set(资源管理器::金叶子);
      开始移动(*结果);
    }
    return;
  }
  if (羊皮纸数量 <= 0 && 元宝 < 单次元宝) return toast("灵石不足!");
  if (const auto 结果 = 探宝接口()) {
    if (结果->开启密室) button("密室按钮").show();
    初始化进入密室显示();
    密室外页面初始化();
    开始移动(*结果);
  }
}

void 龙脉C::十连探宝() {
  if (羊皮纸数量 < 10 && 资源管理器::元宝 < 十次元宝) return toast("灵石不足!");
  const auto 奖励 = 十连探宝接口();
  if (!奖励) return;
  UIManager::instance->通用奖励弹出(*奖励);
  密室外页面初始化();
  初始化进入密室显示();
  初始化宝物列表();
}

void 龙脉C::今日得宝() {
  const auto 得宝 = 向服务器读取今日得宝信息();
  if (!得宝) return;
  panel("今日得宝").show();
  text("T今日得宝_金叶子").set(得宝->金叶子);
  text("T今日得宝_银两").set(得宝->银两);
  text("T今日得宝_闭关卷轴").set(得宝->闭关卷轴);
  text("T今日得宝_行舟令").set(得宝->行舟令);
  text("T今日得宝_参悟经验").set(得宝->参悟经验);
  text("T今日得宝_普通精炼材料包").set(得宝->普通精炼材料包);
  text("T今日得宝_高级精炼材料包").set(得宝->高级精炼材料包);
  text("T今日得宝_稀有精炼材料包").set(得宝->稀有精炼材料包);
}

void 龙脉C::进入密室初始化() {
  button("密室按钮").hide();
  button("探10次按钮").hide();
  text("T牛羊皮纸").set("神王秘令:");
  text("T牛羊皮纸1").set("神王秘令  枚");
  text("T元宝需求文字").set("50");
  text("T牛羊皮纸num").set(牛皮纸数量);
  text("T今日密室触发").hide();
  button("退出探宝按钮").show();
  密室内 = true;
  初始化密室崩塌显示();
  // A chamber that was already spent collapses as it is entered, and then the outer board stays.
  if (!密室内) return;
  初始化密室宝物列表();
  设置格子底色(密室颜色);
}

void 龙脉C::退出密室() {
  button("密室按钮").show();
  button("探10次按钮").show();
  text("T今日密室触发").show();
  密室内 = false;
  初始化探宝页面();
}

void 龙脉C::广告看完返回() {
  奖励C::看完广告接口(密室广告, 0, [this](Reply reply) { 广告确认接口返回(std::move(reply)); });
}

void 龙脉C::广告确认接口返回(Reply reply) {
  奖励C::领取岚誉点(reply);
  if (向服务器读取龙脉信息()) 初始化进入密室显示();
}

void 龙脉C::开始移动(const 探宝结果& 结果) {
  上次结果 = 结果;
  if (上次所在格) 上次所在格.hide();
  上次所在格 = 标记(密室内 ? 当前密室所在格子 : 当前所在格子);
  text("T探宝步数").set("移动{}步", 结果.步数);
  启用探宝按钮(false);
  从当前格子移动目标格数(结果.步数);
}

void 龙脉C::从当前格子移动目标格数(int 步数) {
  剩余移动步数 = 步数;
  移动中 = true;
  for (int i = 0; i < 格子数; ++i) 令牌(i).show(i == 当前格子temp);
  移动动画();
}

void 龙脉C::移动动画() {
  if (剩余移动步数 <= 0) return 移动结束添加奖励();
  --剩余移动步数;
  after(每步时长, [this] {
    令牌(当前格子temp).hide();
    当前格子temp = (当前格子temp + 1) % 格子数;
    const auto 到达 = 令牌(当前格子temp);
    到达.show();
    到达.punchScale(0.25f, 每步时长 * 0.8);
    移动动画();
  });
}

// The token jumps to where the server has put it, and the walk ends with all that it brings.
void 龙脉C::走完() {
  if (!移动中) return;
  cancelCalls();
  剩余移动步数 = 0;
  当前格子temp = 密室内 ? 当前密室所在格子 : 当前所在格子;
  for (int i = 0; i < 格子数; ++i) 令牌(i).show(i == 当前格子temp);
  移动结束添加奖励();
}

void 龙脉C::移动结束添加奖励() {
  移动中 = false;
  const auto& 结果 = 上次结果;
  if (结果.获得闯王令箭 >= 1) toast("获得神王令箭{}个", 结果.获得闯王令箭);
  if (结果.获得闯王密令 >= 1) toast("获得神王密令{}个", 结果.获得闯王密令);
  if (结果.获得三倍 >= 1) toast("下次获得奖励三倍");
  if (!结果.奖励list.empty()) {
    const auto& 首个 = 结果.奖励list.front();
    奖励Data::添加奖励(首个.奖励类型, 首个.奖励id, 首个.奖励num);
    toast("获得{}x{}", 奖励Data::名字(首个), 奖励格::数量(首个));
  }
  text("T探宝步数").set("");
  if (密室内) 初始化密室崩塌显示();
  启用探宝按钮(true);
  if (当前格子temp == 0) {
    if (密室内) 初始化密室宝物列表();
    else 初始化宝物列表();
  }
}

void 龙脉C::初始化密室崩塌显示() {
  text("T密室距离").set("距离密室崩塌还有{}步", 距离密室崩塌步数);
  if (距离密室崩塌步数 > 0) return;
  panel("密室崩塌提示").show();
  button("密室按钮").hide();
  text("T今日密室触发").show();
  密室内 = false;
  密室崩塌();
  初始化探宝页面();
}

void 龙脉C::启用探宝按钮(bool 启用) const {
  for (const auto* 名字 : 探宝按钮) button(名字).setEnabled(启用);
}
