// What the main page polls: the marquee and the red dots.
#include "standin/activities/achievements.h"
#include "standin/activities/daily_tasks.h"
#include "standin/activities/hub.h"
#include "standin/activities/sign_in.h"
#include "standin/campaign/main_campaign.h"
#include "standin/server/routes.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

struct News {
  std::string_view sect;
  int kind;
  int value;
  int source;
};

constexpr std::array<News, 6> news = {{
    {"听雨楼", 0, 1001, 0},    // caught a disciple
    {"沧浪水榭", 1, 1004, 9},  // equipment from a gold chest
    {"栖霞山庄", 9, 7, 0},     // pieced an art together
    {"玄冰宫", 10, 88888, 0},  // silver from the god of wealth
    {"万兽谷", 2, 3, 5},       // an art from signing in
    {"落星门", 4, 1, 0},       // a token from worship
}};

// Two entries a poll leave the client time for its own tips before the next.
Reply readMarquee(Player& player, Request&) {
  constexpr int perPoll = 2;
  auto out = Reply::ok().i32(perPoll);
  for (int i = 0; i < perPoll; ++i) {
    const auto& entry = news.at(today(player, "marquee entries")++ % news.size());
    out.text8(entry.sect).u8(entry.kind).i32(entry.value).i32(entry.source);
  }
  return out;
}

Reply readRedDots(Player& player, Request&) {
  auto out = Reply::ok().u8(!signedToday(player)).u8(taskRewardWaiting(player));
  out.u8(achievementWaiting(player));
  out.u8(starChestWaiting(player) || firstClearRewardWaiting(player));
  out.u8(encounterWaiting(player));
  return out;
}

}  // namespace

void addMainPage(Routes& routes) {
  routes.on(249, readMarquee);
  routes.on(103, 70, readRedDots);
}

}  // namespace standin
