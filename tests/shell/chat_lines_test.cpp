/*
 * Checks how a chat line is split into its text and its emoji. A code such as #3^ leaves three
 * spaces in the text as room for the picture, and adds an entry with the emoji's number and
 * position.
 */
#include "shell/chat/chat_lines.h"

#include <gtest/gtest.h>

namespace {

TEST(ChatLines, AnEmojiStandsWhereThePenIs) {
  std::string wide;
  // Twenty-five wide characters push the emoji onto the second row, so its y falls from 15 to -20.
  for (int i = 0; i < 25; ++i) wide += "甲";
  const struct {
    std::string line, text;
    int emoji;
    float x, y;
  } cases[] = {
      {"甲：#3^", "甲：   ", 3, -400, 15},
      {"a#0^b", "a   b", 1, -463, 15},
      {"#1^#2^", "      ", 2, -430, 15},
      {wide + "#12^", wide + "   ", 12, -390, -20},
  };
  for (const auto& [line, text, emoji, x, y] : cases) {
    SCOPED_TRACE(line);
    const auto row = 聊天::文本转换(line);
    EXPECT_EQ(row.文字, text);
    ASSERT_FALSE(row.表情组.empty());
    EXPECT_EQ(row.表情组.back().序号, emoji);
    EXPECT_EQ(row.表情组.back().位置.x, x);
    EXPECT_EQ(row.表情组.back().位置.y, y);
  }
}

TEST(ChatLines, WhatIsNoKnownEmojiStaysText) {
  // A number that is unknown, or too large for an integer, loses its # and ^ but stays as digits
  // behind the three spaces. Without digits between the signs, or with the signs reversed, the
  // text is left as it was.
  const std::pair<std::string, std::string> cases[] = {
      {"甲：#13^", "甲：   13"},
      {"#99999999999999999999^", "   99999999999999999999"},
      {"#x^", "#x^"},
      {"#^", "#^"},
      {"^#1", "^#1"},
  };
  for (const auto& [line, text] : cases) {
    const auto row = 聊天::文本转换(line);
    EXPECT_EQ(row.文字, text);
    EXPECT_TRUE(row.表情组.empty()) << line;
  }
}

}  // namespace
