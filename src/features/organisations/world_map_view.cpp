// The world map window: its pages and pieces, labels, markers, the own, listed and tracked points, and
// the choice between the world map and the small area map.
#include "features/organisations/world_map_view.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/ranges.h"
#include "common/timers.h"
#include "common/world_map_tables.h"
#include "features/organisations/small_map.h"
#include "features/organisations/team_portrait_strip.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/organisation_services.h"
#include "services/scene_services.h"
#include "services/world_object_services.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

TLir_MapForm* Lir_MapForm = nullptr;

namespace {

// Registers the factory as a side effect of its initialiser. A window made this way is not stored
// in Lir_MapForm; CreateWorldMapWindows does that for its own.
const bool kWorldMapRegistered =
    RegisterWindowFactory("TLir_MapForm", []() -> Tqo_GrBasic* { return new TLir_MapForm; });

// The areas (map number / 100) whose scene maps the small area map may show.
constexpr std::array<int32_t, 6> kAreaMapAreas{0, 13, 28, 33, 81, 82};

constexpr int32_t kWorldMapButtonSize = 25;
constexpr uint16_t kWorldMapLabelLineHeight = 15;
constexpr int32_t kWorldMapLabelWrap = 100;
// The marker of a point: the right half of the own and listed pictures, the left half of the tracked one.
constexpr TRect kWorldMapRightHalf{12, 0, 24, 12};
constexpr TRect kWorldMapLeftHalf{0, 0, 12, 12};
constexpr int32_t kWorldMapTrackedShift = 5;

// The map pieces in world pixels; a page draws those that meet it.
struct TWorldMapPiece {
  const char* name;
  int32_t x, y;
};
// The index in this table is what the page table below refers to, so the order of the entries must
// not change without it.
constexpr std::array<TWorldMapPiece, 9> kWorldMapPieces{{{"Map031", 0, 0},
                                                         {"Map030", 800, 0},
                                                         {"Map024", 1600, 0},
                                                         {"Map027", -400, 0},
                                                         {"Map025", 0, -300},
                                                         {"Map028", 0, 600},
                                                         {"Map026", 800, -300},
                                                         {"Map029", 800, -600},
                                                         {"Map032", 800, 600}}};
// The pieces each page shows, as indexes of kWorldMapPieces at the page's screen places.
struct TWorldMapPagePiece {
  int8_t column, row;  // row 99: any row
  std::array<int8_t, 3> pieces;
  std::array<TPoint, 3> at;
};
constexpr int8_t kWorldMapAnyRow = 99, kWorldMapNoPiece = -1;
// DrawPieces takes the first entry that fits, so the exact rows of column 0 must stand before its
// any-row entry. Each screen place is the piece's world place minus the page's origin: page (3, 1)
// starts at (1200, 300), so Map030 at (800, 0) lands at (-400, -300). A changed place must keep
// this relation, or the markers, which subtract ViewOrigin, drift off the picture.
constexpr std::array<TWorldMapPagePiece, 11> kWorldMapPagePieces{{
    {-1, kWorldMapAnyRow, {3, 0, kWorldMapNoPiece}, {TPoint{0, 0}, TPoint{400, 0}, TPoint{}}},
    {0, -1, {4, 0, kWorldMapNoPiece}, {TPoint{0, 0}, TPoint{0, 300}, TPoint{}}},
    {0, 0, {0, kWorldMapNoPiece, kWorldMapNoPiece}, {TPoint{0, 0}, TPoint{}, TPoint{}}},
    {0, kWorldMapAnyRow, {0, 5, kWorldMapNoPiece}, {TPoint{0, -300}, TPoint{0, 300}, TPoint{}}},
    {1, kWorldMapAnyRow, {0, 1, kWorldMapNoPiece}, {TPoint{-400, 0}, TPoint{400, 0}, TPoint{}}},
    {2, -2, {7, 6, kWorldMapNoPiece}, {TPoint{0, 0}, TPoint{0, 300}, TPoint{}}},
    {2, -1, {6, kWorldMapNoPiece, kWorldMapNoPiece}, {TPoint{0, 0}, TPoint{}, TPoint{}}},
    {2, 0, {1, kWorldMapNoPiece, kWorldMapNoPiece}, {TPoint{0, 0}, TPoint{}, TPoint{}}},
    {2, 1, {1, 8, kWorldMapNoPiece}, {TPoint{0, -300}, TPoint{0, 300}, TPoint{}}},
    {3, 0, {1, 2, kWorldMapNoPiece}, {TPoint{-400, 0}, TPoint{400, 0}, TPoint{}}},
    {3, 1, {1, 8, 2}, {TPoint{-400, -300}, TPoint{-400, 300}, TPoint{400, -300}}},
}};
// The four hall markers, in world pixels.
constexpr std::array<TPoint, 4> kWorldMapHallMarkers{TPoint{438, 240}, TPoint{1033, 231}, TPoint{557, 342},
                                                     TPoint{1097, 449}};
// The scenes of the tile maps (mode 0) that lie on fixed points, and the hidden ones of the tracked
// person's lookup.
constexpr TPoint kWorldMapCavePoint{464, -286};  // scene 9135

TPoint WorldMapPointOf(const TWorldMapSpot& spot) {
  return TPoint{spot.X, spot.Y};
}

// The world point of a scene in a lookup of the position table.
bool WorldMapTablePoint(int32_t scene, TWorldMapLookup lookup, TPoint& point) {
  TWorldMapSpot spot;
  if (!WorldMapPlaceOf(scene, lookup, spot)) return false;
  point = WorldMapPointOf(spot);
  return true;
}

TPoint WorldMapTileAt(int32_t scene, int32_t x, int32_t y) {
  return WorldMapPointOf(WorldMapTilePoint(scene, x, y));
}

// Scene 0 stands in when the actor services are absent.
int32_t WorldMapOwnScene() {
  return ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
}

// The fixed points of the scenes 9353..9355 that every lookup shares; false for the others.
bool WorldMapFixedTilePoint(int32_t scene, TPoint& point) {
  switch (scene) {
    case 9353:
      point = {1426, -521};
      return true;
    case 9354:
      point = {581, 860};
      return true;
    case 9355:
      point = {-372, 61};
      return true;
    default:
      return false;
  }
}

// The extra lookup that every lookup applies last; it wins where it names the scene.
void WorldMapApplyFixedMarker(int32_t scene, TPoint& point, bool& found) {
  // Called with zero offsets, FixedMarkerOffset gives the bare world point. A scene it does not
  // name leaves the point and the found flag as the earlier lookup set them.
  TPoint fixed;
  if (TLir_MapForm::FixedMarkerOffset(scene, 0, fixed, 0)) {
    point = fixed;
    found = true;
  }
}

// The own source position on a tile map: the own vehicle's while the own role rides one (as the public
// transport reports it), the own person's otherwise.
TPoint WorldMapOwnTilePosition() {
  if (ActorServices == nullptr) return {};
  TPoint at{ActorServices->OwnX(), ActorServices->OwnY()};
  const int32_t cart = ActorServices->CartNumber();
  if (cart != 0 && WorldObjectServices != nullptr) {
    int32_t x = 0, y = 0;
    // The person's own coordinates stay in use when the vehicle's position cannot be had.
    if (WorldObjectServices->CartPosition(WorldObjectServices->FindCartIndex(cart), x, y)) at = {x, y};
  }
  return at;
}

void DrawWorldMapMarker(int32_t picture, const TPoint& at, const TRect& half) {
  DrawInterfacePicturePart(picture, at.X, at.Y, half, true);
}

}  // namespace

