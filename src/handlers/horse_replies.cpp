// The second level of message 172 (every sub-code but the player record view of sub-code 1): the stable
// list of sub-code 8 fills the stable window; the family's other sub-codes are not handled yet.
#include "features/transport/horse_forms.h"
#include "handlers/message_handlers.h"
#include "handlers/receive_dispatcher.h"
#include "shell/stage_ctrl.h"

namespace {
constexpr uint8_t kStableListCode = 8;
}

void HandleFamily172(THandlerContext& /*ctx*/, std::string& body) {
  if (!body.empty() && static_cast<uint8_t>(body[0]) == kStableListCode) {
    ShowStableList(std::string_view(body).substr(1));
  }
}
