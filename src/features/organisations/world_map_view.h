// TLir_MapForm, the world map window: the whole world put together from nine map pieces and looked at
// one page (800 x 600) at a time, with the place labels, the four hall markers, the own position
// (blinking), the positions message 149 lists and, for a minute after a search found a person, that
// person's position. Opened by Ctrl+M; any key or a click on it closes it. On some scene maps the small
// area map shows instead.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "services/organisation_services.h"

#include "ui/form.h"

class Tqo_Button;

class TLir_MapForm : public Tqo_Form {
 public:
  static constexpr uint8_t kViewNotChosen = 0;
  static constexpr uint8_t kViewWorldMap = 1;
  static constexpr uint8_t kViewAreaMap = 2;
  // How long the person a search found stays on the map.
  static constexpr uint32_t kTrackedPersonMs = 60000;

  TLir_MapForm();
  ~TLir_MapForm() override;

  // The first paint after the world map opens: the world map, unless the own person stands on a scene
  // map of the areas 0, 13, 28, 33, 81 or 82 (map number / 100) that the small area map (made when
  // absent) has a place for; then the area map shows itself centred on the own person.
  void ChooseMapView();
  // Maps 1368, 1640 and 15935..15950: (215 - a, 86 - b); maps 16081..16100: (-a - 250, 110 - b); true
  // with the point set for those, false with (0, 0) for every other map.
  static bool FixedMarkerOffset(int32_t map, int32_t a, TPoint& point, int32_t b);

  void Paint() override {}
  // Every frame, shown or not: hidden, it forgets the page the player chose and the view choice (and
  // hides the area map); in a battle it draws nothing; otherwise it draws the page and claims the
  // pointer anywhere on the screen, its page buttons above it.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;

  // The page buttons (column -1..3, row -2..1 as the world's pieces allow).
  void PageLeft();
  void PageRight();
  void PageUp();
  void PageDown();
  // The page of the own scene (the tile maps by their region, other scenes by the page table).
  void ChooseOwnPage();
  // The view origin of the page in world pixels.
  TPoint ViewOrigin() const;
  void DrawPieces();
  void DrawLabels();
  void DrawListedPoints();
  void DrawTrackedPerson();

  // The own position on the world map (the marker's top-left corner); false when the own scene has none.
  static bool OwnPosition(TPoint& point);
  // The world point of a listed position and of the tracked person; false when the lookup gives none.
  static bool ListedPointPlace(const TWorldMapPoint& entry, TPoint& point);
  static bool TrackedPersonPlace(int32_t scene, int32_t x, int32_t y, TPoint& point);

  int32_t ownPicture = -1, listedPicture = -1, trackedPicture = -1;
  int32_t pageColumn = 0, pageRow = 0;
  int32_t columnStep = 400, rowStep = 300;
  uint8_t columnCount = 4, rowCount = 2;
  uint8_t userMoved = 0;
  uint8_t blink = 0;
  uint8_t ViewState = kViewNotChosen;
  // Left, right, up, down.
  std::array<Tqo_Button*, 4> pageButtons{};
  // The listed positions of message 149 (at most ten), emptied when the map opens; the small area map
  // reads them too.
  static constexpr size_t kMarkedPositions = 10;
  static inline std::vector<TWorldMapPoint> MarkedPositions;
};

// The window while the world stage runs; null otherwise.
extern TLir_MapForm* Lir_MapForm;
// Made and registered with the world stage's windows (with the team portrait strip); freed with them.
void CreateWorldMapWindows();
void FreeWorldMapWindows();
