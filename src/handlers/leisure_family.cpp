// Message 184, the leisure family: the sub-code is the body's first byte, cut off before its routine
// runs; sub-codes without a row do nothing. Its rows lie in four files: here the two codes from the
// server (13, the bonus window's codes display), the storage bag's contents (177), the board games'
// moves (70..78, 100..119, handed to the table games) and the small routines that later handlers will
// take over; the world pastimes (leisure_pastimes.cpp), the lobby, chess-piece mahjong and card tables
// (game_table_messages.cpp) and the mahjong table (mahjong_messages.cpp).
#include <algorithm>
#include <string>
#include <string_view>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/logs.h"
#include "features/growth/bonus_form.h"
#include "features/lists/storage_lists.h"
#include "handlers/body_reader.h"
#include "handlers/leisure_rows.h"
#include "handlers/message_handlers.h"
#include "handlers/receive_dispatcher.h"
#include "items/storage_bag_form.h"
#include "services/table_game_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"
#include "shell/storage_bag_live.h"

namespace {

constexpr uint8_t kLeisureFamily = 184;
constexpr uint8_t kCodesDisplayMode = 3;
// The Chinese chess table's game kind; its sub-codes 75 and 76 act only while its board exists.
constexpr uint8_t kChessKind = 2;
// The bag-of-plenty list's choices.
constexpr int32_t kStoreAction = 1;
constexpr int32_t kWithdrawAction = 2;
constexpr int32_t kCarriedSlotLimit = 299;

}  // namespace

std::string_view WholeStorageEntries(std::string_view contents) {
  const size_t entries =
      std::min(contents.size() / TDox_SuperPiLi::kEntryBytes, static_cast<size_t>(TDox_SuperPiLi::kCapacity));
  return contents.substr(0, entries * TDox_SuperPiLi::kEntryBytes);
}

void HandleStorageBagList(std::string_view contents) {
  // The window reads only whole entries; what the server sent beyond them is told once in the log.
  const std::string_view whole = WholeStorageEntries(contents);
  if (whole.size() < contents.size()) {
    WriteErrorLog(Format("storage bag list: %zu whole entries kept, %zu bytes left out",
                         whole.size() / TDox_SuperPiLi::kEntryBytes, contents.size() - whole.size()));
  }
  if (qo_Role == nullptr || !qo_Role->TestItemCount(TDox_SuperPiLi::kStorageBagItem, 0, 1)) return;
  // The bag-of-plenty list's choice as it was made: a list opened since cannot change it.
  const int32_t action = BagOfPlentyAction;
  if (action == kWithdrawAction) {
    if (qo_Role->MaxLoad() < qo_Role->CurrentLoad()) {
      PostTicker(GB("身上负重已满"));
      return;
    }
    if (qo_Role->CountCarriedSlots(false) > kCarriedSlotLimit) {
      PostTicker(GB("空间不足"));
      return;
    }
  } else if (action != kStoreAction) {
    return;
  }
  OpenStorageBagWindow(action, whole);
}

namespace {

void ServerCodes(TBodyReader& reader) {
  // Nothing while a bonus window is open.
  OpenBonusWindow(kCodesDisplayMode, reader.Rest());
}

void StorageBagList(TBodyReader& reader) {
  HandleStorageBagList(reader.RestView());
}

// Chinese chess (70..78), Go (100..109) and Gobang (110..119): the moves, clocks and results go to the
// table games with their sub-code.
void BoardGameMove(uint8_t subCode, TBodyReader& reader) {
  if (TableGameServices == nullptr) return;
  if ((subCode == 75 || subCode == 76) && !TableGameServices->GameTableExists(kChessKind)) return;
  TableGameServices->BoardGameMessage(subCode, reader.Rest());
}

// Self-castration (16), person and child looks (150, 181), the end of quick point removal (170), the
// targeting pointer (171), points removed by a pill (172) and a battle gain number (173) belong to
// handlers not written yet: until then each is told once in the error log.
void LaterLeisureRoutine(uint8_t subCode, TBodyReader& reader) {
  std::string body(1, static_cast<char>(subCode));
  body += reader.Rest();
  LogUnknownSubCode(kLeisureFamily, subCode, body);
}

constexpr TSubCodeRow kLeisureFamilyRows[] = {
    {13, "ServerCodes", 0, AfterSubCode<ServerCodes>},
    {16, "LaterLeisureRoutine", 0, WithSubCode<LaterLeisureRoutine>},
    {70, "BoardGameMove", 0, WithSubCode<BoardGameMove>, 78},
    {100, "BoardGameMove", 0, WithSubCode<BoardGameMove>, 119},
    {150, "LaterLeisureRoutine", 0, WithSubCode<LaterLeisureRoutine>},
    {170, "LaterLeisureRoutine", 0, WithSubCode<LaterLeisureRoutine>, 173},
    {177, "StorageBagList", 0, AfterSubCode<StorageBagList>},
    {181, "LaterLeisureRoutine", 0, WithSubCode<LaterLeisureRoutine>},
};

}  // namespace

std::span<const TSubCodeRow> LeisureFamilyRows() {
  return kLeisureFamilyRows;
}

void HandleFamily184(THandlerContext& ctx, std::string& body) {
  const uint8_t subCode = TBodyReader(body).Byte();
  if (const TSubCodeRow* row = FindSubCodeRowAmong(
          {LeisureFamilyRows(), LeisurePastimeRows(), GameTableRows(), MahjongRows()}, subCode)) {
    RunSubCodeRow(ctx, kLeisureFamily, subCode, *row, body);
  }
}
