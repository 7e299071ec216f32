// Every service slot and hook of the running client by name (the global pointers, function pointers,
// function slots and hook-struct members through which a lower layer reaches a higher one), and the
// written lists of those that may be empty once the world stands ready, each with its reason.
#pragma once

#include <string>
#include <vector>

struct TServiceSlot {
  const char* name;
  bool filled;
};

// Each slot with whether something is set in it now.
std::vector<TServiceSlot> ServiceSlots();

// A slot that nothing fills in the running client yet, and the feature that will fill it. The list
// shortens as features land; it is empty when the last one has.
struct TWaitingSlot {
  const char* name;
  const char* feature;
};
const std::vector<TWaitingSlot>& WaitingServiceSlots();

// A hook that may be empty in the world as it stands ready, and why.
struct TOpenHook {
  const char* name;
  const char* reason;
};
// The hooks that nothing in the program fills: what they would carry is not part of the game.
const std::vector<TOpenHook>& HooksLeftOpen();
// The hooks that are filled at other moments than the world's entry (while their window or object
// lives, during a battle, a ride or a mini-game) or only by tests and the demo's data writer: either
// state is right when the world stands ready.
const std::vector<TOpenHook>& HooksFilledAtOtherMoments();

// For --save-state: a "slot:<name> filled|empty" line for each slot, taken on every tick while the world's
// scene stands ready, so that the state file holds the slots as the world last saw them.
void NoteServiceSlotsInWorld();
