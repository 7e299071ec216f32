// Message 189, the advanced life skills, stalls and small values: the sub-code is the body's first byte;
// its row reads the rest. Its inline sub-codes and the advanced skills, work areas, repair and gold stove
// are here; the portable stalls, the confession board and the pass-code challenge in
// stall_messages.cpp. Sub-codes without a row do nothing.
#include <string>

#include "handlers/body_reader.h"
#include "handlers/receive_dispatcher.h"
#include "handlers/second_level_rows.h"

namespace {

constexpr uint8_t kFamily189 = 189;

}  // namespace

std::span<const TSubCodeRow> Family189Rows() {
  return {};
}

void HandleFamily189(THandlerContext& ctx, std::string& body) {
  const uint8_t subCode = TBodyReader(body).Byte();
  if (const TSubCodeRow* row = FindSubCodeRowAmong({Family189Rows(), StallRows()}, subCode)) {
    RunSubCodeRow(ctx, kFamily189, subCode, *row, body);
  }
}
