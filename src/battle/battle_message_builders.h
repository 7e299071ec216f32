// Named builders of the client messages the battle queues straight on the link, beside the guarded
// battle codes 210..249 of SendBattleCommand: the game-command family 49, the contest family 155 and
// the hero-battle family 209. Each answers the whole message, its type byte first.
#pragma once

#include <cstdint>
#include <string>

// 49/15: the end-battle item is used as the battle state goes.
std::string EndBattleItemMessage();
// 49/28/5: the own fighter stands on its side's transfer cell to the supply field.
std::string SupplyTransferMessage();
// 49/55 and 49/115: a stance command 30..33 (step 1..4) taken with one of the special weapons
// 15901..15906, or with one of the boosted weapons.
std::string SpecialWeaponStanceMessage(uint8_t step);
std::string BoostedWeaponStanceMessage(uint8_t step);
// 49/151: the command window's next mode (command 34 of war kind 26).
std::string CommandFormModeMessage(uint8_t mode);
// 49/152: a click on a gate cell of war kind 26 asks the server to open the way.
std::string GateClickMessage();

// 155/27: the own fighter asks to flee from an escape point.
std::string FleeRequestMessage();
// War kind 15's siege commands: 155/35 a bomb placed on the own cell, 155/37 the bombs set off,
// 155/38 the wall rammed at the aimed cell.
std::string PlaceBombMessage(uint8_t row, uint8_t column);
std::string DetonateMessage();
std::string RamWallMessage(uint8_t row, uint8_t column);

// The hero battle (war kind 19), family 209. Cells travel as 16-bit words.
// 209/4: an item on the cell the own hero arrived on is picked up.
std::string HeroPickUpMessage(uint16_t item, uint16_t row, uint16_t column, uint8_t itemKind);
// 209/6: the hero skill pending on the panel, its hero-table value and the own person.
std::string HeroSkillMessage(uint8_t skill, uint16_t tableValue, int32_t personId);
// 209/5: an item of the own hero dropped on a cell (its item place 1..6, 0 when the place is no longer
// found).
std::string HeroDropItemMessage(uint8_t place, uint16_t item, uint16_t row, uint16_t column);
// 209/7: an art of a hero (art number / 100), its aimed cell and its target cell.
std::string HeroArtMessage(int32_t id, uint16_t art, uint16_t aimRow, uint16_t aimColumn, uint16_t targetRow,
                           uint16_t targetColumn);
// 209/9 and 209/10: a hero moves to a cell, or strikes at a cell, facing `facing`.
std::string HeroMoveMessage(int32_t id, uint16_t row, uint16_t column, uint8_t facing);
std::string HeroStrikeMessage(int32_t id, uint16_t row, uint16_t column, uint8_t facing);
// 209/12: the own hero arrived on a cell.
std::string HeroArrivalMessage(uint16_t row, uint16_t column);
// 209/11: a free point of the own hero spent on skill 1..4, or (5) on the all-ability bonus.
std::string HeroLearnMessage(uint8_t choice);
// 209/14: the minimap zone as the hero-battle report carries it.
std::string HeroZoneMessage(uint8_t zone);
