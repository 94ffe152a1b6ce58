/*
 * Shows one disciple by its id and, when it stands in the lineup, lets the player view and change
 * what its slot wears. Filling stores the disciple and its slot first, and the handlers for worn
 * things depend on both. A click on a filled equipment, art or token place opens its details, on
 * an empty one a list to choose from. After an accepted change the screen runs enabled() again
 * instead of patching single controls.
 */
#include "battle/lineup/disciple_detail.h"

#include "alliance/tokens/token_store.h"
#include "battle/lineup/bond_lines.h"
#include "core/net/answer.h"
#include "core/ui/atlas.h"
#include "core/ui/quality_icon.h"
#include "data/awakening_table.h"
#include "data/disciple_table.h"
#include "disciples/meridians/meridian_screen.h"
#include "equipment/arts/art_store.h"
#include "equipment/gear/equipment_store.h"
#include "equipment/manuals/older_manual_store.h"

namespace {

using namespace 阵容请求;

// Stands in an art's 秘诀唯一ID in place of an id while that place is locked.
constexpr std::int64_t 秘诀槽未解锁 = -2;
constexpr std::array<const char*, 3> 装备按钮{"武器", "衣服", "饰品"};

// Without a quality it is the grey of an empty place.
void 设置颜色(const engine::Text& 文本, std::optional<品质> 品质_) {
  // A colour that cannot be parsed falls back to white, so grey stays reserved for a missing
  // quality.
  文本.setColor(品质_ ? Color::parse(GameConfig::通过品质获取颜色参数(*品质_)).value_or(Color::white) : Color::grey);
}

// How much of the third art takes effect.
std::string 第三武功效果(int 闭关等级) {
  // The texts are tenths: level 2 reads as five tenths, and a level outside 1 to 3 as the full
  // effect.
  switch (闭关等级) {
    case 1: return "(二成)";
    case 2: return "(五成)";
    case 3: return "(七成)";
    default: return "(十成)";
  }
}

}  // namespace

void 通用弟子详情C::created() {
  阵容位页面::created();
  instance = this;
  // The screen numbers the qi places from 1, while 打开真气槽位 counts from 0, so the third place passes
  // 2.
  operation("点击真气槽位", [this](int 槽位) { 打开真气槽位(槽位 - 1); });
  operation("点击装备秘诀", [this](int 槽位) { 点击装备秘诀(槽位); });
  operation("参悟天赋武功", [this] { 打开天赋参悟(查看弟子ID); });
  observe(*this, "装备令牌给弟子", [this](int 序号) { 穿令牌(序号); });
  observe(*this, "秘诀装备按钮", [this](int 序号) { 装武功秘诀(序号); });
  // What was opened over the detail may have made the disciple stronger.
  observe(*this, "刷新页面", [this] {
    // Refills only if the values were stale and the refresh reports success; otherwise the screen
    // keeps what it shows.
    auto& 过期 = 阵容数据::需要重新读取面板数据;
    if (过期 && 过期.refresh(阵容数据::向服务器读取阵容弟子面板数据)) 数据填充();
  });
}

// The order matters. A disciple that is not owned goes to the catalogue before anything is read
// from the pointer, and the slot is looked up before the worn things, which are stored by slot and
// not by disciple.
void 通用弟子详情C::数据填充() {
  弟子_ = 新弟子数据C::根据唯一ID获取弟子(查看弟子ID);
  if (!弟子_) return 改看图鉴();

  // The bond lines further down paint from 缘分激活, so this request comes before them.
  新弟子数据C::向服务器读取弟子缘分激活情况(查看弟子ID);
  执行填充(*弟子_);
  slider("S_经验条").set(弟子_->弟子经验值 / 弟子_->max经验());
  text("T经脉").set("{}重", 弟子_->已经激活大经脉num);
  设置颜色(text("T天赋武功"), 武功Config::查看天赋武功元数据(弟子_->天赋武功ID()).品质);
  icon("天赋图").初始化(通用品质图显示::天赋武功, 弟子_->天赋武功ID());
  缘分行::填充着色名字(*this, 查看弟子ID, 弟子_->缘分激活);
  text("T无缘分").show(!缘分行::有缘分(查看弟子ID));

  // 在阵容中() is asked only after this line, since it depends on the slot stored here.
  弟子所在位置 = 阵容数据::获取弟子阵容位置(查看弟子ID);
  panel("装备").show(在阵容中());
  panel("武功").show(在阵容中());
  if (!在阵容中()) return;
  填充装备();
  填充武功();
}

// Of a disciple that the player does not own there is only what the tables say.
void 通用弟子详情C::改看图鉴() {
  node().hide();
  UIManager::instance->OpenUI("查看弟子详情C", std::to_string(查看弟子ID));
}

void 通用弟子详情C::标注(const std::string& 按钮, const std::string& 文字, std::optional<品质> 品质_) const {
  const auto 文本 = button(按钮).child(0).text();
  文本.set(文字);
  设置颜色(文本, 品质_);
}

