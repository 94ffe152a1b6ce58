// The lineup screen's equipment, art and qi places.
#include "battle/lineup/lineup_screen.h"
#include "core/net/gateway.h"
#include "core/ui/atlas.h"
#include "core/ui/quality_icon.h"
#include "details/art_detail.h"
#include "equipment/arts/art_store.h"
#include "equipment/gear/equipment_store.h"
#include "shell/tutorial/guidance.h"

namespace {

using namespace 阵容请求;

// Follows the changeable art places 0 to 2 and shows the disciple's innate art, so it must be
// handled before the worn arts are indexed.
constexpr int 天赋槽位 = 3;

struct 装备栏 {
  int (*拥有数量)();
  const char* 没有提示;
};
// Indexed by 装备品种, so the rows must keep the order of that enum. The counts are functions, asked
// at each click.
constexpr std::array<装备栏, 3> 装备栏表{{
    {新装备数据C::获得拥有武器数量, "当前没有武器"},
    {新装备数据C::获得拥有衣服数量, "当前没有衣服"},
    {新装备数据C::获得拥有饰品数量, "当前没有饰品"},
}};

engine::Picture 真气框(const 真气数据::真气& 真气) {
  // Gold takes picture 0, purple 1, and all else 2, an empty place included.
  if (真气 && 真气->品质() == 真气品质::金) return 图集C::真气底图.at(0);
  return 图集C::真气底图.at(真气 && 真气->品质() == 真气品质::紫 ? 1 : 2);
}

}  // namespace

void 新阵容C::绑定穿戴操作() {
  // Wraps an operation so that it does nothing while no disciple is shown; the handlers bound
  // through it can then use 查看弟子_ and its slot directly.
  const auto 有弟子时 = [this](std::string name, std::function<void(int)> run) {
    operation(std::move(name), [this, run](int 参数) {
      if (查看弟子_) run(参数);
    });
  };
  有弟子时("穿装备方法", [this](int 品种) { 穿装备方法(static_cast<装备品种>(品种)); });
  有弟子时("查看装备详情", [this](int 品种) { 查看装备详情(static_cast<装备品种>(品种)); });
  有弟子时("穿武功方法", [this](int 槽位) { 穿武功方法(槽位); });
  有弟子时("查看武功详情", [this](int 槽位) { 查看武功详情(槽位); });
  有弟子时("点击真气槽位", [this](int 槽位) { 点击真气槽位(槽位); });
}

// Each button is shown only while the other page is open: with 真气页 true, 真气按钮 disappears and
// 装备武功按钮 appears.
void 新阵容C::切换穿戴页(bool 真气页) {
  button("真气按钮").show(!真气页);
  button("装备武功按钮").show(真气页);
  查看装备仙法页面();
}

void 新阵容C::查看装备仙法页面() {
  初始化装备情况();
  初始化武功情况();
  查看真气页面();
}

void 新阵容C::初始化装备情况() {
  for (int i = 0; i < engine::count(装备栏表); ++i) {
    // Id 0 is an empty place. Without a disciple every place counts as empty, and the slot's gear
    // is not read.
    const auto id = 查看弟子_ ? 所穿装备(弟子所在位置, static_cast<装备品种>(i)) : 0;
    const auto 装备 = id != 0 ? 新装备数据C::根据唯一ID获取装备(id) : nullptr;
    显示图标(fmt::format("装备品质图{}", i), 通用品质图显示::装备, 装备 ? 装备->Id : 0, 装备 != nullptr);
    // The icons count from 0 and these buttons from 1: the weapon has 装备品质图0 and 穿装备按钮1.
    button(fmt::format("穿装备按钮{}", i + 1)).show(!装备);
  }
}

void 新阵容C::初始化武功情况() {
  for (int i = 0; i < 可换武功数; ++i) {
    const auto id = 查看弟子_ ? 装备武功data().武功槽位id.at(i) : 0;
    显示图标(fmt::format("武功品质图{}", i), 通用品质图显示::武功, 武功数据C::根据武功唯一IDGet武功id(id), id != 0);
    // Unlike the equipment buttons, these count from 0, like their icons.
    button(fmt::format("穿仙法按钮{}", i)).show(id == 0);
  }
  显示图标("武功品质图3", 通用品质图显示::天赋武功, 查看弟子_ ? 查看弟子_->天赋武功ID() : 0, 查看弟子_ != nullptr);
}

