// The battle director's work around a battle when it starts and when it is left: the pending
// challenge box answered, the own person's state effect ended, the sea windows swapped and the feature
// windows a battle may not keep open closed (TQM::CloseFeatureWindows, defined here with
// TQM::LoadThirteenPictures); on leaving, the main buttons and the sea windows back, the scene's request
// wait and the own role's battle values cleared.
#pragma once

#include <cstdint>

class TDirectorSlots;

// Kind 12: a spar request still waiting in the countdown box ("等待对方回应中") has that box's OK pressed
// (a mouse-down at 0, 0 without shift) and the stage's waiting flag cleared.
void AnswerPendingChallenge(uint8_t battleKind);
// The own person in the scene, when it shows its state effect (the timed light of message 135), ends it.
void EndOwnStateEffect();
// At sea (the ship manager exists in sea mode): into a battle the ship control window is hidden and the
// bottom control panel shown; out of it the other way round.
void SwapSeaWindowsForBattle(bool intoBattle);
// The seven head-effect pictures (slots 125..131) from pic\Thirteen.mrg: slot n takes a new picture,
// decoded from "Thirteen<n>s" where the archive holds it. A missing archive changes nothing; any
// failure ends the loading and keeps the slots as far as they were filled.
void LoadHeadEffectPictures(TDirectorSlots& slots);

// Leaving: the six main buttons queued for showing.
void QueueMainButtonsShown();
// Leaving: the scene's battle-request wait cleared and the window manager's battle end tick (the hover
// clock that holds back move orders for a moment) set to the current tick.
void EndBattleRequestWait();
// Leaving: the own role's battle byte and battle value cleared, as a map event's battle request does.
void ClearOwnBattleValues();
