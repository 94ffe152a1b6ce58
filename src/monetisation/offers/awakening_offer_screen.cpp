#include "monetisation/offers/awakening_offer_screen.h"

#include <array>

#include "core/net/answer.h"
#include "core/ui/paged_list.h"
#include "core/ui/source_registry.h"
#include "core/util/math_tools.h"
#include "data/art_table.h"
#include "data/awakening_table.h"
#include "data/bond_table.h"
#include "data/disciple_table.h"
#include "disciples/awakening/awakening.h"
#include "engine/log.h"
#include "monetisation/offers/awakening_offer.h"
#include "shell/bag/bag_store.h"
#include "shell/home/home_screen.h"
#include "shell/player/resources.h"

namespace {

constexpr int 已消失 = 2;

// By pack, from 1.
constexpr std::array 礼包弟子{1008, 1033, 1041, 1021, 1077};

int 礼包弟子ID(int 礼包ID) { return 礼包ID >= 1 && 礼包ID <= engine::count(礼包弟子) ? 礼包弟子.at(礼包ID - 1) : 0; }

std::string 标签(int 攻防内标签, const std::string& 原有) {
  if (攻防内标签 == 1) return "攻";
  if (攻防内标签 == 2) return "防";
  return 攻防内标签 == 3 ? "法" : 原有;
}

}  // namespace

void 觉醒特惠C::数据填充() {
  GameMainData::觉醒特惠初始化数据();
  panel("整体面板").scaleTo(1, 0.15s);
}

void 觉醒特惠C::disabled() {
  售卖页面::disabled();
  panel("整体面板").scaleTo(0, 0.01s);
}

// Without a start ever received the read failed, not the offer: the offer and its button stay as they were.
void 觉醒特惠C::fixedStep() {
  if (觉醒特惠D::觉醒特惠开始时间戳 == 0) {
    网络波动();
    return 关闭页面();
  }
  const auto 经过 = QRTM::数学工具::获取系统时间戳() - 觉醒特惠D::觉醒特惠开始时间戳;
  if (经过 < 觉醒特惠持续时间) {
    const auto 剩余 = 觉醒特惠持续时间 - 经过;
    text("T礼包消失倒计时").set("{}时{}分{}秒后礼包消失", 剩余 / 3600, 剩余 % 3600 / 60, 剩余 % 3600 % 60);
    return;
  }
  资源管理器::觉醒特惠出现情况 = 已消失;
  主页面C::instance->button("觉醒特惠").hide();
  toast("礼包已消失");
  关闭页面();
}

// Only the detail panel's button: the bottom bar leads away from here.
void 觉醒特惠C::点击按钮(Button btn) {
  if (btn.name() == "关闭弟子详情按钮") panel("弟子详情面板").hide();
}

void 觉醒特惠C::操作数据源单行(int ID, int 操作序号) {
  售卖页面::操作数据源单行(ID, 操作序号);
  engine::log("{}  操作了数据行0{}", 操作序号, ID);
  if (操作序号 == 1) {
    商品Data = GameMainData::行<觉醒特惠数据>(ID);
    查看弟子详情();
  } else if (操作序号 == 0) {
    商品Data = GameMainData::行<觉醒特惠数据>(ID);
    购买方法();
  }
}

void 觉醒特惠C::购买方法() { 购买觉醒特惠(商品Data->礼包ID); }

void 觉醒特惠C::赞助归来() {
  toast("赞助后背包若无礼包，请退出游戏重新进入背包查看");
  GameMainData::觉醒特惠初始化数据();
  list().刷新页面();
  背包config::向服务器读取背包道具列表();
}

void 觉醒特惠C::查看弟子详情() {
  const int d = 礼包弟子ID(商品Data->礼包ID);
  // A pack that this client does not know has no disciple to show.
  if (d == 0) return;
  panel("弟子详情面板").show();
  const auto& 弟子_ = GameConfig::get弟子元Data(d);
  const auto g = GameConfig::get弟子基础成长Data(d);

  text("弟子名字").set(GameConfig::获取弟子元数据_名字带颜色(d));
  text("T人物介绍").set(弟子_.弟子介绍);
  text("弟子标签").set(标签(g.攻防内标签, text("弟子标签").get()));
  text("弟子性别").set(弟子_.性别 == 1 ? "男" : "女");
  text("面板攻击").set("{}", g.初始攻);
  text("面板防御").set("{}", g.初始防);
  text("面板血量").set("{}", g.初始血);
  text("面板内力").set("{}", g.初始内);

  const auto& a = 武功Config::查看元数据(g.天赋武功id);
  text("T天赋武功").set(a.武功名字);
  设置颜色(text("T天赋武功"), a.品质);
  text("T天赋武功介绍").set(a.简介);
  text("T天赋武功类别").set(a.武功类别 == 武功Config::武功类别::主动仙法 ? "()" : "");

  const bool 有缘分 = GameConfig::弟子_缘分config.contains(d);
  text("T无缘分").show(!有缘分);
  for (int k = 1; k <= 7; ++k) {
    const auto 缘分 = text(fmt::format("缘分{}", k));
    const std::string id = 有缘分 ? GameConfig::弟子_缘分config.at(d).缘分ID.at(k - 1) : "0";
    const bool 有名字 = id != "0" && GameConfig::缘分config.contains(id);
    缘分.set(有名字 ? GameConfig::缘分config.at(id).缘分名字 : "");
    if (有缘分 && k == 1 && id != "0" && !有名字) text("T无缘分").show();
  }

  // The table gives the entries' texts, and the awakening screens their titles.
  const bool 有觉醒 = GameConfig::弟子觉醒config.contains(d);
  for (int h = 0; h < engine::count(弟子觉醒::词条标题); ++h) {
    text(fmt::format("词条标题{}", h)).set(有觉醒 ? 弟子觉醒::词条标题.at(h) : "");
    text(fmt::format("词条描述{}", h)).set(有觉醒 ? GameConfig::弟子觉醒config.at(d).词条描述.at(h) : "");
  }
}

void 觉醒特惠C::设置颜色(const engine::Text& 文本, 品质 品质_) {
  if (const auto 颜色 = Color::parse(GameConfig::通过品质获取颜色参数(品质_))) nColor = *颜色;
  文本.setColor(nColor);
}
