// The event state of the map events and event battles that the server sets through the contest family
// and the control panel's event display and the NPC rules read: event flags, the event stage's flags,
// event values and switches, the spot game, the boss phase and time stamps (TContestEventState, kept by
// the control panel); the map switches, three words and the battle mode of the command window
// (TCommandEventValues, kept by the command window). The counter event, the kill total, the score, the
// boss notice, the event stage and the spot tables are the control panel's own fields (counter*,
// killCount, scoreRank, score, timedEvent*, stageByte, markedCells).
#pragma once

#include <array>
#include <cstdint>

struct TContestEventState {
  static constexpr int32_t kEventFlags = 18;
  static constexpr int32_t kStageFlags = 22;

  // Event flags 1..18 and stage flags 1..22 at index 0..17 and 0..21.
  std::array<uint8_t, kEventFlags> eventFlags{};
  std::array<uint8_t, kStageFlags> stageFlags{};
  // Event values V1..V3, the event byte E and the switches S1, S2.
  std::array<int32_t, 3> values{};
  uint8_t eventByte = 0;
  bool switch1 = false, switch2 = false;
  // The words W1..W3 of the mini-game start.
  std::array<uint16_t, 3> words{};
  uint8_t panelByte = 0;
  // The spot game: on, its kind, a value and a random number 1..20.
  uint8_t spotGameOn = 0, spotKind = 0;
  int32_t spotValue = 0;
  uint8_t spotRandom = 0;
  // The boss phase (0..2) and its copy; the time stamps T1..T3 (ticks).
  uint8_t bossPhase = 0, bossPhaseCopy = 0;
  std::array<uint32_t, 3> stamps{};
  // --- event NPC sightings: the guard counts of posts 1..24 of map 2885 at index 0..23 (a guard NPC
  // 56660..56665 shows while its post's count is not 0), and the map the wandering NPC 60375 stands on
  // (0: none); set by the server's event message.
  static constexpr int32_t kGuardPosts = 24;
  std::array<uint16_t, kGuardPosts> guardCounts{};
  int32_t wandererMap = 0;
  // --- end event NPC sightings
};

struct TCommandEventValues {
  // Map switches M1..M6 at index 0..5: the NPC each shows in its scene.
  std::array<uint8_t, 6> mapSwitches{};
  // The three arts chosen for automatic practice, kinds 1..3 (0 = none): message 169/116 and the
  // automatic practice choice window write them (Tqo_CommandForm::AutoPracticeArts).
  std::array<uint16_t, 3> words{};
  // The battle mode byte (0..2).
  uint8_t battleMode = 0;
};
