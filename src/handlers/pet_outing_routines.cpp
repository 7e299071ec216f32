// Message 183's pet training (33, 34), pet outings and pets shown with persons (40-44) and the devil
// game (50, 51): their routines belong to the other share of the second-level handlers. Until they are
// written each takes the rest of its message and logs it once per sub-code, as a family does with a
// sub-code it has no routine for.
#include <string>

#include "handlers/message_table.h"
#include "handlers/receive_dispatcher.h"

namespace {

constexpr uint8_t kPetOutingFamily = 183;

}  // namespace

void HandlePetTraining(THandlerContext& /*ctx*/, uint8_t subCode, std::string& rest) {
  LogUnknownSubCode(kPetOutingFamily, subCode, rest);
}

void HandlePetOutings(THandlerContext& /*ctx*/, uint8_t subCode, std::string& rest) {
  LogUnknownSubCode(kPetOutingFamily, subCode, rest);
}

void HandleDevilGame(THandlerContext& /*ctx*/, uint8_t subCode, std::string& rest) {
  LogUnknownSubCode(kPetOutingFamily, subCode, rest);
}
