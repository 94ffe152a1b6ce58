// The replies to the reads of the lineup and of the yang seven stars, which the replies to changes repeat.
#pragma once

#include "standin/server/player.h"
#include "standin/server/wire.h"

namespace standin {

Reply lineupReply(Player& player);
Reply yangReply(Player& player);

}  // namespace standin
