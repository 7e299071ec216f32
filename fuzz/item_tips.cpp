// Fuzz target: the item description rows and the tips file. The first byte chooses: even feeds the rest
// to the tips reader; odd builds the description of an item whose id (2 bytes), attribute word (2),
// uses byte (1), price (4) and definition record (the rest, padded with zeros to its size) come from
// the input, as other players' chat links and damaged item files deliver them, for a character whose
// skills are the input's first byte.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fuzz_check.h"
#include "items/item_definition.h"
#include "items/item_lists.h"
#include "items/item_tooltip.h"
#include "support/null_item_tooltip.h"

namespace {

class FuzzFacts : public TNullItemTooltipFacts {
 public:
  explicit FuzzFacts(uint8_t seed) : seed_(seed) {}
  bool PrivilegeFlag() override { return (seed_ & 1) != 0; }
  bool KnownArtLevel(uint16_t /*art*/, int32_t& level) override {
    level = seed_;
    return (seed_ & 2) != 0;
  }
  int32_t BasicArtLevel(int32_t /*art*/) override { return seed_; }
  bool OnlineSlotWindowExists() override { return (seed_ & 4) != 0; }
  bool MallWindowShowing() override { return (seed_ & 8) != 0; }
  bool FindAttributeWeapon(uint16_t key, TTipWeaponEntry& entry) override {
    entry.key = key;
    entry.firstKind = 15;
    entry.firstValue = static_cast<int32_t>(seed_ * 0x01010101u);
    entry.baseStrength = 0x7FFFFFFF;
    return (seed_ & 16) != 0;
  }
  int32_t WoundState() override { return seed_; }

 private:
  uint8_t seed_;
};

uint32_t Little(const uint8_t* p, size_t n) {
  uint32_t value = 0;
  for (size_t i = 0; i < n; ++i) value |= static_cast<uint32_t>(p[i]) << (8 * i);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  if ((data[0] & 1) == 0) {
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    for (const TipRecord& tip : ParseTips(bytes)) {
      Check(tip.Text().size() <= 255);
      Check(!TipListLine(tip).empty());
    }
    return 0;
  }
  constexpr size_t kHead = 1 + 2 + 2 + 1 + 4;
  if (size < kHead) return 0;
  const uint16_t id = static_cast<uint16_t>(Little(data + 1, 2));
  const uint16_t word = static_cast<uint16_t>(Little(data + 3, 2));
  const uint8_t uses = data[5];
  const int32_t price = static_cast<int32_t>(Little(data + 6, 4));
  ItemDefinition r{};
  std::memcpy(&r, data + kHead, std::min(size - kHead, sizeof r));
  FuzzFacts facts(data[0]);
  const TItemTooltipText tip = BuildItemTooltipText(r, id, word, uses, price, facts);
  Check(tip.height == 288 || tip.height > 0);
  return 0;
}
