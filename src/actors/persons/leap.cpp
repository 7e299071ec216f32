// The own person's leap on the tile map: the range that the lightness art or two special items give,
// the glowing cells within it, and the click that sends the leap.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <utility>  // std::in_range, used by common/errors.h
#include <vector>

#include "actors/actor_hooks.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "link/msg_sender.h"
#include "media/mem_pictures.h"
#include "services/scene_services.h"
#include "services/ticker.h"

namespace {

constexpr int32_t kCell = 16;
constexpr uint16_t kHighlightColour = 520;
constexpr uint16_t kLongLeapItem = 45307;   // in the third equipment slot: range 12
constexpr uint16_t kShortLeapItem = 26099;  // in the ninth: range 10
constexpr size_t kLightnessArtSlot = 7;     // the eighth equipped art
constexpr uint16_t kLastCatalogueArt = 9998;

// One step of the leap table: from this level on, this value.
struct TLeapStep {
  int32_t fromLevel;
  int32_t value;
};

// The leap value of a lightness class at a level: the last step the level reaches, 0 below the first
// step and above 600.
int32_t LeapValueOf(int32_t artClass, int32_t level) {
  static const std::array<std::vector<TLeapStep>, 6> kTable{{
      {{31, 2}, {61, 4}, {91, 6}, {121, 7}, {151, 8}, {181, 9}},
      {{26, 2}, {51, 4}, {76, 6}, {101, 7}, {131, 8}, {161, 9}, {191, 10}},
      {{1, 2}, {31, 4}, {61, 6}, {91, 8}, {121, 10}, {151, 12}, {181, 13}},
      {{1, 2}, {26, 4}, {51, 6}, {76, 8}, {101, 10}, {126, 12}, {151, 14}, {176, 16}},
      {{1, 2}, {21, 4}, {41, 6}, {61, 8}, {81, 10}, {101, 12}, {121, 14}, {141, 16}, {161, 18}, {181, 20}},
      {{1, 3}, {21, 6}, {41, 9}, {61, 11}, {81, 13}, {100, 15}},
  }};
  if (artClass < 0 || artClass >= static_cast<int32_t>(kTable.size()) || level > 600) return 0;
  int32_t value = 0;
  for (const TLeapStep& step : kTable[static_cast<size_t>(artClass)]) {
    if (level >= step.fromLevel) value = step.value;
  }
  return value;
}

bool TileBlocked(int32_t column, int32_t row) {
  return SceneServices != nullptr && SceneServices->IsTileCellBlocked(column, row);
}

}  // namespace

int32_t Tqo_ManManager::LeapLevel() const {
  if (qo_Role == nullptr) return 0;
  const uint16_t art = qo_Role->EquippedArts[kLightnessArtSlot];
  const double classValue =
      art > kLastCatalogueArt ? 1.0 : (ActorHooks.artClass ? ActorHooks.artClass(art) : 0.0);
  const int32_t value = LeapValueOf(RoundToInt(classValue), qo_Role->GetSkillValue(art));
  if (value == 0) PostTicker(GB("轻功等级不足"));
  return value;
}

int32_t Tqo_ManManager::ComputeLeapRange() {
  if (LeapRange == 0 && qo_Role != nullptr) {
    if (qo_Role->EquipAt(3).item == kLongLeapItem) {
      LeapRange = 12;
    } else if (qo_Role->EquipAt(9).item == kShortLeapItem) {
      LeapRange = 10;
    } else {
      LeapRange = static_cast<uint8_t>(2 * LeapLevel());
    }
  }
  if (LeapRange == 0) LeapMode = 0;
  return LeapRange;
}

void Tqo_ManManager::DrawLeapRange(int32_t viewLeft, int32_t viewTop, Tqo_PlainPic& canvas) {
  const Tqo_Man* own = OwnPerson();
  if (own == nullptr || ComputeLeapRange() == 0) return;
  if (!LeapHighlight) {
    LeapHighlight = std::make_unique<Tqo_PlainPic>();
    LeapHighlight->SetSize(kCell, kCell);
    for (int32_t y = 0; y < kCell; ++y) std::fill_n(LeapHighlight->Row(y), kCell, kHighlightColour);
  }
  const int32_t range = LeapRange;
  const int32_t ownColumn = own->X / kCell;
  const int32_t ownRow = own->Y / kCell;
  for (int32_t i = 0; i <= 2 * range; ++i) {
    for (int32_t j = 0; j <= 2 * range; ++j) {
      const int32_t distance = std::abs(i - range) + std::abs(j - range);
      if (distance < 1 || distance > range) continue;
      const int32_t column = ownColumn - range + i;
      const int32_t row = ownRow - range + j;
      if (TileBlocked(column, row)) continue;
      canvas.PasteAdditive(column * kCell - viewLeft, row * kCell - viewTop, *LeapHighlight, false);
    }
  }
}

void Tqo_ManManager::LeapTo(int32_t x, int32_t y) {
  LeapMode = 0;
  const Tqo_Man* own = OwnPerson();
  if (LeapRange == 0 || own == nullptr) return;
  const int32_t column = x / kCell;
  const int32_t row = y / kCell;
  const int32_t ownColumn = own->X / kCell;
  const int32_t ownRow = own->Y / kCell;
  // A blocked cell or the own cell ends the mode and keeps the range for the next leap.
  if (TileBlocked(column, row) || (column == ownColumn && row == ownRow)) return;
  if (std::abs(column - ownColumn) + std::abs(row - ownRow) <= LeapRange && qo_MsgSender != nullptr) {
    // 159/7 carries the own point, then the target point.
    qo_MsgSender->SendHorseMove(static_cast<uint16_t>(own->X), static_cast<uint16_t>(own->Y),
                                static_cast<uint16_t>(y), static_cast<uint16_t>(x));
  }
  LeapRange = 0;
}
