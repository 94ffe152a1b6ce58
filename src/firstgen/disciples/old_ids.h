// Drops, tower opponents and wishes still name disciples by an older numbering, 10000 to 10099; the roster knows
// them as 1000 to 1099, and the few that the roster keeps as 102 and 104 to 109 by those. Every first-generation
// table read of a disciple id goes through here first.
#pragma once

namespace 弟子Model {

// The roster's id for an older one; any other id unchanged. An older id that the roster still lacks comes back as
// its plain 1000s id, which every roster lookup then reports as unknown.
int 换算旧弟子id(int id);

}  // namespace 弟子Model
