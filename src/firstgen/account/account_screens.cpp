/*
 * Drives three older account pages. The protagonist panel gathers a gender, an art and a name into
 * fields, creates the protagonist, and only then asks for the sect name that closes the panel. The
 * rename page sends its request and changes the local name only when the server's answer is "1".
 * The bag page records the item a notice names in the static 当前id, and shows one list at a time by
 * hiding the others first.
 */
#include "firstgen/account/account_screens.h"

#include <array>

#include "core/account.h"
#include "core/net/text_road.h"
#include "core/ui/older/tip.h"
#include "core/util/notifications.h"
#include "engine/log.h"
#include "engine/random.h"
#include "firstgen/disciples/old_store.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

namespace {

using Data = const Notification&;
using engine::Color;

void 提示(std::string_view 文字) { UI提示C::instance->UI通用提示(engine::Seconds(2), 文字); }

// Keeps the order of the nodes in the setting, since a button's index later stands for the choice
// it makes.
std::vector<engine::Button> 按钮组(const engine::Node& node, std::string_view setting) {
  std::vector<engine::Button> buttons;
  for (const auto& n : node.setting<std::vector<engine::Node>>(setting)) buttons.push_back(n.button());
  return buttons;
}

constexpr Color 黄{1, 0.92156863f, 0.015686275f, 1};
constexpr std::array 列表{"VSCR_包裹常用", "VSCR_包裹盒子", "VSCR_包裹材料", "VSCR_包裹全部", "VSCR_药匣"};
constexpr std::array 页按钮{"BTN_旧版常用", "BTN_旧版盒子", "BTN_旧版材料", "BTN_旧版全部"};
constexpr std::array 顶签{"BTN_旧版包裹", "BTN_旧版药匣"};

}  // namespace

// Protagonist panel.

void 主角选择面板C::created() {
  btn选择男女 = 按钮组(node(), "btn选择男女");
  btn擅长选择 = 按钮组(node(), "btn擅长选择");
  inputField_主角名 = node().setting<engine::Node>("inputField_主角名").input();
  inputField_门派名 = node().setting<engine::Node>("inputField_门派名").input();
  创建门派obj = node().setting<engine::Node>("创建门派obj");
  for (const auto& n : node().setting<std::vector<std::string>>("擅长武功id"))
    擅长武功id.push_back(engine::parseInt(n));
  operation("点击确定创建主角", [this] { 点击确定创建主角(); });
  operation("门派名点击确定", [this] { 门派名点击确定(); });
  operation("点击选择男女", [this](int i) { 点击选择男女(i); });
  // Comes after both button groups are filled, as it loops over their sizes and would bind nothing
  // on empty ones.
  绑定选择();
  创建门派obj.hide();
  node().descendant("关闭按钮").button().onClick([this] { node().hide(); });
}

// The choices are bound as the panel is made, not as it starts: one that stood aside for a player who owns a
// disciple may still be shown later, and must then answer what is pressed and show only what was chosen.
void 主角选择面板C::绑定选择() {
  for (int i = 0; i < static_cast<int>(btn选择男女.size()); ++i) {
    btn选择男女[i].child(1).hide();
    btn选择男女[i].onClick([this, i] { 点击选择男女(i); });
  }
  for (int i = 0; i < static_cast<int>(btn擅长选择.size()); ++i) {
    btn擅长选择[i].child(1).hide();
    btn擅长选择[i].onClick([this, i] { 选择武功(i); });
  }
}

void 主角选择面板C::started() {
  if (!弟子Model::弟子List.empty()) return node().hide();
  // -1 marks a choice not yet made, and 点击确定创建主角 refuses to go on while the gender or the art
  // holds it.
  当前男女 = -1;
  主角名字 = "";
  当前武功id = -1;
  创建门派obj.hide();
  node().hide();
  notify("首页刷新");
}

void 主角选择面板C::只亮(const std::vector<engine::Button>& buttons, int i) {
  for (int k = 0; k < static_cast<int>(buttons.size()); ++k) buttons[k].child(1).show(k == i);
}

void 主角选择面板C::点击选择男女(int i) {
  当前男女 = i;
  只亮(btn选择男女, i);
}

// The last choice picks any of the offered arts.
void 主角选择面板C::选择武功(int i) {
  if (擅长武功id.empty()) return;
  // Button 2 takes the third art in the list, while button 4 draws an index from the list's size.
  // The mark goes on the pressed button, not on the drawn index, so a random pick looks the same
  // whichever art came out.
  const int index = i == 4 ? engine::random().range(0, static_cast<int>(擅长武功id.size())) : i;
  当前武功id = 擅长武功id.at(index);
  只亮(btn擅长选择, i);
}

