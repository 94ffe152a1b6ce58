#include <filesystem>

#include <gmock/gmock.h>
#include <stdlib.h>

#include "engine/save.h"
#include "shell/startup/table_loader.h"
#include "support/game_state.h"

namespace {

namespace fs = std::filesystem;

// What a test writes to the temporary folder, and so what the stand-in and the game that it starts write there too,
// lands in build/unit/<test>/. It is made afresh, and removed when the test passes. The game's own state is as the
// first test found it, whichever tests ran before in the same process.
class OwnFolder : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& test) override {
    engine::save::close();
    restoreGameState();
    auto name = std::string(test.test_suite_name()) + '.' + test.name();
    std::ranges::replace(name, '/', '_');
    folder_ = fs::canonical("/proc/self/exe").parent_path() / "unit" / name;
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    setenv("TMPDIR", folder_.c_str(), 1);
  }
  void OnTestEnd(const testing::TestInfo& test) override {
    if (test.result()->Passed()) fs::remove_all(folder_);
  }

  fs::path folder_;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new OwnFolder);
  配置管理器::初始化全部配置();
  keepGameState();
  return RUN_ALL_TESTS();
}