TLir_MapForm::TLir_MapForm() {
  left = 0;
  top = 0;
  ownPicture = FindInterfacePictureId("inf005");
  listedPicture = FindInterfacePictureId("inf006");
  trackedPicture = FindInterfacePictureId("fpoint");
  struct TPageButtonPlace {
    const char* picture;
    int32_t x, y;
  };
  constexpr std::array<TPageButtonPlace, 4> kPlaces{
      {{"map011", 25, 270}, {"map012", 750, 270}, {"map013", 750, 240}, {"map014", 750, 300}}};
  // The index is at once the button's tag and its place in pageButtons: 0 left, 1 right, 2 up, 3
  // down. PaintAndHitTest relies on it when it switches buttons 2 and 3.
  for (size_t i = 0; i < kPlaces.size(); ++i) {
    auto* button = new Tqo_Button(this);
    button->SetBounds(kPlaces[i].x, kPlaces[i].y, kWorldMapButtonSize, kWorldMapButtonSize);
    button->pictureId = FindInterfacePictureId(kPlaces[i].picture);
    button->tag = static_cast<int32_t>(i);
    button->onClick = [this](TObject*, int32_t tag) {
      switch (tag) {
        case 0:
          PageLeft();
          break;
        case 1:
          PageRight();
          break;
        case 2:
          PageUp();
          break;
        default:
          PageDown();
          break;
      }
    };
    pageButtons[i] = button;
  }
  visible = false;
}

