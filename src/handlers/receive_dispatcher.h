// The receive dispatcher's routes that leave the first level: the second-level family handlers and the
// receivers of the subsystems above the handlers, which fill their hooks when they are made.
#pragma once

#include <cstdint>
#include <string>

class Tqo_StageCtrl;

// The reward bag (type 93) and the team battles (type 252).
extern void (*RewardBagMessageHook)(std::string& body);
extern void (*TeamBattleMessageHook)(std::string& body);

// Second-level family handlers; each switches again on a sub-code (still to be written: they do
// nothing yet).
void HandleFamily133(Tqo_StageCtrl& stage, std::string& body);
void HandleFamily158(Tqo_StageCtrl& stage, std::string& body);
void HandleFamily175(Tqo_StageCtrl& stage, std::string& body);
void HandleFamily183(Tqo_StageCtrl& stage, std::string& body);
void HandleFamily184(Tqo_StageCtrl& stage, std::string& body);
void HandleFamily187(Tqo_StageCtrl& stage, std::string& body);
void HandleFamily188(Tqo_StageCtrl& stage, std::string& body);
void HandleFamily189(Tqo_StageCtrl& stage, std::string& body);
void HandleFamily194(Tqo_StageCtrl& stage, std::string& body);
void HandleFamily199(Tqo_StageCtrl& stage, std::string& body);
// Message 169 with a sub-code other than 1 and 2: the race family, and the control panel's event counter.
void HandleRaceFamily(Tqo_StageCtrl& stage, std::string& body);
// Message 172 with a sub-code other than 1 (the horse family's stable list among them).
void HandleFamily172(Tqo_StageCtrl& stage, std::string& body);
// Type 151 with a first body byte of 11..30 and 31..50.
void HandleLotteryCardMessage(Tqo_StageCtrl& stage, std::string& body);
void HandleNumberLotteryMessage(Tqo_StageCtrl& stage, std::string& body);
// Message 50 with sub-codes 10 and 11, and 3..9 while a battle is in progress: the battle's sub-messages.
void HandleBattleSubMessage(std::string& body);
// Message 50 with sub-codes 12 and above: the server's events (among them the move to another server).
void HandleServerEventMessage(std::string& body);
