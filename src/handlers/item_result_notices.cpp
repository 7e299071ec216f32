// Message 190's item results that reach the bag and the ticker: an inlaid weapon or armour piece comes
// back into the bag.
#include <string>

#include "actors/own/own_role.h"
#include "actors/own/role_records.h"
#include "common/format.h"
#include "handlers/body_reader.h"
#include "handlers/receive_dispatcher.h"
#include "services/ticker.h"

namespace {}  // namespace

void HandleInlayResult(const std::string& text) {
  TBodyReader reader(text);
  const uint16_t item = reader.Word();
  const uint16_t secondValue = reader.Word();
  const uint8_t grade = reader.Byte();
  if (qo_Role != nullptr) qo_Role->AddItem(item, secondValue, grade, kSlotNormal);
  PostTicker(GB("武防镶嵌成功"));
}
