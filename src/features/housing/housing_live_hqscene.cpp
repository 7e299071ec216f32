// The housing service's headquarters scene members: the scene of a headquarters map, the pieces a siege
// battle reads and damages, the floor laid out by the server or a siege, and the walk grid.
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "common/format.h"
#include "common/logs.h"
#include "features/housing/headquarters_scene.h"
#include "features/housing/house_interior.h"
#include "features/housing/house_piece_use.h"
#include "features/housing/housing_live.h"
#include "features/housing/hq_catalogues.h"
#include "features/housing/hq_piece_pictures.h"
#include "features/housing/hq_piece_use.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "ui/display_target.h"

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

// The module of a piece kind (beds, cabinets, altars), the hit-test owner of its pictures in play.
const TLir_NPCModule* HqModuleOfKind(int32_t kind) {
  static const TLir_NPCModule modules[] = {
      TLir_NPCModule(3),  TLir_NPCModule(33),  TLir_NPCModule(34),  TLir_NPCModule(35),
      TLir_NPCModule(72), TLir_NPCModule(73),  TLir_NPCModule(74),  TLir_NPCModule(80),
      TLir_NPCModule(93), TLir_NPCModule(94),  TLir_NPCModule(95),  TLir_NPCModule(96),
      TLir_NPCModule(97), TLir_NPCModule(160), TLir_NPCModule(161), TLir_NPCModule(162)};
  for (const TLir_NPCModule& module : modules)
    if (module.kind == kind) return &module;
  return nullptr;
}

// The headquarters picture store (TKLir_CachePic) as the scene draws through it: the sort data from the
// piece files and the store's pictures, the figure's cell and screen point noted for the see-through
// rule and the altar labels.
class THqCachePicStore : public THqPictureStore {
 public:
  explicit THqCachePicStore(TLir_KDraw& scene) : scene_(scene) {}
  TPictureSortInfo SortInfoOf(uint16_t picture) override {
    const TPictureAttribute& attribute = scene_.PieceFiles.AttributeOf(picture);
    return {.Width = store_.Picture(store_.GetPicture(picture)).width,
            .Anchor = attribute.Anchor,
            .HeightAdjust = attribute.HeightAdjust};
  }
  void DrawPiecePicture(TLir_KDraw& scene, int32_t viewX, int32_t viewY, uint8_t state, int32_t pieceSlot,
                        int32_t tintGroup, int32_t tintSelector, uint16_t picture, int32_t layer,
                        int32_t cellJ, int32_t cellI) override {
    const int32_t mode = CurrentSceneMode();
    const int32_t ownX = (ActorServices != nullptr ? ActorServices->OwnX() : 0) - viewX;
    const int32_t ownY = (ActorServices != nullptr ? ActorServices->OwnY() : 0) - viewY;
    const HqPieceRecord* record = scene.RecordOfSlot(pieceSlot);
    const int32_t kind = record != nullptr ? record->Kind : 0;
    const void* owner = mode != smHallEditing && mode != smBattle ? HqModuleOfKind(kind) : nullptr;
    if (owner != nullptr) scene.Building->HoveredKind = kind;
    store_.DrawPiecePicture(scene, viewX, viewY, pieceSlot, tintGroup, tintSelector, picture, layer, cellJ,
                            cellI, mode, ownX, ownY, owner);
    // The settings may switch the battle effect around the pasted picture off.
    if (store_.Pasted && (ShellServices == nullptr || ShellServices->HqBattleEffectOn()))
      scene.DrawEffectOverlay(picture, store_.PastedX, store_.PastedY, state);
    if (store_.FigureDrawn) {
      scene.FigureI = store_.FigureI;
      scene.FigureJ = store_.FigureJ;
      scene.Building->LabelAnchorX = store_.FigureX;
      scene.Building->LabelAnchorY = store_.FigureY;
    }
  }

 private:
  TLir_KDraw& scene_;
  TKLir_CachePic store_;
};

std::unique_ptr<TLir_KDraw> hqSceneOwner;
std::unique_ptr<THqCachePicStore> hqPicturesOwner;
// The animation phases drawn for the world's scene as the world was entered, kept until the scene is
// made: while they are held, the scene is wanted and not yet made.
std::optional<TInteriorScene::TAnimationPhases> hqScenePhases;

// The scene with its files, its picture store and its hooks to the arrangement window; within the world
// from the phases drawn at its entry.
void MakeHqScene() {
  hqSceneOwner =
      hqScenePhases ? std::make_unique<TLir_KDraw>(*hqScenePhases) : std::make_unique<TLir_KDraw>();
  hqScenePhases.reset();
  TLir_KDraw& scene = *hqSceneOwner;
  scene.LoadFiles();
  // Without its archives the store cannot be made: the pieces then draw no pictures.
  try {
    hqPicturesOwner = std::make_unique<THqCachePicStore>(scene);
    scene.Pictures = hqPicturesOwner.get();
  } catch (const std::exception& e) {
    WriteErrorLog(Format("headquarters pictures: %s", e.what()));
  }
  scene.TakeStock = HqTakeStockOfWindow;
  scene.ReturnStock = HqReturnStockOfWindow;
  scene.ToolCarrying = HqToolCarryingOfWindow;
  scene.ToolInUse = HqToolOfWindow;
}

