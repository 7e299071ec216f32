// The map NPCs' marriage, person-pick, grave-action and bid services: the questions, pointer picks and
// requests that the special functions open for the own character and the persons around it.
#pragma once

#include <cstdint>

// The next click on another person proposes marriage to it (Tqo_CommandForm.ProposeToPicked).
void PickMarriagePartner();
// The school's warning that marrying means leaving it; yes books the wedding (tag 0) or starts the
// partner pick (tag 1) (Tqo_Role.OnSectMarriageAnswer).
void AskSectMarriage(int32_t tag);
// "你确定要离婚吗？": yes asks the divorce of the spouse online (8A 0B), or the paid one (8A 12).
void AskDivorce();
void AskPaidDivorce();
// The next click on another person the player directory knows sends 8A 0E with its id
// (Tqo_CommandForm.SendPickedPerson).
void PickPersonToSend();
// The next click on another person of the scene asks for its information, 31 B3 01 with its id.
void PickPersonInfo();
// Tqo_SceneCtrl.RequestPointedPersonInfo: the request for the person under the pointer, when it is
// another person standing in the scene.
void RequestPointedPersonInfo();
// The password confirmation of a grave action (6: the scene's, 7: a child given to the system).
void OpenGraveActionConfirm(int32_t action);
// Every event item of bags 3 (40544-40718) and 5 (50805-50999, 53001-53047) is removed.
void RemoveEventItems();
// The headquarters the own guild bids for, and the question of the price (message 146/2).
void SetBidTarget(int32_t headquarters);
void AskBidPrice();
