#include "core/ui/screen.h"
#include "equipment/gear/equipment_store.h"
#include "support/game_test.h"

namespace {

using namespace 新装备数据C;

struct Workshop : GameTest {
  // Uncultivated copies of one kind, numbered from 1.
  static void own(int copies) {
    GameConfig::添加装备数值配置项("3000", 10, 1);
    for (int id = 1; id <= copies; ++id) {
      const auto piece = 拥有装备List.emplace_back(std::make_shared<装备newData>());
      piece->Id = 3000;
      piece->唯一ID = id;
      piece->等级 = 1;
    }
  }
};

TEST_F(Workshop, ASmeltedBatchHoldsNoMoreThanItsCountByte) {
  own(256);
  UIManager::instance->OpenUI("装备熔炼");
  auto& screen = UIManager::instance->已创建页面("装备熔炼").get<UI基类>();
  screen.点击按钮(screen.button("切换模式"));

  for (int row = 0; row < 256; ++row) screen.操作数据源单行(row, 0);
  EXPECT_EQ(takeToast(), "一次最多熔炼255件装备!");

  server.reply("00");
  screen.点击按钮(screen.button("BTN确定熔炼"));
  EXPECT_THAT(server.frames().back(), testing::StartsWith(fmt::format("dd{}ff0100000000000000", kAccount)));
  EXPECT_EQ(server.frames().back().size(), 2u * (11 + 8 * 255));
}

}  // namespace
