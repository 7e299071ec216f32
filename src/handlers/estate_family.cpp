// Message 188, the estates (sub-codes 1-45): the sub-code is the body's first byte; its row reads the
// rest. The families 189 and 194 and the estate sub-codes above 45 are in pending_handlers.cpp.
#include <string>

#include "handlers/body_reader.h"
#include "handlers/receive_dispatcher.h"
#include "handlers/second_level_rows.h"

namespace {

constexpr uint8_t kEstateFamily = 188;

}  // namespace

void HandleFamily188(THandlerContext& ctx, std::string& body) {
  const uint8_t subCode = TBodyReader(body).Byte();
  if (const TSubCodeRow* row = FindSubCodeRowAmong({EstateLandRows(), EstateTradeRows()}, subCode)) {
    RunSubCodeRow(ctx, kEstateFamily, subCode, *row, body);
  }
}