TLir_MapForm::~TLir_MapForm() {
  if (Lir_MapForm == this) Lir_MapForm = nullptr;
}

void TLir_MapForm::ChooseMapView() {
  // The world map is set first as the fallback; each early return below leaves it in force, and
  // only the last step changes to the area map.
  ViewState = kViewWorldMap;
  if (SceneServices == nullptr || SceneServices->SceneMode() != smSceneMap || ActorServices == nullptr)
    return;
  const int32_t map = ActorServices->OwnMapNumber();
  // The integer division maps 3312 to area 33, which is listed, and 1400 to 14, which is not.
  if (std::find(kAreaMapAreas.begin(), kAreaMapAreas.end(), map / 100) == kAreaMapAreas.end()) return;
  TOrganisationServices* maps = OrganisationServices;
  if (maps == nullptr) return;
  // The small map window has to exist before it is asked about the map, so this call comes first.
  maps->EnsureSmallMapForm();
  if (!maps->SmallMapHasPlaceFor(map)) return;
  ViewState = kViewAreaMap;
  maps->ShowSmallMapCentredOnOwnPerson();
}

// The point is the marker's fixed place less (a, b), so a caller can pass its view origin or
// zeros: map 16090 with zeros gives (-250, 110). For other maps the point is reset to (0, 0),
// which is why WorldMapApplyFixedMarker uses a separate variable.
bool TLir_MapForm::FixedMarkerOffset(int32_t map, int32_t a, TPoint& point, int32_t b) {
  if (map == 1368 || map == 1640 || Within(map, 15935, 15950)) {
    point = {215 - a, 86 - b};
    return true;
  }
  if (Within(map, 16081, 16100)) {
    point = {-a - 250, 110 - b};
    return true;
  }
  point = {};
  return false;
}

void TLir_MapForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) {
    // The hidden window is still called, and uses this to forget its state: the next opening
    // chooses the view anew and starts at the own page. The small area map is hidden along with
    // it.
    userMoved = 0;
    ViewState = kViewNotChosen;
    if (Mox_MapForm != nullptr && Mox_MapForm->visible) manager.QueueHide(Mox_MapForm);
    return;
  }
  if (CurrentSceneMode() == smBattle) {
    // A battle draws nothing and drops the player's page choice, but the chosen view stays.
    userMoved = 0;
    return;
  }
  if (ViewState == kViewNotChosen) ChooseMapView();
  // The area map is a window of its own, so this one neither draws nor claims the pointer while
  // that view is chosen.
  if (ViewState == kViewAreaMap) return;
  // Columns -1 and 1 show the same pieces for any row, so the up and down buttons are switched off
  // there.
  const bool rows = pageColumn == 0 || pageColumn == 2 || pageColumn == 3;
  pageButtons[2]->enabled = rows;
  pageButtons[3]->enabled = rows;
  // Runs at each paint until a page button is used, so the page follows the own person from scene
  // to scene. It must come before the drawing, which reads the page.
  if (userMoved == 0) ChooseOwnPage();
  DrawPieces();
  const TPoint origin = ViewOrigin();
  DrawLabels();
  const int32_t hallMarker = FindInterfacePictureId("Map018");
  for (const TPoint& marker : kWorldMapHallMarkers)
    DrawInterfacePicture(hallMarker, marker.X - origin.X, marker.Y - origin.Y, true);
  // Flips between 0 and 1 at each drawn paint, so the own, listed and tracked points appear on
  // every second one and blink, while pieces, labels and hall markers stay steady.
  blink ^= 1;
  if (blink == 1) {
    TPoint own;
    const bool ownFound = OwnPosition(own);
    // A TrackAt of 0 means that nobody is tracked. Once kTrackedPersonMs have passed since it was
    // set, it goes back to 0 and the marker ends.
    if (qo_SceneCtrl != nullptr && qo_SceneCtrl->TrackAt != 0) {
      if (FrameTick - qo_SceneCtrl->TrackAt < kTrackedPersonMs) {
        DrawTrackedPerson();
      } else {
        qo_SceneCtrl->TrackAt = 0;
      }
    }
    if (ownFound)
      DrawWorldMapMarker(ownPicture, TPoint{own.X - origin.X, own.Y - origin.Y}, kWorldMapRightHalf);
    DrawListedPoints();
  }
  manager.ClaimHover(this);
  // The buttons are painted last so that they lie over the map.
  PaintChildren(manager);
}

