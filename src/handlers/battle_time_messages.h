// The routines around a running battle that other handlers and the question boxes call: the escort
// robbery mark (26/101), the answers to the two duel invitations and the windows a battle start closes.
#pragma once

#include <cstdint>

#include "handlers/handler_context.h"

// Message 26's result 101: while a battle state exists, its robbery mark is set (no escape).
void MarkEscortRobbery();
// The answer of the contest family's duel invitation (the box's tag, the inviter, OK): message 155 with
// sub-code 21 (single duel) or 24 (team duel) by the command window's duel kind, the inviter's id and
// 1 (accept) or 2 (refuse); another duel kind sends nothing.
void AnswerDuelInvitation(int32_t tag, int32_t inviterId, bool ok);
// The answer of message 93's ticket duel invitation: 193/7/2 with the inviter's id and 1 or 2.
void AnswerTicketDuelInvitation(int32_t tag, int32_t inviterId, bool ok);
// The answer a duel invitation gets: a refusal in place of an acceptance for an own merchant inviting
// (the inviter is the own person) and in the scenes where no duel is fought.
uint8_t DuelAnswerByte(int32_t inviterId, bool ok);
// The battle start's clean-up: the give-flowers, jail, appearance, mercenary and sky-lantern windows
// hidden, practice ended, the auction left with its notice, the look-up input closed, and on the
// cross-server the camp selection and lobby windows closed.
void CloseWindowsForBattle(THandlerContext& ctx);
