// The seeds of the fuzz target table_game_family: the input's first byte chooses the table game to open
// (an index into TableGameFuzzKinds, taken modulo its size), the rest is a body of message 184 (sub-code
// first) handed to the open table. Each family adds its kinds and its sample bodies here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The player who sits at the table with the own id.
constexpr int32_t kTableGameOther = 8642;

// The mini-game kinds the target opens, by the input's first byte.
const std::vector<int32_t>& TableGameFuzzKinds();

struct TableGameSeed {
  std::string name;   // the seed's file name
  std::string bytes;  // the index byte, then the body
};

// The body of message 184 that seats the own id and `other` at a newly opened table of the kind before
// the input's body (the chip tables are seated by the server); empty for the tables that need none.
std::string TableGameSeating(int32_t kind, int32_t own, int32_t other);

// Every seed: each sample body whole and cut short, for the table it belongs to.
std::vector<TableGameSeed> TableGameFamilySeeds();
