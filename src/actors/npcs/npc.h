// Tqo_NPC: one non-player figure that the current scene places by itself (guards, merchants, teachers,
// event figures): its place and wandering, its definition copied from the NPC data table, its speech,
// its visibility rules, its selection by a click and its drawing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "media/text_memo.h"
#include "ui/scene_object.h"

// The NPC's copy of its record in the NPC data table: the record's bytes from offset 23 to its end (237
// bytes), with the values this code reads named.
struct TNpcDefinition {
  static constexpr int32_t kFirstOffset = 23;
  static constexpr int32_t kRecordBytes = 237;
  std::array<uint8_t, kRecordBytes - kFirstOffset> Bytes{};
  uint16_t Figure = 0;     // record offset 25: the picture drawn by the figure renderer
  uint8_t School = 0;      // offset 82: the NPC's school number, 0 for none
  int16_t NameColour = 0;  // offset 83: chooses the colour of the name plate
  // Takes the record's bytes; `record` holds kRecordBytes bytes.
  void Take(const uint8_t* record);
};

class Tqo_NPC : public TSceneObject {
 public:
  static constexpr uint32_t kSelectionGapMs = 800;
  static constexpr uint32_t kBubbleMs = 2000;
  static constexpr uint32_t kSpeechMs = 4000;
  static constexpr int32_t kSpeechLines = 10;
  static constexpr int32_t kMaxRecordIndex = 10000;

  // Facing 4, frame count 8, frame time 120 ms, speed 150, pause 2,600 ms plus a random number below 600.
  Tqo_NPC();

  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::Npc; }
  // The left click on the name plate: the selection.
  void Click(TShiftState shift, int32_t x, int32_t y) override;
  int32_t Id() const override { return NpcId; }

  // Fills the definition copy from record 0..10000 of the NPC data table; ERangeError above.
  void LoadDefinition(int32_t recordIndex);

  // --- Selection (npc_select.cpp): the click at the screen point (x, y).
  void DoSelect(int32_t clickX, int32_t clickY);

  // --- Movement and speech (npc_motion.cpp).
  void Update();
  void ChooseMoveTarget();
  void StopMove();
  static uint8_t FacingTowards(int32_t x, int32_t y, int32_t targetX, int32_t targetY);
  // A speech bubble for 2,000 ms.
  void Say(const std::string& text);

  // --- Drawing (npc_draw.cpp).
  void PaintEntry(int32_t viewX, int32_t viewY) { Draw(viewX, viewY); }
  void Draw(int32_t viewX, int32_t viewY);
  void DrawName(int32_t viewX, int32_t viewY);
  void DrawSpeech(int32_t viewX, int32_t viewY);
  void DrawBubble(int32_t viewX, int32_t viewY);
  // The colour of the name plate by the definition's name-colour value.
  uint16_t NameColour() const;

  // --- Visibility (npc_visibility.cpp).
  void ApplyVisibilityRules();
  bool ApplyIdRule(int32_t npcId);
  int32_t FindBoardSlot(int32_t x, int32_t y, int32_t npcId);
  void ApplyForcedHide();
  // Stores the flag, then the forced hiding of the scene's token-game NPCs.
  void SetVisible(uint8_t flag);
  // Shows (resting its full pause before it moves) or hides and stops the NPC.
  void Show(bool flag);
  // The board count of the NPC's board slot; a slot outside 1..24 counts 0.
  uint16_t BoardCount() const;
  // The start and end periods of the NPC's time window (the fourth byte of each stamp).
  uint8_t StartPeriod() const { return StartStamp[3]; }
  uint8_t EndPeriod() const { return EndStamp[3]; }

  // --- Data.
  uint16_t ObjectNo = 0;
  uint16_t NpcId = 0;
  int32_t X = 0;
  int32_t Y = 0;
  uint8_t Facing = 4;
  uint8_t Visible = 0;
  uint8_t MoveMode = 0;
  int32_t HomeX = 0;
  int32_t HomeY = 0;
  int32_t SecondX = 0;
  int32_t SecondY = 0;
  std::array<uint8_t, 5> StartStamp{};
  std::array<uint8_t, 5> EndStamp{};
  uint8_t MoveState = 0;
  int32_t BubbleOffsetX = 0;
  int32_t BubbleOffsetY = 0;
  uint8_t BubbleShown = 0;
  uint32_t BubbleTime = 0;
  std::string BubbleText;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  int32_t Speed = 150;
  uint32_t MoveClock = 0;
  uint32_t WalkFrameClock = 0;
  uint32_t StopTime = 0;
  int32_t Pause = 2600;
  uint32_t LastSelectTime = 0;
  int32_t StartX = 0;
  int32_t StartY = 0;
  uint8_t Frame = 0;
  uint8_t FrameCount = 8;
  uint16_t FrameTime = 120;
  uint8_t BoardSlot = 0;
  uint8_t BattleMark = 0;
  std::string Name;  // at most 20 characters
  TNpcDefinition Definition;
  int32_t FirstTextId = 0;
  std::string Speech;
  uint32_t SpeechTime = 0;
  std::array<std::string, kSpeechLines> SpeechLines{};
  uint16_t AlternateFigure = 0;
  // What the text renderer keeps of the texts drawn every frame: the school line, the name, the speech
  // and the bubble.
  TTextMemo SchoolMemo;
  TTextMemo NameMemo;
  TTextMemo SpeechMemo;
  TTextMemo BubbleMemo;
};

// The own person's scene id (0 without an own person).
int32_t NpcOwnScene();
// A point from the event pack or the server as an NPC keeps it: within +-2^20 pixels, far beyond any
// map, so that every later sum and difference of points stays inside 32 bits.
int32_t NpcCoordinate(int64_t value);
