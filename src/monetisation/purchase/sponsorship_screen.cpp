#include "monetisation/purchase/sponsorship_screen.h"

#include "core/ui/atlas.h"
#include "core/ui/quality_icon.h"
#include "data/equipment_table.h"
#include "monetisation/purchase/gifts.h"
#include "monetisation/purchase/sponsorship_table.h"
#include "shell/player/resources.h"

namespace {

struct 分页控件 {
  const char *tab, *面板, *领取按钮;
};

constexpr std::array<分页控件, 4> 各分页{{
    {"首赞tab", "首充奖励", "领取首充奖励"},
    {"累赞30tab", "累赞30奖励", "领取累赞30奖励"},
    {"累赞98tab", "累赞98奖励", "领取累赞98奖励"},
    {"累赞198tab", "累赞198奖励", "领取累赞198奖励"},
}};

}  // namespace

void 赞助C::created() {
  售卖页面::created();
  operation("预览礼包", [this](int vip) { 预览礼包(vip); });
  operation("查看乌鞘剑详情", [this] { 查看装备详情(1004, "飘逸剑神专属武器,可为飘逸剑神增加25%攻击,仅此一件"); });
  operation("查看神雕面具详情", [this] { 查看装备详情(2508, "过神道人专属饰品,可为过神道人增加28%攻击,仅此一件"); });
  operation("查看玄武戒详情", [this] { 查看装备详情(1503, "合成七宝指环必备之物"); });
}

void 赞助C::数据填充() {
  切换累赞分页(0);
  数据.向服务器读取资源();
  初始化页面();
}

void 赞助C::赞助归来() {
  数据.向服务器读取资源();
  初始化页面();
}

void 赞助C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "查看VIP特权按钮") 打开特权页面();
  else if (name == "关闭特权页面") panel("特权页面").hide();
  else if (name == "关闭装备详情页面") panel("装备详情").hide();
  else if (name == "关闭礼包预览按钮") panel("礼包预览页面").hide();

  for (int i = 0; i < engine::count(赞助配置::档位); ++i) {
    if (name == fmt::format("赞助{}", 赞助配置::档位.at(i))) 购买(static_cast<商品>(i));
  }
  for (int i = 0; i < engine::count(各分页); ++i) {
    if (name == 各分页.at(i).tab) 切换累赞分页(i);
    else if (name == 各分页.at(i).领取按钮) 领取(i);
  }
}

void 赞助C::初始化页面() {
  for (int i = 0; i < engine::count(数据.每个档位的充值次数); ++i) {
    panel(fmt::format("首充翻倍{}", i)).show(数据.每个档位的充值次数.at(i) < 1);
  }
  显示VIP进度();
  panel("898").show(资源管理器::Vip等级 > 5);
  赞助奖励页面初始化();
}

void 赞助C::显示VIP进度() {
  const int vip = 资源管理器::Vip等级;
  const bool 还能升级 = vip > 1 && vip < engine::count(赞助配置::rmb对应等级ary);
  panel("vip特权").show(vip > 1);
  button("查看VIP特权按钮").show(vip > 1);
  text("Tvip升级").show(还能升级);
  if (!还能升级) return;
  text("Tvip升级")
      .set("您是VIP{}再发电{}享受VIP{}", vip, 赞助配置::rmb对应等级ary.at(vip) - 数据.累计充值金额, vip + 1);
}

void 赞助C::赞助奖励页面初始化() {
  panel("赞助奖励面板").show(!数据.首充是否领取过());
  for (int i = 0; i < engine::count(各分页); ++i) {
    if (已陈列.at(i)) 显示分页奖励(i);
  }
}

void 赞助C::显示分页奖励(int 分页) {
  button(各分页.at(分页).领取按钮).show(数据.累计充值金额 >= 赞助配置::累赞奖励.at(分页).金额);
  panel(各分页.at(分页).面板).setLook("claimed", 数据.是否领取过.at(分页));
}

// The page is built and filled the first time it is asked for.
void 赞助C::打开特权页面() {
  if (std::exchange(特权页面待填, false)) {
    for (int vip = 1; vip <= 赞助配置::特权级数; ++vip) {
      const auto 条目 = panel("特权预制体").clone(panel("特权父物体"));
      条目.child(0).text().set("VIP{}", vip);
      条目.child(1).text().set(赞助配置::特权文字(vip));
      条目.show();
    }
  }
  panel("特权页面").show();
}

// A tab that the template defers is built, and its gifts laid out, the first time it is shown.
void 赞助C::切换累赞分页(int 分页) {
  if (!std::exchange(已陈列.at(分页), true)) {
    礼品::陈列(panel(各分页.at(分页).面板).descendant("礼品条"), 赞助配置::累赞奖励.at(分页).奖励);
    显示分页奖励(分页);
  }
  for (int i = 0; i < engine::count(各分页); ++i) {
    if (已陈列.at(i)) panel(各分页.at(i).面板).show(i == 分页);
    button(各分页.at(i).tab).image().set(图集C::按钮开关.at(i == 分页 ? 0 : 1));
  }
}

void 赞助C::领取(int 分页) {
  if (分页 == 0) 数据.领取首充奖励();
  else 数据.领取累赞奖励(分页);
  初始化页面();
}

void 赞助C::预览礼包(int vip) {
  text("T礼包名字").set("VIP{}礼包", vip);
  text("T礼包内容").set(赞助配置::vip礼包预览描述(vip));
  panel("礼包预览页面").show();
}

void 赞助C::查看装备详情(int 装备ID, std::string_view 额外描述) {
  const auto& 装备 = GameConfig::get装备元Data(装备ID);
  text("装备详情主数值").set(GameConfig::get装备数值Data(装备ID).初始数值);
  text("装备名字").set(GameConfig::获取装备_名字带颜色(装备ID));
  text("描述").set(装备.描述);
  text("额外描述").set(额外描述);
  icon("装备图").初始化(通用品质图显示::装备, 装备ID);
  image("装备详情品质白字图").set(图集C::转为白字甲乙(static_cast<int>(装备.品质)));
  image("攻防血内白字图").set(图集C::转为白字攻防血内(static_cast<int>(装备.类型)));
  panel("装备详情").show();
}
