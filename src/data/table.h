// Adding to and reading from a keyed table, with errors that name the table and the key.
#pragma once

#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace table {

// Throws, and keeps the first row, when the key is taken.
template <class Map>
void add(Map& rows, std::string_view tableName, const typename Map::key_type& key, typename Map::mapped_type row) {
  if (!rows.try_emplace(key, std::move(row)).second)
    throw std::invalid_argument(fmt::format("{} already has a row {}", tableName, key));
}

template <class Map>
const typename Map::mapped_type& at(const Map& rows, std::string_view tableName, const typename Map::key_type& key) {
  const auto found = rows.find(key);
  if (found == rows.end()) throw std::out_of_range(fmt::format("{} has no row {}", tableName, key));
  return found->second;
}

}  // namespace table
