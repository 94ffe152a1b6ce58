/*
 * Shows the six arts and feeds disciple souls to the chosen one, singly through a picker or by
 * grade after a rewarded ad. Opening the picker depends on 掌门诀选择类型, which must be set first and
 * later tells both ways of feeding which art to raise. The picker's rows, their marks and their
 * places in the soul list are kept in parallel and rebuilt together after each feeding.
 */
#include "qi/master_arts/master_arts_screen.h"

#include "core/ui/quality_icon.h"
#include "data/disciple_table.h"
#include "disciples/disciple_store.h"
#include "monetisation/ads/rewarded_ads.h"
#include "qi/master_arts/master_arts_store.h"
#include "shell/player/resources.h"
#include "shell/tutorial/hint_screen.h"

using namespace 掌门诀数据;

namespace {

constexpr int 一键广告类型 = 2;
constexpr int 字诀开放等级 = 20;
constexpr int 抗字诀等级差 = 16;  // Its level stays below the trainer's less this.

const char* const 等级不足 = "训练师，需要等级达到20级，请继续努力。";

// Gold and orange souls cannot be picked, nor can a group whose count has fallen to 0.
bool 可喂魂魄(const 新弟子数据C::魂魄指针& 魂魄) {
  const auto 品质 = GameConfig::get弟子元Data(魂魄->唯一ID).品质;
  return 魂魄->数量 > 0 && 品质 != 品质::金色 && 品质 != 品质::橙色;
}

bool 有品质魂魄(品质 要的) {
  return std::ranges::any_of(新弟子数据C::弟子魂魄列表,
                             [&](const auto& 魂魄) { return GameConfig::get弟子元Data(魂魄->唯一ID).品质 == 要的; });
}

// For a trainer of level 40 the art is full at 40 - 16 = 24.
bool 抗字诀到顶() { return 字诀组.at(抗字诀).等级 >= 资源管理器::等级 - 抗字诀等级差; }

}  // namespace

void 掌门诀C::created() {
  UI基类::created();
  // A row's node is named after its number. As unsuitable souls get no row, that number must be
  // mapped to the soul list: if only souls 0 and 2 qualify, row 1 stands for soul 2.
  operation("选择魂魄", [this] {
    const int 列表序号 = engine::parseInt(Button::lastPressed().name());
    选择魂魄(行魂魄序号.at(列表序号), 列表序号);
  });
}

void 掌门诀C::数据填充() {
  向服务器读取资源信息();
  刷新页面数据();
}

void 掌门诀C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  // Covers the first four arts and relies on their order in the enum. The last two have level
  // conditions and so take their own branches below.
  for (int 类型 = 血字诀; 类型 <= 内字诀; ++类型) {
    if (name == fmt::format("升级{}", 字诀名.at(类型))) {
      掌门诀选择类型 = 类型;
      return 打开魂魄选择页面();
    }
  }
  if (name == "升级抗字诀") 升级抗字诀();
  else if (name == "升级伤字诀") 升级伤字诀();
  else if (name == "升级字诀") 升级字诀();
  else if (name == "放弃升级字诀") panel("选择魂魄页面").hide();
  else if (name == "使用所有魂魄按钮") 打开一键使用();
  else if (name == "关闭一键使用魂魄操作面板") panel("一键使用魂魄操作面板").hide();
  else if (name == "一键_乙级按钮") 切换一键选择(一键使用乙, name);
  else if (name == "一键_丙级按钮") 切换一键选择(一键使用丙, name);
  else if (name == "确定一键使用按钮") 奖励C::调用奖励([this] { 广告看完返回(); }, 一键广告类型);
}

void 掌门诀C::刷新页面数据() const {
  for (const auto& 字诀 : 字诀组) {
    const std::string 名 = 字诀名.at(字诀.类型);
    text("T" + 名 + "加成").set(字诀.加成);
    text("T" + 名 + "魄力").set("{}/{}", 字诀.魄力, 升级所需魄力(字诀));
    text("T" + 名 + "等级").set(字诀.等级);
  }
  非强制引导C::首次提示("首次进入掌门决");
}

