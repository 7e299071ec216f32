// Picking one text out of a short list: TB_SelectForm, the drop-down list with nine rows and its own
// picture scroll bar; TB_ComboBox, an editor with a drop-down button and its list; TB_ChooseForm, the
// modal chooser around a combo box with a title, OK and Cancel; TB_Label, a label that reports presses.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/input_targets.h"
#include "ui/labels.h"
#include "ui/list_boxes.h"

class Tqo_Button;
class Tqo_Editor;
class TB_Image;
class TB_ComboBox;

class TB_SelectForm : public Tqo_PopForm, public TRoutedPopup {
 public:
  static constexpr size_t kMaxEntries = 256;  // the look-up by text counts entries in a byte
  static constexpr int32_t kRowHeight = 20;
  static constexpr int32_t kRowWidth = 130;

  // At (0, 32), 140 × 199, picture "mav001"; the thumb, the up and down buttons, the track and a spare
  // image at its right edge.
  TB_SelectForm();
  // A list freed before its combo box (a window manager freeing every window in list order at the
  // program's end) tells the combo box, which then has no list to free.
  ~TB_SelectForm() override;

  // Appends an entry; a list that holds kMaxEntries takes no more.
  void AddItem(const std::string& text);
  // No entries, scrolled to the top, nothing chosen.
  void Clear();
  // The entry, or an empty text outside the list.
  std::string GetItem(int32_t index) const;
  // The first entry equal to the text, -1 when none.
  int32_t IndexOf(const std::string& text) const;
  // An entry among the rows shown is chosen and the choice event fires; any other index does nothing.
  void SelectIndex(int32_t index);
  int32_t Count() const { return static_cast<int32_t>(entries.size()); }

  void ScrollUp();
  void ScrollDown();
  // The thumb at the place of the first visible entry.
  void PlaceThumb();
  // The first visible entry follows the thumb.
  void ThumbMoved();
  // The down button at (140, h), the track as high as h, the thumb's lowest place h - 15.
  void SetScrollHeight(int32_t h);

  void Paint() override {}
  // The background (a short list keeps its picture's bottom edge), the rows with the one under the
  // pointer highlighted, the dragged thumb, the hover, then the scroll parts (ClaimWindowArea and the
  // children, as every window).
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The row under the pointer is chosen and the choice event fires.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The list has the focus while it is open, so a release ends a drag of its thumb here.
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;

  TPopupRoute PopupRoute() const override { return TPopupRoute::DropDownList; }
  // The drop-down list has no scroll controls of its own.
  Tqo_GrBasic* UpControl() override { return nullptr; }
  Tqo_GrBasic* DownControl() override { return nullptr; }
  Tqo_GrBasic* ThumbControl() override { return nullptr; }
  // A press on a drop-down list chooses and closes it; buttons and picture elements take the press
  // and leave it open; anything else closes it.
  TDropDownPress DropDownPress(const TObject* hover) override;

  std::vector<std::string> entries;
  uint16_t firstVisible = 0;
  uint8_t visibleRows = 9;
  std::string chosenText;
  TB_ComboBox* owner = nullptr;  // the combo box whose list this is, while both exist
  int32_t chosenIndex = -1;
  bool dragging = false;
  int32_t grabOffset = 0;
  std::array<TRect, 9> rowRects{};  // relative to the list
  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;
  TB_Image* track = nullptr;
  TB_Image* spareImage = nullptr;
  TB_Image* thumb = nullptr;
  uint16_t rowTextColor = 0x001F;
  uint16_t rowBackColor = 0;
  uint16_t hoverBackColor = 0xFD55;
  TNotifyEvent onChoice;
  int32_t thumbTop = 15;
  int32_t thumbBottom = 172;

 private:
  void StartThumbDrag();
  // The rows shown, each with its entry index, offset by the list's position.
  template <typename Visit>
  void ForShownRows(Visit visit) const;
};

class TB_ComboBox : public Tqo_GrBasic {
 public:
  // The drop-down button and the editor join the window; the list is registered as a window of its own
  // at (0, 32) and copies a chosen entry into the editor.
  explicit TB_ComboBox(Tqo_GrBasic* window);
  // Hides the list when it is open, then unregisters and frees it.
  ~TB_ComboBox() override;

  void AddItem(const std::string& text);
  void Clear();
  std::string GetItem(int32_t index) const;
  int32_t IndexOf(const std::string& text) const;
  const std::string& GetText() const;
  void SetText(const std::string& text);
  // The button and the editor by (dx, dy) in the window, the list by (dx, dy) plus the window's
  // position, so that it opens below the editor.
  void MoveBy(int32_t dx, int32_t dy);
  // An open list is queued for hiding; a closed one opens as the pop-up where it stands.
  void ToggleList();
  // Shows or hides the button and the editor; hiding also closes the list.
  void SetShown(bool flag);

  void Paint() override {}
  // An open list is drawn again here, so that it lies above the window that holds the combo box.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;

  bool shown = false;
  Tqo_Button* dropButton = nullptr;
  Tqo_Editor* editor = nullptr;
  TB_SelectForm* list = nullptr;
};

// The answer of the chooser: OK or Cancel, and the entry in the editor (-1 when it is no entry).
using TChooseAnswerEvent = std::function<void(TObject* sender, bool ok, int32_t index)>;
// A hold chosen in the hold layout.
using TChooseEvent = std::function<void(TObject* sender, int32_t index)>;

class TB_ChooseForm : public Tqo_Form {
 public:
  // At (300, 170), 254 × 240, picture "ash002".
  TB_ChooseForm();

  // Makes the chooser and registers it when none exists.
  static void EnsureCreated();
  // An empty list, the answer event, the title in 《》 centred, then shown, focused and modal.
  void Open(const std::string& title, TChooseAnswerEvent answer);
  void AddName(const std::string& text);
  // The material-hold layout (kind 1 with a name editor, kind 2 with a note); the first hold is chosen
  // at once. `entries` replaces the five holds when given (the headquarters templates' slots).
  void ShowHoldChoice(int32_t kind, TChooseEvent chosen, const std::vector<std::string>& entries = {});
  // OK and Cancel: the answer with the index of the editor's text, then the chooser closes.
  void Confirm();
  void Cancel();
  // Modality ends and the chooser is unregistered and freed after this tick's handlers; the global is
  // empty at once, so the next use builds a new chooser.
  void CloseChooser();
  // The list's choice in the hold layout: the entry into the editor, then the chosen event.
  void EntryChosen();

  // The window picture at its position.
  void Paint() override;

  TB_ComboBox* comboBox = nullptr;
  Tqo_Label* titleLabel = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  TChooseAnswerEvent onAnswer;
  int32_t answeredIndex = -1;
  TChooseEvent onChosen;
  Tqo_Label* noteLabel = nullptr;
  Tqo_Editor* nameEditor = nullptr;
  Tqo_Label* captionLabel = nullptr;

 private:
  void Answer(bool ok);
};

// The chooser while one exists, else null.
extern TB_ChooseForm* B_ChooseForm;

// A label that reports presses with its tag and the pointer's x.
class TB_Label : public Tqo_Label {
 public:
  using TPressEvent = std::function<void(TObject* sender, int32_t tag, int32_t x)>;
  // Enabled.
  explicit TB_Label(Tqo_GrBasic* parent = nullptr);
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  TPressEvent onPress;
};