void TLir_MapForm::HitTest(Tqo_MenuHandler& manager) {
  // The same conditions under which PaintAndHitTest draws no map, so an undrawn map does not catch
  // the pointer.
  if (!visible || CurrentSceneMode() == smBattle || ViewState == kViewAreaMap) return;
  manager.ClaimHover(this);
  HitTestChildren(manager);
}

void TLir_MapForm::PageLeft() {
  // Column 2 can be left to the left only from row 0, as column 1 has no pages above or below. The
  // refusal comes before userMoved is set, so the page goes on following the own person.
  if (pageColumn == 2 && (pageRow == -2 || pageRow == -1 || pageRow == 1)) return;
  userMoved = 1;
  if (pageColumn >= 2 && pageRow <= -2) pageRow = 0;
  pageColumn = std::max(pageColumn - 1, -1);
}

void TLir_MapForm::PageRight() {
  // The pages (2, -2), (2, -1) and (0, 1) have no way to the right.
  if ((pageColumn == 2 && pageRow == -2) || (pageColumn == 0 && pageRow == 1) ||
      (pageColumn == 2 && pageRow == -1))
    return;
  userMoved = 1;
  pageColumn = std::min(pageColumn + 1, columnCount - 1);
  // Row 1 survives only a step to column 3, where page (3, 1) exists. From (0, -1) the step leads
  // to (1, 0). Arriving in column 0 keeps the row.
  if (!(pageColumn == 3 && pageRow == 1) && pageColumn != 0) pageRow = 0;
}

void TLir_MapForm::PageUp() {
  userMoved = 1;
  --pageRow;
  // The upper limit depends on the column: row -2 in column 2, row -1 in column 0, and row 0 in
  // the others.
  if (pageColumn == 2) {
    pageRow = std::max(pageRow, -2);
  } else if (pageColumn == 0) {
    pageRow = std::max(pageRow, -1);
  } else if (pageRow < 0) {
    pageRow = 0;
  }
}

void TLir_MapForm::PageDown() {
  userMoved = 1;
  pageRow = std::min(pageRow + 1, rowCount - 1);
}

// Turns to the page of the own scene. Where a scene names no page, or only a column, the remaining
// page values stay as they were.
void TLir_MapForm::ChooseOwnPage() {
  const int32_t s = WorldMapOwnScene();
  const auto page = [this](int32_t column, int32_t row) {
    pageColumn = column;
    pageRow = row;
  };
  if (CurrentSceneMode() != smTileMap) {
    int32_t column = 0, row = 0;
    bool keepRow = false;
    // No page for the scene leaves the shown one; keepRow takes over the column alone.
    if (!WorldMapOwnPage(s, column, row, keepRow)) return;
    pageColumn = column;
    if (!keepRow) pageRow = row;
    return;
  }
  // These scenes must be handled before the return below, which ends the choice for all of 9000 to
  // 9999 except the 93xx and 98xx scenes that the switch knows.
  if (Within(s, 9125, 9133)) page(0, 1);
  if (s == 9000 || s == 9135) page(0, -1);
  if (s == 9151) page(2, -2);
  if (s / 1000 == 9 && s / 100 != 93 && s / 100 != 98) return;
  switch (s) {
    case 1000:
    case 2000:
    case 3000:
    case 4000:
      pageColumn = 1;
      break;
    case 5000:
      pageColumn = 2;
      break;
    case 6000:
      pageColumn = 0;
      break;
    case 7000:
      page(2, 0);
      break;
    case 8000:
      page(2, 1);
      break;
    case 9350:
    case 9353:
      page(2, -2);
      break;
    case 9351:
    case 9354:
      page(0, 1);
      break;
    case 9352:
    case 9355:
      pageColumn = -1;
      break;
    case 9802:
    case 9803:
      page(3, 0);
      break;
    case 9804:
    case 9851:
    case 9852:
    case 9853:
    case 9854:
      page(3, 1);
      break;
    default:
      break;
  }
}

