// Seeds of the server messages of the choice pop-up, the famous-clan battle windows and the character choice
// windows (50), each whole and cut short.
#include "support/event_window_bodies.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> EventChoiceSeeds() {
  return {};
}

std::vector<std::pair<std::string, std::string>> EventChoiceBodies() {
  return {};
}
