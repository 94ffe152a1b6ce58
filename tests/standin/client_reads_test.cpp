// The client's own readers, against the stand-in's answers.
#include <algorithm>

#include "activities/activity_registry.h"
#include "activities/sign_in/sign_in_store.h"
#include "core/deployment.h"
#include "core/net/text_road.h"
#include "engine/log.h"
#include "monetisation/cards/card_store.h"
#include "qi/qi_store.h"
#include "standin/server/envelope.h"
#include "support/game_test.h"
#include "tests/standin/session.h"
#include "tools/loopback_peers.h"

namespace {

struct ClientReads : GameTest {
  ClientReads() {
    session.setClock(standin::wednesdayMorning);
    session.enter(standin::playerId(standin::veteranAccount, 1), "demo");
    relayNext();
  }

  // Handles one connection. It registers itself again before answering, so that the client's next
  // request finds a handler too. The frame is taken from the server's hex record, wrapped with the
  // session's version and token, answered, and compressed as the client expects it.
  void relayNext() {
    server.serve([this](int socket) {
      relayNext();
      const auto frame = engine::fromHex(server.frames().back());
      const standin::Packet packet{{frame.begin(), frame.end()}, session.version, session.token};
      const auto reply = session.server.answer(packet).value();
      sendAll(socket, engine::gzip(engine::Bytes(reply.begin(), reply.end())));
    });
  }

  standin::Session session;
};

TEST_F(ClientReads, TheVeteransQi) {
  using namespace 真气数据;
  ASSERT_EQ(获取真气数量(), 34);
  // Equipped entries come first: the front one sits in position 0, the last one is not equipped.
  EXPECT_EQ(真气列表.front()->装备的阵容位置, 0);
  EXPECT_EQ(真气列表.back()->装备的阵容位置, 真气运行Data::未装备);
  EXPECT_EQ(std::ranges::count(真气列表, 1, &真气运行Data::锁定状态), 1);
  EXPECT_EQ(std::ranges::count(真气列表, 1, &真气运行Data::真气进阶等级), 1);
  EXPECT_EQ(获取真气碎片数量(), 8);
  EXPECT_EQ(根据ID获取真气碎片数量(72), 71);
}

TEST_F(ClientReads, SignInCardsAndEvents) {
  session.given("monthly-card 12");
  // The three reads fill the stores that are checked below, so a failed one stops the test before
  // stale values are compared.
  ASSERT_TRUE(签到数据::拉取签到服务器数据() && 月卡数据::向服务器读取资源() && 活动工具C::读取今日活动列表());
  EXPECT_THAT(签到数据::今日前的签到情况, testing::ElementsAre(1, 1, 1, 0, 1, 1, 1, 0, 1, 1));
  EXPECT_EQ(签到数据::补签日, 10);
  EXPECT_EQ(月卡数据::月卡剩余天数, 12);
  EXPECT_THAT(月卡数据::终身卡礼包奖励list, testing::SizeIs(2));
  EXPECT_EQ(活动工具C::赞助开放状态, 1);
  EXPECT_THAT(活动工具C::获取礼包活动标题(), testing::EndsWith("礼包"));
}

// The older rename line, as the client's text road packs it, and the stand-in's answer as the road unpacks it.
TEST_F(ClientReads, TheTextRoadRenamesTheSectOfAnAccountThatEnteredAndNoOther) {
  LoopbackTcpPeer textPort([this](const engine::Bytes& received) -> std::optional<engine::Bytes> {
    const auto line = standin::openTextPacket(std::string(received.begin(), received.end()));
    if (!line) return std::nullopt;
    return engine::toBytes(standin::textPacket(session.server.answerLine(*line)));
  });
  // The client takes the address from this shared setting, so it has to point at the loopback port
  // before the first request.
  deployment.server = "127.0.0.1";
  deployment.textPort = textPort.port();

  std::vector<std::string> lines;
  // The watcher holds a reference to the local lines, so it is taken off again straight after the
  // one request it is meant to record.
  engine::watchLog([&](std::string_view, std::string_view line) { lines.emplace_back(line); });
  EXPECT_EQ(服务器请求C::向服务器发送请求("101~13000000060~青云山"), "1");
  engine::watchLog({});
  EXPECT_THAT(lines, testing::Contains("返回 1"));
  EXPECT_EQ(服务器请求C::向服务器发送请求("101~13900000001~青云山"), "0");
  EXPECT_EQ(服务器请求C::向服务器发送请求("1001^13900000001^000000"), "0");
  // 227 is 0xe3, the resource read. Finding the new name in its bytes shows that a rename over the
  // text road reaches the same state that the game port serves.
  const auto resources = session.send(227);
  EXPECT_NE(std::string(resources.begin(), resources.end()).find("青云山"), std::string::npos);
}

}  // namespace
