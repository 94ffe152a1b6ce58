/*
 * Sends the client a notice kept in a saved section for each player, which holds the default text
 * below until the given command replaces it.
 */
#include "standin/server/routes.h"

namespace standin {
namespace {

struct Notice {
  std::string text =
      "【停服维护】\n"
      "每周四 06:00 至 08:00 例行维护,维护期间无法登录,给各位训练师带来不便,敬请谅解。\n\n"
      "【活动预告】\n"
      "本周末开启“单笔赞助”与“累计赞助”活动,详情请见奇遇页面。\n\n"
      "【温馨提示】\n"
      "请勿相信任何代充、代练信息,谨防上当受骗。";
};
SAVED_FIELDS(Notice, text)

Notice& notice(Player& player) { return player.section<Notice>("notice"); }

}  // namespace

void addServerNotice(Routes& routes) {
  routes.on(108, [](Player& player, Request&) {
    const auto& text = notice(player).text;
    // The length counts bytes, not characters, and goes ahead of the text.
    return Reply::ok().i32(std::ssize(text)).bytes(text);
  });
  // TEXT, to its end; `\n` breaks the line.
  routes.given("notice", [](Player& player, Arguments& words) {
    auto text = words.rest();
    // The search resumes just after the newline put in, so each typed pair is replaced once.
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    notice(player).text = text;
  });
}

}  // namespace standin
