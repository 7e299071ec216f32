// The regional map: the map kinds, the anchors of the scene groups and their areas, the points, the view
// and the blinking markers.
#include "features/organisations/small_map.h"

#include <algorithm>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/random_numbers.h"
#include "features/kit/mall_widgets.h"
#include "features/organisations/world_map_view.h"
#include "scene/scene_ctrl.h"
#include "ui/interface_pictures.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// The window shows an 800 by 600 part of a larger regional picture and lays blinking markers over
// it. A scene number splits into a group (scene / 100) and an area (scene % 100); the area selects
// an anchor, and MapPoint turns that anchor and a position in the scene into a pixel of the
// regional picture. OpenSmallMap has to run before the markers mean anything, since it loads the
// picture and sets the current kind and the view. Points stay in picture coordinates, and painting
// subtracts the view from them. A point at 0, 0 stands for no marker.
TMox_MapForm* Mox_MapForm = nullptr;

namespace {

constexpr int32_t kMapViewWidth = 800;
constexpr int32_t kMapViewHeight = 600;
// The scale of a to-scale area: 17 / 160 = 0.10625 regional-map pixels per map pixel.
constexpr int64_t kMapScaleNumerator = 17;
constexpr int64_t kMapScaleDenominator = 160;

// The constant exists so that the registration runs during static initialisation. The factory
// makes a new window at each call and leaves Mox_MapForm alone; only EnsureSmallMapForm sets that.
const bool kMapRegistered =
    RegisterWindowFactory("TMox_MapForm", []() -> Tqo_GrBasic* { return new TMox_MapForm; });

// Kind k is entry k - 1, so the order is fixed by the kinds that AnchorOf hands out. Every size is
// at least 800 by 600, which keeps ScrollView's upper limits from going negative once a map is
// loaded.
constexpr std::array<TMox_MapForm::TMapKind, 4> kMapKinds = {{
    {"SMap002", 1374, 600},
    {"SMap003", 820, 600},
    {"SMap004", 1100, 650},
    {"SMap005", 1374, 600},
}};

using TAnchor = TMox_MapForm::TAnchor;

// The anchors of the four groups with a regional map. The places are this client's world data: the
// areas of a group spread over its map in rows, every fourth anchor drawn to scale. Two are fixed by
// the scenes that borrow them: the last of group 28 (scene 8) and anchor 21 of group 81 (group 82).
template <size_t N>
constexpr std::array<TAnchor, N> MapAnchorGrid(int32_t width, int32_t height) {
  std::array<TAnchor, N> anchors{};
  constexpr int32_t kColumns = 8;
  // Rounded up so that a part-filled last row counts: 19 anchors give (19 + 7) / 8 = 3 rows.
  const int32_t rows = static_cast<int32_t>((N + kColumns - 1) / kColumns);
  for (size_t i = 0; i < N; ++i) {
    const int32_t column = static_cast<int32_t>(i) % kColumns;
    const int32_t row = static_cast<int32_t>(i) / kColumns;
    // Multiplying before dividing puts the last column exactly at width - 100: for width 1374,
    // column 1 is at 60 + 1214 / 7 = 233 and column 7 at 1274. The max keeps a single-row grid
    // from dividing by zero.
    anchors[i] = TAnchor{static_cast<uint16_t>(60 + column * (width - 160) / (kColumns - 1)),
                         static_cast<uint16_t>(80 + row * (height - 200) / std::max(1, rows - 1)),
                         static_cast<uint16_t>(i % 4 == 0 ? 0 : 1)};
  }
  return anchors;
}

constexpr std::array<TAnchor, 24> kMapAnchors13 = MapAnchorGrid<24>(1374, 600);
// Entry 18 is replaced after the grid is filled, still at compile time. AnchorOf picks it by
// number for scene 8, so the table must keep at least 19 entries.
constexpr std::array<TAnchor, 19> kMapAnchors28 = [] {
  auto anchors = MapAnchorGrid<19>(820, 600);
  anchors[18] = TAnchor{16, 366, 1};
  return anchors;
}();
constexpr std::array<TAnchor, 24> kMapAnchors33 = MapAnchorGrid<24>(1100, 650);
// MapAnchorIndex sends the areas of group 81 above 7 to anchor 9 or to none, so entry 21 is
// reached only through group 82.
constexpr std::array<TAnchor, 24> kMapAnchors81 = [] {
  auto anchors = MapAnchorGrid<24>(1374, 600);
  anchors[21] = TAnchor{1239, 206, 1};
  return anchors;
}();

bool MapWithin(int32_t value, int32_t low, int32_t high) {
  return value >= low && value <= high;
}

// The anchor index of an area of group 13, 28, 33 or 81; -1 for no point. Beyond the listed cases an
// area uses the anchor of its own number; the areas past the anchors that the map still shows share
// one anchor per group (this client's choice: 11 for group 13, 5 for group 28, 19 for group 33).
int32_t MapAnchorIndex(int32_t group, int32_t area) {
  // The order of the tests matters because the ranges overlap. In group 13, area 25 lies in both
  // 22..26 and 24..68 and must give 10, while area 27 falls through to 11 and area 12 keeps its
  // own number.
  switch (group) {
    case 13:
      if (MapWithin(area, 22, 26) || area == 30 || area == 42 || area == 44 || area == 56) return 10;
      if (MapWithin(area, 24, 68)) return 11;
      return area;
    case 28:
      if (MapWithin(area, 6, 11) || area == 37 || area == 40 || MapWithin(area, 51, 70)) return 4;
      if (MapWithin(area, 19, 93)) return 5;
      return area;
    case 33:
      if (area == 48 || MapWithin(area, 53, 58) || area == 62) return 18;
      if (MapWithin(area, 24, 67)) return 19;
      return area;
    case 81:
      if (area == 99) return -1;
      if (area > 7) return 9;
      return area;
    default:
      return -1;
  }
}

template <size_t N>
bool MapPick(const std::array<TAnchor, N>& anchors, int32_t index, TAnchor& anchor) {
  // An area that kept its own number can lie past the table: area 70 of group 13 arrives as 70 and
  // is refused against 24 anchors. The -1 for no point is refused here too, and the anchor is left
  // untouched.
  if (index < 0 || index >= static_cast<int32_t>(N)) return false;
  anchor = anchors[static_cast<size_t>(index)];
  return true;
}

// value x 17 / 160 rounded half to even (value is a 16-bit map coordinate, never negative here).
int32_t MapScaled(int32_t value) {
  const int64_t product = int64_t{value} * kMapScaleNumerator;
  int64_t whole = product / kMapScaleDenominator;
  const int64_t twice = (product % kMapScaleDenominator) * 2;
  // Comparing twice the remainder with the divisor finds the half exactly, without floating point.
  // 400 gives 6800 / 160 = 42.5 and stays at the even 42; 240 gives 25.5 and goes up to 26.
  if (twice > kMapScaleDenominator || (twice == kMapScaleDenominator && whole % 2 != 0)) ++whole;
  return static_cast<int32_t>(whole);
}

}  // namespace

