// The control panel's command tags Tqo_TagButton (short-cuts to menu commands, nine pages of eight) and
// the page rules of the tags and of the fifty item short-cut pages.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "actors/own/own_role_hooks.h"
#include "hud/dialog_buttons.h"
#include "ui/image.h"

constexpr int32_t kTagPages = 9;
constexpr int32_t kTagsPerPage = 8;
// Rows 1..9 of eight command ids (-1 empty); row 0 is unused, as the per-character settings keep them.
using TTagTable = std::array<std::array<int16_t, kTagsPerPage>, kTagPages + 1>;

// Where the per-character settings keep the tag pages: the table and the current page (1..9). Filled by
// the settings' owner; null fields: no settings.
struct TTagSettings {
  TTagTable* table = nullptr;
  int16_t* currentPage = nullptr;
};
extern TTagSettings (*TagSettingsHook)();
// The settings of the tag pages (both null without the hook).
TTagSettings TagSettings();
// Writes a command id into slot 0..7 of the current tag page; nothing without settings or outside.
void StoreTagCommand(int32_t slot, int32_t command);

class Tqo_TagButton : public THintedTagButton {
 public:
  using TCommandClick = std::function<void(int32_t command)>;
  using TTagDrop = std::function<void(Tqo_TagButton* source, Tqo_GrBasic* target)>;

  explicit Tqo_TagButton(Tqo_GrBasic* parent = nullptr);

  // -1: empty. Otherwise the picture of the command's button on its page (page 8 looks on the sixth tab);
  // a command without a picture leaves the tag empty.
  void SetCommand(int32_t command);
  // Stores the id and marks the tag not empty; the picture stays.
  void SetCommandId(int32_t command);
  // Empty, command -1, no picture.
  void Clear();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // Takes the mouse over the tag's whole rectangle.
  void HitTest(Tqo_MenuHandler& manager) override;
  // The command's name on a yellow box, while not empty and not dragged.
  void ShowHint() override;
  // Not empty: the pressed frame, then the click event with the command.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // Enabled and not empty: starts dragging the tag (carried by the pointer), then the right-press event.
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // While dragging: ends it and fires the drop event with the widget under the pointer.
  void RightMouseUp(TShiftState shift, int32_t x, int32_t y) override;

  int32_t commandId = -1;
  uint8_t empty = 1;
  uint8_t dragging = 0;
  TCommandClick onCommand;
  TButtonPressEvent onRightPress;
  TTagDrop onTagDrop;
};

// An item short-cut cell: cell i shows the own character's quick-bar entry i and its tooltip after a
// hover; a left drag moves or removes the entry (the panel's DropShortcut).
class Tqo_ShortCutImage : public Tqo_Image {
 public:
  static constexpr uint32_t kTooltipDelayMs = 401;

  explicit Tqo_ShortCutImage(Tqo_GrBasic* parent = nullptr);
  // The entry's icon (or, while dragged, the window manager's dragged item); the tooltip once the hover
  // has lasted 401 ms.
  void Paint() override;
  void MouseEnter() override;
  // Ends the hover and closes the current pop-up.
  void MouseLeave() override;
  // Asks how many of the entry's item to take off the short-cut pages (the inventory window's selection
  // becomes the entry's variant); not in the special scenes or over the shark-race lobby.
  void DblClick() override;
  // Uses the entry's item (the short-cut bar's item use).
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The count question's answer: up to that many entries of the item (at most the count carried) leave
  // the pages.
  void AnswerPlaceCount(bool ok, int32_t count);

  uint8_t hovering = 0;
  uint32_t hoverStart = 0;
  // The item the count question is about and the most it allows.
  uint16_t placeItem = 0;
  int32_t placeMaximum = 0;
};

// --- Page rules.

// The tag page after a previous/next press: the pages 1 and 9 are ends (no wrap).
int32_t PrevTagPageOf(int32_t page);
int32_t NextTagPageOf(int32_t page);
// The short-cut page after a previous/next press: 1 and 50 wrap round.
int32_t PrevShortcutPageOf(int32_t page);
int32_t NextShortcutPageOf(int32_t page);
// Direction 1: the first page from 1 to 50 that holds an item; 2: the first from 50 down to 1; 1 when no
// page holds one.
int32_t FindUsedShortcutPage(const TSavedShortcutPages& pages, int32_t direction);
// Home and End: page 1 (50), or when already there the first used page from that end.
int32_t ShortcutHomePageOf(int32_t page, const TSavedShortcutPages& pages);
int32_t ShortcutEndPageOf(int32_t page, const TSavedShortcutPages& pages);
