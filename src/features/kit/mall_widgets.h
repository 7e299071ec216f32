// The second widget family of the mall, the race lobby, the study window and the mini-game tables:
// buttons and tab buttons with extra press events, the paged scroll helper, the item cell with a delayed
// tooltip, text buttons and show bars drawn in screen coordinates, and three routines (a picture from an
// archive, a duration in words, the main-bag slot of an item).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ui/buttons.h"
#include "ui/image.h"
#include "ui/tabbed_grid.h"

class Tqo_Form;
class Tqo_Mem8bit;
class Tqo_ScrollButton;

// Opens the archive, decodes the named entry into a new 8-bit picture with key colour 0 switched on and
// closes the archive. An entry the archive does not hold gives an empty picture (size 0, no pixels).
std::unique_ptr<Tqo_Mem8bit> LoadMrgPicture8(const std::string& archiveName, std::string_view entryName);
// The days, hours, minutes and seconds of the count, each non-zero one as its number and its unit; "无"
// when all are zero.
std::string FormatDuration(uint32_t seconds);
// Index of the first slot of the own character's main bag holding the item, -1 when none.
int32_t FindBagSlotOfItem(uint16_t item);

// A button whose every press (even while disabled or still pressed) also fires a left- or right-press
// event with its tag.
class TMox_AddButton : public Tqo_Button {
 public:
  using Tqo_Button::Tqo_Button;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  TButtonClickEvent onLeftPress;
  TButtonClickEvent onRightPress;
};

// A tab button whose press also fires a press event with its tag.
class TMox_TabButton : public Tqo_TabButton {
 public:
  using Tqo_TabButton::Tqo_TabButton;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  TButtonClickEvent onTabPress;
};

// Two arrow buttons and a thumb on a window, joined to a paged list: the position runs 0..maximum and
// shows the items first..last. Not a widget: the owning window calls Paint from its own.
class TMox_Scroll {
 public:
  // Makes the arrows and the thumb (with the orientation) as children of the window.
  TMox_Scroll(Tqo_Form& window, uint8_t orientation);
  // Parts still on the window no longer call the scroll.
  virtual ~TMox_Scroll();
  TMox_Scroll(const TMox_Scroll&) = delete;
  TMox_Scroll& operator=(const TMox_Scroll&) = delete;

  // Places the track, arrows and thumb; positions relative to the window's client origin.
  void Place(int32_t x, int32_t y, int32_t width, int32_t height);
  void SetPageSize(int32_t n);
  // The last position; then PlaceThumb.
  void SetCount(int32_t n);
  // Ignored outside 0..maximum and when unchanged.
  void SetPos(int32_t p);
  void StepUp();
  void StepDown();
  // The track and its bottom end.
  void Paint();

  // The thumb was dragged: the position follows it (the change event fires when it changed).
  virtual void ThumbMoved();
  // The thumb goes to the position's place and the change event fires (not with maximum 0).
  virtual void PlaceThumb();

  int32_t pageSize = 0;
  int32_t position = 0;
  Tqo_Form* window = nullptr;
  int32_t maximum = 0;
  std::function<void()> onChange;
  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;
  Tqo_ScrollButton* thumb = nullptr;
  int32_t trackPicture = -1;
  uint16_t trackX = 0;
  uint16_t trackY = 0;
  uint16_t trackWidth = 0;
  uint16_t trackHeight = 0;
  int32_t firstItem = 0;
  int32_t lastItem = 0;
  bool placed = false;
};

// The same, scrolling by one item per position instead of one page.
class TMox_Scroll2 : public TMox_Scroll {
 public:
  using TMox_Scroll::TMox_Scroll;
  void ThumbMoved() override;
  void PlaceThumb() override;

 private:
  void ShowFromPosition();
};

// An item cell with its own price: presses fire events instead of dragging; hovering 400 ms opens the
// item tooltip once per visit.
class TMox_ItemImage : public Tqo_TipImage {
 public:
  // The tag and the pointer x.
  using TPressEvent = std::function<void(TObject* sender, int32_t tag, int32_t x)>;

  static constexpr uint8_t kOwnPrice = 0;
  static constexpr uint8_t kShopPrice = 2;
  static constexpr uint8_t kNoIcon = 23;
  static constexpr uint32_t kTooltipDelayMs = 400;

  // Item 0, empty.
  explicit TMox_ItemImage(Tqo_GrBasic* parent = nullptr);

  // Empty exactly when the item id is 0.
  void SetItem(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t price, uint8_t kind);

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint8_t kind = 0;
  int32_t price = 0;
  TPressEvent onLeftPress;
  TPressEvent onRightPress;
};

// A text button in screen coordinates: yellow while selected or under the mouse; an inactive one is
// neither drawn nor hit.
class TMox_StrBtn : public Tqo_GrBasic {
 public:
  using TValueEvent = std::function<void(TObject* sender, uint8_t value)>;

  // Active, not selected, text colour white.
  explicit TMox_StrBtn(Tqo_GrBasic* parent = nullptr);

  // The text centred by its byte length at 12 (large) or 8 pixels per byte, never left of the button.
  void SetText(std::string text, bool large, uint8_t style);

  void Paint() override;
  // Active: yellow under the mouse, which it takes over its screen rectangle.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  // A press inside selects it; the click event fires with the value in every case.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  bool largeFont = false;
  uint8_t textStyle = 0;
  uint32_t currentColor = 0;
  int32_t textOffsetX = 0;
  bool selected = false;
  bool active = false;
  uint8_t value = 0;
  TValueEvent onClick;
  std::string text;
};

// A picture bar with a text in screen coordinates (yellow under the mouse).
class TMox_ShowBar : public Tqo_GrBasic {
 public:
  using TValueEvent = std::function<void(TObject* sender, uint8_t value)>;

  // Active, with its face picture.
  TMox_ShowBar(Tqo_GrBasic* parent, int32_t face);

  void SetText(std::string newText) { text = std::move(newText); }

  void Paint() override;
  // Active: takes the mouse over its screen rectangle.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  // A press inside marks it pressed; the click event fires with the value in every case.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  bool active = false;
  bool pressed = false;
  uint8_t value = 0;
  std::string text;
  TValueEvent onClick;
};