void 通用弟子详情C::填充装备() const {
  // The running number is cast to 装备品种, so 装备按钮 must list its names in the order of that enum.
  for (int 品种 = 0; const std::string 按钮 : 装备按钮) {
    const auto 装备 = 新装备数据C::根据唯一ID获取装备(所穿装备(弟子所在位置, static_cast<装备品种>(品种++)));
    if (装备) 标注(按钮, 装备->名字(), 装备->品质());
    else 标注(按钮, "点击装备" + 按钮);
  }
  const auto 令牌id = 装备武功data().令牌唯一ID;
  if (令牌id != 0) 标注("令牌", 联盟令牌数据::通过唯一ID获取令牌(令牌id)->令牌name(), 品质::金色);
  else 标注("令牌", "点击装备令牌");
}

void 通用弟子详情C::填充武功() const {
  const auto& 所穿 = 装备武功data().武功槽位id;
  for (int 槽位 = 0; 槽位 < 可换武功数; ++槽位) {
    const auto 按钮 = fmt::format("武功槽位{}", 槽位 + 1);
    // Only the third place can be closed. The closed wording is used just when no art is found
    // there, so an art already worn still shows its name.
    const bool 未开 = 槽位 == 闭关武功槽位 && !第三武功槽已开(弟子_->闭关等级);
    if (const auto 武功 = 武功数据C::通过唯一ID返回武功运行Data(所穿.at(槽位)))
      标注(按钮, 武功->武功名字(), 武功->品质());
    else 标注(按钮, 未开 ? "闭关解锁槽位" : "点击装备仙法");
  }
  text("武功3效果").set(所穿.at(闭关武功槽位) != 0 ? 第三武功效果(弟子_->闭关等级) : "");
}

// Bonds, meridians and awakening belong to the disciple and work without a slot. The remaining
// buttons read or change the slot's gear, so outside the lineup they do nothing.
void 通用弟子详情C::点击按钮(Button btn) {
  阵容位页面::点击按钮(btn);
  const auto name = btn.name();
  if (name == "缘分详情") 缘分行::查看缘分详情(*this, 查看弟子ID, 弟子_->弟子名字_无颜色() + "的缘分", 弟子_->缘分激活);
  else if (name == "经脉按钮") 打开经脉();
  else if (name == "天性按钮") 打开觉醒();
  else if (在阵容中()) 穿戴按钮(name);
}

void 通用弟子详情C::穿戴按钮(const std::string& name) {
  if (name == "武器") 点击装备(装备品种::武器);
  else if (name == "衣服") 点击装备(装备品种::衣服);
  else if (name == "饰品") 点击装备(装备品种::饰品);
  else if (name == "武功槽位1") 点击武功(0);
  else if (name == "武功槽位2") 点击武功(1);
  else if (name == "武功槽位3") 点击武功(2);
  else if (name == "真气按钮") 查看真气页面();
  else if (name == "令牌") 点击令牌();
  else if (name == "卸下令牌按钮") 卸下令牌();
  else if (name == "更换令牌按钮") panel("令牌列表").show();
  else if (name == "关闭令牌列表按钮") panel("令牌列表").hide();
  // Stands apart from the chain because two of these buttons have already acted above: 更换令牌按钮
  // opens the list there and closes the details here.
  if (name == "更换令牌按钮" || name == "卸下令牌按钮" || name == "关闭令牌详情") panel("令牌详情").hide();
}

void 通用弟子详情C::点击装备(装备品种 品种) {
  // The two calls below take no kind, so it has to be stored before either of them.
  当前装备品种 = 品种;
  if (所穿装备(弟子所在位置, 品种) != 0) 显示装备详情();
  else 打开装备列表();
}

// The worn test comes before the level test, so an art already in the third place can be viewed at
// any level. The slot is stored first because the calls below, and later the manual handlers, read
// it from the field.
void 通用弟子详情C::点击武功(int 槽位) {
  查看武功槽位 = 槽位;
  if (装备武功data().武功槽位id.at(槽位) != 0) 查看武功详情();
  else if (槽位 == 闭关武功槽位 && !第三武功槽已开(弟子_->闭关等级)) toast("槽位未解锁，无法装备");
  else 更换武功方法();
}

// Needs 查看武功槽位 to name a filled place, which 点击武功 has checked.
void 通用弟子详情C::查看武功详情() {
  const auto 武功 = 武功数据C::根据唯一ID获得一个武功data(装备武功data().武功槽位id.at(查看武功槽位));
  panel("武功详情").show();
  icon("武功详情图").初始化(通用品质图显示::武功, 武功->Id);
  text("武功详情名字").set(武功->武功名字());
  text("武功详情等级").set(武功->武功等级);
  text("武功详情类别").set(武功->T武功类别());
  image("武功详情品质白字图").set(图集C::转为白字甲乙(static_cast<int>(武功->品质())));
  // One name builds all the keys. For 攻击, the property 攻击加成Obj decides whether the panel
  // 详情_攻击加成Obj is shown, and the property T攻击加成 fills the text of the same name.
  for (const std::string 属性 : {"攻击", "防御", "血量", "内力", "暴击", "防暴", "命中", "闪避", "破招", "格挡"}) {
    panel("详情_" + 属性 + "加成Obj").show(武功->property(属性 + "加成Obj").flag());
    text("T" + 属性 + "加成").set(武功->property("T" + 属性 + "加成").text());
  }
}

