// Message 184, the leisure family: the sub-code is the body's first byte, cut off before its routine
// runs; sub-codes without a row do nothing. Its rows lie in several files: here the two codes from the
// server (13, the bonus window's codes display) and the storage bag's contents (177); the world pastimes
// (leisure_pastimes.cpp), the lobby, chess-piece mahjong and card tables (game_table_messages.cpp), the
// mahjong table (mahjong_messages.cpp), the board games' moves (board_game_moves.cpp) and the look
// changes and small state ends (look_changes.cpp).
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
#include "services/ticker.h"
#include "shell/stage_ctrl.h"
#include "shell/storage_bag_live.h"

namespace {

constexpr uint8_t kLeisureFamily = 184;
constexpr uint8_t kCodesDisplayMode = 3;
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

constexpr TSubCodeRow kLeisureFamilyRows[] = {
    {13, "ServerCodes", 0, AfterSubCode<ServerCodes>},
    {177, "StorageBagList", 0, AfterSubCode<StorageBagList>},
};

}  // namespace

std::span<const TSubCodeRow> LeisureFamilyRows() {
  return kLeisureFamilyRows;
}

void HandleFamily184(THandlerContext& ctx, std::string& body) {
  const uint8_t subCode = TBodyReader(body).Byte();
  if (const TSubCodeRow* row =
          FindSubCodeRowAmong({LeisureFamilyRows(), LeisurePastimeRows(), GameTableRows(), MahjongRows(),
                               BoardGameRows(), LookChangeRows()},
                              subCode)) {
    RunSubCodeRow(ctx, kLeisureFamily, subCode, *row, body);
  }
}
