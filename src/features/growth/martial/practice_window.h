// TDox_DrillWugon, the practice window: the player picks one of the role's learnt martial arts and the
// window sends the practice request after the practice rules passed; practice runs on the server while
// the player does other things. It keeps the automatic energy refill and remembers the row hit in the
// stage controller, so that practice resumes after a reconnect. One window at most, not modal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/kit/scroll_form.h"

class TDox_DrillWugon : public TDox_ScrollForm {
 public:
  static constexpr uint32_t kRequestGapMs = 5000;
  static constexpr int32_t kRowsPerPage = 9;
  static constexpr int32_t kThumbTop = 78;
  static constexpr int32_t kThumbBottom = 250;
  // Row r lies at top 80 + 21 r, 16 high, from x 10 to 282 (window coordinates).
  static constexpr int32_t kFirstRowTop = 80;
  static constexpr int32_t kRowStep = 21;
  static constexpr int32_t kRowHeight = 16;
  static constexpr int32_t kRowLeft = 10;
  static constexpr int32_t kRowRight = 282;

  // At (290, 85), 290 x 300, border 8, frame style 2; close box, arrows and thumb; refill off.
  TDox_DrillWugon();
  ~TDox_DrillWugon() override;

  // Fills the rows from the role's learnt arts (on the martial drill map only arts of level 200 and
  // above that the map allows; none closes the window with a notice) and takes the focus.
  void OpenArtList();
  // Refill off in the role, the carried pointer put down, the stage controller's automatic activity
  // cleared, the window taken off the window list and freed; the global is emptied.
  void CloseForm();
  void Close() override { CloseForm(); }
  // After a reconnect: the refill as remembered, the list scrolled down to the remembered top row and
  // the remembered press repeated (which sends the practice request again).
  void ResumePractice(bool refillOn, int32_t topRow, int32_t x, int32_t y);
  // Art 2501: the partner practice in the garden scenes; true when the pointer was armed for the pick.
  bool StartPartnerPractice();
  // The armed click: a known player other than the own person under the pointer is asked.
  void PartnerPicked();
  void RefillStartedNotice();
  // The refill switch: asks first when it goes on; the role, the stage controller's memory and the
  // caption follow it.
  void ToggleRefill();
  void SetRefill(bool on);

  // The practice rules as this window applies them to its selected row; the copy and requirement tests
  // forget the running art as they run (see the source).
  bool IsSelfCastrationBarred(uint16_t art);
  bool HasStoneWallCopy(uint16_t art);
  bool CheckPracticeRequirements(int32_t practiceClass);
  bool CheckLevelCap(uint16_t art, int32_t level);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The left press: the 5-second gate, the refusals, the refill switch, the row hit and the request.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Rows visible now, and the visible slot under a screen point (-1 none).
  int32_t RowsShown() const;
  int32_t SlotAt(int32_t x, int32_t y) const;
  bool IsOwnControl(const TObject* object) const;
  // The row of an art takes its new level and proficiency (the practice result).
  void UpdateArtRow(uint16_t art, uint16_t level, int32_t proficiency);

  std::vector<std::string> names;
  std::vector<uint16_t> artIds;
  std::vector<int32_t> levels;
  std::vector<int32_t> proficiencies;
  uint16_t currentArt = 0;  // the running practice of class 1 or 2
  uint32_t lastRequestTime = 0;
  uint8_t refill = 0;
  std::string refillCaption;
  int32_t clickX = 0;
  int32_t clickY = 0;
  uint16_t openingItem = 0;  // the item whose use opened the window; its request closes the window
  uint8_t offlineMode = 0;   // 1: the practice goes on offline (its request ends the session)
  bool stopped = false;      // a click beside the practice pointer's target stopped the practice
  bool closing = false;
  int32_t backgroundPicture = -1;

 private:
  void SendRequest(uint16_t art, uint8_t value);
  void PracticeSelected();
};

// The window while it exists; null otherwise.
extern TDox_DrillWugon* Dox_DrillWugon;

// One of the three arts the command window keeps for the automatic practice after the third rebirth
// (their rows are marked).
bool IsAutoPracticeArt(uint16_t art);

// Made and registered once, then its art list opened; `openingItem` (0 none) is the item used.
TDox_DrillWugon* OpenPracticeWindow(uint16_t openingItem);
