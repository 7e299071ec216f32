// TDox_TextInputForm, the text input with a drop-down of suitable entries (TDox_TextInputPop) filled by
// an input kind: guild names, friends, nearby players, earlier item look-ups (prlfile\LookUpItem.txt),
// built-in place names by category (with their tabs) or the advanced skill's authorised names; and the
// calls the list window's service hands to it. One exists at a time, while it is used.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "hud/standard_dialogs.h"
#include "services/events.h"
#include "ui/list_boxes.h"

class Tqo_Button;
class Tqo_Editor;
class Tqo_GrBasic;
class Tqo_ModalButton;
class TDox_TextInputForm;

// The input kinds.
enum : uint8_t {
  kLookupOwnEntries = 0,  // the caller fills the entries
  kLookupGuilds = 1,
  kLookupFriends = 2,
  kLookupNearbyPlayers = 3,
  kLookupItemFile = 4,
  kLookupPlaces = 5,
  kLookupAuthorisedNames = 6,
};

// The drop-down: eight rows of the input window's entries with its scroll controls; a click on a row
// puts the entry into the input window's editor (the window manager closes the pop-up on the click).
class TDox_TextInputPop : public TDox_PopForm {
 public:
  static constexpr int32_t kRows = 8;
  // At (90, 50), 140 x 199, frame picture "mav001"; hidden.
  explicit TDox_TextInputPop(TDox_TextInputForm& owner);
  TPopupRoute PopupRoute() const override { return TPopupRoute::ScrollingDropDown; }
  // The row 0..visibleCount-1 whose rectangle (from `rowLeft`) holds the screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y, int32_t rowLeft) const;
  void Paint() override {}
  // The frame, the track, the rows (the one under the mouse green on red), the hover claim, children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

 private:
  TDox_TextInputForm& owner_;
};

class TDox_TextInputForm : public TStandardDialog {
 public:
  static constexpr int32_t kPlaceCategories = 6;
  // TDox_TextInputForm.Create: at (300, 170), 254 x 240, the drop-down button, the editor (30 bytes for
  // kind 4, else 16), OK and Cancel, the drop-down (registered with the window manager), the entries of
  // the kind. The caller keeps it in Dox_TextInputForm and registers it.
  explicit TDox_TextInputForm(uint8_t kind);
  // Another window taking modality cancels the look-up as its Cancel button would.
  void ModalityTaken(Tqo_MenuHandler& manager) override;
  ~TDox_TextInputForm() override;

  // Left-aligned empty text editor focused, the answer kept, the prompt placed, the window modal.
  void AskText(const std::string& prompt, TTextAnswerEvent answer);
  // With an answer set: the window closes, then the answer gets (0, true, the editor's text).
  void OkClick();
  // The answer (when set) gets (0, false, ""), then the window closes in any case.
  void CancelClick();
  // The OK button pressed (its look and its click).
  void EnterPressed();
  // Once: modality ends (when it is this window's), the drop-down and the window leave the window
  // manager through its free queue, and Dox_TextInputForm is cleared. Safe inside its own buttons'
  // handlers: nothing is freed before the next pump.
  void CloseAndFree();
  // The drop-down as the window manager's pop-up below the editor; kind 5 refills it for the selected
  // category from its first entry and puts that entry into the editor.
  void OpenDropDown();
  void FillEntries();
  // Entry `index` into the editor (nothing outside the entries).
  void PickEntry(int32_t index);
  // The category tab 0..5 whose rectangle holds the screen point, -1 for none.
  static int32_t TabAt(int32_t x, int32_t y);

  void Paint() override;
  // Kind 5: a click on a tab selects its category and opens the drop-down.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t inputKind;
  uint8_t placeCategory = 0;
  std::vector<std::string> entries;
  TTextAnswerEvent answer;
  Tqo_Button* dropButton;  // children, owned by the window
  Tqo_ModalButton* okButton;
  Tqo_ModalButton* cancelButton;
  Tqo_Editor* editor;
  TDox_TextInputPop* dropDown;  // its own window, freed with this one
  int32_t backgroundPicture = -1;
  int32_t editorBoxPicture = -1;

 private:
  bool closed_ = false;
};

// The look-up text input in use; null when none is open.
extern TDox_TextInputForm* Dox_TextInputForm;

// The built-in place names of category 0..5 (GB): towns, schools, headquarters, training caves, famous
// places, and all of them unsorted (22, 21, 8, 9, 15 and 75 names); empty outside.
const std::vector<std::string>& LookupPlaceNames(int32_t category);
// The lines of the look-up file (prlfile\LookUpItem.txt of the client folder), each cut to its first 30
// bytes (a double-byte character is not split); none when the file is missing.
std::vector<std::string> ReadLookUpItems();

// When none is open: a new look-up text input of the kind, created and registered, asks the prompt; the
// answer receives data 0.
void AskLookupText(int32_t kind, const std::string& prompt, TTextAnswerEvent answer);
// The look-up text input showing, null when none.
Tqo_GrBasic* LookupInputForm();
// Its cancel operation (the window manager calls it when another window becomes modal).
void CancelLookupInput();
// Where names that the server offers for an asking input go (255/107's school members): by default
// they become the open input's entries, its drop-down counting them; tests catch them here instead.
extern std::function<void(const std::vector<std::string>&)> AddLookupEntriesHook;
