#include "firstgen/disciples/disciple_screen.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "core/ui/older/tip.h"
#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"
#include "engine/checked.h"
#include "engine/log.h"
#include "engine/random.h"
#include "firstgen/disciples/old_rules.h"
#include "shell/bag/bag_store.h"

namespace {

using engine::Color;

constexpr Color 黄 = Color::rgb(255, 235, 4);
constexpr std::array 品质名{"甲", "乙", "丙"};
constexpr std::array 列表{"VSCR_培养", "VSCR_修炼", "VSCR_突破", "VSCR_易筋", "VSCR_岚誉", "VSCR_招募", "VSCR_共修"};
constexpr std::array 倍数按钮{"BTN_普通培养一次", "BTN_普通培养十次"};

// The roll's four pairs of an icon and a text, by stat code 1 to 4.
constexpr std::array<std::array<const char*, 2>, 4> 数值控件{{{"IMG_HpIcon", "TEXT_HpT"},
                                                              {"IMG_AtkIcon", "TEXT_AtkT"},
                                                              {"IMG_DefIcon", "TEXT_DefT"},
                                                              {"IMG_NeilIcon", "TEXT_NeilT"}}};
constexpr std::array<std::array<const char*, 2>, 4> 自动数值控件{{{"IMG_HpIcon自动", "TEXT_HpT自动"},
                                                                  {"IMG_AtkIcon自动", "TEXT_AtkT自动"},
                                                                  {"IMG_DefIcon自动", "TEXT_DefT自动"},
                                                                  {"IMG_NeilIcon自动", "TEXT_NeilT自动"}}};

template <class 品质>
std::string 品质文字(品质 q) {
  return 品质名.at(static_cast<int>(q));
}

std::string 根据属性拿到属性str(int code) {
  constexpr std::array 名{"血", "攻", "防", "内"};
  return code >= 1 && code <= 4 ? 名.at(code - 1) : "";
}

engine::Picture 首图(const std::vector<engine::Picture>& icons) {
  return icons.empty() ? engine::Picture{} : icons.front();
}

int 抽(int from, int to) { return engine::random().range(from, to); }

// The general decimal text of a value: no trailing zeros.
std::string 通用(float value) { return fmt::format("{}", value); }

int 上取整(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace

void 弟子UIBase::created() {
  UIBase::created();
  自动培养obj = node().descendant("自动培养obj");
  自动培养进行obj = node().descendant("自动培养进行obj");
  结束自动培养obj = node().descendant("结束自动培养obj");
  // The seven tabs, since no list of buttons is kept.
  operation("打开当前列表", [](int tab) { notify("打开当前列表", std::to_string(tab)); });
}

// It does not observe "刷新列表".
void 弟子UIBase::初始化() {
  using Data = const Notification&;
  auto& centre = NotificationCenter::DefaultCenter();
  const auto none = [&](const std::string& name) { centre.AddObserver(*this, name, [](Data) {}); };
  centre.AddObserver(*this, "打开当前列表", [this](Data d) {
    当前BTN页id = d.data.text();
    打开btn(当前BTN页id);
  });
  centre.AddObserver(*this, "查看弟子信息", [this](Data d) {
    当前弟子id = d.data.text();
    显示弟子详情信息(当前弟子id);
  });
  centre.AddObserver(*this, "查看魂魄信息", [this](Data d) {
    当前魂魄id = d.data.text();
    button("BTN_弟子魂魄父物体关闭").show();
    panel("IMG_弟子魂魄详情父物体").show();
    显示魂魄详情信息(当前魂魄id);
  });
  none("传功弟子");
  centre.AddObserver(*this, "培养弟子", [this](Data d) { 培养弟子(d.data.text()); });
  const auto 打开 = [this](const char* screen, bool 记下) {
    return [this, screen, 记下](Data d) {
      if (记下) 当前弟子id = d.data.text();
      UIManager::instance->OpenUI(screen, d.data.text());
    };
  };
  centre.AddObserver(*this, "弟子根骨", 打开("根骨UI", true));
  centre.AddObserver(*this, "弟子丹药", 打开("丹药UI", true));
  centre.AddObserver(*this, "弟子突破", 打开("突破UI", false));
  none("弟子武学");
  centre.AddObserver(*this, "弟子易筋", 打开("易筋UI", true));
  none("弟子声望");
  none("弟子行侠");
  centre.AddObserver(*this, "弟子招募", [this](Data d) {
    弟子管理器::弟子招募方法(d.data.text());
    list("VSCR_招募").Init();
  });
  // TODO(阅历升级UIBase): open "阅历升级UI" with the disciple's id.
  none("弟子阅历升级");
  none("丹药道具信息");
  打开btn("1");
}

void 弟子UIBase::打开btn(const std::string& BtnId) {
  for (const auto* name : 列表) scrollView(name).hide();
  const auto tab = engine::tryParseInt(BtnId);
  for (int i = 1; i <= 7; ++i) {
    if (const auto 页签 = node().findChild(fmt::format("HSCR_弟子按钮列表/页签{}", i)))
      页签.setLook("selected", tab == i);
  }
  if (!tab || *tab < 1 || *tab > 7) return;
  scrollView(列表.at(*tab - 1)).show();
  list(列表.at(*tab - 1)).Init();
}

void 弟子UIBase::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  const auto is = [&](std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
  };
  if (name == "BTN_正式培养") OnClickBTN_正式培养();
  else if (name == "BTN_培养接受") {
    新接受培养方法();
    刷新单次培养接受方法();
    属性增减赋值空();
  } else if (name == "BTN_培养放弃") 新培养放弃方法();
  else if (name == "BTN_普通培养一次") 选择倍数(1);
  else if (name == "BTN_普通培养十次") 选择倍数(10);
  else if (name == "BTN_培养返回") {
    if (!是否开始自动培养) {
      panel("HSCR_弟子按钮列表").show();
      panel("IMG_培养父物体").hide();
    }
  } else if (name == "BTN_弟子天赋武功") {
    engine::log("BTN_弟子天赋武功");
    panel("IMG_弟子天赋武功父物体").show();
    button("BTN_弟子武功详情关闭1").show();
    显示弟子天赋武功信息();
  } else if (name == "BTN_弟子魂魄天赋武功") {
    panel("IMG_弟子天赋武功父物体").show();
    button("BTN_弟子武功详情关闭1").show();
    当前天赋武功id = 所有弟子魂魄Config::get弟子魂魄data(engine::tryParseInt(当前魂魄id).value_or(0)).武功id;
    显示魂魄天赋武功信息();
  } else if (name == "BTN_弟子魂魄招募") 招募();
  else if (name == "BTN_招募魂魄详情返回") panel("IMG_招募魂魄弹出框").hide();
  else if (is({"BTN_弟子详情关闭1", "BTN_弟子详情关闭", "BTN_弟子详情返回"})) {
    panel("IMG_弟子详情父物体").hide();
    button("BTN_弟子详情关闭1").hide();
  } else if (is({"BTN_弟子魂魄父物体关闭", "BTN_弟子魂魄详情关闭", "BTN_弟子魂魄详情中关闭", "BTN_弟子魂魄详情返回"})) {
    panel("IMG_弟子魂魄详情父物体").hide();
    button("BTN_弟子魂魄父物体关闭").hide();
  } else if (is({"BTN_弟子武功详情关闭1", "BTN_弟子武功详情关闭", "BTN_弟子武功详情返回"})) {
    panel("IMG_弟子天赋武功父物体").hide();
    button("BTN_弟子武功详情关闭1").hide();
  } else if (name == "BTN_自动培养") OnClickBTN_自动培养();
  else if (name == "BTN_关闭自动培养") 自动培养obj.hide();
  else if (name == "BTN_开始培养") OnClickBTN_开始自动培养();
  else if (name == "BTN_停止培养") 停止自动培养();
  else if (name == "BTN_关闭结束自动培养obj") OnClickBTN_关闭结束自动培养obj();
  else if (name == "BTN_一次进行五次") OnClickBTN_一次进行五次();
  else if (name == "BTN_潜力为零停止") {
    潜力为零退出 = !潜力为零退出;
    刷新潜力按钮显示();
  } else if (name == "BTN_加一培养丹") {
    if (可支付(自动培养次数 + 1)) ++自动培养次数;
    刷新培养次数和消耗();
  } else if (name == "BTN_减一培养丹") {
    if (自动培养次数 > 1) --自动培养次数;
    刷新培养次数和消耗();
  } else if (name == "BTN_加十培养丹") {
    if (可支付(自动培养次数 + 10)) 自动培养次数 += 10;
    else
      while (可支付(自动培养次数 + 1)) ++自动培养次数;
    刷新培养次数和消耗();
  } else if (name == "BTN_减十培养丹") {
    if (自动培养次数 - 10 > 0) 自动培养次数 -= 10;
    刷新培养次数和消耗();
  } else if (name == "BTN_最大培养丹") {
    while (可支付(自动培养次数 + 1)) ++自动培养次数;
    刷新培养次数和消耗();
  }
  // "BTN_返回" closes the screen, as on every older screen.
  UIBase::点击按钮(btn);
}

// An id that names no owned disciple shows the default record: empty texts, no picture, no art.
void 弟子UIBase::显示弟子详情信息(const std::string& id) {
  const auto d = 弟子Model::getId获取当前已有弟子(id);
  当前天赋武功id = "";  // No disciple of this generation is given an innate art.
  button("BTN_弟子详情关闭1").show();
  panel("IMG_弟子详情父物体").show();
  image("IMG_弟子图片").set(首图(d->List弟子icon));
  text("TEXT_弟子详情血量").set("血：" + 通用(d->Hp总));
  text("TEXT_弟子详情攻击力").set("功：" + 通用(d->Atk总));
  text("TEXT_弟子详情防守").set("防：" + 通用(d->Def总));
  text("TEXT_弟子详情内力").set("内：" + 通用(d->NeiL总));
  text("TEXT_弟子详情等级").set(d->等级);
  text("TEXT_弟子详情名字").set(d->名字);
  text("TEXT_弟子详情品质").set(d->名字.empty() ? "" : 品质文字(d->品质));
  text("TEXT_弟子详情简介").set(所有弟子魂魄Config::get弟子魂魄data(engine::tryParseInt(id).value_or(0)).简介);
  text("TEXT_弟子天赋武功名字").set("");
  text("TEXT_弟子身价").set(d->身价);
  button("BTN_弟子天赋武功").image().set({});
}

void 弟子UIBase::显示魂魄详情信息(const std::string& id) {
  for (const auto* name : {"BTN_弟子魂魄突破", "BTN_弟子魂魄招募", "BTN_弟子魂魄详情关闭", "BTN_弟子魂魄详情中关闭"})
    button(name).hide();
  const auto s = 弟子Model::getId获取当前已有魂魄(id);
  if (s->招募情况 == 招募情况::可招募) {
    button("BTN_弟子魂魄招募").show();
    button("BTN_弟子魂魄详情关闭").show();
  } else {
    button("BTN_弟子魂魄详情中关闭").show();
  }
  image("IMG_弟子魂魄图片").set(首图(s->List弟子魂魄icon));
  const auto row = 所有弟子魂魄Config::get弟子魂魄data(engine::tryParseInt(id).value_or(0));
  text("TEXT_弟子魂魄详情血量").set(row.Hp);
  text("TEXT_弟子魂魄详情攻击力").set(row.Atk);
  text("TEXT_弟子魂魄详情防守").set(row.Def);
  text("TEXT_弟子魂魄详情内力").set(row.NeiL);
  text("TEXT_弟子魂魄详情名字").set(row.名字);
  text("TEXT_弟子魂魄详情品质").set(row.名字.empty() ? "" : 品质文字(row.品质));
  text("TEXT_弟子魂魄详情简介").set(row.简介);
  text("TEXT_弟子魂魄身价").set(row.身价);
}

// No disciple of this generation is given an innate art, so the panel shows empty texts.
void 弟子UIBase::显示弟子天赋武功信息() {
  image("IMG_弟子武功图片").set({});
  for (const auto* name : {"TEXT_弟子武功品质", "TEXT_弟子武功名字", "TEXT_弟子武功等级", "TEXT_弟子武功详情简介",
                           "TEXT_弟子武功攻击范围"})
    text(name).set("");
  text("TEXT_弟子武功破招").set("属性未添加");
}

void 弟子UIBase::显示魂魄天赋武功信息() {
  image("IMG_弟子武功图片").set({});
  text("TEXT_弟子武功破招").set("属性未添加");
}

// The pop-up shows only a recruit that took place, with what the soul showed before it went.
void 弟子UIBase::招募() {
  const auto 魂魄 = *弟子Model::getId获取当前已有魂魄(当前魂魄id);
  const bool 成功 = 弟子管理器::弟子招募方法(当前魂魄id);
  list("VSCR_招募").Init();
  if (!成功) return;
  panel("IMG_招募魂魄弹出框").show();
  招募显示弹出框信息(魂魄);
}

void 弟子UIBase::招募显示弹出框信息(const 弟子魂魄Data& 魂魄) {
  image("IMG_招募魂魄图片").set(首图(魂魄.List弟子魂魄icon));
  const auto row = 所有弟子魂魄Config::get弟子魂魄data(魂魄.id);
  text("TEXT_招募魂魄详情血量").set(row.Hp);
  text("TEXT_招募魂魄详情攻击力").set(row.Atk);
  text("TEXT_招募魂魄详情防守").set(row.Def);
  text("TEXT_招募魂魄详情内力").set(row.NeiL);
  text("TEXT_招募魂魄详情名字").set(row.名字.empty() ? 魂魄.名字 : row.名字);
  text("TEXT_招募魂魄详情品质").set(品质文字(魂魄.品质));
}

void 弟子UIBase::提示(double 秒, std::string_view 文字) const {
  UI提示C::instance->UI通用提示(engine::Seconds(秒), 文字);
}

// The training page highlights the multiplier in force.
void 弟子UIBase::培养弟子(const std::string& id) {
  当前弟子id = id;
  panel("HSCR_弟子按钮列表").hide();
  panel("IMG_培养父物体").show();
  高亮倍数();
  text("TEXT_培养类型").set("");
  text("TEXT_自动培养次数显示").set("");
  培养弟子页面刷新();
  属性增减赋值空();
}

void 弟子UIBase::选择倍数(int 倍数) {
  if (是否开始自动培养) return;
  培养倍数 = 倍数;
  高亮倍数();
  刷新培养按钮();
}

void 弟子UIBase::高亮倍数() {
  for (const auto* name : 倍数按钮) {
    const bool 选中 = std::string_view(name) == (培养倍数 == 10 ? "BTN_普通培养十次" : "BTN_普通培养一次");
    button(name).image().setTint(选中 ? 黄 : Color::white);
    button(name).setLook("selected", 选中);
  }
}

void 弟子UIBase::培养弟子页面刷新() {
  刷新培养按钮();
  const auto d = 弟子Model::getId获取当前已有弟子(当前弟子id);
  image("IMG_培养弟子头像").set(首图(d->List弟子icon));
  text("TEXT_弟子名字").set(d->名字);
  text("TEXT_弟子品质").set("品质：" + (d->名字.empty() ? "" : 品质文字(d->品质)));
  text("TEXT_弟子潜力").set(fmt::format("潜力：{}", d->潜力值));
  text("TEXT_弟子血量").set(fmt::format("血：{}", 上取整(d->Hp总)));
  text("TEXT_弟子攻击").set(fmt::format("功：{}", 上取整(d->Atk总)));
  text("TEXT_弟子防守").set(fmt::format("防：{}", 上取整(d->Def总)));
  text("TEXT_弟子内力").set(fmt::format("内：{}", 上取整(d->NeiL总)));
}

void 弟子UIBase::刷新培养按钮() {
  button("BTN_正式培养").image().setTint(背包config::获取培养丹数量() >= 培养倍数 * 5 ? 黄 : Color::grey);
}

void 弟子UIBase::属性增减赋值空() {
  for (const auto& [icon, words] : 数值控件) {
    image(icon).set({});
    text(words).set("");
  }
  for (const auto& [icon, words] : 自动数值控件) {
    image(icon).set({"pic/背景"});
    text(words).set("");
  }
}

void 弟子UIBase::展示培养数值(int 增加, int 减少, int 总平移, int 潜力消耗) {
  if (增加 >= 1 && 增加 <= 4) {
    const auto& [icon, words] = 数值控件.at(增加 - 1);
    image(icon).set({"pic/绿色箭头"});
    text(words).set(fmt::format("+{}", 总平移 + 潜力消耗));
    text(words).setColor(Color::green);
  }
  if (减少 >= 1 && 减少 <= 4) {
    const auto& [icon, words] = 数值控件.at(减少 - 1);
    image(icon).set({"pic/红色箭头"});
    text(words).set(fmt::format("-{}", 总平移));
    text(words).setColor(Color::red);
  }
}

void 弟子UIBase::OnClickBTN_正式培养() {
  if (是否开始自动培养) return 停止自动培养();
  if (背包config::获取培养丹数量() < 培养倍数 * 5) return 提示(1, "培养丹不足");
  if (!新培养当前弟子()) return;
  button("BTN_自动培养").hide();
  展示培养数值(增加属性, 减少属性, 总平移数量, 总潜力消耗数量);
  button("BTN_正式培养").hide();
  button("BTN_培养放弃").show();
  button("BTN_培养接受").show();
}

float 弟子UIBase::属性值(int code) const {
  return 弟子Model::根据培养num返回弟子攻防血内(engine::tryParseInt(当前弟子id).value_or(0), code);
}

// A disciple with no stat of 1 or more has nothing to lower: the roll is refused before anything is paid.
bool 弟子UIBase::新培养当前弟子() {
  if (std::ranges::none_of(std::array{1, 2, 3, 4}, [&](int code) { return 属性值(code) >= 1; })) {
    提示(1, "该弟子已无属性可供培养");
    return false;
  }
  平移数量 = 抽(1, 5);
  减少属性 = 返回可减少属性();
  do 增加属性 = 抽(1, 5);
  while (增加属性 == 减少属性);
  总平移数量 = 平移数量 * 培养倍数;
  if (const float 有 = 属性值(减少属性); 有 < static_cast<float>(总平移数量)) 总平移数量 = static_cast<int>(有);
  单次潜力消耗数量 = 抽(潜力Min, 潜力Max);
  总潜力消耗数量 = 培养倍数 * 单次潜力消耗数量;
  const float 潜力 = 弟子Model::get弟子潜力值(engine::tryParseInt(当前弟子id).value_or(0));
  if (潜力 < static_cast<float>(总潜力消耗数量)) 总潜力消耗数量 = static_cast<int>(std::max(潜力, 0.f));
  背包config::消耗培养丹(培养倍数 * 5);
  return true;
}

int 弟子UIBase::返回可减少属性() const {
  for (;;) {
    const int code = 抽(1, 5);
    if (属性值(code) >= 1) return code;
  }
}

void 弟子UIBase::新接受培养方法() {
  const auto id = engine::tryParseInt(当前弟子id);
  if (!id) return;
  弟子管理器::培养弟子方法(*id, 增加属性, 减少属性, 总平移数量, 总潜力消耗数量);
  弟子Model::记录弟子消耗记录(*id, 消耗枚举::潜力值, 总潜力消耗数量);
  弟子Model::add弟子属性(*id, 增加属性枚举::潜力值, static_cast<float>(-总潜力消耗数量));
}

void 弟子UIBase::刷新单次培养接受方法() {
  button("BTN_正式培养").show();
  button("BTN_自动培养").show();
  button("BTN_培养放弃").hide();
  button("BTN_培养接受").hide();
  培养弟子页面刷新();
}

void 弟子UIBase::新培养放弃方法() {
  button("BTN_正式培养").show();
  button("BTN_自动培养").show();
  button("BTN_培养放弃").hide();
  button("BTN_培养接受").hide();
  属性增减赋值空();
  培养弟子页面刷新();
}

// Auto-training.

bool 弟子UIBase::可支付(int 次数) const { return 背包config::获取培养丹数量() >= 培养倍数 * 培养五次数量 * 次数 * 5; }

void 弟子UIBase::OnClickBTN_自动培养() {
  if (是否开始自动培养) return;
  if (背包config::获取培养丹数量() < 培养倍数 * 5) return 提示(2, "您的培养丹数量不足");
  刷新自动培养类型();
  弟子Model::clear培养属性数据();
  潜力为零退出 = true;
  刷新潜力按钮显示();
  是否培养5次 = true;
  培养五次数量 = 5;
  自动培养次数 = 1;
  刷新是否刷新五次();
  自动培养obj.show();
  刷新培养次数和消耗();
  自动培养弟子页面刷新();
}

void 弟子UIBase::OnClickBTN_一次进行五次() {
  是否培养5次 = !是否培养5次;
  培养五次数量 = 是否培养5次 ? 5 : 1;
  自动培养次数 = 1;
  刷新是否刷新五次();
  刷新培养次数和消耗();
}

void 弟子UIBase::刷新培养次数和消耗() {
  总培养次数 = 培养五次数量 * 自动培养次数;
  text("TEXT_自动培养次数").set(总培养次数);
  text("TEXT_所需培养丹").set(fmt::format("{}/{}", 培养倍数 * 总培养次数 * 5, 背包config::获取培养丹数量()));
}

void 弟子UIBase::刷新是否刷新五次() {
  const bool 五次 = 是否培养5次 && 背包config::获取培养丹数量() >= 培养倍数 * 培养五次数量 * 自动培养次数 * 5;
  if (!五次) {
    是否培养5次 = false;
    培养五次数量 = 1;
  } else {
    培养五次数量 = 5;
  }
  button("BTN_一次进行五次").image().setTint(五次 ? 黄 : Color::white);
  button("BTN_一次进行五次").setLook("selected", 五次);
}

void 弟子UIBase::刷新潜力按钮显示() {
  button("BTN_潜力为零停止").image().setTint(潜力为零退出 ? 黄 : Color::white);
  button("BTN_潜力为零停止").setLook("selected", 潜力为零退出);
}

void 弟子UIBase::刷新自动培养类型() {
  if (培养倍数 == 10 || 培养倍数 == 1)
    text("TEXT_自动培养类型")
        .set(fmt::format("您当前为 <color=red>培养{}次</color>    请选择需要培养的接受条件", 培养倍数));
}

void 弟子UIBase::自动培养弟子页面刷新() {
  const auto d = 弟子Model::getId获取当前已有弟子(当前弟子id);
  text("TEXT_弟子血量自动").set(fmt::format("血：{}", 上取整(d->Hp总)));
  text("TEXT_弟子攻击自动").set(fmt::format("功：{}", 上取整(d->Atk总)));
  text("TEXT_弟子防守自动").set(fmt::format("防：{}", 上取整(d->Def总)));
  text("TEXT_弟子内力自动").set(fmt::format("内：{}", 上取整(d->NeiL总)));
}

void 弟子UIBase::刷新是否接受显示() {
  text("TEXT_培养类型")
      .set(fmt::format("+{}-{}   {}", 根据属性拿到属性str(随机培养data.增加属性),
                       根据属性拿到属性str(随机培养data.减少属性),
                       是否接受 ? "<color=green>接受</color>" : "<color=red>放弃</color>"));
}

void 弟子UIBase::刷新自动培养次数显示(int num) {
  text("TEXT_自动培养次数显示").set(fmt::format("培养次数:    <color=red>{}/{}</color>", num, 总培养次数));
}

void 弟子UIBase::结束打开结束显示界面() {
  自动培养进行obj.hide();
  结束自动培养obj.show();
  text("TEXT_自动培养结束").set(自动培养累积次数);
}

bool 弟子UIBase::返回是否接受培养() {
  随机培养data = {增加属性, 减少属性};
  return 弟子Model::返回是否有当前属性(随机培养data);
}

void 弟子UIBase::设置正式培养字(std::string_view 字) { button("BTN_正式培养").child(0).text().set(字); }

void 弟子UIBase::OnClickBTN_开始自动培养() {
  const int id = engine::tryParseInt(当前弟子id).value_or(0);
  if (潜力为零退出 && 弟子Model::get弟子潜力值(id) <= 0) return 提示(1, "当前弟子已经没有潜力");
  if (弟子Model::培养属性List.empty()) return 提示(1, "清先选择可接受培养类型");
  是否开始自动培养 = true;
  自动培养obj.hide();
  设置正式培养字("停止培养");
  start(新开始自动培养(总培养次数));
}

void 弟子UIBase::停止自动培养() {
  stopRoutines();
  结束打开结束显示界面();
}

engine::Routine 弟子UIBase::新开始自动培养(int 培养次数) {
  const int id = engine::tryParseInt(当前弟子id).value_or(0);
  自动培养累积次数 = 0;
  if (弟子Model::判断当前是否培养完成(id)) {
    提示(3, "培养完成,请重新选择弟子或培养条件");
    是否开始自动培养 = false;
    设置正式培养字("培养");
    co_return;
  }
  for (int i = 0; i < 培养次数; ++i) {
    if (弟子Model::判断当前是否培养完成(id)) {
      提示(3, "培养完成,请重新选择弟子或培养条件");
      是否开始自动培养 = false;
      break;
    }
    属性增减赋值空();
    ++自动培养累积次数;
    新培养当前弟子();
    展示培养数值(增加属性, 减少属性, 总平移数量, 总潜力消耗数量);
    是否接受 = 返回是否接受培养();
    if (是否接受) {
      新接受培养方法();
      刷新单次培养接受方法();
    }
    刷新是否接受显示();
    刷新自动培养次数显示(i + 1);
    培养弟子页面刷新();
    co_await engine::Seconds(自动培养时间 / static_cast<float>(培养五次数量));
    if (总潜力消耗数量 == 0 && 潜力为零退出) {
      提示(3, "弟子潜力值消耗完,退出自动培养");
      break;
    }
  }
  培养弟子页面刷新();
  结束打开结束显示界面();
}

void 弟子UIBase::OnClickBTN_关闭结束自动培养obj() {
  是否开始自动培养 = false;
  结束自动培养obj.hide();
  设置正式培养字("培养");
  text("TEXT_培养类型").set("");
  text("TEXT_自动培养次数显示").set("");
  属性增减赋值空();
  培养弟子页面刷新();
}

void 自动培养按钮C::created() {
  button = node().child(0).button();
  选择图片 = button.child(2);
  属性 = {node().setting("增加属性", 0), node().setting("减少属性", 0)};
  button.onClick([this] { 添加或清除培养条件(); });
}

void 自动培养按钮C::刷新选择图片是否打开() const { 选择图片.show(弟子Model::返回是否有当前属性(属性)); }

void 自动培养按钮C::添加或清除培养条件() const {
  if (弟子Model::返回是否有当前属性(属性)) 弟子Model::自动培养清除当前属性(属性);
  else 弟子Model::add当前属性(属性);
  刷新选择图片是否打开();
}