void 主角选择面板C::点击确定创建主角() {
  主角名字 = inputField_主角名.get();
  if (当前男女 == -1) return 提示("请选择性别");
  if (当前武功id == -1) return 提示("请选择擅长武功");
  if (主角名字.empty()) return 提示("请输入主角名字");
  弟子Model::创建主角(当前男女, 当前武功id, 主角名字);
  // The protagonist has been asked for by now, but the panel stays open for the second step;
  // 门派名点击确定 hides it.
  创建门派obj.show();
  门派名字 = "";
}

void 主角选择面板C::门派名点击确定() {
  门派名字 = inputField_门派名.get();
  if (门派名字.empty()) return 提示("请输入名字");
  资源管理器::门派名字 = 门派名字;
  资源管理器::存储建号时间();
  engine::log("资源管理器.门派名字  == {}", 门派名字);
  node().hide();
  // Sent after the sect name is stored, so that whatever redraws on it can read the new name.
  notify("首页刷新");
}

// Sect rename.

std::string 门派改名UIBase::改名请求(const std::string& 账号, const std::string& 名字) {
  // Account "A1" and name "青云" give "101~A1~青云".
  return "101~" + 账号 + "~" + 名字;
}

void 门派改名UIBase::created() {
  UIBase::created();
  名字输入框 = node().descendant("名字输入框").input();
  operation("确认改名", [this] { 确认改名(); });
  operation("取消改名", [this] { 取消改名(); });
}

void 门派改名UIBase::enabled() { 名字输入框.set(资源管理器::门派名字); }

// A name holding "~" would split the request's fields, and is not sent. The text road answers an empty text after
// any failure, which changes nothing.
void 门派改名UIBase::确认改名() {
  const auto 名字 = 名字输入框.get();
  if (名字.empty()) return 提示("请输入名字");
  if (名字.find('~') != std::string::npos) return;
  const auto& 角色 = 存档控制器::Instance().存档文件_.角色信息;
  if (角色.empty()) return;
  // The answer decides all that follows: on anything but "1" the page stays open with the typed
  // text, and the sect keeps its old name.
  if (服务器请求C::向服务器发送请求(改名请求(角色.front().账号, 名字)) != "1") return;
  资源管理器::门派名字 = 名字;
  提示("改名成功!");
  node().hide();
}

void 门派改名UIBase::取消改名() { node().hide(); }

// Its template binds its own controls; no press does anything here.
void 门派改名UIBase::点击按钮(engine::Button /*btn*/) {}

// Older bag.

void 旧版包裹UIBase::初始化() {
  auto& centre = NotificationCenter::DefaultCenter();
  centre.AddObserver(*this, "查看道具详情", [](Data d) {
    engine::log("查看道具详情{}", d.data.text());
    当前id = d.data.text();
  });
  centre.AddObserver(*this, "点击执行方法", [](Data d) {
    engine::log("点击执行方法{}", d.data.text());
    当前id = d.data.text();
    背包config::道具使用转页面方法(当前id);
  });
  打开当前页("BTN_旧版常用");
}

// Puts the tabs and pages back to their resting state, then lights and fills the one asked for. A
// name that matches no branch leaves the lists hidden.
void 旧版包裹UIBase::打开当前页(std::string_view p) {
  // A page that waits to be built has nothing to hide.
  for (const auto* name : 列表) {
    if (const auto 页 = 已建部分(name)) 页.hide();
  }
  for (const auto* name : 顶签) {
    button(name).image().set({"pic/包裹按钮"});
    button(name).image().setTint(Color::white);
  }
  for (const auto* name : 页按钮) button(name).image().setTint(Color::grey);
  const auto 打开 = [&](const char* 列, const char* 按钮) {
    scrollView(列).show();
    button(按钮).image().setTint(黄);
    list(列).Init();
  };
  if (p == "BTN_旧版常用") {
    button("BTN_旧版药匣").image().setTint(黄);
    打开("VSCR_包裹常用", "BTN_旧版常用");
  } else if (p == "BTN_旧版盒子") {
    打开("VSCR_包裹盒子", "BTN_旧版盒子");
  } else if (p == "BTN_旧版材料") {
    打开("VSCR_包裹材料", "BTN_旧版材料");
  } else if (p == "BTN_旧版全部") {
    打开("VSCR_包裹全部", "BTN_旧版全部");
  } else if (p == "BTN_旧版药匣") {
    button("BTN_旧版包裹").image().setTint(黄);
    scrollView("VSCR_药匣").show();
    list("VSCR_药匣").Init();
  }
}

void 旧版包裹UIBase::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  // This top tab has no list of its own, so it leads to the common page.
  if (name == "BTN_旧版包裹") 打开当前页("BTN_旧版常用");
  else if (name == "BTN_旧版药匣" || name == "BTN_旧版常用" || name == "BTN_旧版盒子" || name == "BTN_旧版材料")
    打开当前页(name);
  else if (name == "BTN_旧版全部") {
    engine::log("BTN_旧版全部");
    打开当前页(name);
  }
  UIBase::点击按钮(btn);
}
