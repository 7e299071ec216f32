// TDox_ScrollForm, the base of feature windows that draw a scrolled list of rows of their own (close box,
// up and down buttons, a vertical thumb and the scroll position), and TDox_Editor, the digits-only
// single-line editor that keeps its number and tells the ship-supplies window which editor is worked on.
#pragma once

#include <cstdint>

#include "ui/editor.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

class TDox_ScrollForm : public Tqo_Form {
 public:
  // Border 8, frame set 2; the close box ("cls002", its click runs Close), the up and down buttons and
  // the vertical thumb; nothing scrolled, selection -1. The subclass places and pictures them.
  TDox_ScrollForm();

  // One row up or down while there is room; the thumb follows.
  void ScrollUp();
  void ScrollDown();
  // The first item follows the dragged thumb while the rows do not all fit. A thumb whose minimum and
  // maximum are the same has no travel: the first page shows.
  void ThumbMoved();
  // The thumb goes to the place of the first item (its minimum when every row fits).
  void PlaceThumb();
  // What closing means to the subclass; nothing here.
  virtual void Close() {}

  int32_t page = 0;
  int32_t trackPicture = -1;
  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;
  int32_t itemCount = 0;
  int32_t selection = -1;
  int32_t firstVisibleRow = 0;
  int32_t visibleCount = 0;
  int32_t firstItem = 0;
  Tqo_ScrollButton* thumb = nullptr;
  Tqo_CloseButton* closeBox = nullptr;
};

// The window whose number editors a TDox_Editor reports to (the ship-supplies window): its active
// editor number (-1 none) and the check that corrects an editor's value when the player leaves it.
class TNumberEditorHost {
 public:
  virtual ~TNumberEditorHost() = default;
  virtual int32_t ActiveEditor() const = 0;
  virtual void SetActiveEditor(int32_t number) = 0;
  virtual void CheckEditor(int32_t number) = 0;
};
// Set while the ship-supplies window exists; null otherwise.
extern TNumberEditorHost* SeaSupplyEditors;

class TDox_Editor : public Tqo_Editor {
 public:
  explicit TDox_Editor(Tqo_GrBasic* parent);

  // Tells the ship-supplies window (when it exists) that this editor (its tag) is now worked on, after
  // it checked the editor left; the base's press handling is not run.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The base's keys, then the value follows the text.
  void KeyDown(uint16_t key, TShiftState shift) override;
  // Only "0".."9" are typed; the value follows the text.
  void InsertChar(char character) override;

  // The number the text shows: 0 for an empty text, the largest 32-bit value for digits beyond it.
  int32_t number = 0;

 private:
  void UpdateNumber();
};
