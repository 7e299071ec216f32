// TDox_NpcTalk, the window of the client-scripted talks: the main-hall guard (kind 1), the siege join
// (2), the summit battle join and the banner warning (3, 4), the travel attendant (5), the eleven road
// encounters (6..16) and the story scenes before contest battles (17..40). The kind fixes the greeting,
// the answers, the speaker and what each answer does. One window at a time, shown modal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/battle_services.h"
#include "ui/form.h"

class Tqo_Button;

constexpr int32_t kFirstRoadEncounterKind = 6;
constexpr int32_t kLastRoadEncounterKind = 16;
constexpr int32_t kLastNpcTalkKind = 40;
// The opponent group of the road fight (encounter 1, outcome 2).
constexpr int32_t kRoadFightGroup = 14015;

// The side values of the road fight from its limit records: byte 16 of the first record, and 3 for the
// second side when that byte is 1 (else the kind-3 default 1).
void RoadFightSides(const TBattleLimits& limits, uint8_t& firstSide, uint8_t& secondSide);

class TDox_NpcTalk : public Tqo_Form {
 public:
  static constexpr int32_t kAnswerLeft = 203;
  static constexpr int32_t kAnswerTop = 230;
  static constexpr int32_t kAnswerPitch = 18;
  static constexpr int32_t kAnswerPressRight = 551;
  static constexpr int32_t kAnswerHoverRight = 503;
  static constexpr uint32_t kRoadEncounterMs = 300000;
  static constexpr uint32_t kStoryMs = 180000;
  static constexpr int32_t kNoPicture = -1;

  // The window of the kind; kinds 4 and 6..40 get the next arrow.
  explicit TDox_NpcTalk(int32_t talkKind = 1);
  ~TDox_NpcTalk() override;

  // Keeps text and value, fills greeting and answers by kind, sets the speaker, shows the window modal;
  // kinds 6..40 start their timer.
  void ShowTalk(const std::string& text, uint8_t talkValue);
  void SetSpeaker(int32_t npcId);
  // The answer (0-based) a press hits (rows of 18 pixels, x 203..551) and the one a hover lights (rows
  // of 18 pixels whose lower edge moves 16 per row, x 203..503); -1 for none.
  int32_t AnswerPressedAt(int32_t x, int32_t y) const;
  int32_t AnswerHoveredAt(int32_t x, int32_t y) const;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void OnNext();
  // The travel attendant's buy question answered.
  void OnBuyConfirmed(bool ok);
  // The road-encounter and story timers at `now` (ms): time-out closes the window (a story scene sends
  // its series' time-out message first). True when the window closed.
  bool CheckTimer(uint32_t now);
  void StartRoadFight();
  void Close();
  // Seconds left on the timer at `now`.
  int32_t SecondsLeft(uint32_t now) const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  int32_t kind = 1;
  uint8_t value = 0;
  std::string talkText;
  std::string greeting;
  std::vector<std::string> answers;
  int32_t selected = -1;
  int32_t portrait = kNoPicture;
  int32_t figure = kNoPicture;
  std::string speakerName;
  int32_t nameX = 0;
  int32_t nameY = 0;
  Tqo_Button* nextArrow = nullptr;
  bool timerOn = false;
  uint32_t startTick = 0;
  bool closed = false;
};

extern TDox_NpcTalk* Dox_NpcTalk;
// The NPC the command window last talked to (map events set it; the travel attendant sets 58204).
extern int32_t NpcTalkCommandNpc;
// The bag slot of the item that called the travel attendant.
extern int32_t NpcTalkItemSlot;
// The own character's siege-schedule flag (0: the schedule is not open yet), set when the character is
// loaded.
extern uint8_t OwnSiegeScheduleFlag;

// Opens a talk of kind 1..40 with its text unless a talk window is open; other kinds do nothing.
void OpenScriptedTalk(int32_t talkKind, const std::string& text);
// The road encounter (188/61): kind 6..16 made when no talk window is open, then ShowTalk with the outcome
// value on the open window, whatever its kind; other kinds do nothing.
void ShowRoadEncounter(int32_t talkKind, uint8_t outcome);
// Frees the window (the end of the program and tests).
void FreeNpcTalkForm();
