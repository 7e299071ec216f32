// How the item files store a definition record: the masks and mirrored spans of the scrambling, shared
// by the item table's loader and the writers of item files (test fixtures, the demo data).
#pragma once

#include <algorithm>
#include <cstdint>

#include "items/item_definition.h"

// The leading bytes of the name and of the description (after their length bytes) lie mirrored.
constexpr int kItemNameMirrorSpan = 12;
constexpr int kItemDescriptionMirrorSpan = 24;

constexpr uint16_t kItemIdMask = 0x5A3C;
constexpr uint8_t kItemKindMask = 0x6B;
constexpr uint32_t kItemEffectMasks[6] = {0x1F2E3D4Cu, 0x5B6A7988u, 0x0C1D2E3Fu,
                                          0x41526374u, 0x7A6B5C4Du, 0x13243546u};
constexpr uint8_t kItemEquipPositionMask = 0x2D;
constexpr uint8_t kItemBattleUseMask = 0x71;
constexpr uint8_t kItemMaxUsesMask = 0x94;
constexpr uint32_t kItemPriceMask = 0x3C5A7E19u;
constexpr uint8_t kItemWeightMask = 0xA7;
constexpr uint16_t kItemPictureMask = 0x6E21;

// Scrambles or unscrambles one record: each step is its own inverse. The item id the loader fixes up
// (TransferClass of 58276) is not part of it.
inline void ToggleItemRecordScramble(ItemDefinition& r) {
  std::reverse(r.Name.chars, r.Name.chars + kItemNameMirrorSpan);
  std::reverse(r.Description.chars, r.Description.chars + kItemDescriptionMirrorSpan);
  r.Id = static_cast<uint16_t>(r.Id ^ kItemIdMask);
  r.ItemKind = static_cast<uint8_t>(r.ItemKind ^ kItemKindMask);
  for (int i = 0; i < 3; ++i) {
    r.Effects[i].EffectCode =
        static_cast<int32_t>(static_cast<uint32_t>(r.Effects[i].EffectCode) ^ kItemEffectMasks[2 * i]);
    r.Effects[i].EffectValue =
        static_cast<int32_t>(static_cast<uint32_t>(r.Effects[i].EffectValue) ^ kItemEffectMasks[2 * i + 1]);
  }
  r.EquipPosition = static_cast<uint8_t>(r.EquipPosition ^ kItemEquipPositionMask);
  r.BattleUseByte = static_cast<uint8_t>(r.BattleUseByte ^ kItemBattleUseMask);
  r.MaxUses = static_cast<uint8_t>(r.MaxUses ^ kItemMaxUsesMask);
  r.Price = static_cast<int32_t>(static_cast<uint32_t>(r.Price) ^ kItemPriceMask);
  r.Weight = static_cast<uint8_t>(r.Weight ^ kItemWeightMask);
  r.PictureNumber = static_cast<uint16_t>(r.PictureNumber ^ kItemPictureMask);
}
