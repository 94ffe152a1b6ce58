// The client killed outright at random moments while it saves: every save that returned is there afterwards, the
// file stays readable, and the game starts on it.
#include <filesystem>
#include <random>
#include <thread>

#include <QProcess>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/account.h"
#include "engine/save.h"
#include "tests/support/kills.h"

namespace {

namespace fs = std::filesystem;

constexpr auto kStepKey = "kill test step";

// Saves the account record and a step count, over and over, and reports each step once both saves have returned.
[[noreturn]] void saveUntilKilled(const fs::path& folder, int report) {
  engine::save::open(folder);
  存档控制器::Instance().读档();
  for (auto step = engine::save::load(kStepKey, 0) + 1;; ++step) {
    当前角色() = {.账号 = "13000000060", .密码 = "demo", .区服 = 3, .音乐音量 = step % 2};
    存档控制器::Instance().存档();
    engine::save::store(kStepKey, step);
    if (write(report, &step, sizeof step) != sizeof step) _exit(1);
  }
}

// The last step that the child reported, from `step` on.
int lastReported(int report, int step = 0) {
  for (int next = 0; read(report, &next, sizeof next) == sizeof next;) step = next;
  return step;
}

TEST(SaveKilled, KeepsEverySaveThatReturnedAndTheGameStartsOnIt) {
  const fs::path folder = fs::temp_directory_path() / fmt::format("dremaunt-save-kills-{}", getpid());
  fs::remove_all(folder);
  std::mt19937 dice(kills::seed());
  int confirmed = 0, killedWhileSaving = 0;
  for (int kill = 0; kill < kills::count(); ++kill) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      saveUntilKilled(folder, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    // Kill it only once it is saving: on a busy machine a fresh child may not have begun before a short delay ends.
    int first = 0;
    ASSERT_EQ(read(pipeEnds[0], &first, sizeof first), sizeof first) << "the saving child never saved";
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 20'000)(dice)));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";
    const int reported = lastReported(pipeEnds[0], first);
    close(pipeEnds[0]);
    killedWhileSaving += reported > confirmed;
    confirmed = std::max(confirmed, reported);

    engine::save::open(folder);
    存档控制器::Instance().读档();
    const int kept = engine::save::load(kStepKey, 0);
    ASSERT_TRUE(kept == confirmed || kept == confirmed + 1) << "kill " << kill << " kept step " << kept;
    if (kept > 0) {
      EXPECT_EQ(当前角色().账号, "13000000060");
      EXPECT_EQ(当前角色().密码, "demo") << "the password no longer unseals after kill " << kill;
    }
    confirmed = kept;
  }
  EXPECT_GT(killedWhileSaving, kills::count() / 2);
  for (const auto& entry : fs::directory_iterator(folder)) {
    const auto name = entry.path().filename().string();
    EXPECT_TRUE(name == "save.json" || name == "save.key") << "the kills left " << name << " behind";
  }

  // The game itself starts on what the kills left, offers the saved account, and enters with it.
  QProcess game;
  game.start(QString::fromStdString(fs::read_symlink("/proc/self/exe").replace_filename("drive")),
             {"--data", QString::fromStdString(folder)});
  game.write("shown 进入江湖按钮\ntap 进入江湖按钮\ntap 登录翻牌/关闭按钮\ntap 公告/关闭按钮\nshown 主页面\n");
  game.closeWriteChannel();
  ASSERT_TRUE(game.waitForFinished(60'000));
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();
  const auto answers = QString::fromUtf8(game.readAllStandardOutput()).trimmed().split('\n');
  EXPECT_EQ(answers.size(), 5) << answers.join('\n').toStdString();
  for (const auto& answer : answers) EXPECT_TRUE(answer.startsWith(R"({"ok":true)")) << answer.toStdString();
  fs::remove_all(folder);
}

}  // namespace
