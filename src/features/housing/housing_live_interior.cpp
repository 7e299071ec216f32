// The housing service's interior members: the house interior's life, the drawing of both interiors by
// scene mode, and the drawers' cell grid, pointer and view, answered once for the house (modes 8, 9)
// and the headquarters (6, 7) through InteriorOfMode, each interior made when first needed.
#include <vector>

#include "features/housing/house_interior.h"
#include "features/housing/housing_live.h"
#include "services/scene_services.h"

namespace {

// The interior of a scene mode, made when first needed within the world.
TInteriorScene* InteriorNeeded(int32_t mode) {
  // The accessors are called only for their effect of making the interior, and their results are
  // dropped; InteriorOfMode then does the look-up. For smHouseEditing only the house interior is
  // made. For a mode outside these four neither is made, which is why the callers test for null.
  if (mode == smHouse || mode == smHouseEditing) HouseInterior();
  if (mode == smHall || mode == smHallEditing) HeadquartersInterior();
  return InteriorOfMode(mode);
}

}  // namespace

// The house and the headquarters interiors are prepared and freed together with the scene's managers
// (each made when first needed).
void THousingLive::CreateHouseInterior() {
  ::CreateHouseInterior();
  CreateHeadquartersInterior();
}

void THousingLive::FreeHouseInterior() {
  // Freed in the reverse order of CreateHouseInterior. The :: on the next call picks the free
  // function; without it this member would call itself without end.
  FreeHeadquartersInterior();
  ::FreeHouseInterior();
}

void THousingLive::DrawInteriorGround(int32_t mode, int32_t viewX, int32_t viewY,
                                      std::vector<TMapPiece>& pieces) {
  // Cleared before the null test, so a missing interior gives an empty list and not the pieces of
  // an earlier call.
  pieces.clear();
  TInteriorScene* scene = InteriorNeeded(mode);
  if (scene == nullptr) return;
  std::vector<int32_t> upright;
  scene->DrawPlayScene(viewX, viewY, upright);
  for (const int32_t n : upright) {
    // The numbers in upright count within layer 1, so each must be below the size of its Entries.
    // The number is stored in the piece beside its sort position, so that DrawInteriorPiece can
    // later be given the same entry.
    const TLayerEntry& e = scene->Layers[1].Entries[static_cast<size_t>(n)];
    pieces.push_back({n, e.SortX, e.SortY});
  }
}

void THousingLive::DrawInteriorPiece(int32_t mode, int32_t viewX, int32_t viewY, int32_t entry) {
  if (TInteriorScene* scene = InteriorNeeded(mode)) scene->DrawUprightEntry(viewX, viewY, entry);
}

void THousingLive::DrawInteriorEdit(int32_t mode, int32_t& viewX, int32_t& viewY) {
  TInteriorScene* scene = InteriorNeeded(mode);
  if (scene == nullptr) return;
  scene->DrawEditScene(viewX, viewY);
  // The view is passed in and out: after drawing, the caller's values are replaced by the view the
  // scene holds. Without an interior they stay as they were.
  viewX = scene->ViewX;
  viewY = scene->ViewY;
}

void THousingLive::SetupHouseScene(int32_t scene) {
  HouseDrawer().SetupHouseScene(scene);
}

void THousingLive::SetHouseLayoutState(int32_t state) {
  // The cast keeps the low 8 bits only, so a state of 257 would be stored as 1.
  HouseDrawer().layout = static_cast<uint8_t>(state);
}

MapCell THousingLive::DrawerPointToCell(int32_t mode, int32_t x, int32_t y) {
  const TInteriorScene* scene = InteriorNeeded(mode);
  return scene != nullptr ? scene->PointToCell(x, y) : MapCell{};
}

IntPoint THousingLive::DrawerCellToPoint(int32_t mode, MapCell cell) {
  const TInteriorScene* scene = InteriorNeeded(mode);
  return scene != nullptr ? scene->CellToPoint(cell.column, cell.row) : IntPoint{};
}

bool THousingLive::DrawerCellBlocked(int32_t mode, MapCell cell) {
  const TInteriorScene* scene = InteriorNeeded(mode);
  // A missing interior counts as blocked, the opposite of the edit and press queries below, which
  // then answer false. The order of the || also keeps the null pointer from being used.
  return scene == nullptr || scene->IsCellBlocked(cell.column, cell.row);
}

IntPoint THousingLive::DrawerSnapPointToCell(int32_t mode, IntPoint point) {
  const TInteriorScene* scene = InteriorNeeded(mode);
  // Without an interior the point comes back unchanged, not zeroed as a default point might be.
  return scene != nullptr ? scene->SnapPointToCell(point) : point;
}

bool THousingLive::DrawerBlockedAtPoint(int32_t mode, IntPoint point) {
  const TInteriorScene* scene = InteriorNeeded(mode);
  return scene == nullptr || scene->IsBlockedAtPoint(point.x, point.y);
}

void THousingLive::DrawerFreePoint(int32_t mode, int32_t& x, int32_t& y) {
  if (const TInteriorScene* scene = InteriorNeeded(mode)) scene->MoveToFreePoint(x, y);
}

void THousingLive::DrawerMapSize(int32_t mode, int32_t& width, int32_t& height) {
  // Without an interior neither value is written, so the caller must set both before the call.
  if (const TInteriorScene* scene = InteriorNeeded(mode)) {
    width = scene->Ox;
    height = scene->Oy;
  }
}

void THousingLive::DrawerMouseMove(int32_t mode, int32_t x, int32_t y) {
  if (TInteriorScene* scene = InteriorNeeded(mode)) scene->SetPointerPosition(x, y);
}

void THousingLive::MoveDrawerSelection(int32_t mode, int32_t direction) {
  if (TInteriorScene* scene = InteriorNeeded(mode)) scene->ScrollView(direction);
}

bool THousingLive::DragEnabled(int32_t mode) {
  const TInteriorScene* scene = InteriorNeeded(mode);
  // EditorEnabled makes the same test on EditArmed, so a change to one answer has to be matched in
  // the other.
  return scene != nullptr && scene->EditArmed != 0;
}

void THousingLive::BeginPieceDrag(int32_t mode) {
  // No position is passed, so the press can only refer to what the scene already holds;
  // DrawerMouseMove is the member that hands it a pointer position.
  if (TInteriorScene* scene = InteriorNeeded(mode)) scene->PressPointer();
}

void THousingLive::EndPieceDrag(int32_t mode) {
  if (TInteriorScene* scene = InteriorNeeded(mode)) scene->ReleasePointer();
}

bool THousingLive::EditorEnabled(int32_t mode) {
  const TInteriorScene* scene = InteriorNeeded(mode);
  return scene != nullptr && scene->EditArmed != 0;
}

bool THousingLive::PieceButtonHeld(int32_t mode) {
  const TInteriorScene* scene = InteriorNeeded(mode);
  return scene != nullptr && scene->PressPending != 0;
}

bool THousingLive::PieceReleaseMark(int32_t mode) {
  const TInteriorScene* scene = InteriorNeeded(mode);
  // Reading leaves the mark set. A caller that acts on it has to call ClearPieceReleaseMark, or
  // the same release would be seen again at the next query.
  return scene != nullptr && scene->Released != 0;
}

void THousingLive::ClearPieceReleaseMark(int32_t mode) {
  if (TInteriorScene* scene = InteriorNeeded(mode)) scene->Released = 0;
}
