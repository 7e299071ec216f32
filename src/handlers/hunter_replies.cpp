// The server's orders to the roaming hunters: their states (message 161) and the hunters that chase the
// own person (message 162).
#include "actors/hunters/hunter_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "shell/stage_ctrl.h"

namespace {

// Number (2 bytes), state code (1 byte), person id (4 bytes).
constexpr size_t kHunterStateRecord = 7;
constexpr size_t kHunterNumber = 2;

}  // namespace

void HandleHunterStates(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  // A record cut short at the end of the body is left out.
  while (reader.Remaining() >= kHunterStateRecord) {
    const uint16_t number = reader.Word();
    const uint8_t code = reader.Byte();
    // The whole 32-bit id: ids above 65,535 name their own person, not the one of their low half.
    const int32_t personId = reader.Long();
    if (qo_HunterManager != nullptr) qo_HunterManager->ApplyServerState(number, code, personId);
  }
}

void HandleHuntersChase(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const Tqo_Man* own = OwnPersonOrNull();
  if (own == nullptr) return;
  while (reader.Remaining() >= kHunterNumber) {
    const uint16_t number = reader.Word();
    if (qo_HunterManager != nullptr) qo_HunterManager->ApplyServerState(number, 1, own->PersonId);
  }
}
