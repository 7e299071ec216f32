// Message 188: the sub-code is the body's first byte; its row reads the rest. The estates (1-45) and the
// sub-codes above them lie in several files (second_level_rows.h); 0, 33, 69 and sub-codes without a
// row do nothing.
#include <string>

#include "handlers/body_reader.h"
#include "handlers/receive_dispatcher.h"
#include "handlers/second_level_rows.h"

namespace {

constexpr uint8_t kEstateFamily = 188;

}  // namespace

void HandleFamily188(THandlerContext& ctx, std::string& body) {
  const uint8_t subCode = TBodyReader(body).Byte();
  if (const TSubCodeRow* row =
          FindSubCodeRowAmong({EstateLandRows(), EstateTradeRows(), LogisticsRows(), LifeSkillRows(),
                               SectMergeRows(), SeaZoneRows(), PillEffectRows()},
                              subCode)) {
    RunSubCodeRow(ctx, kEstateFamily, subCode, *row, body);
  }
}
