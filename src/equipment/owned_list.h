// What the stores of equipment, arts and manuals have in common: lists of shared records, and views of them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/net/gateway.h"
#include "core/net/reading.h"

namespace owned {

// In place of a lineup slot, for what nobody wears.
inline constexpr int 未穿戴 = 44;

template <class Record>
using List = std::vector<std::shared_ptr<Record>>;

// Null outside the list.
template <class Record>
std::shared_ptr<Record> row(const List<Record>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list.at(index) : nullptr;
}

// Null when no record matches.
template <class Record, class Test>
std::shared_ptr<Record> first(const List<Record>& list, Test matches) {
  const auto found = std::ranges::find_if(list, [&](const auto& record) { return matches(*record); });
  return found == list.end() ? nullptr : *found;
}

template <class Record, class Test>
List<Record> where(const List<Record>& list, Test matches) {
  List<Record> view;
  std::ranges::copy_if(list, std::back_inserter(view), [&](const auto& record) { return matches(*record); });
  return view;
}

// One above the largest unique id, and at least 1.
template <class Record>
std::int64_t nextId(const List<Record>& list) {
  std::int64_t largest = 0;
  for (const auto& record : list) largest = std::max(largest, record->唯一ID);
  return largest + 1;
}

// One page of a list: a 16-bit count, the rows, then the next page's cursor, which is returned.
template <class Record>
int readPage(Reply& reply, List<Record>& rows) {
  for (int left = reply.i16(); left > 0; --left) rows.push_back(std::make_shared<Record>(Record::读取(reply)));
  return reply.i32();
}

// Sends `request(cursor)` for page after page, and changes the list only when all have arrived.
template <class Record>
bool readAll(List<Record>& list, int firstCursor, auto request, NextPage (*handle)(Reply, List<Record>&)) {
  auto rows = firstCursor == 0 ? List<Record>() : list;
  if (!readPages(firstCursor, [&](int cursor) { return handle(服务器请求C::提交byte(request(cursor)), rows); }))
    return false;
  list = std::move(rows);
  return true;
}

// The codex knows the kinds ever obtained by their ids in decimal.
inline std::vector<std::string> readKinds(Reply& reply) {
  return reply.list(reply.i16(), [](Reply& kind) { return std::to_string(kind.i16()); });
}

inline void noteKind(std::vector<std::string>& kinds, int id) {
  auto kind = std::to_string(id);
  if (std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(std::move(kind));
}

}  // namespace owned
