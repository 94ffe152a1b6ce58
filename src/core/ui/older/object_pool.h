// Lends the older screens their repeated parts by number: rows, panel lines and tiles, each a clone of a template
// that the screen or manager owning it registers once. Number 0 is the toast's, which UIManager keeps.
//
//   物体池::登记模板(7, node().descendant("奖励行"));   // once, where the template lives
//   const auto 行 = 物体池::获取物体对象(7);           // shown; the caller sets its parent and texts
//   物体池::放回物体对象(7, 行);                       // hidden and kept for the next borrower
//
// The battle's `poolMgr` hands out the same numbers.
#pragma once

#include "engine/node.h"

namespace 物体池 {

// A template registered again (its screen made anew) replaces the earlier one and drops the clones kept of it.
// Throws for number 0 and for an empty template.
void 登记模板(int 编号, const engine::Node& 模板);

// One given back earlier, or else a new clone under the template's parent; shown either way. Throws for a number
// that has no template.
engine::Node 获取物体对象(int 编号);

// Hides the object and keeps it. Giving one back twice keeps it once; an empty handle, or a number that has no
// template, is ignored.
void 放回物体对象(int 编号, const engine::Node& obj);

// The clones kept for that number, for tests.
int 空闲数量(int 编号);
}  // namespace 物体池
