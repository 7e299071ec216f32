// The small answer routines that features hand to the shared dialogs, list windows and the pointer:
// remembering a place, the spar choice with the invitation by name and its wait box, a wrong guess, the
// exchange list with its question, and the bag-use confirmation.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class TObject;
class Tqo_GrBasic;

// The exchange list: 27 rows of up to four item ids, 0 = none.
inline constexpr int32_t kExchangeRows = 27;
extern const std::array<std::array<uint16_t, 4>, kExchangeRows> ExchangeItemRows;

// Two-line choice of the memory-teleport item: 1 asks to remember this place (when the scene allows
// it), 2 teleports to the last remembered place (message 153/32).
void PlaceMemoryChoice(TObject* sender, int32_t choice);
// The spar command's list "请选择要切磋的方式" in the shared list window (at 300, 200, 194 x 133, frame
// "add009", fixed rows 30 apart from 56), whose choice is SparChoice.
void ShowSparChoiceList();
// Two-line choice of the spar command: 1 arms the pointer to pick the partner, 2 asks for the name.
void SparChoice(TObject* sender, int32_t choice);
// The answer of the name question: checks the name and sends the invitation (155/23 to a team, 155/20
// alone) with the wait box.
void InviteSparByName(TObject* form, bool ok, const std::string& name);
// The wait box's answer: OK does nothing; Cancel or the end of the countdown withdraws the request
// (tag 0: 155/22, tag 1: 155/25, tag 2: 193/7/2 with 2 and 101).
void SparWaitAnswer(bool ok, int32_t tag);
// The answer to the server's wrong-guess notice: the own person marked with the current guess value.
void WrongGuessAnswer();
// The exchange list's row painter (rows 0..26) and its choice (rows 1..27), which asks for confirmation.
void PaintExchangeRow(Tqo_GrBasic* window, int32_t row);
void ExchangeChoice(TObject* sender, int32_t row);
// OK sends 163/18 with item 58239, 0, 0xC8 and the tag.
void ExchangeAnswer(bool ok, int32_t tag);
// OK uses the slot of bag 3.
void UseBagThreeAnswer(bool ok, int32_t slot);

// The countdown box shows the spar wait (tag, text, 60 seconds, OK hidden, Cancel at `cancelLeft`),
// then message 155 goes out with the sub-code and the partner's id, and the stage waits for the fight.
void StartSparWait(int32_t tag, const std::string& text, int32_t cancelLeft, uint8_t subCode,
                   int32_t partnerId);
// "等待对方回应中", with "，需扣除一张生死帖" added in scene 2807 (the life-and-death ring).
std::string SparWaitText();
