/*
 * Tests markup parsing, number conversion and the save file. Each save test opens a folder of its
 * own and removes it afterwards; opening it again plays a restart, so later reads rest on what
 * reached the disk. The account uses the same store: 存档控制器 writes 当前角色 out and reads it back.
 */
#include <csignal>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "core/account.h"
#include "engine/checked.h"
#include "engine/markup.h"
#include "engine/properties.h"
#include "engine/save.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

TEST(Markup, HonoursColourAndBoldAndNothingElse) {
  const auto red = Color::red;
  // An empty colour keeps the one around it, so b and c join in one red run. Its end tag closes
  // only itself, and the last one ends the red, so f is plain.
  EXPECT_THAT(parseMarkup("a<color=red>b<color=>c<b>d</b></color><color=#00ff0080>e</color></color>f"),
              testing::ElementsAre(engine::Run{"a"}, engine::Run{"bc", red}, engine::Run{"d", red, true},
                                   engine::Run{"e", Color::rgb(0, 255, 0, 128)}, engine::Run{"f"}));
  for (const std::string text : {"<img src='x'>", "1 < 2 <color=red", "<a href=x>&amp;</a>"}) {
    EXPECT_EQ(withoutMarkup(text), text);
  }
}

TEST(Markup, WhatAPlayerWroteCannotLeaveItsColour) {
  const std::string name = "</color><b>霸王";
  // Made literal twice, the name still comes out as written, its tags plain text inside one red
  // run.
  EXPECT_THAT(parseMarkup(colored("red", literal(literal(name)))), testing::ElementsAre(engine::Run{name, Color::red}));
}

TEST(Numbers, AreConvertedAndDividedSafely) {
  EXPECT_EQ(toInt(-2.9), -2);
  EXPECT_EQ(toInt(1e30), INT_MAX);
  EXPECT_EQ(toInt(std::nan("")), 0);
  EXPECT_ANY_THROW(divide(1, 0));
  // The true quotient, 2147483648, is one more than an int holds and wraps to INT_MIN; a zero
  // divisor throws instead.
  EXPECT_EQ(divide(INT_MIN, -1), INT_MIN);
  for (const auto* text : {"", "12a", "1.5", "99999999999"}) EXPECT_ANY_THROW(parseInt(text)) << text;
  EXPECT_EQ(toText(0.1f), "0.1");
  EXPECT_EQ(toText(100.f), "100");
  EXPECT_EQ(toText(1234.56789f), "1234.568");
}

class Save : public testing::Test {
 protected:
  Save() { save::open(folder); }
  ~Save() override { fs::remove_all(folder); }

  std::string content(const char* name) const {
    std::ifstream file(folder / name);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  const fs::path folder = fs::temp_directory_path() / fmt::format("dremaunt-save-{}", getpid());
};

TEST_F(Save, KeepsValuesForItsOwnerAlone) {
  save::store("list", std::vector{1, 2});
  save::store("gone", 1);
  save::remove("gone");
  save::open(folder);
  EXPECT_THAT(save::load("list", std::vector<int>{}), testing::ElementsAre(1, 2));
  // A value of another type than the default counts as absent.
  EXPECT_EQ(save::load("list", 7), 7);
  EXPECT_FALSE(save::has("gone"));
  EXPECT_EQ(fs::status(folder / "save.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// The system kills a process whose file outgrows the limit, so the write ends at exactly that byte.
void storeAndDieAt(rlim_t byte, const std::string& value) {
  // The limits bind the whole process, and an ordinary one cannot raise its hard limit again, so
  // this must run in the child that EXPECT_EXIT makes.
  const rlimit noCore{}, fileSize{byte, byte};
  setrlimit(RLIMIT_CORE, &noCore);
  setrlimit(RLIMIT_FSIZE, &fileSize);
  std::signal(SIGXFSZ, SIG_DFL);
  save::store("key", value);
}

TEST_F(Save, AKillInTheMiddleOfWritingLeavesTheOldSave) {
  const std::string next(100'000, 'n');
  save::store("key", "old");
  // The value alone is 100'000 bytes and the JSON around it adds more, so even the last limit cuts
  // the write short.
  for (const rlim_t byte : {0, 1, 50'000, 100'000}) {
    EXPECT_EXIT(storeAndDieAt(byte, next), testing::KilledBySignal(SIGXFSZ), "");
    save::open(folder);
    EXPECT_EQ(save::load("key"), "old") << "killed at byte " << byte;
  }
  save::store("key", next);
  save::open(folder);
  EXPECT_TRUE(save::load("key") == next);
}

TEST_F(Save, SetsAnUnreadableFileAside) {
  std::ofstream(folder / "save.json") << "{broken";
  save::open(folder);
  save::store("key", 1);
  EXPECT_EQ(content("save.json.unreadable-1"), "{broken");
}

TEST_F(Save, ClearsAwayTheCopiesThatAKilledWriteLeftAndKeepsWhatWasSetAside) {
  // The first two end in six characters, as mkstemp names its files, and must go. The others share
  // the save.json prefix but must stay.
  for (const auto* name : {"save.json.aB3xYz", "save.key.Q1w2E3", "save.json.unreadable-1", "save.json.old"}) {
    std::ofstream(folder / name) << "{";
  }
  save::open(folder);
  for (const auto* name : {"save.json.aB3xYz", "save.key.Q1w2E3"}) EXPECT_FALSE(fs::exists(folder / name)) << name;
  for (const auto* name : {"save.json.unreadable-1", "save.json.old"}) EXPECT_TRUE(fs::exists(folder / name)) << name;
}

TEST_F(Save, SealsThePasswordUnderThisInstallationsKey) {
  save::store("善存", nlohmann::json::parse(R"([{"账号": "5", "密码": "open-sesame", "区服": 7}])"));
  EXPECT_EQ(当前角色().发送账号(), "5007");
  存档控制器::Instance().存档();
  EXPECT_THAT(content("save.json"), testing::Not(testing::HasSubstr("open-sesame")));

  save::open(folder);
  存档控制器::Instance().读档();
  EXPECT_EQ(当前角色().密码, "open-sesame");

  // Without its key the sealed password is lost, but the rest of the record must still load, with
  // the password empty.
  fs::remove(folder / "save.key");
  save::open(folder);
  存档控制器::Instance().读档();
  EXPECT_EQ(当前角色().账号, "5");
  EXPECT_EQ(当前角色().密码, "");
}

}  // namespace
