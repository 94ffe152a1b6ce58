/*
 * Maps a pool id to its disciples. Pools hold one to three ids, so code that draws from one must
 * use the list's own length; an unlisted id gives an empty list.
 */
#include "data/firstgen/tower_pools.h"

namespace 血战弟子config {

血战弟子库 Get血战弟子库(int id) {
  // clang-format off
  switch (id) {
    case 30000: return {id, {10026, 10083, 10062}};
    case 30001: return {id, {10032, 10036, 10052}};
    case 30002: return {id, {10114, 10102, 10082}};
    case 30003: return {id, {10063, 10046}};
    case 31000: return {id, {10026, 10083, 10062}};
    case 31001: return {id, {10032, 10036}};
    case 31002: return {id, {10089, 10102, 10082}};
    case 31003: return {id, {10061}};
    case 32000: return {id, {10045, 10087, 10012}};
    case 32001: return {id, {10023, 10036, 10021}};
    case 32002: return {id, {10056, 10102, 10012}};
    case 32003: return {id, {10065, 10043, 10069}};
    default: return {};
  }
  // clang-format on
}

}  // namespace 血战弟子config
