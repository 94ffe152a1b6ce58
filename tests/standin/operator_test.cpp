// The console's command 100 at the stand-in: only with --operator, only for a player that exists.
#include <gmock/gmock.h>

#include "standin/session.h"

namespace standin {
namespace {

// The command sits at byte 0, the player's id at 1 to 8, the sub-command at 9 and the arguments
// from 10, so length 11 leaves one zero byte after the head and length 12 leaves two.
Bytes operatorFrame(Id player, int sub, std::size_t length, const Fields& arguments = {}) {
  auto frame = Fields().u8(100).i64(player).u8(sub).bytes(arguments.data()).data();
  // Taking the larger size means that this only pads with zeros; a plain resize to length would
  // cut longer arguments.
  frame.resize(std::max(frame.size(), length));
  return frame;
}

struct Operator : testing::Test {
  // Asks the server without Session::send, which would append a zero byte and spoil the lengths
  // tested here; token 0 shows that these frames need no login.
  Bytes send(const Bytes& frame) { return session.server.answer({frame, session.version, 0}).value(); }

  Session session;
  const Id veteran = playerId(veteranAccount, 1);
};

TEST_F(Operator, WithoutTheSwitchEveryFrameIsRefusedAndNoneIsUnknown) {
  EXPECT_EQ(statusOf(send(operatorFrame(veteran, 21, 12))), 0);
  EXPECT_EQ(send(operatorFrame(veteran, 10, 11)), Bytes(1, 0));
  // A refused frame still belongs to a known command, so the counter of unknown requests stays at
  // 0.
  EXPECT_EQ(session.server.control("unknown"), "ok 0");
}

TEST_F(Operator, TheQueryReadsTheVeteransBalancesAndAGrantChangesThem) {
  session.server.allowOperator(true);
  auto reply = send(operatorFrame(veteran, 21, 12));
  ASSERT_EQ(reply.size(), 17u);
  EXPECT_EQ(statusOf(reply), 1);
  const auto ingots = at(reply, 5).i32();
  EXPECT_EQ(ingots, 50000);

  EXPECT_EQ(send(operatorFrame(veteran, 10, 11)), Bytes(1, 1));
  EXPECT_GT(at(send(operatorFrame(veteran, 21, 12)), 5).i32(), ingots);
}

TEST_F(Operator, WrongLengthsStrangeSubCommandsAndUnknownPlayersAreRefused) {
  session.server.allowOperator(true);
  EXPECT_EQ(send(operatorFrame(veteran, 21, 13)), Bytes(1, 0));
  EXPECT_EQ(send(operatorFrame(veteran, 0, 11)), Bytes(1, 0));
  // The test battle's frame: 4 at byte 1, the account behind it, and so its top byte, 0, where a sub-command goes.
  EXPECT_EQ(send(Fields().u8(100).u8(4).i64(veteran).u8(0).data()), Bytes(1, 0));
  EXPECT_EQ(send(operatorFrame(playerId(13999999999, 1), 8, 11)), Bytes(1, 0));
  EXPECT_EQ(session.server.control("unknown"), "ok 0");
}

TEST_F(Operator, ARechargeOfNoAmountAndALetterThatNoClaimCouldCreditAreRefused) {
  session.server.allowOperator(true);
  EXPECT_EQ(send(operatorFrame(veteran, 9, 13, Fields().i16(-30))), Bytes(1, 0));
  // Without arguments the padding is read as amount 0: the 13 bytes are the head of 10, two for
  // the amount and one zero.
  EXPECT_EQ(send(operatorFrame(veteran, 9, 13)), Bytes(1, 0));
  EXPECT_EQ(send(operatorFrame(veteran, 9, 13, Fields().i16(30))), Bytes(1, 1));
  // ALetterReachesThePlayersMailbox sends kind 4 with 100 and succeeds, so the second reward here
  // fails by its sign alone.
  for (const auto& reward : {Fields().u8(36).i16(0).i32(1), Fields().u8(4).i16(0).i32(-100)}) {
    EXPECT_EQ(send(operatorFrame(veteran, 16, 1011, Fields().u8(1).bytes(reward.data()).text8("补偿"))), Bytes(1, 0));
  }
  session.enter(veteran, "demo");
  const auto box = session.send(255, Fields().u8(41));
  EXPECT_THAT(std::string(box.begin(), box.end()), testing::Not(testing::HasSubstr("补偿")));
}

TEST_F(Operator, ALetterReachesThePlayersMailbox) {
  session.server.allowOperator(true);
  const auto letter = operatorFrame(veteran, 16, 1011, Fields().u8(1).u8(4).i16(0).i32(100).text8("补偿"));
  EXPECT_EQ(send(letter), Bytes(1, 1));

  session.enter(veteran, "demo");
  const auto box = session.send(255, Fields().u8(41));
  const std::string text(box.begin(), box.end());
  EXPECT_THAT(text, testing::HasSubstr("补偿"));
}

}  // namespace
}  // namespace standin