const TMox_MapForm::TMapKind& TMox_MapForm::Kind(int32_t kind) {
  return kMapKinds[static_cast<size_t>(std::clamp(kind, 1, 4) - 1)];
}

TMox_MapForm::TMox_MapForm() {
  SetBounds(0, 0, kMapViewWidth, kMapViewHeight);
  framePicture = FindInterfacePictureId("SMap001");
  ownMarker = FindInterfacePictureId("inf005");
  markedMarker = FindInterfacePictureId("inf006");
  foundMarker = FindInterfacePictureId("fpoint");
  struct TScrollPlace {
    const char* picture;
    int32_t x, y;
  };
  constexpr std::array<TScrollPlace, 4> kScrolls = {
      {{"map011", 25, 287}, {"map012", 750, 287}, {"map013", 387, 25}, {"map014", 387, 550}}};
  for (int32_t i = 0; i < 4; ++i) {
    auto* button = new TMox_AddButton(this);
    button->SetBounds(kScrolls[static_cast<size_t>(i)].x, kScrolls[static_cast<size_t>(i)].y, 25, 25);
    button->pictureId = FindInterfacePictureId(kScrolls[static_cast<size_t>(i)].picture);
    // The tags 1 to 4 are ScrollView's directions, so the table above must stay in the order left,
    // right, up, down.
    button->tag = i + 1;
    button->onLeftPress = [this](TObject*, int32_t tag) { ScrollView(tag); };
    scrollButtons[static_cast<size_t>(i)] = button;
  }
  visible = false;
}

