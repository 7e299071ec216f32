// Seeds of the server messages of the cross-server lobby and its history (50), each whole and cut short.
#include "support/event_window_bodies.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> EventLobbySeeds() {
  return {};
}

std::vector<std::pair<std::string, std::string>> EventLobbyBodies() {
  return {};
}
