// Loading of the teleport destinations and the teleport request.
#include "common/move_map_table.h"

#include "common/client_message_queue.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/protocol_constants.h"
#include "common/table_file.h"
#include "platform/data_files.h"
#include "platform/files.h"

namespace {
// Holds the one destination table behind a plain global pointer, loads it from a file and turns a
// chosen destination into a queued message. MoveMapTable is null before CreateMoveMapTable and
// after FreeMoveMapTable. The request is built in the shared writer, so StartMessageFields must
// have run first.
std::unique_ptr<TPlugIn_Common> moveMapOwner;
}

TPlugIn_Common* MoveMapTable = nullptr;

bool TPlugIn_Common::Load(std::string_view fileName) {
  if (!DataFileExists(fileName)) {
    ShowDisplayMessage("PlugIn_MoveMap.dat Not Found");
    return false;
  }
  records_ = ReadTableFile<MoveMapRecord>(fileName);
  for (MoveMapRecord& r : records_) r.name.assign(GbToDisplayText(r.name.str()));
  return true;
}

MoveMapRecord& TPlugIn_Common::Record(int32_t index) {
  // An empty table makes the upper bound -1, so every index is refused.
  CheckRange(index, 0, Count() - 1);
  return records_[static_cast<size_t>(index)];
}

void CreateMoveMapTable() {
  moveMapOwner = std::make_unique<TPlugIn_Common>();
  MoveMapTable = moveMapOwner.get();
}

void FreeMoveMapTable() {
  // Cleared first so that the global never points at a destroyed table.
  MoveMapTable = nullptr;
  moveMapOwner.reset();
}

constinit const TextTable<0, 4> MaterialNames{"木材", "石头", "钢铁", "炭火"};

void SendTeleportRequest(int32_t index, int32_t parameter1, int32_t parameter2, int32_t parameter3) {
  CheckRange(parameter1, 0, 65535);
  // Tested before Clear, so a refused request leaves the shared writer's text as it was.
  if (index < 0 || parameter2 < 0 || parameter3 < 0) throw ERangeError();
  TNetCommon_Write& w = *SharedMessageWriter;
  w.Clear();
  w.AddCodeByte(193);
  w.AddCodeByte(3);
  w.AddCodeByte(2);
  w.AddDWord(kTeleportRequestMarker);
  w.AddDWord(static_cast<uint32_t>(index));
  w.AddWord(static_cast<uint16_t>(parameter1));
  w.AddDWord(static_cast<uint32_t>(parameter2));
  w.AddDWord(static_cast<uint32_t>(parameter3));
  QueueClientMessage(w.GetText());
}
