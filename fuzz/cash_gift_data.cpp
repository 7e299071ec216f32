// Fuzz target of the coin shower's data (the style byte, then 6-byte records): any data starts a shower
// or none, and the shower is flown until every coin has landed; no read may pass the data, no more than
// sixty coins, and no coin may land off its record's point.
#include <cstdint>
#include <cstdlib>

#include "actors/view/cash_gift.h"
#include "actors/view/ground_items.h"
#include "common/timers.h"
#include "platform/display_surfaces.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Tqo_GdItemManager ground;
  qo_GdItemManager = &ground;
  TDirectDraw ddraw;
  TDirectDrawSurface surface(ddraw);
  surface.SetSize(64, 64);
  FrameTick = 1000;
  const bool started = StartCashGift(data[0], data + 1, size - 1);
  const size_t records = (size - 1) / TDox_LetCashGift::kRecordSize;
  if (started != (records > 0)) std::abort();
  if (started && qo_LetCashGift->Coins.size() > TDox_LetCashGift::kMaxCoins) std::abort();
  for (int step = 0; step < 400 && qo_LetCashGift != nullptr; ++step) {
    FrameTick += 20000;  // the longest flight, across the whole map at the slowest speed, is 45 minutes
    StepAndDrawCashGift(0, 0, surface);
  }
  if (qo_LetCashGift != nullptr) std::abort();  // every coin landed
  const size_t coins = records < TDox_LetCashGift::kMaxCoins ? records : TDox_LetCashGift::kMaxCoins;
  if (ground.Count() != static_cast<int32_t>(coins)) std::abort();
  for (int32_t slot = 0; slot < ground.HighWaterMark(); ++slot) {
    const Tqo_GroundItem* item = ground.ItemAt(slot);
    if (item == nullptr) continue;
    bool onARecord = false;
    for (size_t i = 0; i < coins && !onARecord; ++i) {
      const uint8_t* r = data + 1 + i * TDox_LetCashGift::kRecordSize;
      onARecord = item->itemId == (r[0] | (r[1] << 8)) && item->x == (r[2] | (r[3] << 8)) &&
                  item->y == (r[4] | (r[5] << 8));
    }
    if (!onARecord) std::abort();
  }
  qo_GdItemManager = nullptr;
  return 0;
}