// The scene, made on first use, its situation brought up to date (the own map and the running battle).
TLir_KDraw& HqScene() {
  if (!hqSceneOwner) MakeHqScene();
  TLir_KDraw* scene = hqSceneOwner.get();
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
  const int32_t mode = CurrentSceneMode();
  return mode == smHall || mode == smHallEditing || IsHqSiege(scene.Situation) ||
         IsHqMap(scene.Situation.OwnMap);
}

}  // namespace

void CreateHeadquartersInterior() {
  // A scene made before the world (on first use) is not the world's: the world's starts afresh.
  FreeHeadquartersInterior();
  // The phases are drawn here, where the scene was once made, so that the random numbers the world draws
  // after its entry are the same whether or not a headquarters is loaded.
  hqScenePhases = TInteriorScene::DrawAnimationPhases();
}

void FreeHeadquartersInterior() {
  hqScenePhases.reset();
  hqPicturesOwner.reset();
  hqSceneOwner.reset();
}

TLir_KDraw* HeadquartersInterior() {
  if (hqScenePhases && !hqSceneOwner) MakeHqScene();
  return Lir_KDraw;
}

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

void THousingLive::DrawHeadquartersPiece(int32_t index, int32_t viewX, int32_t viewY, uint8_t state) {
  TLir_KDraw& scene = HqScene();
  // The battle hands its grid origin, the negated view; the state is the pieces' tint code (tens the
  // tint group, units its selector).
  const int32_t x = -viewX, y = -viewY;
  const int32_t group = state / 10, selector = state % 10;
  for (int32_t e = 0; e < TPictureLayer::kEntries; ++e) {
    if (scene.Layers[1].Entries[static_cast<size_t>(e)].Picture != 0 &&
        scene.Layers[1].Entries[static_cast<size_t>(e)].Slot == index)
      scene.DrawUprightEntry(x, y, group, selector, e);
    if (scene.Layers[2].Entries[static_cast<size_t>(e)].Picture != 0 &&
        scene.Layers[2].Entries[static_cast<size_t>(e)].Slot == index)
      scene.DrawTopEntry(x, y, group, selector, e);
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

std::vector<THqWorkingPiece> THousingLive::HeadquartersWorkingPieces() {
  std::vector<THqWorkingPiece> pieces;
  for (const HqPieceRecord& r : HqScene().Building->Working.Records)
    pieces.push_back({r.Kind, r.CellI, r.CellJ});
  return pieces;
}

void THousingLive::ReplaceHeadquartersWorkingPieces(const std::vector<THqWorkingPiece>& pieces) {
  TLir_KDraw& scene = HqScene();
  scene.Building->Working = {};
  const int32_t kept = scene.SelectedKind;
  for (const THqWorkingPiece& p : pieces) {
    // Kinds outside the kind tables and cells outside the grid are left out.
    if (p.Kind < 1 || p.Kind > 162 || p.I < 0 || p.I > 299 || p.J < 0 || p.J > 299) continue;
    if (p.Kind != scene.SelectedKind) scene.SelectPieceKind(p.Kind);
    scene.PutWorkingPiece(p.I, p.J);
  }
  if (scene.SelectedKind != kept) scene.SelectPieceKind(kept);
  scene.Building->RebuildFromWorking();
}

void THousingLive::HeadquartersKindChosen(int32_t kind) {
  HqScene().SelectPieceKind(kind >= 0 && kind <= 162 ? kind : 0);
}

void THousingLive::SetHeadquartersEditingArmed(bool armed) {
  HqScene().EditArmed = armed ? 1 : 0;
}

void THousingLive::RebuildHeadquartersEditWalkGrid() {
  HqScene().RebuildEditWalkGrid();
}

void THousingLive::SwitchHeadquartersGridOverlay() {
  TLir_KDraw& scene = HqScene();
  scene.GridOverlay = scene.GridOverlay != 0 ? 0 : 1;
}

void THousingLive::UndoHeadquartersArrangeStep() {
  HqScene().UndoArrangeStep();
}

void THousingLive::LoadHeadquartersWorkingTable() {
  HqScene().Building->LoadWorkingTable();
}

void THousingLive::RebuildHeadquartersFromFloor() {
  HqScene().Building->RebuildFromFloor();
}

void THousingLive::SetHeadquartersCabinetLocked(bool locked) {
  HqScene().LockedCabinet = locked ? 1 : 0;
}

void THousingLive::DrawPieceLabel(const TSceneObject& module) {
  TDirectDrawSurface* back = BackSurface();
  if (back == nullptr) return;
  if (const auto* house = dynamic_cast<const TZEB_NPCModule*>(&module)) {
    TZEB_KDraw* drawer = HouseInterior();
    if (drawer == nullptr) return;
    const int32_t viewX = ActorServices != nullptr ? ActorServices->ViewLeft() : 0;
    const int32_t viewY = ActorServices != nullptr ? ActorServices->ViewTop() : 0;
    drawer->DrawPieceLabel(house->slot, viewX, viewY);
  } else if (const auto* hall = dynamic_cast<const TLir_NPCModule*>(&module)) {
    HqScene().DrawPieceLabel(hall->kind, *back);
  }
}
