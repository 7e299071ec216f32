// Message 184's look changes and small state ends (16, 150, 170..173, 181), message 190's lifelong NPC
// school flag and timed state ends, and message 199, the customer-service chat line.
#include <string>

#include "handlers/body_reader.h"
#include "handlers/leisure_rows.h"
#include "handlers/message_handlers.h"
#include "handlers/receive_dispatcher.h"

namespace {

constexpr uint8_t kLookFamily = 184;

// Each is told once in the error log until its routine is written.
void LaterLookRoutine(uint8_t subCode, TBodyReader& reader) {
  std::string body(1, static_cast<char>(subCode));
  body += reader.Rest();
  LogUnknownSubCode(kLookFamily, subCode, body);
}

constexpr TSubCodeRow kLookChangeRows[] = {
    {16, "LaterLookRoutine", 0, WithSubCode<LaterLookRoutine>},
    {150, "LaterLookRoutine", 0, WithSubCode<LaterLookRoutine>},
    {170, "LaterLookRoutine", 0, WithSubCode<LaterLookRoutine>, 173},
    {181, "LaterLookRoutine", 0, WithSubCode<LaterLookRoutine>},
};

}  // namespace

std::span<const TSubCodeRow> LookChangeRows() {
  return kLookChangeRows;
}

void HandleLifelongSectSetting(uint8_t /*subCode*/, const std::string& /*text*/) {}
void HandleProficiencyBoost(const std::string& /*text*/, uint8_t /*subCode*/) {}
void HandleFamily199(THandlerContext& /*ctx*/, std::string& /*body*/) {}
