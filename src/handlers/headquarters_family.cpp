// The headquarters arrangement routines (message 180 sub-codes 5-9, and message 234 outside a battle):
// the arrangement granted or taken by another member, its result, the store of the own map, the floor
// laid out anew and the cabinet answer.
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/logs.h"
#include "handlers/body_reader.h"
#include "handlers/headquarters_routines.h"
#include "handlers/message_handlers.h"
#include "handlers/message_table.h"
#include "scene/scene_ctrl.h"
#include "services/housing_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"

namespace {

constexpr int32_t kHqStorePieceLimit = 71;
constexpr uint8_t kHqFamily = 234;

uint16_t HqOwnMapId() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->SceneId : 0;
}

// The fixed-layout headquarters maps, where the arrangement window hides its page buttons and the store
// leaves out the pieces these maps do not use.
bool IsFixedLayoutHqMap(uint16_t map) {
  return map >= 9606 && map <= 9613;
}

bool IsExcludedStorePiece(uint8_t kind) {
  if (kind > 95) return false;
  return kind == 2 || kind == 12 || kind == 13 || kind == 42 || kind == 75 || kind == 76 || kind == 79 ||
         (kind >= 81 && kind <= 90);
}

void HqSetSceneMode(uint8_t mode) {
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->SceneMode = mode;
}

struct THqStockPair {
  uint8_t kind = 0;
  uint16_t amount = 0;
};

// The pairs of a grant, read whole; a cut pair at the end is dropped with one log line.
std::vector<THqStockPair> ReadHqStockPairs(TBodyReader& reader) {
  std::vector<THqStockPair> pairs;
  while (reader.Remaining() >= 3) {
    THqStockPair pair;
    pair.kind = reader.Byte();
    pair.amount = reader.Word();
    pairs.push_back(pair);
  }
  if (!reader.AtEnd()) {
    WriteErrorLog(Format("headquarters grant: %zu bytes of a cut pair dropped", reader.Remaining()));
    reader.Skip(reader.Remaining());
  }
  return pairs;
}

// 234/9 carries the answer byte alone (180/9 passes one byte over first).
void HqCabinetAnswer(TBodyReader& reader) {
  AnswerHeadquartersCabinet(reader.Byte());
}

constexpr TSubCodeRow kHqFamilyRows[] = {
    {5, "GrantHeadquartersArrangement", 2, AfterSubCode<GrantHeadquartersArrangement>},
    {6, "HeadquartersArrangementResult", 2, AfterSubCode<HeadquartersArrangementResult>},
    {7, "FillHeadquartersStore", 7, AfterSubCode<FillHeadquartersStore>},
    {8, "LayOutHeadquartersFloor", 0, AfterSubCode<LayOutHeadquartersFloor>},
    {9, "AnswerHeadquartersCabinet", 2, AfterSubCode<HqCabinetAnswer>},
};

}  // namespace

void GrantHeadquartersArrangement(TBodyReader& reader) {
  const uint8_t status = reader.Byte();
  if (status == 1) {
    // Everything is read before the window is made, so that a damaged grant leaves nothing half done.
    const std::vector<THqStockPair> pairs = ReadHqStockPairs(reader);
    THousingServices* housing = HousingServices;
    if (housing != nullptr) {
      if (!housing->ArrangementWindowExists(TArrangementWindow::Headquarters))
        housing->MakeHeadquartersWorkWindow();
      if (IsFixedLayoutHqMap(HqOwnMapId())) housing->HideHeadquartersWorkButtons();
      for (const THqStockPair& pair : pairs) housing->SetHeadquartersPieceAmount(pair.kind, pair.amount);
      housing->SelectHeadquartersMapPage();
    }
    if (qo_SceneCtrl != nullptr && qo_SceneCtrl->SceneMode == 6) qo_SceneCtrl->SceneMode = 7;
    if (housing != nullptr) housing->SetSelectedPieceKind(TArrangementWindow::Headquarters, 0);
    if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
  } else if (status == 2) {
    const int32_t player = reader.Long();
    if (player < 0) throw ERangeError("negative player id");
    // Another member arranges: named when the player directory knows the member; the scene returns to
    // the headquarters mode in any case.
    Tqo_Player* record = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(player) : nullptr;
    if (record != nullptr) PostTicker(record->GetName() + GB("正在布置总坛"));
    HqSetSceneMode(6);
  }
}

void HeadquartersArrangementResult(TBodyReader& reader) {
  const uint8_t result = reader.Byte();
  if (result == 1) {
    PostTicker(GB("布置总坛成功"));
  } else if (result == 2) {
    PostTicker(GB("布置总坛失败"));
    if (HousingServices != nullptr) HousingServices->RequestHqArrangeMode();
  }
}

void FillHeadquartersStore(TBodyReader& reader) {
  const uint16_t map = reader.Word();
  reader.Skip(4);
  if (map != HqOwnMapId() || HousingServices == nullptr) return;
  if (!HousingServices->ZoneStoreExists()) {
    HousingServices->MakeZoneStore();
    int32_t added = 0;
    ReadRecordsUntilEmpty(reader, [&added, map](TBodyReader& record) {
      const uint8_t kind = record.Byte();
      const uint16_t total = record.Word();
      const uint16_t used = record.Word();
      if (IsFixedLayoutHqMap(map) && IsExcludedStorePiece(kind)) return;
      if (added >= kHqStorePieceLimit) return;
      HousingServices->AddZoneStorePiece(kind, total, used);
      ++added;
    });
    HousingServices->RegisterZoneStore();
  }
  HousingServices->RefreshZoneStore();
}

void LayOutHeadquartersFloor(TBodyReader& reader) {
  if (HousingServices != nullptr) HousingServices->ClearHeadquartersFloor();
  ReadRecordsUntilEmpty(reader, [](TBodyReader& record) {
    const uint8_t kind = record.Byte();
    const uint8_t i = record.Byte();
    const uint8_t j = record.Byte();
    if (HousingServices != nullptr) HousingServices->PutArenaPiece(kind, i, j);
  });
  if (HousingServices != nullptr) {
    HousingServices->PutFixedPieces();
    HousingServices->RebuildWalkGrid();
  }
}

void AnswerHeadquartersCabinet(uint8_t answer) {
  if (answer == 1) {
    PostTicker(GB("你无权使用此柜"));
  } else if (HousingServices != nullptr) {
    HousingServices->OpenBoxSelectMenu();
  }
}

void HandleHeadquartersMessage(THandlerContext& ctx, std::string& body) {
  if (body.empty()) return;
  const auto subCode = static_cast<uint8_t>(body[0]);
  DispatchSubCode(ctx, kHqFamily, subCode, kHqFamilyRows, body);
}