TMox_MapForm::~TMox_MapForm() {
  // The factory can make further windows, so the global is cleared only by the one it points to.
  if (Mox_MapForm == this) Mox_MapForm = nullptr;
}

bool TMox_MapForm::IsShownOnSmallMap(int32_t scene) {
  const int32_t group = scene / 100, area = scene % 100;
  switch (group) {
    case 0:
      return area == 8;
    case 13:
      return !(area == 31 || area == 32 || area == 39 || area == 43 || MapWithin(area, 57, 59) || area > 68);
    case 28:
      return !(MapWithin(area, 12, 21) || area == 85 || area > 93);
    case 33:
      return !(MapWithin(area, 39, 46) || area > 67);
    case 81:
      return !(area == 19 || area == 73 || MapWithin(area, 76, 79) || area == 91 || area == 92 ||
               area == 95 || area == 97 || area == 99);
    case 82:
      return area == 4 || area == 5;
    // Groups without a case pass this test, but AnchorOf has no anchor for them and MapPoint then
    // reports kind 0.
    default:
      return true;
  }
}

// The kind is written from the group even when the result is false, so callers may use it only on
// success, as MapPoint does.
bool TMox_MapForm::AnchorOf(int32_t scene, TAnchor& anchor, int32_t& kind) {
  const int32_t group = scene / 100, area = scene % 100;
  const int32_t index = MapAnchorIndex(group, area);
  switch (group) {
    case 0:
      kind = 2;
      return area == 8 && MapPick(kMapAnchors28, 18, anchor);
    case 13:
      kind = 1;
      return MapPick(kMapAnchors13, index, anchor);
    case 28:
      kind = 2;
      return MapPick(kMapAnchors28, index, anchor);
    case 33:
      kind = 3;
      return MapPick(kMapAnchors33, index, anchor);
    case 81:
      kind = 4;
      return MapPick(kMapAnchors81, index, anchor);
    case 82:
      kind = 4;
      return MapPick(kMapAnchors81, 21, anchor);
    default:
      kind = 0;
      return false;
  }
}

TPoint TMox_MapForm::MapPoint(int32_t mode, int32_t scene, int32_t x, int32_t y, int32_t& kind) {
  kind = 0;
  TAnchor anchor{};
  int32_t anchorKind = 0;
  if (!AnchorOf(scene, anchor, anchorKind)) return TPoint{};
  kind = anchorKind;
  TPoint point{anchor.x, anchor.y};
  // Only a to-scale anchor uses the position: scene 1300 has its anchor at 60, 80, so position
  // 400, 240 lands at 60 + 42, 80 + 26 = 102, 106. For a fixed anchor x and y have no effect.
  if (anchor.fixed == 0) {
    point.X += MapScaled(x);
    point.Y += MapScaled(y);
  }
  // Any other mode leaves picture, size and view alone, so marker points can be worked out without
  // moving the map. The centred view may lie outside the picture until ScrollView clamps it.
  if (mode == 1) {
    const TMapKind& map = Kind(kind);
    mapPicture = FindInterfacePictureId(map.picture);
    mapWidth = map.width;
    mapHeight = map.height;
    view = TPoint{point.X - kMapViewWidth / 2, point.Y - kMapViewHeight / 2};
  }
  return point;
}

