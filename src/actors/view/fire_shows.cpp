// The map view's fire shows: starting a show in a free slot, ageing the running ones once per scene tick,
// the stream of shows at the five screen points, and the drawing of their sparks.
#include <array>

#include "actors/view/map_ctrl.h"
#include "common/random_numbers.h"
#include "common/timers.h"

namespace {

// Sprites per show by kind 1..5, and the random range added to their lift by spread 1..5.
constexpr std::array<uint16_t, 5> kSparksByKind{30, 30, 30, 40, 30};
constexpr std::array<uint8_t, 5> kRangeBySpread{10, 20, 5, 1, 1};

// The stream's five screen points, chosen by the show counter mod 5.
struct TStreamPoint {
  int32_t x;
  int32_t y;
};
constexpr std::array<TStreamPoint, 5> kStreamPoints{
    {{100, 100}, {600, 250}, {300, 150}, {530, 380}, {350, 300}}};

bool InOneToFive(int32_t value) {
  return value >= 1 && value <= 5;
}

size_t StreamIndex(int16_t counter) {
  // The counter only grows from its start value (0, 65, 70 or 1000), so it is never negative here.
  return static_cast<size_t>(counter % 5);
}

}  // namespace

void Tqo_MapCtrl::StartFireShow(int32_t screenX, int32_t screenY, int32_t kind, int32_t spread) {
  size_t slot = 0;
  while (slot < FireShows.size() && FireShows[slot].Kind != 0) ++slot;
  if (slot == FireShows.size() || !InOneToFive(kind) || !InOneToFive(spread)) return;
  TFireShowSlot& show = FireShows[slot];
  show.Kind = static_cast<uint8_t>(kind);
  show.SpriteCount = kSparksByKind[static_cast<size_t>(kind - 1)];
  show.Range = kRangeBySpread[static_cast<size_t>(spread - 1)];
  show.Sprites.clear();
  show.Sprites.resize(show.SpriteCount);
  for (std::unique_ptr<TDox_Fire>& sprite : show.Sprites) {
    sprite = std::make_unique<TDox_Fire>(kind, spread, screenX + ViewX, screenY + ViewY);
    sprite->Speed += sprite->HeightOffset;
    sprite->Lift = static_cast<int16_t>(sprite->Lift + static_cast<int32_t>(Random(show.Range)));
    if (sprite->Mode != 0) sprite->Lift = static_cast<int16_t>(sprite->Lift - 10);
  }
  FireShowAges[slot] = 1;
}

void Tqo_MapCtrl::AgeFireShows() {
  if (FireShowRunning == 0 || FireShowCounter < 1) return;
  bool allIdle = true;
  for (size_t slot = 0; slot < FireShows.size(); ++slot) {
    int16_t& age = FireShowAges[slot];
    TFireShowSlot& show = FireShows[slot];
    if (age <= 0) continue;
    allIdle = false;
    if (show.Kind == 0) continue;
    if (age < kFireShowEndAge) {
      for (const std::unique_ptr<TDox_Fire>& sprite : show.Sprites) {
        if (sprite) sprite->Step(age);
      }
      ++age;
    } else {
      show.Kind = 0;
      for (std::unique_ptr<TDox_Fire>& sprite : show.Sprites) sprite.reset();
      age = 0;
    }
  }
  if (allIdle) FireShowRunning = 0;
}

void Tqo_MapCtrl::DrawFireShows(TDirectDrawSurface& target) const {
  for (size_t slot = 0; slot < FireShows.size(); ++slot) {
    const int16_t age = FireShowAges[slot];
    if (age <= 0 || age >= kFireShowEndAge || FireShows[slot].Kind == 0) continue;
    for (const std::unique_ptr<TDox_Fire>& sprite : FireShows[slot].Sprites) {
      if (sprite) sprite->Draw(ViewX, ViewY, target);
    }
  }
}

void Tqo_MapCtrl::StartStandardFireShow() {
  if (FirstFireShow != 0) {
    StartFireShow(100, 100, 5, 2);
    FirstFireShow = 0;
    return;
  }
  const auto r = static_cast<int32_t>(Random(5)) + 1;
  const size_t i = StreamIndex(FireShowCounter);
  static constexpr std::array<int32_t, 5> kKinds{5, 2, 3, 1, 4};
  const int32_t spread = i == 0 ? 2 : r;
  StartFireShow(kStreamPoints[i].x, kStreamPoints[i].y, kKinds[i], spread);
}

void Tqo_MapCtrl::StartThemedFireShow(int32_t theme) {
  int32_t first = 2;
  int32_t second = 3;
  if (theme == 2) {
    first = 4;
    second = 5;
  } else if (theme == 3) {
    first = 1;
    second = 4;
  }
  const size_t i = StreamIndex(FireShowCounter);
  StartFireShow(kStreamPoints[i].x, kStreamPoints[i].y, i <= 2 ? first : second, 2);
}

void Tqo_MapCtrl::PaintFireShows(TDirectDrawSurface& target) {
  if (FireShowRunning != 0 && FireShowCounter < kFireStreamEnd) {
    if (FireShowTheme >= 1 && FireShowTheme <= 3) {
      StartThemedFireShow(FireShowTheme);
    } else {
      StartStandardFireShow();
    }
    if (FrameTick - FireShowCounterStamp > kFireStreamStepMs) {
      ++FireShowCounter;
      FireShowCounterStamp = FrameTick;
    }
  }
  if (FireShowRunning != 0) DrawFireShows(target);
}
