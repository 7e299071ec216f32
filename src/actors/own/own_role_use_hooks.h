// What the own character's item use, equipment and quick bar reach beside the record: the own person's
// reach, the ground items, the usable object under the pointer and the record's rules of work
// materials, waist pack and work clicks. Whoever owns each of them fills its slot; an empty slot
// answers as noted.
#pragma once

#include <cstdint>
#include <functional>

#include "services/events.h"

struct TOwnRoleUseHooks {
  // Tqo_Role.WaistPackHasItems: the waist pack holds anything; empty: false.
  std::function<bool()> waistPackHasItems;
  // Tqo_Role.OnWorkTargetClick: the click of an aimed tool or material; empty: nothing.
  std::function<void(TMouseButton button, TShiftState shift)> workTargetClick;
  // IsWorkMaterialItem: the item is a work material; empty: false.
  std::function<bool(uint16_t item)> isWorkMaterial;
  // Tqo_Man.IsInComposeReach: the pointer lies within the composition tool's reach of the own person;
  // empty: out of reach.
  std::function<bool(uint16_t tool)> inComposeReach;
  // The number of the usable object under the pointer (a placed map object); empty: 0.
  std::function<int32_t()> hoveredObjectNumber;
  // Tqo_GdItemManager.AddItemWithKey with key -1: the own dropped item lies at the point until the
  // server answers; empty: nothing.
  std::function<void(uint16_t item, uint16_t valueWord, uint8_t uses, int32_t x, int32_t y)>
      addOwnDropPlaceholder;
  // Tqo_GdItemManager.EndPendingDrop: the drop of this item variant is over (the item wore out or the
  // wear settled its slot first); empty: nothing.
  std::function<void(uint16_t item, uint16_t valueWord, uint8_t uses)> endPendingDrop;
};

extern TOwnRoleUseHooks OwnRoleUseHooks;
