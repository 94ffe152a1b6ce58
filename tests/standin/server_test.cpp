/*
 * Drives a complete server through frames and control lines, on an in-memory database except where
 * a restart is tested. Requests after login pass the token and version checks before a handler
 * runs, and a handler's changes are kept only when it ends in a valid reply. Control lines act
 * beside this path: they move the clock, hand out goods, queue scripted answers and count unknown
 * requests, so the order of lines and requests within a test matters.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include <gmock/gmock.h>
#include <unistd.h>

#include "standin/state/holdings.h"
#include "tests/standin/session.h"

namespace standin {
namespace {

using testing::StartsWith;

TEST(StandinAccounts, RegisterOnceAndCheckThePassword) {
  Session session;
  EXPECT_EQ(at(session.sendCredentials(101, 13900000001, "密码"), 0).i16(), 10000);
  EXPECT_EQ(at(session.sendCredentials(101, 13900000001, "other"), 0).i16(), 20025);
  EXPECT_EQ(statusOf(session.sendCredentials(106, 13900000001, "密码")), 1);
  EXPECT_EQ(statusOf(session.sendCredentials(106, 13900000001, "other")), 4);
  EXPECT_EQ(statusOf(session.sendCredentials(106, 13900000002, "密码")), 4);
  // A player's id is the account followed by three digits for the zone: 001 exists and fails on
  // the password, 004 is refused for the zone.
  EXPECT_EQ(statusOf(session.sendCredentials(105, 13900000001'001, "other")), 4);
  EXPECT_EQ(statusOf(session.sendCredentials(105, 13900000001'004, "密码")), 115);
}

TEST(StandinAccounts, AShortFrameRegistersNothing) {
  Session session;
  session.player = 13900000001;
  // The frame ends after the player's id and one zero byte, without a password length; that the
  // same account can register next proves that nothing was stored.
  EXPECT_EQ(session.send(101), Bytes(1, '\0'));
  EXPECT_EQ(at(session.sendCredentials(101, 13900000001, "secret"), 0).i16(), 10000);
}

TEST(StandinAccounts, OnlyTheLatestTokenOfTheRightPlayerAndVersionIsServed) {
  Session session;
  const int superseded = session.enterAsVeteran().token;
  const int current = session.enterAsVeteran().token;
  EXPECT_EQ(statusOf(session.send(227)), 1);

  session.token = superseded;
  EXPECT_EQ(statusOf(session.send(227)), 51);

  // The veteran's valid token at another player: the newcomer's own token from this login is
  // overwritten.
  session.enterAsNewcomer().token = current;
  EXPECT_EQ(statusOf(session.send(227)), 51);

  session.enterAsNewcomer().version = "0856B6D";
  EXPECT_EQ(statusOf(session.send(227)), 61);
}

TEST(StandinServer, StateOutlivesARestartAndThePasswordIsNotInTheFile) {
  const auto file = std::filesystem::temp_directory_path() / ("standin_test_" + std::to_string(getpid()));
  // The temporary session ends with this statement, so the next one has only the file to take its
  // state from.
  Session(file).enterAsNewcomer().ask(239, Fields().u8(1).u8(1).u8(1).text8("青云门"));
  {
    Session later(file);
    EXPECT_EQ(at(later.enter(13900000001'003, "secret").send(227), 83).text8(), "青云门");
    EXPECT_EQ(at(later.enter(13900000001'001, "secret").send(227), 83).text8(), "");
  }
  std::ifstream stream(file);
  const std::string content(std::istreambuf_iterator<char>(stream), {});
  // Finding the name shows that stored text can be found by searching, which gives the password's
  // absence its meaning.
  EXPECT_NE(content.find("青云门"), std::string::npos);
  EXPECT_EQ(content.find("secret"), std::string::npos);
  std::filesystem::remove(file);
}

TEST(StandinServer, AFailedRequestChangesNothing) {
  const std::vector<std::pair<Routes::Handler, int>> endings = {
      {[](Player&, Request&) -> Reply { throw Refusal(104); }, 104},
      {[](Player&, Request& in) { return Reply::ok().i64(in.i64()); }, 0},  // reads past the frame
      {[](Player&, Request&) { return Reply::ok().u8(256); }, 0},
      {[](Player&, Request&) { return Reply().u8(41); }, 0},  // would pass for a notice
  };
  for (const auto& [ending, status] : endings) {
    auto routes = allFeatures();
    // Changes the purse and claims a name before failing, so both have to be undone: the silver
    // reads 0, and a second account can take the name.
    routes.on(1, [ending = ending](Player& player, Request& in) {
      grant(player, silver(5));
      player.claimName("青云门");
      return ending(player, in);
    });
    Session session(":memory:", routes);
    EXPECT_EQ(session.enterAsNewcomer().send(1), Bytes(1, static_cast<char>(status)));
    EXPECT_EQ(session.silver(), 0);
    session.enterAsNewcomer(13900000002).given("name 青云门");
  }
}

TEST(StandinServer, HooksRunOnceForEachNewPeriod) {
  std::string ran;
  auto routes = allFeatures();
  routes.newDay([&](Player&) { ran += 'd'; });
  routes.newWeek([&](Player&) { ran += 'w'; });
  routes.newMonth([&](Player&) { ran += 'm'; });
  Session session(":memory:", routes);
  session.enterAsVeteran();

  // Fourteen hours after 10:00, the start of Thursday 12 June.
  const auto midnight = wednesdayMorning + 14 * 3600;
  const std::pair<std::int64_t, std::string> steps[] = {
      {midnight - 1, ""},
      {midnight, "d"},
      {midnight + 3 * oneDay, "d"},
      {midnight + 4 * oneDay, "wd"},  // Sunday, Monday
      {midnight + 18 * oneDay, "wd"},
      {midnight + 19 * oneDay, "md"},  // 30 June, 1 July
  };
  // Several days or weeks at once still run a hook once, as the step to Sunday does after three
  // days; the second request in the same period must add nothing.
  for (const auto& [time, expected] : steps) {
    ran.clear();
    session.setClock(time);
    session.ask(227);
    session.ask(227);
    EXPECT_EQ(ran, expected) << time;
  }
}

TEST(StandinControl, ScriptsAnswerInOrderAndUnknownRequestsAreCounted) {
  Session session;
  session.enterAsVeteran();
  for (const auto* line : {"reply 255/57 pass", "reply 255/57 07 0a0B", "reply 255/57 none", "reply 2 01"}) {
    EXPECT_EQ(session.server.control(line), "ok");
  }
  const auto report = Fields().u8(57).u8(3);
  // Scripts wait for their own command and sub-command, so this request uses none up.
  session.ask(255, Fields().u8(32));
  EXPECT_EQ(session.send(255, report), "\x01");
  EXPECT_EQ(session.send(255, report), "\x07\x0a\x0b");
  // After "none" the server gives no answer, and taking the value of the empty optional throws.
  EXPECT_THROW(session.send(255, report), std::bad_optional_access);
  EXPECT_EQ(session.send(255, report), "\x01");

  EXPECT_EQ(statusOf(session.send(2)), 1);
  EXPECT_EQ(session.server.control("unknown"), "ok 0");
  EXPECT_EQ(statusOf(session.send(2)), 0);
  EXPECT_EQ(session.server.control("unknown"), "ok 1");
}

TEST(StandinControl, DamagedAnswersAreCutOrGarbledButNeverBecomeANotice) {
  Session session;
  session.enterAsVeteran();
  const auto bag = Fields().u8(0);
  const auto whole = session.send(201, bag);
  ASSERT_GT(whole.size(), 40u);
  for (const auto* line : {"reply 201 cut", "reply 201 garble 7", "reply 201 garble 7", "reply 201 garble 8"}) {
    EXPECT_EQ(session.server.control(line), "ok");
  }
  EXPECT_EQ(session.send(201, bag), whole.substr(0, whole.size() / 2));
  const auto garbled = session.send(201, bag);
  EXPECT_EQ(garbled.size(), whole.size());
  EXPECT_NE(garbled, whole);
  EXPECT_EQ(session.send(201, bag), garbled);
  EXPECT_NE(session.send(201, bag), garbled);
  EXPECT_EQ(session.send(201, bag), whole);

  // A refusal is a bare status: only its first byte can change.
  std::set<int> firsts;
  // The genuine answer is 0, so 0 must not come out of a garbling either; with the five notices
  // barred as well, 250 values remain possible, of which 400 seeds have to reach more than 150.
  for (int seed = 0; seed < 400; ++seed) {
    session.server.control(fmt::format("reply 2 garble {}", seed));
    const auto reply = session.send(2);
    ASSERT_EQ(reply.size(), 1u);
    firsts.insert(statusOf(reply));
  }
  for (const int notice : {0, 41, 43, 51, 61, 71}) EXPECT_FALSE(firsts.contains(notice)) << notice;
  EXPECT_GT(firsts.size(), 150u);
  EXPECT_THAT(session.server.control("reply 201 garble"), StartsWith("error "));

  // Forgetting drops this queued answer, so the last request of the test gets the real bag.
  session.server.control("reply 201 00");
  EXPECT_EQ(session.server.control("forget"), "ok");
  EXPECT_EQ(session.server.control("knows 201"), "ok 1");
  EXPECT_EQ(session.server.control("knows 255/89"), "ok 1");
  EXPECT_EQ(session.server.control("knows 255/200"), "ok 0");
  EXPECT_EQ(session.server.control("knows 2"), "ok 0");
  EXPECT_EQ(session.send(201, bag), whole);
}

TEST(StandinControl, GivenGoesToTheVeteranUntilSomeoneEntersAndBadLinesChangeNothing) {
  Session session;
  session.given("silver 7");
  for (const auto* line : {"", "dance", "clock soon", "reply 2 0", "reply 2 zz", "given nothing", "given silver",
                           "given silver 1x", "given silver 1 2", "given disciple 1", "given item 275 1"}) {
    EXPECT_THAT(session.server.control(line), StartsWith("error ")) << line;
  }
  session.enterAsNewcomer().given("silver 9");
  EXPECT_EQ(session.silver(), 9);
  // Neither the refused lines nor the newcomer's 9 reached the veteran, who got the first line
  // before anyone had entered.
  EXPECT_EQ(session.enterAsVeteran().silver(), 7);
}

}  // namespace
}  // namespace standin
