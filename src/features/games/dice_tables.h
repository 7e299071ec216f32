// The two dice tables of scene mode 4: the single dice table and the group wager, each made when the
// server opens it and kept in a global until it is freed. Their drawing and mouse work belong to the
// table games; the server messages fill the state kept here.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/timers.h"

// The single dice table (TVO_DiceHandle).
struct TVO_DiceHandle {
  uint8_t State = 0;
  uint8_t SavedMode = 0;  // the scene mode on entry
  std::array<uint8_t, 3> Dice{};
  int32_t Stake = 0;
  int64_t LastWin = 0;
  int64_t MoneyAfter = 0;
};

// One seat of the group wager; slot 0 is the leader.
struct TDiceMember {
  int32_t Id = 0;
  uint8_t Byte = 0;
  uint8_t Confirmed = 0;
  int32_t Points = 0;
};

// The group wager (TVO_MultiDiceHandle).
struct TVO_MultiDiceHandle {
  static constexpr int32_t kMembers = 7;
  uint8_t State = 0;
  uint8_t SavedMode = 0;
  int32_t Stake = 0;
  std::array<TDiceMember, kMembers> Members{};
  std::array<uint8_t, 2> LastDice{};
  int64_t MoneyAfter = 0;
  int32_t Pot = 0;
  TvoTime GameTimer;

  // The slot of a member id, or -1.
  int32_t SlotOf(int32_t id) const;
  // The member of a slot leaves: the members behind it move up one slot and the last slot is cleared.
  void RemoveSlot(int32_t slot);
};

extern std::unique_ptr<TVO_DiceHandle> vo_DiceHandle;
extern std::unique_ptr<TVO_MultiDiceHandle> vo_MultiDiceHandle;