void 通用弟子详情C::点击装备秘诀(int 秘诀槽位) {
  // Kept until a manual is picked from the list, when 装武功秘诀 needs it.
  装备秘诀槽位 = 秘诀槽位;
  const auto 武功 = 武功数据C::根据唯一ID获得一个武功data(装备武功data().武功槽位id.at(查看武功槽位));
  if (武功->秘诀唯一ID.at(秘诀槽位) == 秘诀槽未解锁) toast("尚未解锁!");
  else panel("武功秘诀列表").show();
}

// Joins three choices made one after another: the art place in 查看武功槽位, the manual place in 装备秘诀槽位,
// and the row number passed here. A row without a manual ends it before any request.
void 通用弟子详情C::装武功秘诀(int 序号) {
  const auto 秘诀 = 秘诀管理器::根据序号获得一个秘诀data(序号);
  if (!秘诀) return;
  const auto 武功 = 武功数据C::根据唯一ID获得一个武功data(装备武功data().武功槽位id.at(查看武功槽位));
  const auto reply = 向服务器发送装武功秘诀(*武功, 装备秘诀槽位, 秘诀->唯一ID);
  if (!回复成功(reply, "仙法秘诀装备失败!", "仙法穿戴失败!")) return;
  enabled();
}

void 通用弟子详情C::查看真气页面() {
  panel("真气页面").show();
  // A failed read only warns; the places are still painted from what the store holds.
  if (!读取真气()) toast("网络波动,请稍后重试!!");
  for (int i = 0; i < 真气槽位数; ++i) {
    const auto 真气 = 槽位真气(i);
    const auto 按钮 = fmt::format("真气槽位{}", i + 1);
    标注(按钮, 真气 ? 真气->真气name_不带锁定() : "点击装备真气");
  }
}

void 通用弟子详情C::点击令牌() {
  if (装备武功data().令牌唯一ID == 0) return panel("令牌列表").show();
  // The list is brought up to date before the token is looked up, because all the details are
  // painted from that record.
  联盟令牌数据::最新令牌列表();
  const auto 令牌 = 联盟令牌数据::通过唯一ID获取令牌(装备武功data().令牌唯一ID);
  panel("令牌详情").show();
  text("令牌详情名字").set(令牌->令牌name());
  text("令牌详情等级").set(令牌->加固等级);
  text("令牌血量加成").set(令牌->血量加成());
  // 0 means that no property has been chosen yet, so exactly one of these two nodes is shown.
  node().descendant("令符强化未开启").show(令牌->令牌强化属性 == 0);
  node().descendant("令符强化开启").show(令牌->令牌强化属性 != 0);
  image("令符强化图").set(图集C::攻防血内白字.at(令牌->攻防血内白字图()));
  text("令符强化加成").set(令牌->T令符强化加成());
}

void 通用弟子详情C::穿令牌(int 序号) {
  const auto 令牌 = 联盟令牌数据::通过序号获取令牌(序号);
  // Without a token at that row the test stops before the request, and the player sees the same
  // toast as after a refusal.
  if (令牌 && 向服务器发送穿令牌(弟子所在位置, 令牌->唯一ID)) enabled();
  else toast("令牌穿戴失败!");
}

void 通用弟子详情C::卸下令牌() {
  if (向服务器发送卸下令牌(弟子所在位置)) enabled();
  else toast("令牌卸下失败!");
}

void 通用弟子详情C::打开经脉() const {
  if (GameConfig::get弟子元Data(查看弟子ID).品质 != 品质::金色) return toast("只有金色灵兽可以开脉");
  panel("弟子经脉").get<弟子经脉C>().打开(查看弟子ID);
}

void 通用弟子详情C::打开觉醒() const {
  if (!GameConfig::弟子觉醒config.contains(查看弟子ID)) return toast("该弟子还未开放觉醒!");
  // Opens over this screen without closing it, so the player returns to the same disciple.
  UIManager::instance->OpenUI_不关闭其他UI("弟子觉醒", std::to_string(查看弟子ID));
}

void 通用弟子详情C::变动结束(变动 内容, bool 成功) {
  static const std::map<变动, std::string> 失败提示 = {
      {变动::穿装备, "装备穿戴失败!"}, {变动::穿武功, "仙法穿戴失败!"}, {变动::卸下武功, "仙法卸下失败!"},
      {变动::穿真气, "真气穿戴失败!"}, {变动::卸下真气, "卸下失败!"},
  };
  if (!成功) return toast("{}", 失败提示.at(内容));
  enabled();
  // 数据填充 does not paint the qi places, so a change of qi has to paint them separately, after the
  // refill.
  if (内容 == 变动::穿真气 || 内容 == 变动::卸下真气) 查看真气页面();
}
