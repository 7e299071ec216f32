// The holy beasts of the guild headquarters: the menu of a headquarters building
// (Tzeb_ZoneCompound_Pop), the window of the zone's beast (Tzeb_NewHoly), the feeding window that lists
// the beast's food in the fourth bag (Tzeb_HolyGrowItem) and the leader's feeding amount box
// (TInputEditForm). The beasts' records are the stage controller's (169/51, 53, 54); the windows show
// them and send the 0x9B requests.
#pragma once

#include <cstdint>
#include <string>

#include "services/shell_services.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_Editor;
class TDox_Grid;

// The zone 1..8 of a guild-headquarters scene 9601..9613 (scene mod 9600, minus 5 above 5); 0 for any
// other scene.
int32_t HolyBeastZoneOfScene(int32_t scene);
// The own person's scene and its zone (0 outside the headquarters).
int32_t OwnHolyBeastScene();
int32_t OwnHolyBeastZone();
// The beast record of zone 1..8 (series, level, feeding value, figure); all 0 outside 1..8 or without a
// stage controller.
THolyBeastRecord HolyBeastRecordOfZone(int32_t zone);

class Tzeb_ZoneCompound_Pop : public Tqo_Form {
 public:
  static constexpr int32_t kEntries = 5;
  Tzeb_ZoneCompound_Pop();
  ~Tzeb_ZoneCompound_Pop() override;

  void CloseForm();
  void ShowForm();
  // Entry 0..4 of the menu; any other value closes it.
  void RunEntry(int32_t entry);
  // The entry text of 0..4.
  static const std::string& EntryText(int32_t entry);
  // The entry whose rectangle holds the screen point (the last that does), -1 for none.
  int32_t EntryAt(int32_t x, int32_t y) const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t buildingKind = 0;
  Tqo_Button* closeBox = nullptr;
};

class Tzeb_NewHoly : public Tqo_Form {
 public:
  // The window with a copy of the record of the own zone.
  Tzeb_NewHoly();
  ~Tzeb_NewHoly() override;

  void ShowForm();
  void CloseForm();
  // The animation step, the bar, the texts, the feed button and the figure.
  void DrawBeast();
  // The bar's length for a level and a feeding value (at most 229).
  static int32_t BarLength(int32_t level, int32_t feeding);
  // The screen point the figure id stands at.
  static TPoint FigurePosition(int32_t figure);
  // The step interval of a figure's animation: 200 ms for 44016..44030, else 100 ms.
  static uint32_t FrameInterval(int32_t figure);
  static const std::string& CityName(int32_t zone);
  static const std::string& BeastName(int32_t zone);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t series = 0;
  uint8_t level = 0;
  int32_t feeding = 0;
  int32_t figure = 0;
  int32_t zone = 0;
  uint8_t frame = 0;
  uint32_t frameTick = 0;
  int32_t feedPicture = -1, barFramePicture = -1, barFillPicture = -1;
  Tqo_Button* closeBox = nullptr;
};

class Tzeb_HolyGrowItem : public Tqo_Form {
 public:
  Tzeb_HolyGrowItem();
  ~Tzeb_HolyGrowItem() override;

  void CloseForm();
  // Inside the headquarters: tab 4 of the list takes every bag-4 slot holding food of the zone's beast.
  void FillList();
  // Food for the zone's beast: the first attribute code is 8000 + the beast's series, or 8004.
  bool IsFoodForBeast(uint16_t item) const;
  // The bag-4 slots holding the item with that second value.
  int32_t CountItemVariant(uint16_t item, uint16_t secondValue) const;
  // The list's right click: the number of pieces to feed is asked.
  void AskFeedCount(uint16_t item, uint16_t secondValue);
  void AnswerFeedCount(bool ok, int32_t value);

  void Paint() override;
  // Neither drawn nor hit-tested while hidden or while the count is asked.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;

  TDox_Grid* list = nullptr;
  Tqo_Button* closeButton = nullptr;
  int32_t count = 0;
  uint16_t chosenItem = 0;
  bool asking = false;
};

class TInputEditForm : public Tqo_Form {
 public:
  static constexpr int32_t kMaxAmount = 10000;
  TInputEditForm();
  ~TInputEditForm() override;

  void FocusEditor();
  void Confirm();
  void CloseForm();
  static bool IsAllDigits(const std::string& text);

  void Paint() override;
  // The box claims the pointer wherever the mouse is.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;

  Tqo_Editor* editor = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
};

// The windows while they exist; null otherwise.
extern Tzeb_ZoneCompound_Pop* zeb_ZoneCompound_Pop;
extern Tzeb_NewHoly* zeb_NewHoly;
extern Tzeb_HolyGrowItem* zeb_HolyGrowItem;
extern TInputEditForm* InputEditForm;

// A headquarters building of kind 93..97 or 160..162 was clicked: the menu, unless it or the feeding
// window is open.
void OpenHolyBeastMenu(int32_t buildingKind);
// The amount box of the leader (command 5028) when it is not open.
void OpenHolyBeastAmountBox();
// The new feeding total of 169/53 and 54 into an open holy-beast window.
void SetHolyBeastWindowFeeding(int32_t total);
// Closes the holy-beast window when it is open (a battle starts, the scene changes).
void CloseHolyBeastWindows();