void TMox_MapForm::OpenSmallMap() {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(this);
  SetVisible(true);
  const Tqo_Man* own = OwnPersonOrNull();
  int32_t kind = 0;
  // The own point comes first because its kind becomes currentKind, against which the found and
  // the marked points are tested. Without an own person the kind is 0.
  ownPoint = own != nullptr ? MapPoint(1, own->SceneId, own->GetX(), own->GetY(), kind) : TPoint{};
  currentKind = kind;
  foundPoint = TPoint{};
  if (qo_SceneCtrl != nullptr && qo_SceneCtrl->TrackScene != 0 &&
      IsShownOnSmallMap(qo_SceneCtrl->TrackScene)) {
    int32_t foundKind = 0;
    foundPoint = MapPoint(2, qo_SceneCtrl->TrackScene, qo_SceneCtrl->TrackX, qo_SceneCtrl->TrackY, foundKind);
    // A found person on another regional map has no place on this picture, so the point is
    // dropped.
    if (foundKind != currentKind) foundPoint = TPoint{};
  }
  RefreshMarkedPoints();
  ScrollView(0);
}

void TMox_MapForm::RefreshMarkedPoints() {
  // Emptied first so that markers from an earlier list disappear; skipped positions stay 0, 0 in
  // their own slot.
  markedPoints.fill(TPoint{});
  const auto& positions = TLir_MapForm::MarkedPositions;
  const size_t n = std::min(positions.size(), markedPoints.size());
  for (size_t i = 0; i < n; ++i) {
    const TWorldMapPoint& position = positions[i];
    if (position.piece == 0 || !IsShownOnSmallMap(position.piece)) continue;
    int32_t kind = 0;
    const TPoint point = MapPoint(2, position.piece, position.x, position.y, kind);
    if (kind == currentKind) markedPoints[i] = point;
  }
}

void TMox_MapForm::ScrollView(int32_t direction) {
  switch (direction) {
    case 1:
      view.X -= 80;
      break;
    case 2:
      view.X += 80;
      break;
    case 3:
      view.Y -= 60;
      break;
    case 4:
      view.Y += 60;
      break;
    default:
      break;
  }
  // The lower limit is applied last, so a map size of 0 gives 0 and not a negative view. The
  // 820-pixel map lets X run only from 0 to 20, so one step right from 0 stops at 20.
  view.X = std::max(0, std::min(view.X, mapWidth - kMapViewWidth));
  view.Y = std::max(0, std::min(view.Y, mapHeight - kMapViewHeight));
}

void TMox_MapForm::Paint() {
  if (mapPicture >= 0)
    DrawInterfacePicturePart(mapPicture, left, top,
                             TRect{view.X, view.Y, view.X + kMapViewWidth, view.Y + kMapViewHeight}, false);
  DrawInterfacePicture(framePicture, left, top, true);
}

void TMox_MapForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // Markers appear only on the paints where the random draw gives 1; this makes them blink without
  // a timer.
  if (Random(2) == 1) {
    // Recomputed so that the marker follows the person while the window is open. Mode 2 keeps the
    // view where the player scrolled it.
    if (const Tqo_Man* own = OwnPersonOrNull())
      ownPoint = MapPoint(2, own->SceneId, own->GetX(), own->GetY(), currentKind);
    DrawInterfacePicturePart(ownMarker, ownPoint.X - view.X, ownPoint.Y - view.Y, TRect{12, 0, 24, 12}, true);
    for (const TPoint& point : markedPoints) {
      if (point.X != 0 && point.Y != 0)
        DrawInterfacePicturePart(markedMarker, point.X - view.X, point.Y - view.Y, TRect{12, 0, 24, 12},
                                 true);
    }
    if (foundPoint.X != 0 && foundPoint.Y != 0)
      DrawInterfacePicturePart(foundMarker, foundPoint.X - view.X, foundPoint.Y - view.Y, TRect{0, 0, 12, 12},
                               true);
  }
  manager.ClaimHover(this);
  PaintChildren(manager);
}

void TMox_MapForm::HitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  manager.ClaimHover(this);
  HitTestChildren(manager);
}

void EnsureSmallMapForm() {
  // Without a window manager nothing is made, so a later call can still create the window; once it
  // exists, further calls do nothing.
  if (Mox_MapForm != nullptr || qo_MenuHandler == nullptr) return;
  Mox_MapForm = new TMox_MapForm;
  qo_MenuHandler->AddWindow(Mox_MapForm);
}
