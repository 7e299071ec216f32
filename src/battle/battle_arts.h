// Martial arts and weapons in battle: the art a fighter acts with (forced by special weapons,
// transformations and battle kinds), its pattern, range and area; the weapon classes and the arts that
// fit them; the normal-attack arts; the arts war kind 10 bars by school; the delay before the own art
// action; and the display of the own reachable cells.
#pragma once

#include <cstdint>

class TQM_Fight;

// Martial arts in battle: prepares the art of the own fighter (forNpc false) or of a camp-2
// fighter, and shows the own reachable cells for the move and leap commands.
void PrepareArt(TQM_Fight& fight, bool forNpc, int32_t slot);
void ShowMoveRange(TQM_Fight& fight);

// Grade 1..8 of an art level: scale 0 for persons, 1 for non-player fighters.
uint8_t ArtShapeOfLevel(int32_t level, int32_t scale);

// 11..15 for weapons of item kinds 1..5 (the special weapons 15901..15906 by their own classes), else 0.
int32_t WeaponClassOf(int32_t item);

// The equipped-art slot that belongs to the weapon.
int32_t WeaponHotKeyGroup(int32_t item);
// The group of a weapon kind 1..5 (the item kind; the weapon class less 10): 0, 2, 4, 1, 3; -1 for any
// other kind.
int32_t WeaponKindGroup(int32_t itemKind);

// The ultimate art in hot-key slot 0..49 of the martial-arts window when it fits the weapon in hand.
int32_t HotKeyArt(int32_t slot);
// The same with the misfit told apart: the art when it fits, -1 when the weapon in hand does not fit
// it, 0 for an empty slot, a slot outside 0..49 or an art that is no ultimate art.
int32_t HotKeySectArt(int32_t slot);
// The row of the weapon hot-key table that belongs to the weapon in hand (WeaponHotKeyGroup).
int32_t OwnWeaponRow();

// A transformation item 58603..58635 whose weapon class is the one of the weapon in hand.
bool TransformItemFitsWeapon(int32_t item);

// The normal-attack art of a weapon class (byClass: value 1..6 for classes 11..16) or of an item.
int32_t DefaultAttackArt(bool byClass, int32_t value);

// The art series a school may not use in war kind 10.
bool ArtBarredInKind10(const TQM_Fight& fight, int32_t artNumber, int32_t school);

// Milliseconds to wait before the own art action, once the presentation shows the own art.
int32_t ArtActionDelay(const TQM_Fight& fight);
