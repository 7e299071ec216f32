// The store group of the feature lists (kinds 18, 21-25, 27-46): what its builders share (the list's
// place and frame, the decimal payload), its built-in tables, and the choice callbacks they install.
// Every answer that follows a question works on the slots the choice captured, never on the window,
// which a list opened in the meantime may have filled anew.
#pragma once

#include <cstdint>
#include <string>

class TDox_Form;

// The payload read as a decimal number into Value1 (first set to -1); a payload that is no number
// raises EConvertError and the list is not shown.
void SetValueFromPayload(TDox_Form& form, const std::string& payload);

// The builders of the two files of the group; each returns false for a kind it does not build.
bool ShowStoreBoxList(int32_t kind, const std::string& payload);
bool ShowStoreSkillList(int32_t kind, const std::string& payload);

// The slot machine's reels (kind 44): eighteen symbols 1..10 from the game's random source (each symbol
// at least once), shuffled, packed as "s" and eighteen entries (1, symbol item id, 1), and handed to the
// event handler as a locally built event.
std::string SlotMachineReelBody();
void ShowSlotMachineReels();

// --- Built-in tables.
// The seven true-martial effects: name, maximum value and the hint the list shows for it.
struct TTrueMartialEffect {
  const char* name;
  int32_t maximum;
  const char* hint;
};
inline constexpr int32_t kTrueMartialEffects = 7;
const TTrueMartialEffect& TrueMartialEffect(int32_t index);  // 0..6, else ERangeError
// The short name of an attribute code (1..4, 11..17), GB; another code raises ERangeError.
std::string ShortAttributeName(int32_t code);
// The life skill of index 0..10 and the advanced grade 1..3, GB; others raise ERangeError.
std::string StoreLifeSkillName(int32_t index);
std::string AdvancedGradeName(int32_t grade);

// --- Choice callbacks (the row counted from 1) and the hover of kind 45 (index from 0).
void ChooseMaterialToStore(int32_t row);
void ChooseMaterialBoxAction(int32_t row);
void ChooseWeaponBurstArt(int32_t row);
void ChooseAttributeToForget(int32_t row);
void ChooseStorageBoxAction(int32_t row);
void ChooseCrystalToStrike(int32_t row);
void ChooseFirstCrystal(int32_t row);
void ChooseSecondCrystal(int32_t row);
void ChooseOffering(int32_t row);
void OfferFlowers(int32_t row);
void ChooseGuardianToConsign(int32_t row);
void ChooseGuardianToRecall(int32_t row);
void ChooseGuardianToDismiss(int32_t row);
void ChooseSkillForItem(int32_t row);
// Draws the hint of the hovered effect at (333, 320) each frame the mouse rests on its row.
void ShowTrueMartialHint(int32_t index);
