/*
 * Animates a slot's entrance and resets it, so that the next entrance grows from nothing.
 */
#include "disciples/capture/reveal_slot.h"

namespace 抽卡格 {

using engine::Ease;
using engine::Node;

void 现身(const Node& 格, float 大小) {
  格.show();
  格.scaleTo(大小, 0.35s).ease(Ease::OutElastic);
  格.fadeTo(1, 0.45s).ease(Ease::InQuad).delay(0.1s);
  格.trigger("现身");
}

void 收起(const Node& 格) {
  // Stops a running entrance first; otherwise it would go on changing the scale and opacity set
  // below.
  格.killTweens();
  格.setOpacity(0);
  格.setScale(0);
  格.hide();
}

}  // namespace 抽卡格