TPoint TLir_MapForm::ViewOrigin() const {
  // The row moves the view only where the pieces differ by row. In columns -1 and 1 a row left
  // over from another page is ignored, so labels and markers still fit the picture.
  const bool rowsShift = pageColumn >= 2 || (pageColumn == 0 && (pageRow == -1 || pageRow == 1));
  return TPoint{columnStep * pageColumn, rowsShift ? rowStep * pageRow : 0};
}

// Draws the first matching entry and stops; a page without an entry shows no pieces.
void TLir_MapForm::DrawPieces() {
  for (const TWorldMapPagePiece& page : kWorldMapPagePieces) {
    if (page.column != pageColumn || (page.row != kWorldMapAnyRow && page.row != pageRow)) continue;
    for (size_t i = 0; i < page.pieces.size(); ++i) {
      if (page.pieces[i] == kWorldMapNoPiece) continue;
      const TWorldMapPiece& piece = kWorldMapPieces[static_cast<size_t>(page.pieces[i])];
      DrawInterfacePicture(FindInterfacePictureId(piece.name), page.at[i].X, page.at[i].Y, false);
    }
    return;
  }
}

void TLir_MapForm::DrawLabels() {
  const TPoint origin = ViewOrigin();
  for (const TWorldMapLabel& label : WorldMapLabels()) {
    DrawSmallWidgetText(label.x - origin.X, label.y - origin.Y, 1, label.colour, 0, kWorldMapLabelWrap,
                        kWorldMapLabelLineHeight, WorldMapLabelText(label));
  }
}

void TLir_MapForm::DrawListedPoints() {
  const TPoint origin = ViewOrigin();
  const size_t count = std::min(MarkedPositions.size(), kMarkedPositions);
  for (size_t i = 0; i < count; ++i) {
    TPoint point;
    // An entry whose scene has no place on the map is passed over and the others are still drawn.
    if (!ListedPointPlace(MarkedPositions[i], point)) continue;
    DrawWorldMapMarker(listedPicture, TPoint{point.X - origin.X, point.Y - origin.Y}, kWorldMapRightHalf);
  }
}

void TLir_MapForm::DrawTrackedPerson() {
  // This test comes on top of the blinking in PaintAndHitTest, so the marker needs both a blink
  // paint and an even tick.
  if (FrameTick % 2 != 0 || qo_SceneCtrl == nullptr) return;
  TPoint point;
  if (!TrackedPersonPlace(qo_SceneCtrl->TrackScene, qo_SceneCtrl->TrackX, qo_SceneCtrl->TrackY, point))
    return;
  const TPoint origin = ViewOrigin();
  DrawWorldMapMarker(
      trackedPicture,
      TPoint{point.X - origin.X + kWorldMapTrackedShift, point.Y - origin.Y + kWorldMapTrackedShift},
      kWorldMapLeftHalf);
}

