// The reward group of the feature lists (kinds 1-17, 19, 20 and 26): their built-in texts and the choice
// and answer routines the lists install in the list window. The choices are free functions named like
// the window's methods; each answer works on the caller slots its choice captured, never on the window
// after the list closed.
#pragma once

#include <cstdint>
#include <string>

#include "hud/list_form.h"

// The own character's marks that the treasure rewards and the walking art read and write: the meridians
// opened and the third rebirth done (nothing else sets them yet), and the memory point the travel chose
// (1..10, 0 none). Whole run.
struct TRewardRoleMarks {
  uint8_t MeridiansOpened = 0;
  uint8_t ThirdRebirthDone = 0;
  uint8_t PendingMemoryPoint = 0;
};
extern TRewardRoleMarks RewardRoleMarks;

// --- Built-in texts (GB), numbered from 1; an index outside a table gives an empty text.
const std::string& RewardWeaponCategory(int32_t n);     // 1..6
const std::string& RewardWeaponAttribute(int32_t row);  // 1..11, the long names of the attribute list
std::string RewardAttributeShortName(int32_t row);      // 1..11 by row
const std::string& RewardDummyLevel(int32_t n);         // 1..6
const std::string& RewardDummyStrength(int32_t n);      // 1..6
const std::string& RewardPetService(int32_t n);         // 1..6
const std::string& RewardIslandName(int32_t n);         // 1..4
// The walking art that the memory-point menu is titled with.
const std::string& RewardWalkingArtName();
// The attribute code of an attribute-list row: rows 1-4 give 1-4, rows 5-11 give 11-17; 0 outside.
int32_t AttributeCodeOfRow(int32_t row);

// The ten prize items of kind 3 and the two bonus prizes of kinds 4 and 26.
constexpr uint16_t kRewardPrizeItems[10] = {11176, 14091, 12177, 13101, 18116,
                                            15115, 27173, 25082, 20085, 22093};
constexpr uint16_t kRewardBonusItems[2] = {58591, 58592};

// Scenes where a travel to a memory point is refused.
bool IsTravelRefusedScene(int32_t scene);

// --- The answers (receiver: the slots the choice captured; ok; tag).
void ConfirmTreasureReward(const TListCallerSlots& slots, bool ok, int32_t tag);
void ConfirmTrainingDummy(const TListCallerSlots& slots, bool ok, int32_t tag);
void ConfirmPrize(const TListCallerSlots& slots, bool ok, int32_t tag);
void ConfirmBonusPrize(const TListCallerSlots& slots, bool ok, int32_t tag);
void ConfirmBonusPrizeOnly(const TListCallerSlots& slots, bool ok, int32_t tag);
void ConfirmWeaponCategory(const TListCallerSlots& slots, bool ok, int32_t tag);
void ConfirmWeaponAttribute(const TListCallerSlots& slots, bool ok, int32_t tag);
void ConfirmBurstAttribute(const TListCallerSlots& slots, bool ok, int32_t tag);
void ConfirmBurstArt(const TListCallerSlots& slots, bool ok, int32_t tag);
void ConfirmMemorySlot(const TListCallerSlots& slots, bool ok, int32_t tag);
void ConfirmWeaponToCrystallise(const TListCallerSlots& slots, bool ok, int32_t tag);
void ConfirmPetMerchantService(const TListCallerSlots& slots, bool ok, int32_t tag);
void ConfirmVirtualGoods(const TListCallerSlots& slots, bool ok, int32_t tag);
void ConfirmRebirthTreasure(const TListCallerSlots& slots, bool ok, int32_t tag);
void ConfirmJackpotItem(const TListCallerSlots& slots, bool ok, int32_t tag);
void ConfirmIsland(const TListCallerSlots& slots, bool ok, int32_t tag);

// --- The choices (row from 1), run on the list window after a click.
void ChooseTreasureReward(int32_t row);
void ChooseTrainingDummy(int32_t row);
void ChoosePrize(int32_t row);
void ChooseBonusPrize(int32_t row);
void ChooseBonusPrizeOnly(int32_t row);
void ChooseWeaponCategory(int32_t row);
void ChooseWeaponAttribute(int32_t row);
void ChooseBurstArt(int32_t row);
void ChooseWalkingArtAction(int32_t row);
void ChooseMemorySlot(int32_t row);
void ChooseMemoryDestination(int32_t row);
void ChooseWeaponToCrystallise(int32_t row);
void ChoosePetMerchantService(int32_t row);
void ChooseNicknameOrName(int32_t row);
void ChooseVirtualGoods(int32_t row);
void ChooseMemberToExpel(int32_t row);
void ChooseRebirthTreasure(int32_t row);
void ChooseJackpotItem(int32_t row);
void ChooseIsland(int32_t row);

// The item tooltip of the hovered row (kinds 10 and 13): DataList1 the item, DataList2 its attribute
// word, DataList3 its byte; shown once per hovered index.
void ShowHoveredItemTooltip(int32_t index);
// A new item list or tab: the next hovered row shows its tooltip again.
void ForgetHoveredItemTooltip();
// The virtual-goods exchange's tab routine: the rows of the goods of tab 1..4 from StringSlots slot 0
// (7-byte records: item id, count byte, points, value), numbered from 1.
void FillTabRows(int32_t tab);
