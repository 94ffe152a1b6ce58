/*
 * Keeps the feed of the world chat and draws it in a small box with emojis and a large one in
 * plain text. Lines come from a poll every 60 seconds and from local hints on levelling up, and
 * pass through 添加聊天信息, which trims and saves the list. The small box is redrawn after new lines,
 * or later if it is covered. The large box is filled at the start and when it is opened.
 */
#include "shell/chat/world_chat.h"

#include <ranges>
#include <vector>

#include "core/account.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "engine/save.h"
#include "shell/bag/bag_store.h"
#include "shell/chat/chat_lines.h"
#include "shell/player/resources.h"

namespace {

constexpr int 最多行数 = 30;
constexpr auto 刷新间隔 = 60s;
constexpr int 含敏感词 = 101;

constexpr auto 升级打造装备提示 = "神秘仙子:训练师刚刚升级,不要忘记升级装备哦.";
constexpr auto 等级级礼包提示 = "神秘仙子:背包里的{0}级礼包可以打开了哦!";

}  // namespace

void 世界消息C::created() {
  instance = this;
  // The account in the key gives each account its own saved feed. The key must be set before
  // anything is loaded or stored.
  存档键 = 当前角色().发送账号() + "存储的显示列表";
  存储的显示列表 = engine::save::load(存档键, std::vector<std::string>{});

  大图 = node().descendant("大图");
  传音页面 = node().descendant("传音页面");
  聊天父物体 = node().descendant("聊天父物体");
  operation("打开大图", [this] { 打开大图(); });
  operation("关闭大图", [this] { 大图.hide(); });
  operation("打开传音页面", [this] { 传音页面.show(); });
  operation("关闭传音页面", [this] { 传音页面.hide(); });
  operation("发送传音方法", [this] { 发送传音方法(); });
}

void 世界消息C::started() {
  显示小聊天框();
  显示大聊天框();
}

void 世界消息C::frame() {
  if (小框待重画 && !聊天父物体.covered()) 显示小聊天框();
  if (刷新传音倒计时 <= 0s) 刷新传音方法();
  else 刷新传音倒计时 -= engine::time::delta();
}

void 世界消息C::刷新传音方法() {
  // Reset before the request, so a failed poll waits the full minute instead of trying again on
  // the next frame.
  刷新传音倒计时 = 刷新间隔;
  auto reply = 服务器请求C::提交byte(Frame(172).u8(0).u8(0));
  if (!回复成功(reply, 网络波动提示, 静默)) return;

  for (auto& 行 : 聊天::读取传音(reply)) 添加聊天信息(std::move(行));
  显示小聊天框();
}

void 世界消息C::升级后打造装备提示() {
  添加聊天信息(升级打造装备提示);
  显示小聊天框();
}

void 世界消息C::升级后打开礼包提示() {
  const int 等级 = 资源管理器::等级;
  // Only levels 10, 15, 20, 25, 30 and 35 have a hint.
  if (等级 < 10 || 等级 > 35 || 等级 % 5 != 0) return;
  添加聊天信息(fmt::format(等级级礼包提示, 等级));
  显示小聊天框();
}

void 世界消息C::添加聊天信息(std::string info) {
  存储的显示列表.push_back(std::move(info));
  // The 31st line pushes out the oldest, which stands first.
  if (engine::count(存储的显示列表) > 最多行数) 存储的显示列表.erase(存储的显示列表.begin());
  engine::save::store(存档键, 存储的显示列表);
}

// Rows rebuilt under a page or while the main page is hidden would make the window draw what nobody sees, so
// they wait until the box is in sight again. The rows and their emojis are made once and filled again each time:
// making them anew after every battle scattered what they hold across the heap.
void 世界消息C::显示小聊天框() {
  // Leaves a note for frame, which draws the box once it is uncovered.
  小框待重画 = 聊天父物体.covered();
  if (小框待重画) return;
  const auto 行模板 = node().child("聊天行"), 表情Obj = node().child("表情");
  const auto 已有行 = 聊天父物体.children();
  std::size_t 第几行 = 0;
  // The list runs from old to new, so it is walked backwards to put the newest line on top.
  for (const auto& 信息 : 存储的显示列表 | std::views::reverse) {
    const auto [文字, 表情组] = 聊天::文本转换(信息);
    const auto 行 = 第几行 < 已有行.size() ? 已有行[第几行] : 行模板.clone(聊天父物体);
    ++第几行;
    行.show();
    行.text("文字").set(文字);
    auto 已有图 = 行.children();
    // Only emoji pictures may be filled again; the row's other children, such as its text, are
    // left out.
    std::erase_if(已有图, [](const engine::Node& 子) { return 子.name() != "表情"; });
    std::size_t 第几图 = 0;
    for (const auto& [序号, 位置] : 表情组) {
      const auto 图 = (第几图 < 已有图.size() ? 已有图[第几图] : 表情Obj.clone(行)).image();
      ++第几图;
      图.set({fmt::format("pic/表情/{}", 序号)});
      图.setPosition(位置);
      图.show();
    }
    // Pictures left from a line with more emojis would otherwise show over this one.
    for (; 第几图 < 已有图.size(); ++第几图) 已有图[第几图].hide();
  }
  // The same for rows beyond the present number of lines.
  for (; 第几行 < 已有行.size(); ++第几行) 已有行[第几行].hide();
}

void 世界消息C::显示大聊天框() {
  const auto T三十个小大聊天组 = 大图.descendant("大聊天组").children();
  const int 行数 = engine::count(存储的显示列表);
  // All 30 rows are visited, so those without a line are hidden.
  for (int i = 0; i < 最多行数; ++i) {
    const auto 行 = T三十个小大聊天组.at(i).text();
    行.show(i < 行数);
    // With 3 lines, row 0 takes entry 2 and row 2 takes entry 0.
    if (i < 行数) 行.set(聊天::纯文本(存储的显示列表.at(行数 - 1 - i)));
  }
}

void 世界消息C::打开大图() {
  大图.show();
  显示大聊天框();
}

void 世界消息C::发送传音方法() {
  const auto 内容 = 传音页面.descendant("传音输入框").input().get();
  if (内容.empty()) toast("传音内容不能为空");
  else if (聊天::内容过长(内容)) toast("传音内容长度超过50");
  else if (背包config::获取道具数量(聊天::千里传音令) < 1) toast("千里传音令不足");
  else 传音返回处理(聊天::发送自由发言(内容));
}

void 世界消息C::传音返回处理(const Reply& reply) {
  if (reply.status() == 含敏感词) return toast("传音内容存在敏感词!");
  if (!回复成功(reply, 网络波动提示, 静默)) return;
  // Polls at once to fetch the line just sent. The page closes only on success, so a refused text
  // can be edited.
  刷新传音方法();
  传音页面.hide();
}