// Inner scenes take a table point, tile maps a converted tile position or a fixed point. On tile
// maps the result is true even where no rule names the scene.
bool TLir_MapForm::OwnPosition(TPoint& point) {
  const int32_t s = WorldMapOwnScene();
  bool found = true;
  if (CurrentSceneMode() != smTileMap) {
    found = WorldMapTablePoint(s, TWorldMapLookup::Own, point);
  } else if (!Within(s, 9000, 9999) || s / 100 == 93 || s / 100 == 98) {
    const TPoint at = WorldMapOwnTilePosition();
    point = WorldMapTileAt(s, at.X, at.Y);
    // The result is not needed: the call replaces the converted point for 9353 to 9355 and leaves
    // it alone for other scenes.
    WorldMapFixedTilePoint(s, point);
  } else {
    // The tests below run in sequence and the last match wins, so the general 91xx point must come
    // before its exceptions: scene 9112 first gets (271, 209) and then (8, 254).
    point = {};
    if (s == 9000 || s == 9151) {
      const TPoint at = WorldMapOwnTilePosition();
      point = WorldMapTileAt(s, at.X, at.Y);
    }
    if (Within(s, 9001, 9020)) point = {345, 444};
    if (s / 100 == 91 && s != 9151) point = {271, 209};
    if (s / 100 == 92) point = {360, 32};
    if (Within(s, 9111, 9114)) point = {8, 254};
    if (Within(s, 9125, 9129)) point = {748, 800};
    if (Within(s, 9130, 9133)) point = {410, 866};
    if (s == 9122 || s == 9123 || s == 9140 || s == 9141) point = {kWorldMapHiddenAt, kWorldMapHiddenAt};
    if (s == 9135) point = kWorldMapCavePoint;
  }
  WorldMapApplyFixedMarker(s, point, found);
  return found;
}

bool TLir_MapForm::ListedPointPlace(const TWorldMapPoint& entry, TPoint& point) {
  const int32_t s = entry.piece;
  bool found = true;
  if (s % 1000 == 0 || s == 9151 || Within(s, 9350, 9352)) {
    point = WorldMapTileAt(s, entry.x, entry.y);
  } else if (!WorldMapFixedTilePoint(s, point)) {
    found = WorldMapTablePoint(s, TWorldMapLookup::Listed, point);
  }
  WorldMapApplyFixedMarker(s, point, found);
  return found;
}

bool TLir_MapForm::TrackedPersonPlace(int32_t s, int32_t x, int32_t y, TPoint& point) {
  bool found = true;
  // Multiples of 1000 count as tile maps, except 21000, 22000, 23000 and 24000, which go to the
  // table like ordinary scenes.
  if ((s % 1000 == 0 && !Within(s, 21000, 24998)) || s == 9151) {
    point = s == 9000 ? TPoint{WorldMapTileCoordinate(0, x), WorldMapTileCoordinate(0, y)}
                      : WorldMapTileAt(s, x, y);
  } else {
    found = WorldMapTablePoint(s, TWorldMapLookup::Tracked, point);
  }
  // The hidden place replaces whatever the lookup gave, and found becomes true even if the table
  // had no entry, so these scenes count as placed.
  if (s == 9122 || s == 9140 || s == 9141 || Within(s, 9501, 9521) || Within(s, 9801, 9825) ||
      Within(s, 10100, 10102) || s == 10200 || s == 10201 || Within(s, 10300, 10311) ||
      Within(s, 10400, 10404)) {
    point = {kWorldMapHiddenAt, kWorldMapHiddenAt};
    found = true;
  }
  if (s == 9135) {
    point = kWorldMapCavePoint;
    found = true;
  }
  // Comes last so that its scenes override all the rules above.
  WorldMapApplyFixedMarker(s, point, found);
  return found;
}

void CreateWorldMapWindows() {
  if (qo_MenuHandler == nullptr) return;
  // Each window is made only if it is missing, so a second call adds nothing. The portrait strip
  // makes the same test for itself.
  if (Lir_MapForm == nullptr) {
    Lir_MapForm = new TLir_MapForm;
    qo_MenuHandler->AddWindow(Lir_MapForm);
  }
  CreateTeamPortraitStrip();
}

void FreeWorldMapWindows() {
  FreeTeamPortraitStrip();
  if (Lir_MapForm == nullptr) return;
  TLir_MapForm* form = Lir_MapForm;
  // The manager forgets the window before it is deleted. The destructor then sets Lir_MapForm to
  // null, so a second call ends at the test above.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->ForgetElement(form);
  delete form;
}
