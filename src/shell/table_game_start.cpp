// The table game the command line starts in the world, in place of the game-table lobby.
#include "shell/table_game_start.h"

#include <string>
#include <utility>

#include "common/errors.h"
#include "common/text_utils.h"
#include "platform/exceptions.h"
#include "scene/scene_ctrl.h"

// Parses the comma-separated text into a start record and, on a later tick, copies it into the
// scene controller and starts the game. The optional below carries the request between the two. It
// is emptied when the start runs, so later ticks do nothing.
std::optional<TTableGameStart> PendingTableGame;

TTableGameStart ParseTableGameStart(std::string_view text) {
  std::vector<int32_t> fields;
  for (;;) {
    const size_t comma = text.find(',');
    fields.push_back(StrToInt(text.substr(0, comma)));
    // Leaves before the prefix is cut: npos + 1 wraps to 0, so nothing would be removed and the
    // loop would not end.
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (fields.size() < 5)
    throw EConvertError("--table-game: KIND,TABLE,TIME,CURRENCY and at least one seat id");
  TTableGameStart start;
  if (fields[0] < 1 || fields[0] > 64) throw ERangeError("--table-game: the kind lies in 1..64");
  start.kind = fields[0];
  start.table = RangeChecked<uint8_t>(fields[1]);
  start.time = RangeChecked<uint8_t>(fields[2]);
  start.currency = RangeChecked<uint8_t>(fields[3]);
  // "3,1,0,2,77,78" gives kind 3, table 1, time 0, currency 2 and seats 77 and 78.
  start.seats.assign(fields.begin() + 4, fields.end());
  return start;
}

bool WorldSceneStandsReady() {
  if (qo_SceneCtrl == nullptr) return false;
  if (qo_SceneCtrl->SceneLoading != 0 || qo_SceneCtrl->SceneChangePending != 0) return false;
  return qo_SceneCtrl->SceneMode == smSceneMap || qo_SceneCtrl->SceneMode == smTileMap;
}

void StartPendingTableGame() {
  if (!PendingTableGame || !WorldSceneStandsReady()) return;
  const TTableGameStart start = std::move(*PendingTableGame);
  // Moving out of an optional leaves it engaged, so only this reset stops a second start.
  PendingTableGame.reset();
  qo_SceneCtrl->TableNumber = start.table;
  qo_SceneCtrl->TableSetting1 = start.time;
  qo_SceneCtrl->TableSetting2 = start.currency;
  qo_SceneCtrl->TableSeats = start.seats;
  qo_SceneCtrl->StartMiniGame(start.kind);
}
