// Small answer routines other features install on the list window and the standard dialogs: the apprentice
// and sect-merge answers, the restore doll of the quick bar and the coin exchange's choice and amount. The
// advanced skill's prospect and restore choices are members of Tmav_HighLevelSkill (kit/high_level_skill.h)
// and live in this file's source too. The composition window's equipment hover is the window's own
// (commerce/composition_form.h).
#pragma once

#include <cstdint>

// The apprentice request's OK/Cancel answer: 153/16 with the requester's id (captured when the request was
// asked) and 1 for OK, 2 for Cancel.
void ApprenticeAnswer(bool ok, uint32_t requesterId);
// The sect merge invitation's answer: 158/59 with 1 for OK, 2 for Cancel.
void SectMergeAnswer(bool ok);
// The restore doll used from quick-bar entry `tag` (0..7): on OK the first bag piece of item 37114 is
// used and the entry leaves the bar; without a piece the entry is cleared.
void RestoreDollAnswer(bool ok, int32_t tag);
// The coin exchange list's choice (row from 1): checks the price against the coin balance, the bag room
// and the load, then asks for the amount with the row as tag.
void CoinExchangeChoose(int32_t row);
// The amount's answer: 49/197 with the row and the amount after the checks.
void CoinExchangeAnswer(bool ok, int32_t amount, int32_t tag);

// Sets the coin exchange list's choice to CoinExchangeChoose.
void InstallOtherChoiceAnswers();
