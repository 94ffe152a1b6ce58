/*
 * Takes the player from registering or logging in, through the choice of a zone, to the loading
 * panel. 登录数据 checks and sends the forms; a success leads to 打开进入游戏面板, which preselects a zone. 选区
 * writes the zone to the account record, and 进入江湖 logs in with that record.
 */
#include "shell/login/login_screen.h"

#include "core/account.h"
#include "data/constants.h"
#include "engine/application.h"
#include "engine/picture.h"
#include "shell/login/login_store.h"

namespace {

constexpr auto 重复点击间隔 = 3s;

// The server names the count; a wild one must not freeze the screen.
constexpr int 最多列出区数 = 999;

}  // namespace

void 登录注册C::created() {
  UI基类::created();
  instance = this;
  text("T版本号").set("V1.{}", engine::versionCode());
}

void 登录注册C::started() {
  if (GameConfig::送审包) return button("打开注册面板").hide();
  // Comes before any panel opens, because 打开进入游戏面板 may fall back on the default zone that this
  // reply sets.
  登录数据::向服务器读取区服信息();
  登录数据::向服务器发送新玩家进入();
  if (!当前角色().账号.empty() && !当前角色().密码.empty()) 打开进入游戏面板();
  else 切到("注册面板");
}

void 登录注册C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "打开登录面板") 切到("登录面板");
  else if (name == "打开注册面板") 切到("注册面板");
  else if (name == "关闭登录面板" || name == "关闭注册面板" || name == "切换账号") 切到("登录注册面板");
  else if (name == "提交登录") 登录();
  else if (name == "提交注册") 注册();
  else if (name == "选区按钮") 打开选区面板();
  else if (name == "进入江湖按钮") 进入江湖();
}

void 登录注册C::切到(const std::string& 面板名) {
  // Exactly the named panel stays visible, so a misspelt name would hide all four. 选区面板 is not in
  // the list and is shown and hidden separately.
  for (const auto* 名字 : {"登录注册面板", "登录面板", "注册面板", "进入游戏面板"}) panel(名字).show(名字 == 面板名);
}

void 登录注册C::注册() {
  const auto 账号 = input("账号").get(), 密码 = input("密码").get();
  if (const auto 错误 = 登录数据::检查注册(账号, 密码); !错误.empty()) return toast("{}", 错误);
  if (登录数据::注册提交(账号, 密码)) 打开进入游戏面板();
}

void 登录注册C::登录() {
  const auto 账号 = input("登录账号").get(), 密码 = input("登录密码").get();
  if (const auto 错误 = 登录数据::检查登录(账号, 密码); !错误.empty()) return toast("{}", 错误);
  if (engine::time::real() - 上次点击登录时间戳 < 重复点击间隔) return toast("点击过快，请两秒后再点");
  // Stamped once the form has passed and the press is let through, so a press turned away does not
  // lengthen the wait.
  上次点击登录时间戳 = engine::time::real();
  if (登录数据::登录验证接口(账号, 密码)) 打开进入游戏面板();
}

void 登录注册C::进入江湖() {
  if (登录数据::登录提交()) UIManager::instance->OpenUI("资源加载面板");
}

void 登录注册C::打开进入游戏面板() {
  切到("进入游戏面板");
  // The loader's landscape, drawn while the player chooses a server.
  engine::drawAhead("scene/dusk", engine::kCanvas);
  // The newest zone is -1 for an account with no history here, which selects the default zone
  // instead.
  const int 上次 = 登录数据::最近登录区().front();
  选区(上次 > 0 ? 上次 : 登录数据::新号默认区);
}

void 登录注册C::打开选区面板() {
  panel("选区面板").show();

  const auto 最近 = 登录数据::最近登录区();
  bool 还有 = true;
  for (int i = 0; i < engine::count(最近); ++i) {
    const auto 槽位 = panel("最近登录区").child(i);
    // The first empty entry ends the list: with 7, -1, -1 one slot is filled and two are hidden.
    还有 = 还有 && 最近[i] >= 1;
    if (还有) 设为区按钮(槽位, 最近[i]);
    else 槽位.hide();
  }

  const auto 列表 = panel("选区父物体");
  // Child 0 is the template cloned below, so it must survive the clearing of the old rows.
  列表.destroyChildren(1);
  for (int 区 = std::min(登录数据::已开放区数, 最多列出区数); 区 >= 1; --区) 设为区按钮(列表.child(0).clone(), 区);
}

void 登录注册C::设为区按钮(const Node& 按钮, int 区) {
  按钮.child(0).text().set(登录数据::通过区数获得区名(区));
  按钮.button().setOnClick([this, 区] { 选区(区); });
  按钮.show();
}

void 登录注册C::选区(int 区) {
  panel("选区面板").hide();
  text("T当前区").set(登录数据::通过区数获得区名(区));
  当前角色().区服 = 区;
}

Routine 云控制::飘动() {
  co_await node().moveXTo(1173, 20s);
  while (true) {
    // The first drift starts from wherever the cloud stands; each later one starts again from this
    // point on the left.
    node().setPosition({-1426, 65.78f});
    co_await node().moveXTo(1173, 32s);
  }
}
