// TDox_Form, the general list window: a framed window with a title, two headings and a column of rows,
// shown as fixed rows or as a scrolled list; features fill it, show it and learn the player's choice
// through its method pointers, keeping what their answers need in the caller slots.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "ui/form.h"

class Tqo_Button;
class TDox_ScrollBar;
class TValentNotePop;

#pragma pack(push, 1)
// One item of a row: item id, attribute word, one byte (the count or kind byte the tooltip takes).
struct TListItemRecord {
  uint16_t item = 0;
  uint16_t word = 0;
  uint8_t byte = 0;
};
#pragma pack(pop)
static_assert(sizeof(TListItemRecord) == 5);

// A choice or hover method pointer: the row counted from 1 (choices) or the index from 0 (hover), the
// scroll position included.
using TListRowEvent = std::function<void(int32_t)>;

// What a feature keeps in the window for its callbacks. A choice that asks a question first takes a copy
// (TDox_Form::CaptureSlots) into its answer, so that a list opened in the meantime cannot change what
// the answer sends.
struct TListCallerSlots {
  std::vector<int32_t> DataList1, DataList2, DataList3;
  std::vector<std::string> DataStrings;
  int32_t Value1 = 0, Value2 = 0, Value3 = 0, Value4 = 0;
  std::array<uint16_t, 500> RowWords{};
  std::array<TListItemRecord, 500> ItemRowsA{};
  std::array<TListItemRecord, 500> ItemRowsB{};
  std::array<std::string, 202> StringSlots{};
};

class TDox_Form : public Tqo_Form, public TListCallerSlots {
 public:
  // Without parent, hidden: frame "cwugon2", close box, OK and Cancel buttons, scroll bar, note pop-up.
  TDox_Form();
  ~TDox_Form() override;

  // --- Preparing a list. SetBounds begins every list: a list still showing is closed first (without
  // telling its callbacks, as the close box does), then the bounds are set and the list is reset.
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void Reset();
  void AddLine(const std::string& text);
  void AddLineWithObject(const std::string& text, TObject* object);
  // Empties the rows, their lengths, the three data lists and DataStrings.
  void ClearLines();
  // Shows the rows in mode 1 (fixed rows) or 2 (scrolled list): visible, modal, focused; OK and Cancel
  // hidden. Nothing while a list shows.
  void ShowInMode(uint8_t mode);
  void SetLineSpacing(int32_t pixels);
  // Mode 1 only.
  void SetFirstLineTop(int32_t offset);
  // Ends the list: disabled marks cleared, not showing, modality ended, tooltips off, window hidden.
  void CloseList();
  void CloseBoxClick();
  // Each non-zero number and non-empty picture name replaces that property of the scroll part.
  void PlaceUpButton(int32_t left, int32_t top, int32_t width, int32_t height, const std::string& picture);
  void PlaceDownButton(int32_t left, int32_t top, int32_t width, int32_t height, const std::string& picture);
  void PlaceThumb(int32_t left, int32_t top, int32_t width, int32_t height, const std::string& picture);
  // Moves the up button by (dx, dy) and the down button by dx, and adds dy to FirstLineTop.
  void ShiftScrollArea(int32_t dx, int32_t dy);
  // The hover pointer item lists install: the tooltip of the row's TooltipItems record after 400 ms.
  void TrackTooltipRow(int32_t index);
  // A copy of the caller slots for an answer that comes later.
  TListCallerSlots CaptureSlots() const { return static_cast<const TListCallerSlots&>(*this); }
  // The first visible row of a scrolled list (0 in mode 1).
  int32_t ScrollPosition() const;

