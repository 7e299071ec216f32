// Message 172 of the horse family: its stable list fills the stable window; the family's other sub-codes
// and the attribute view of sub-code 1 are not handled yet.
#include "hud/horse_forms.h"
#include "shell/stage_ctrl.h"

namespace {
constexpr uint8_t kStableListCode = 8;
}

void Tqo_StageCtrl::HandlePlayerRecordView(std::string& body) {
  if (!body.empty() && static_cast<uint8_t>(body[0]) == kStableListCode) {
    ShowStableList(std::string_view(body).substr(1));
  }
}