void 掌门诀C::打开魂魄选择页面() {
  panel("选择魂魄页面").show();
  const auto& 字诀 = 字诀组.at(掌门诀选择类型);
  text("T升级诀").set(字诀名.at(掌门诀选择类型));
  text("T升级诀等级").set(字诀.等级);
  text("T升级诀魄力").set("{}/{}", 字诀.魄力, 升级所需魄力(字诀));

  const auto 父物体 = panel("魂魄父物体");
  父物体.destroyChildren();
  // These hold nodes and indexes of the rows just destroyed, so they are emptied with them.
  // Clearing the selection makes the player pick again before another upgrade.
  魂魄选中List.clear();
  行魂魄序号.clear();
  选择魂魄id = -1;
  上次选择魂魄序号 = -1;

  const auto& 魂魄组 = 新弟子数据C::弟子魂魄列表;
  for (int i = 0; i < engine::count(魂魄组); ++i) {
    const auto& 魂魄 = 魂魄组.at(i);
    if (!可喂魂魄(魂魄)) continue;
    const auto 行 = panel("魂魄预制体").clone(父物体);
    // Named before its index is pushed, so the size is this row's own number.
    行.setName(std::to_string(行魂魄序号.size()));
    魂魄选中List.push_back(行.child("选中"));
    魂魄选中List.back().hide();
    行.child("品质图").get<通用品质图显示>().初始化(通用品质图显示::弟子, 魂魄->唯一ID);
    行.text("弟子名字").set(魂魄->弟子名字_无颜色());
    行.text("魂魄数量").set(魂魄->数量);
    行.show();
    行魂魄序号.push_back(i);
  }
  panel("魂魄空提示").show(行魂魄序号.empty());
  button("使用所有魂魄按钮").hide();
}

void 掌门诀C::选择魂魄(int 魂魄序号, int 列表序号) {
  if (上次选择魂魄序号 >= 0) 魂魄选中List.at(上次选择魂魄序号).hide();
  选择魂魄id = 新弟子数据C::根据序号获取弟子魂魄(魂魄序号)->唯一ID;
  魂魄选中List.at(列表序号).show();
  上次选择魂魄序号 = 列表序号;
}

void 掌门诀C::升级抗字诀() {
  if (资源管理器::等级 < 字诀开放等级) return toast("{}", 等级不足);
  if (抗字诀到顶()) return toast("字诀已达到等级上限。请提升训练师等级");
  掌门诀选择类型 = 抗字诀;
  打开魂魄选择页面();
}

void 掌门诀C::升级伤字诀() {
  if (资源管理器::等级 < 字诀开放等级) return toast("{}", 等级不足);
  掌门诀选择类型 = 伤字诀;
  打开魂魄选择页面();
}

void 掌门诀C::升级字诀() {
  if (选择魂魄id == -1) return toast("请先选择魂魄");
  // Tested again because the picker reopens after each feeding, and the last one may have brought
  // the art to its limit.
  if (掌门诀选择类型 == 抗字诀 && 抗字诀到顶()) return toast("字诀已达到等级上限。请提升训练师而等级");
  if (!掌门诀数据::升级字诀(掌门诀选择类型, 选择魂魄id)) return;
  // The fed soul is used up, so the picker is rebuilt without it.
  打开魂魄选择页面();
  刷新页面数据();
}

void 掌门诀C::打开一键使用() {
  一键使用乙 = 一键使用丙 = false;
  panel("一键使用魂魄操作面板").show();
  button("一键_乙级按钮").child(0).hide();
  button("一键_丙级按钮").child(0).hide();
}

// The reference is to one of the two choice members, which is how a const method can flip it.
void 掌门诀C::切换一键选择(bool& 选择, const std::string& 按钮) const {
  选择 = !选择;
  button(按钮).child(0).show(选择);
}

void 掌门诀C::广告看完返回() {
  if (!一键使用乙 && !一键使用丙) return toast("未选择需要使用的魂魄类型");
  const bool 有紫 = 有品质魂魄(品质::紫色);
  const bool 有蓝 = 有品质魂魄(品质::蓝色);
  // Refuses only if none of the chosen grades is there: with both chosen and only blue souls held,
  // the request still goes out.
  const bool 无可用 = (一键使用乙 && !一键使用丙 && !有紫) || (!一键使用乙 && 一键使用丙 && !有蓝) ||
                      (一键使用乙 && 一键使用丙 && !有紫 && !有蓝);
  if (无可用) return toast("没有可使用的魂魄");
  奖励C::看完广告接口(
      一键广告类型, 掌门诀选择类型, [this](Reply reply) { 广告确认接口返回(std::move(reply)); }, 一键使用乙 ? 1 : 0,
      一键使用丙 ? 1 : 0);
}

void 掌门诀C::广告确认接口返回(Reply reply) {
  奖励C::入账岚誉点(奖励C::读取岚誉点(reply));
  ++今日一键升级次数;
  panel("一键使用魂魄操作面板").hide();
  // Souls and arts are both read again before the redraw, since the picker is built from them. A
  // successful read also replaces the count raised above with the server's.
  新弟子数据C::向服务器读取弟子魂魄列表();
  向服务器读取资源信息();
  刷新页面数据();
  打开魂魄选择页面();
}
