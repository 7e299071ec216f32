// The housing service's directory members: the land-map click, the land-scene flag, the selection of
// the current house, the house door under the pointer, whether a house stands behind a door, the
// attribute window's discard and the land-map labels.
#include "features/housing/home_att_form.h"
#include "features/housing/home_handle.h"
#include "features/housing/house_plot_tables.h"
#include "features/housing/house_trade.h"
#include "features/housing/housing_live.h"
#include "services/scene_services.h"
#include "ui/widget_text.h"

namespace {

// Without a scene service the scene number reads as 0.
int32_t DirectorySceneId() {
  return SceneServices != nullptr ? SceneServices->SceneId() : 0;
}

// House floors are the numbers 23000 to 24999 that are not multiples of 100: 23101 passes, while
// 23100 and 25001 do not.
bool IsHouseFloorNumber(int32_t scene) {
  return scene % 100 != 0 && scene >= 23000 && scene <= 24999;
}

void DrawDirectoryLabels(const std::vector<Tmav_homeHandle::TLandLabel>& labels) {
  for (const Tmav_homeHandle::TLandLabel& label : labels)
    DrawWidgetText(label.large ? 2 : 0, label.x, label.y, 1, label.colour, 0, label.wrapWidth,
                   label.lineHeight, label.text);
}

}  // namespace

bool THousingLive::HouseClickAt(TShiftState /*shift*/, int32_t mapX, int32_t mapY) {
  Tmav_homeHandle& home = HomeHandle();
  home.ClickLandMap(DirectorySceneId(), mapX, mapY);
  // ClickLandMap reports through PlotClickConsumed instead of a return value. The flag is cleared
  // once read, so that one consumed click is not reported again by a later call.
  if (!home.PlotClickConsumed) return false;
  home.PlotClickConsumed = false;
  return true;
}

void THousingLive::SetLandScene(bool on) {
  HomeHandle().OnLandMap = on;
  // Only entering the land scene closes the attribute window; leaving it just drops the flag.
  if (on) CloseHouseAttributes();
}

// The leading :: reaches the free function of the same name; without it the lookup would stop at
// this member, which takes no arguments.
int32_t THousingLive::SelectHouseOfCurrentMap() {
  Tmav_homeHandle& home = HomeHandle();
  ::SelectHouseOfCurrentMap(home, static_cast<uint16_t>(DirectorySceneId()));
  return home.currentStyle;
}

void THousingLive::SetPointedDoor(int32_t scene) {
  // Any other scene number leaves an earlier door in place; the hover ends through ClearHoverFlag.
  // The range test also guarantees that the number fits the 16-bit field.
  if (!IsHouseFloorNumber(scene)) return;
  Tmav_homeHandle& home = HomeHandle();
  home.HoverHouseDoor = true;
  home.HoverHouseMapId = static_cast<uint16_t>(scene);
}

bool THousingLive::IsHouseBuilt(int32_t scene) {
  return HomeHandle().HasHouseOnMap(scene);
}

std::string THousingLive::HousePlaceName(int32_t landMap, int32_t plot) {
  // Checked before the cast, since 65536 would wrap to 0 and look up a plot of another map.
  if (landMap < 0 || landMap > 0xFFFF) return {};
  const Rmav_EmptySpace* row = LandPlotTable(PlaceIndexOf(static_cast<uint16_t>(landMap), plot));
  return row != nullptr ? row->address : std::string();
}

void THousingLive::ClearHoverFlag() {
  HomeHandle().HoverHouseDoor = false;
}

void THousingLive::DiscardHouseAttributes() {
  CloseHouseAttributes();
}

void THousingLive::DrawLandLabels(int32_t viewLeft, int32_t viewTop) {
  Tmav_homeHandle& home = HomeHandle();
  if (home.OnLandMap) {
    DrawDirectoryLabels(home.SoldPlotLabels(viewLeft, viewTop));
    DrawDirectoryLabels(home.SignboardLabels(viewLeft, viewTop));
  }
  // The hovered door's labels do not depend on the land-map flag, and they come last, so they are
  // drawn over the plot and signboard labels.
  if (home.HoverHouseDoor) DrawDirectoryLabels(home.HoveredHouseLabels(viewLeft, viewTop));
}

void THousingLive::UseFurniturePiece(int32_t slot, int32_t kind) {
  HomeHandle().UseFurniturePiece(slot, kind);
}

void THousingLive::SetHouseInputMode(uint8_t mode) {
  HomeHandle().InputMode = mode;
}

// The cells are made row by row from the given corner: column 1, row 5 lies at left + 40, top +
// 200. Without a window none are made.
void THousingLive::MakeHouseItemCells(Tqo_GrBasic* window, int32_t left, int32_t top) {
  if (window == nullptr) return;
  for (int32_t row = 0; row < 6; ++row) {
    for (int32_t column = 0; column < 2; ++column)
      new Tmav_FurnitureItemImage(window, left + 40 * column, top + 40 * row, column, row);
  }
}
