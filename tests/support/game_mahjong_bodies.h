// Bodies of the mahjong table's messages (184/51-65) for tests and seeds, every field zero unless given;
// scores are written as the server sends them (the value + 60,000). Cut() gives the short forms.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "support/family_body.h"

using MjTiles = std::vector<uint8_t>;
using MjScores = std::array<int32_t, 4>;

// One seat's revealed tiles in 184/54: the tiles held three times, then the single tiles.
struct MjRevealed {
  MjTiles pongs;
  MjTiles singles;
};

TFamilyBody MjDiceBody(uint8_t first = 0, uint8_t second = 0, uint8_t third = 0);
TFamilyBody MjDealBody(int32_t dealer = 0, uint8_t wind = 0, const MjScores& scores = {},
                       const MjTiles& tiles = {});
TFamilyBody MjFlowersBody(uint8_t seat = 0, const MjTiles& replacements = {}, const MjTiles& flowers = {});
// Winner 0 (a drawn game) carries nothing more.
TFamilyBody MjHandOverBody(uint8_t winner = 0, uint8_t tai = 0, const MjTiles& patterns = {},
                           const std::array<MjRevealed, 4>& seats = {});
// The claims and moves that start with the result byte (55-60): result, seat, the tiles.
TFamilyBody MjResultBody(uint8_t subCode, uint8_t seat = 0, const MjTiles& tiles = {}, uint8_t result = 1);
TFamilyBody MjTurnBody(uint8_t seat = 0, uint8_t tilesLeft = 0);
TFamilyBody MjControlBody(uint8_t code = 0);
TFamilyBody MjAddedKongBody(uint8_t seat = 0, uint8_t tile = 0, uint8_t replacement = 0);
TFamilyBody MjHandScoresBody(const MjScores& changes = {});

// A sample of every message of the table, named for the seed files (the own id dealing first).
std::vector<std::pair<const char*, TFamilyBody>> MahjongSampleBodies(int32_t ownId);
