// The directories' slots: a long mixed run of adds (ids repeating) and removals answers every lookup,
// every slot choice, the count and the top as a plain scan of the slots does.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "actors/directories/directory_slots.h"
#include "common/errors.h"

namespace {

struct TRecord {
  uint16_t Id = 0;
};

constexpr int32_t kSlots = 40;

// The slots as a plain list: the first empty slot below top, the lowest slot holding an id.
struct ScanModel {
  std::vector<std::optional<uint16_t>> slots;
  int32_t count = 0;

  int32_t Top() const { return static_cast<int32_t>(slots.size()); }
  int32_t IndexOfId(uint16_t id) const {
    for (int32_t i = 0; i < Top(); ++i)
      if (slots[static_cast<size_t>(i)] == id) return i;
    return -1;
  }
  int32_t Add(uint16_t id) {
    for (int32_t i = 0; i < Top(); ++i) {
      if (!slots[static_cast<size_t>(i)]) {
        slots[static_cast<size_t>(i)] = id;
        ++count;
        return i;
      }
    }
    if (Top() >= kSlots) return -1;
    slots.push_back(id);
    ++count;
    return Top() - 1;
  }
  void RemoveAt(int32_t slot) {
    if (slot < 0 || slot >= Top() || !slots[static_cast<size_t>(slot)]) return;
    slots[static_cast<size_t>(slot)].reset();
    --count;
    while (!slots.empty() && !slots.back()) slots.pop_back();
  }
};

TEST(DirectorySlots, AnswerAsAScanOfTheSlotsThroughAddsAndRemovals) {
  TDirectorySlots<TRecord, kSlots> slots;
  ScanModel model;
  uint32_t x = 7;
  const auto next = [&x](uint32_t below) {
    x = x * 1103515245u + 12345u;
    return (x >> 16) % below;
  };
  for (int step = 0; step < 4000; ++step) {
    SCOPED_TRACE(step);
    // Few ids, so that one id stands in several slots; removals now and then run the directory low.
    const auto id = static_cast<uint16_t>(next(12));
    if (next(100) < (step % 500 < 250 ? 60u : 30u)) {
      ASSERT_EQ(slots.TryAdd(id), model.Add(id));
    } else {
      const int32_t slot = next(2) == 0 ? model.IndexOfId(id) : static_cast<int32_t>(next(kSlots + 2)) - 1;
      slots.RemoveAt(slot);
      model.RemoveAt(slot);
    }
    ASSERT_EQ(slots.Count(), model.count);
    ASSERT_EQ(slots.Top(), model.Top());
    for (uint16_t probe = 0; probe < 12; ++probe) ASSERT_EQ(slots.IndexOfId(probe), model.IndexOfId(probe));
    for (int32_t i = 0; i < slots.Top(); ++i) {
      const TRecord* record = slots.At(i);
      ASSERT_EQ(record != nullptr, model.slots[static_cast<size_t>(i)].has_value()) << i;
      if (record != nullptr) {
        ASSERT_EQ(record->Id, *model.slots[static_cast<size_t>(i)]) << i;
      }
    }
  }
}

TEST(DirectorySlots, AFullDirectoryRefusesTheNextRecord) {
  TDirectorySlots<TRecord, 3> slots;
  for (uint16_t id = 1; id <= 3; ++id) slots.Add(id);
  EXPECT_EQ(slots.TryAdd(4), -1);
  EXPECT_THROW(slots.Add(4), ERangeError);
  EXPECT_EQ(slots.IndexOfId(4), -1) << "a refused record is not listed";
  slots.RemoveAt(1);
  EXPECT_EQ(slots.Add(9), 1);
  EXPECT_EQ(slots.IndexOfId(2), -1);
  EXPECT_EQ(slots.IndexOfId(9), 1);
}

}  // namespace
