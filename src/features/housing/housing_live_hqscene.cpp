// The housing service's headquarters scene members: the scene of a headquarters map, the pieces a siege
// battle reads and damages, the floor laid out by the server or a siege, and the walk grid.
#include <memory>
#include <vector>

#include "features/housing/headquarters_scene.h"
#include "features/housing/housing_live.h"
#include "features/housing/hq_catalogues.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/scene_services.h"

namespace {

// A siege prepared before the battle state exists: its situation holds until the next scene change.
bool gHqSiegePrepared = false;
THqSituation gHqPreparedSiege;

bool HqTakeStockOfWindow(int32_t baseKind) {
  return HousingServices != nullptr && HousingServices->HeadquartersTakeStock(baseKind);
}
void HqReturnStockOfWindow(int32_t baseKind) {
  if (HousingServices != nullptr) HousingServices->HeadquartersReturnStock(baseKind);
}
void HqToolCarryingOfWindow() {
  if (HousingServices != nullptr) HousingServices->HeadquartersToolCarrying();
}
uint8_t HqToolOfWindow() {
  return HousingServices != nullptr ? HousingServices->HeadquartersEditTool() : 0;
}

// The scene, made on first use with its hooks to the arrangement window, its situation brought up to
// date (the own map and the running battle).
TLir_KDraw& HqScene() {
  static std::unique_ptr<TLir_KDraw> scene;
  if (!scene) {
    scene = std::make_unique<TLir_KDraw>();
    scene->LoadFiles();
    scene->TakeStock = HqTakeStockOfWindow;
    scene->ReturnStock = HqReturnStockOfWindow;
    scene->ToolCarrying = HqToolCarryingOfWindow;
    scene->ToolInUse = HqToolOfWindow;
  }
  THqSituation& s = scene->Situation;
  s.OwnMap = ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
  if (BattleServices != nullptr && BattleServices->InBattle()) {
    s.InBattle = true;
    s.BattleKind = BattleServices->BattleKind();
    s.BattleMap = static_cast<int32_t>(BattleServices->BattleNumber() % 100000u);
  } else if (gHqSiegePrepared) {
    s.InBattle = true;
    s.BattleKind = gHqPreparedSiege.BattleKind;
    s.BattleMap = gHqPreparedSiege.BattleMap;
  } else {
    s.InBattle = false;
    s.BattleKind = s.BattleMap = 0;
  }
  return *scene;
}

// The walk grid and floor members serve the headquarters on its maps, in its scene modes and in sieges.
bool HqServes(const TLir_KDraw& scene) {
  const int32_t mode = SceneServices != nullptr ? SceneServices->SceneMode() : smTileMap;
  return mode == smHall || mode == smHallEditing || IsHqSiege(scene.Situation) ||
         IsHqMap(scene.Situation.OwnMap);
}

}  // namespace

void THousingLive::LoadHeadquarters(int32_t scene) {
  gHqSiegePrepared = false;
  HqScene().SetupHqScene(scene);
}

bool THousingLive::HeadquartersDrawerOpen() {
  return HqScene().LockedCabinet != 0;
}

bool THousingLive::HeadquartersSelectionSet() {
  const TLir_KDraw& scene = HqScene();
  return scene.FigureI != 0 || scene.FigureJ != 0;
}

int32_t THousingLive::HeadquartersPieceCount() {
  return HqScene().Building->Floors[0].Count;
}

THeadquartersPiece THousingLive::HeadquartersPieceAt(int32_t index) {
  if (index < 0 || index >= TLir_KBuildingNPC::kSlots) return {};
  const HqPieceRecord& r = HqScene().Building->Floors[0].Records[static_cast<size_t>(index)];
  if (r.Empty()) return {};
  return {.Kind = r.Serial,
          .Serial = static_cast<uint16_t>(r.Kind),
          .State = r.State,
          .AnchorRow = r.CellI,
          .AnchorColumn = r.CellJ,
          .Shape = r.Blocks,
          .Rows = r.ExtentI,
          .Columns = r.ExtentJ};
}

void THousingLive::LoadFloorPieces(int32_t floor) {
  // A battle on a headquarters map beyond xx13 names no floor: nothing is copied.
  if (floor < 0 || floor >= TLir_KBuildingNPC::kFloors) return;
  HqScene().Building->CopyFloorForBattle(floor);
}

void THousingLive::SetPieceState(int32_t index, uint8_t state) {
  HqScene().Building->SetPieceState(index, state);
}

void THousingLive::SetDrawerPhase(uint8_t phase) {
  HqScene().FrameCounter = static_cast<uint8_t>(phase % TInteriorScene::kFrameCycle);
}

void THousingLive::DrawHeadquartersPiece(int32_t index, int32_t viewX, int32_t viewY) {
  TLir_KDraw& scene = HqScene();
  // The battle hands its grid origin, the negated view.
  const int32_t x = -viewX, y = -viewY;
  for (int32_t e = 0; e < TPictureLayer::kEntries; ++e) {
    if (scene.Layers[1].Entries[static_cast<size_t>(e)].Picture != 0 &&
        scene.Layers[1].Entries[static_cast<size_t>(e)].Slot == index)
      scene.DrawUprightEntry(x, y, 0, 0, e);
    if (scene.Layers[2].Entries[static_cast<size_t>(e)].Picture != 0 &&
        scene.Layers[2].Entries[static_cast<size_t>(e)].Slot == index)
      scene.DrawTopEntry(x, y, 0, 0, e);
  }
}

void THousingLive::DrawHeadquartersCellMark(int32_t /*object*/, int32_t column, int32_t row, int32_t viewX,
                                            int32_t viewY) {
  TLir_KDraw& scene = HqScene();
  const int32_t keptX = scene.ViewX, keptY = scene.ViewY;
  scene.ViewX = -viewX;
  scene.ViewY = -viewY;
  scene.DrawCellMarker(TCellMarker::Blocked, row, column);
  scene.ViewX = keptX;
  scene.ViewY = keptY;
}

std::vector<int32_t> THousingLive::ListPiecesAtCell(int32_t row, int32_t column) {
  TLir_KDraw& scene = HqScene();
  scene.CollectBattlePiecesAt(row, column);
  return {scene.HitList.begin(), scene.HitList.begin() + scene.HitCount};
}

void THousingLive::PrepareHeadquartersFloor(int32_t group) {
  if (!IsHqMap(group)) return;
  // The battle state comes later: the siege on the group's map holds until the next scene change.
  gHqSiegePrepared = true;
  gHqPreparedSiege = {0, true, 11, group};
  HqScene().SetupHqScene(group);
}

void THousingLive::PutArenaPiece(uint8_t kind, uint8_t x, uint8_t y) {
  // Kinds beyond the kind tables are left out.
  if (kind == 0 || kind > 162) return;
  HqScene().Building->PutPiece(kind, x, y);
}

void THousingLive::PutFixedPieces() {
  HqScene().Building->PutFixedPieces();
}

void THousingLive::RebuildWalkGrid() {
  TLir_KDraw& scene = HqScene();
  if (HqServes(scene)) scene.RebuildWalkGrid();
}

void THousingLive::ClearHeadquartersFloor() {
  HqScene().Building->ClearFloor();
}
