// Fuzz target of the own character's state messages: the first byte chooses the reader (message 30, 29,
// 159, or the attribute lists 123, 114, 118), the rest is the body. The bags hold items of every bag and
// of none; whatever the body, the readers end or raise the errors of short data and of values out of
// range, and the bag counters keep their invariants.
#include <cstdint>
#include <string_view>

#include "actors/own/own_role.h"
#include "fuzz_check.h"
#include "platform/exceptions.h"
#include "support/item_table_fixture.h"

namespace {

// Item ids 0..255 of the fuzz input name items whose kind is their low byte, so that every bag (and no
// bag) is reached.
const ItemTableFixture& Items() {
  static ItemTableFixture* items = [] {
    auto* table = new ItemTableFixture();
    for (uint16_t id = 1; id <= 255; ++id) table->Add({id, static_cast<uint8_t>(id), 50, 3, 0, 0});
    return table;
  }();
  return *items;
}

void CheckCounters(const Tqo_Role& role) {
  int32_t total = 0;
  for (int32_t bag = 1; bag <= kBagCount; ++bag) {
    const size_t b = static_cast<size_t>(bag - 1);
    Check(role.BagLength[b] >= 0 && role.BagLength[b] <= kBagSlots);
    Check(role.BagFilled[b] >= 0 && role.BagFilled[b] <= role.BagLength[b]);
    int32_t filled = 0;
    for (int32_t i = 0; i < kBagSlots; ++i) {
      const bool used = role.BagAt(bag)[static_cast<size_t>(i)].item != 0;
      Check(!used || i < role.BagLength[b]);
      filled += used ? 1 : 0;
    }
    Check(filled == role.BagFilled[b]);
    total += filled;
  }
  Check(total == role.TotalCount);
  Check(role.ArtsInUse() <= kArtRecords);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Items();
  const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
  Tqo_Role role;
  try {
    switch (data[0] % 6) {
      case 0:
        role.LoadEnterWorld(body);
        break;
      case 1:
        role.LoadBagsAndAttributes(body);
        break;
      case 2:
        role.LoadAttributes(body);
        break;
      case 3:
        role.ApplyAttributeList(body);
        break;
      case 4:
        role.ApplyIndexedAttributeList(body);
        break;
      default:
        role.ApplySkillFieldList(body);
        break;
    }
  } catch (const EReadError&) {
  } catch (const ERangeError&) {
  }
  CheckCounters(role);
  return 0;
}
