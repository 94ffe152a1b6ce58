// The text port's lines: the older screen's rename, and the registration lines that must make no account.
#include <gmock/gmock.h>

#include "standin/server/envelope.h"
#include "standin/session.h"

namespace standin {
namespace {

constexpr auto device = "~4f2a9c";

std::string renameLine(const std::string& account, const std::string& name) {
  return "101~" + account + "~" + name + device;
}

std::string mountains(int count) {
  std::string name;
  for (int i = 0; i < count; ++i) name += "山";
  return name;
}

struct TextLines : testing::Test {
  std::string sectName() {
    const auto reply = session.send(227);
    return std::string(reply.begin(), reply.end());
  }

  Session session;
};

TEST_F(TextLines, ARenameChangesTheSectOfThePlayerWhoEnteredLastWithTheAccount) {
  session.enter(playerId(veteranAccount, 2), "demo");
  session.enter(playerId(veteranAccount, 1), "demo");
  EXPECT_EQ(session.server.answerLine(renameLine("13000000060", "青云山")), "1");
  EXPECT_THAT(sectName(), testing::HasSubstr("青云山"));
  session.enter(playerId(veteranAccount, 2), "demo");
  EXPECT_THAT(sectName(), testing::Not(testing::HasSubstr("青云山")));
}

TEST_F(TextLines, WhatCannotBeARenameIsAnsweredZeroAndChangesNothing) {
  session.enter(playerId(veteranAccount, 1), "demo");
  const auto before = sectName();
  for (const auto& line : {
           renameLine("13000000060", ""),             // no name
           renameLine("13000000060", "青云~山"),      // a "~" of its own
           renameLine("13000000060", mountains(86)),  // over the naming limit
           renameLine("13900000001", "青云山"),       // an account that has not entered in this run
           renameLine("1300000006x", "青云山"),
           std::string("101~13000000060~青云山"),  // no device: the text road always adds one
           std::string("102~13000000060~青云山") + device,
           std::string("什么都不是"),
       }) {
    EXPECT_EQ(session.server.answerLine(line), "0") << line;
  }
  EXPECT_EQ(sectName(), before);

  // Eighty-five characters are the limit itself.
  EXPECT_EQ(session.server.answerLine(renameLine("13000000060", mountains(85))), "1");
}

TEST_F(TextLines, ASectNotYetFoundedOrANameThatAnotherSectHoldsIsNotRenamed) {
  // A newcomer's sect is named by the opening story, which a name from here would block.
  session.enterAsNewcomer(13900000002);
  EXPECT_EQ(session.server.answerLine(renameLine("13900000002", "青云山")), "0");
  EXPECT_EQ(statusOf(session.send(239, Fields().i16(0).u8(1).text8("青云山"))), 1);

  session.enterAsVeteran();  // in the newcomer's zone
  EXPECT_EQ(session.server.answerLine(renameLine("13000000060", "青云山")), "0");
  EXPECT_EQ(session.server.answerLine(renameLine("13900000002", "白云观")), "1");
}

TEST_F(TextLines, TheRegistrationLinesAreAnsweredZeroAndMakeNoAccount) {
  for (const auto* line : {"1001^13900000001^000000~4f2a9c", "10011^13900000001^000000~4f2a9c"}) {
    EXPECT_EQ(session.server.answerLine(line), "0");
  }
  EXPECT_NE(statusOf(session.sendCredentials(106, 13900000001, "000000")), 1);
}

TEST(TextPackets, ALineIsGzipBehindItsLengthAndNothingUntilAllHasCome) {
  const auto packet = textPacket("101~1~名~d");
  EXPECT_EQ(at(packet, 0).i32(), static_cast<std::int64_t>(packet.size() - 4));
  EXPECT_EQ(openTextPacket(packet), "101~1~名~d");
  EXPECT_EQ(openTextPacket(packet.substr(0, packet.size() - 1)), std::nullopt);
  EXPECT_EQ(openTextPacket(packet.substr(0, 3)), std::nullopt);
  EXPECT_THROW(openTextPacket(std::string("\xFF\xFF\xFF\x7F", 4)), std::length_error);
  EXPECT_THROW(openTextPacket(std::string("\x03\0\0\0abc", 7)), std::exception);
}

}  // namespace
}  // namespace standin
