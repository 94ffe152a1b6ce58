// One of the sect's artifacts, restored through four fragments, and the requests about them.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/artifact_table.h"
#include "engine/properties.h"

struct 神器Data : engine::Record {
  static constexpr int 残片数 = 4;

  int ID = 0;
  std::array<int, 残片数> 残片等级{};

  const GameConfig::神器元数据& 元数据() const { return GameConfig::神器config.at(ID); }
  std::string 神器名字() const { return 元数据().神器名字; }
  int 神器等级() const;  // That of its lowest fragment.

  // What it adds to the stat with that code of 属性提升; nothing where it leaves the stat alone.
  std::optional<int> 属性加成(int 属性) const;

  // Nothing at the top level.
  std::optional<int> 获取升级所需碎片(int 等级) const;

  // Raises one fragment, or toasts why not.
  bool 升级残片方法(int 位置);

  const engine::Properties& properties() const override;
};

using 神器组 = std::vector<std::shared_ptr<神器Data>>;

// Toasts a failure.
std::optional<神器组> 向服务器读取神器信息();
