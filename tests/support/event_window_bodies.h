// Bodies of message 50 for the event-battle windows, written by each area's body writers: the fuzz target
// of those sub-codes and its seed folder take them all.
#pragma once

#include <string>
#include <utility>
#include <vector>

// (seed name, body of message 50 with its sub-code first) of the choice pop-up, famous-clan and character
// choice windows (battle_seeds_choice.cpp) and of the cross-server lobby and history
// (battle_seeds_lobby.cpp).
std::vector<std::pair<std::string, std::string>> EventChoiceBodies();
std::vector<std::pair<std::string, std::string>> EventLobbyBodies();
