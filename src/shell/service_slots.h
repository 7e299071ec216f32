// Every service slot of the running client by name (the global pointers through which a lower layer
// reaches a higher one), and the written list of the slots still waiting for the feature that fills them.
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

// For --save-state: a "slot:<name> filled|empty" line for each slot, taken on every tick while the world's
// scene stands ready, so that the state file holds the slots as the world last saw them.
void NoteServiceSlotsInWorld();
