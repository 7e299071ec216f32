// TMox_MapForm, the regional map: the large map of the scene group the own person is in, with a frame,
// four scroll buttons and blinking markers for the own place, the positions the server marks (at most
// ten, the world map window's list) and the person found by the last search. Made once by the world map
// window and kept; shown by it and hidden when it closes.
#pragma once

#include <array>
#include <cstdint>

#include "platform/rect.h"
#include "ui/form.h"

class TMox_AddButton;

class TMox_MapForm : public Tqo_Form {
 public:
  static constexpr int32_t kMarkedPoints = 10;
  // Regional map kinds 1..4: picture name, width and height.
  struct TMapKind {
    const char* picture;
    int32_t width, height;
  };
  static const TMapKind& Kind(int32_t kind);
  // An anchor of a regional map: its place and whether the whole area shows as that point (fixed) or is
  // drawn to scale with its origin there.
  struct TAnchor {
    uint16_t x, y;
    uint16_t fixed;
  };

  TMox_MapForm();
  ~TMox_MapForm() override;

  // Whether the scene has a point on a regional map.
  static bool IsShownOnSmallMap(int32_t scene);
  // The anchor of a scene and the regional map kind it lies on; false when the scene has no point.
  static bool AnchorOf(int32_t scene, TAnchor& anchor, int32_t& kind);
  // A scene's point on its regional map (0, 0 for none) and the map's kind; in mode 1 the kind's map is
  // loaded and the view centred on the point.
  TPoint MapPoint(int32_t mode, int32_t scene, int32_t x, int32_t y, int32_t& kind);
  // Shown with the focus: the own point (map loaded, view centred), the found person and the marked
  // points of the current kind, the view clamped.
  void OpenSmallMap();
  // The marked positions of the world map window's list on the current kind's map.
  void RefreshMarkedPoints();
  // Direction 1 left 80, 2 right 80, 3 up 60, 4 down 60 (0 none), then the view clamped to the map.
  void ScrollView(int32_t direction);

  void Paint() override;
  // The window claims the pointer on every paint, wherever the mouse is.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;

  int32_t framePicture = -1, ownMarker = -1, markedMarker = -1, foundMarker = -1;
  int32_t mapPicture = -1;
  int32_t mapWidth = 0, mapHeight = 0;
  int32_t currentKind = 0;
  TPoint view;
  TPoint ownPoint;
  std::array<TPoint, kMarkedPoints> markedPoints{};
  TPoint foundPoint;
  std::array<TMox_AddButton*, 4> scrollButtons{};
};

// The window while it exists; null otherwise.
extern TMox_MapForm* Mox_MapForm;
// Made and registered when it does not exist.
void EnsureSmallMapForm();
