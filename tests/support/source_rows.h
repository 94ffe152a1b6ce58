// Filling a data source from bytes written by hand, and reading its rows as a list would show them.
#pragma once

#include "core/ui/source_registry.h"
#include "engine/markup.h"

template <class Source>
auto load(std::string_view hex) {
  std::make_shared<Source>()->信息返回处理(Reply(engine::fromHex(engine::replaced(hex, " ", ""))));
  return GameMainData::所有行<Source>();
}

std::string shown(const auto& row, std::string_view name) { return engine::withoutMarkup(row->property(name).text()); }