  void Paint() override;
  // The window (when visible), then its note pop-up (when that is).
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t Mode = 1;
  // Offsets kept in 32 bits: a title wider than the window or a pitch above 255 still lays out.
  int32_t LineSpacing = 0;
  int32_t TitleTop = 30;
  int32_t Heading1Top = 65;
  int32_t TitleLeft = 0;
  int32_t Heading1Left = 0;
  int32_t Heading2Left = 0;
  int32_t FixedLineLeft = 0;
  uint16_t LineColor = 31;
  uint16_t TitleColor = 31;
  uint16_t Heading1Color = 0;
  uint16_t Heading2Color = 0;
  int32_t Heading2Top = 65;
  int32_t FirstLineTop = 0;
  int16_t HoverIndex = -1;
  int32_t ChosenRow = -1;
  bool LargeTitle = false;
  bool HighlightHover = true;
  bool Showing = false;
  bool CloseOnChoose = true;
  bool CloseOnRightChoose = true;
  std::string Title, Heading1, Heading2;
  // Interface picture name of the frame; not reset; empty keeps the current frame.
  std::string FramePicture = "cwugon2";
  // Per row: its byte length when added, its centred left offset after layout.
  std::vector<int32_t> LineLefts;
  std::vector<std::string> Lines;
  std::vector<TObject*> LineObjects;
  TListRowEvent OnChoose, OnRightChoose, OnHover;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  Tqo_Button* CloseBox = nullptr;
  TDox_ScrollBar* ScrollBar = nullptr;
  std::array<TListItemRecord, 300> TooltipItems{};
  bool DisableRows = false;
  std::array<uint8_t, 10> DisabledMarks{};
  // 0 plain, 1 two regions, 2 tab strip.
  uint8_t Variant = 0;
  uint8_t SelectedTab = 0;
  // The tab routine of the virtual-goods exchange list: refills the rows for the chosen tab (1..4).
  std::function<void(int32_t)> OnTabChosen;
  TValentNotePop* NotePop = nullptr;
  bool TooltipPending = false;
  uint32_t TooltipStart = 0;
  int32_t TooltipRow = -1;
  bool ItemTooltips = false;
  // The texts of the tab strip's tabs 1..4.
  static const std::string& TabText(int32_t n);
  // The tab strip: tab n's text at (kTabLeft + kTabStep × (n - 1), kTabTop) on the screen.
  static constexpr int32_t kTabCount = 4;
  static constexpr int32_t kTabLeft = 418;
  static constexpr int32_t kTabStep = 60;
  static constexpr int32_t kTabTop = 147;
  // An item tooltip shows once the mouse has rested this long on its row.
  static constexpr uint32_t kTooltipDelayMs = 400;

  // The pair (kind, value) of the server choice list showing, 0 when a list of another road shows.
  int32_t ListKind = 0;
  int32_t ListValue = 0;

  // The value a feature left for the pointer and the window manager, which read and clear it.
  int32_t pendingValue = 0;

  // The tool-group list of the scene's utility function (its 27 rows are the exchange rows): the hovered
  // row's items are painted beside the list, a chosen row asks whether to exchange its items. Both are
  // registered by name ("OnToolGroupHover", "OnToolGroupChoice") when the list window is made.
  void OnToolGroupHover(int32_t index);
  void OnToolGroupChoice(int32_t row);

 private:
  static constexpr int32_t kWrapWidth = 450;
  static constexpr int32_t kLineHeight = 18;
  static constexpr uint16_t kRegionNoteBack = 0xAAA0;

  // Rows drawn: every row in mode 1, the scroll bar's visible count from the scroll position in mode 2.
  int32_t RowsShown() const;
  // Screen rectangle of drawn row i (0-based from the first drawn): byte length × 8 wide, 16 high.
  TRect RowRect(int32_t i) const;
  // The drawn row under the screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // One text of the window (small glyphs, or large ones); an empty text draws nothing, a background 0
  // none.
  static void DrawText(int32_t x, int32_t y, uint16_t colour, uint16_t back, const std::string& text,
                       bool large);
  // The rows with their hover, the two regions or the tab strip, and the item tooltip.
  void PaintRows(Tqo_MenuHandler& manager);
  // The item tooltip for the hovered index (-1: none hovered, or a list whose tooltips do not count).
  void UpdateItemTooltip(Tqo_MenuHandler& manager, int32_t hovered);
  void RelayoutScrollBar();
};

// After a show: the row pitch and the first row's top a caller gives (0 keeps the window's own). In
// mode 2 the first row's top replaces the laid-out one and the rows shown follow the new pitch.
void ApplyListPitch(TDox_Form& form, int32_t spacing, int32_t firstTop);

// Made by the toolkit's start-up; null before.
extern TDox_Form* Dox_Form;
// The list window, made and registered on first use when the start-up has not made it.
TDox_Form& ListForm();
