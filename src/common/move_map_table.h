// The teleport destinations of the automation panel (dat\PlugIn_MoveMap.dat), the material names it
// offers, and the teleport request it sends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/game_texts.h"
#include "common/short_string.h"

#pragma pack(push, 1)
struct MoveMapRecord {
  uint8_t heading;        // non-zero: a group heading; 0: a destination under the last heading
  int32_t tablePosition;  // the panel writes the record's index here
  ShortString<255> name;  // GB in the file, display text after loading
  int32_t parameter1;     // sent as a 16-bit field
  int32_t parameter2;
  int32_t parameter3;
  uint8_t unused[141];
};
#pragma pack(pop)
static_assert(sizeof(MoveMapRecord) == 414);
static_assert(offsetof(MoveMapRecord, name) == 5);
static_assert(offsetof(MoveMapRecord, parameter1) == 261);
static_assert(offsetof(MoveMapRecord, parameter3) == 269);

class TPlugIn_Common {
 public:
  // False (after the message "PlugIn_MoveMap.dat Not Found") when the file does not exist. A damaged
  // file raises EReadError before anything changes. Names are turned into display texts.
  bool Load(std::string_view fileName);
  int32_t Count() const { return static_cast<int32_t>(records_.size()); }
  // Range-checked access (ERangeError outside 0..Count-1).
  MoveMapRecord& Record(int32_t index);

 private:
  std::vector<MoveMapRecord> records_;
};

extern TPlugIn_Common* MoveMapTable;
void CreateMoveMapTable();
void FreeMoveMapTable();

// The materials the automation panel offers: "木材", "石头", "钢铁", "炭火", indexed 0..3.
extern const TextTable<0, 4> MaterialNames;

// Builds the teleport request (193/3/2) with the shared writer and queues it on the link. Raises
// ERangeError before anything is queued when parameter 1 is outside 0..65,535 or the index or
// parameter 2 or 3 is negative.
void SendTeleportRequest(int32_t index, int32_t parameter1, int32_t parameter2, int32_t parameter3);
