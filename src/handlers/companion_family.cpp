// Message 183, the companions: the sub-code is the body's first byte; its row reads the rest.
#include <string>

#include "handlers/body_reader.h"
#include "handlers/receive_dispatcher.h"
#include "handlers/second_level_rows.h"

namespace {

constexpr uint8_t kCompanionFamily = 183;

}  // namespace

std::span<const TSubCodeRow> CompanionRows() {
  return {};
}

void HandleFamily183(THandlerContext& ctx, std::string& body) {
  const uint8_t subCode = TBodyReader(body).Byte();
  if (const TSubCodeRow* row = FindSubCodeRowAmong({CompanionRows(), CompanionBattleRows()}, subCode)) {
    RunSubCodeRow(ctx, kCompanionFamily, subCode, *row, body);
  }
}
