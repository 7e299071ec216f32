// The program-wide hooks of the own character: the name and text checks' blank codes, the battle's flag
// of changed own values and the battle director's answer of a person-information request.
#include "shell/own_character_hooks.h"

#include <cstdint>

#include "actors/followers/actor_operations.h"
#include "actors/own/own_role_hooks.h"
#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "link/sender_hooks.h"
#include "login/text_checks.h"

namespace {

// The two-byte codes that draw as blanks are the names' forbidden codes.
bool IsBlankTwoByteCode(uint8_t lead, uint8_t trail) {
  return IsForbiddenNameChar(2, lead, trail);
}

// An own value set during a battle: the own fighter (record 0 of camp one) changed, so the next battle
// step spreads the move area again and refreshes the cell marks.
void MarkOwnValuesChanged() {
  if (QM_Fight != nullptr) QM_Fight->CampOneChanged = 1;
}

// Before a person-information request goes out, the director forgets the last answer of its sub-code:
// the battlefield number drawn on the watched person's plate answers sub-code 2; the other sub-codes
// keep no answer here.
void ClearDirectorAnswer(uint8_t subCode) {
  if (subCode == 2 && QM != nullptr) QM->BattlefieldNumber = 0;
}

}  // namespace

void InstallOwnCharacterHooks() {
  if (IsBlankGlyphHook == nullptr) IsBlankGlyphHook = &IsBlankTwoByteCode;
  if (OwnValuesChangedHook == nullptr) OwnValuesChangedHook = &MarkOwnValuesChanged;
  if (ClearPersonInfoAnswerHook == nullptr) ClearPersonInfoAnswerHook = &ClearDirectorAnswer;
}

void RemoveOwnCharacterHooks() {
  if (IsBlankGlyphHook == &IsBlankTwoByteCode) IsBlankGlyphHook = nullptr;
  if (OwnValuesChangedHook == &MarkOwnValuesChanged) OwnValuesChangedHook = nullptr;
  if (ClearPersonInfoAnswerHook == &ClearDirectorAnswer) ClearPersonInfoAnswerHook = nullptr;
}
