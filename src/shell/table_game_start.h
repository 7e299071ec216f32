// A table game started in the world without the game-table lobby, for test runs and the demo
// (--table-game KIND,TABLE,TIME,CURRENCY,ID,...): the scene controller's table fields are set as the lobby
// would set them and the game is started once the world's scene stands ready.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct TTableGameStart {
  int32_t kind = 0;
  uint8_t table = 0;
  uint8_t time = 0;      // TableSetting1
  uint8_t currency = 0;  // TableSetting2
  std::vector<int32_t> seats;
};

// "KIND,TABLE,TIME,CURRENCY,ID,..." (at least one seat id); raises EConvertError for a field that is no
// number and ERangeError for a kind outside 1..64 or a table, time or currency above 255.
TTableGameStart ParseTableGameStart(std::string_view text);

// The start the command line asked for, until it has run.
extern std::optional<TTableGameStart> PendingTableGame;

// The world's scene stands ready on its map (scene or tile map): not loading nor about to change, not in a
// battle, another game or an editing mode.
bool WorldSceneStandsReady();

// Called on every tick: once the world's scene stands ready, the pending start runs (once).
void StartPendingTableGame();