void 新阵容C::查看真气页面() {
  // Without a disciple nothing is requested. After a failed read the places are still painted from
  // the store.
  if (查看弟子_ && !读取真气()) 网络波动();
  for (int i = 0; i < 真气槽位数; ++i) {
    const auto 真气 = 查看弟子_ ? 槽位真气(i) : nullptr;
    const auto 框 = button(fmt::format("真气槽位{}", i + 1)).child(0);
    框.image().set(真气框(真气));
    框.child(0).text().set(真气 ? 真气->真气name_不带任何() : "");
  }
}

void 新阵容C::穿装备方法(装备品种 品种) {
  const auto& 栏 = 装备栏表.at(static_cast<int>(品种));
  // With nothing of this kind owned the click ends here, before the kind is stored or the tutorial
  // moves on.
  if (栏.拥有数量() < 1) return toast("{}", 栏.没有提示);
  当前装备品种 = 品种;
  打开装备列表();
  if (品种 == 装备品种::武器) Guidance::到达步骤(17);
  if (品种 == 装备品种::饰品 && Guidance::已到第二段等级()) Guidance::到达步骤(34);
}

void 新阵容C::查看装备详情(装备品种 品种) {
  当前装备品种 = 品种;
  显示装备详情();
}

void 新阵容C::穿武功方法(int 槽位) {
  // The level matters only while the third place is empty; an art already there can be exchanged
  // at any level.
  if (槽位 == 闭关武功槽位 && 装备武功data().武功槽位id.at(槽位) == 0 && !第三武功槽已开(查看弟子_->闭关等级))
    return toast("闭关等级达到3级可解锁槽位");
  if (武功数据C::获得拥有武功数量() < 1) return toast("当前没有仙法");
  查看武功槽位 = 槽位;
  更换武功方法();
}

void 新阵容C::查看武功详情(int 槽位) {
  查看武功槽位 = 槽位;
  if (槽位 == 天赋槽位) return 打开天赋参悟(查看弟子_->唯一ID);
  const auto 武功 = 武功数据C::通过唯一ID返回武功运行Data(装备武功data().武功槽位id.at(槽位));
  if (!武功) return;
  // The detail screen takes its input from static fields, so all three are set before it is
  // opened.
  查看武功详情C::查看类型 = 查看武功详情C::已上阵;
  查看武功详情C::查看武功唯一ID = 武功->唯一ID;
  查看武功详情C::查看武功ID = 武功->Id;
  UIManager::instance->OpenUI_不关闭其他UI("通用武功详情");
}

// The places count from 1 here.
void 新阵容C::点击真气槽位(int 槽位) {
  if (真气数据::获取真气数量() < 1) return toast("当前没有真气");
  打开真气槽位(槽位 - 1);
}

void 新阵容C::变动结束(变动 内容, bool 成功) {
  // The cast to void gives both branches the same type, which the conditional needs.
  if (!成功) return 内容 == 变动::卸下装备 ? toast("网络波动,卸下装备未成功,请稍后重试!") : void(网络波动());
  if (内容 == 变动::穿真气 || 内容 == 变动::卸下真气) return enabled();

  for (const auto* 面板 : {"装备详情", "装备选择", "武功列表"}) 收起面板(面板);
  // The screen is hidden only if it has been created before, so none is built just to be hidden.
  if (const auto 武功详情 = UIManager::instance->已创建页面("通用武功详情")) 武功详情.hide();
  // Repaints the slot that was being viewed, where 初始化阵容位显示 would jump to the first occupied one.
  显示弟子详情(弟子所在位置);
  if (内容 != 变动::穿装备) return;
  for (const int 步骤 : {18, 35}) Guidance::到达步骤(步骤);
}
