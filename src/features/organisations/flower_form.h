// Tfy_GiveFlowerForm, the give-flowers window: a four-line love message with a picker of classic phrases
// (Tfy_ListBoxForm with its list Tfy_ListBox), given with the flowers to a player chosen by pointing at
// him or by name, and announced on chat channel 11. Its close box frees it; the next use makes it anew.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/form.h"
#include "ui/list_boxes.h"
#include "ui/memo_editors.h"

class Tqo_Button;
class Tqo_Label;
class Tqo_ScrollButton;

// The phrase list: at most four rows of the first 52 bytes of each phrase from the top index.
class Tfy_ListBox : public Tqo_ListBox {
 public:
  static constexpr int32_t kRows = 4;
  static constexpr int32_t kShownBytes = 52;

  explicit Tfy_ListBox(Tqo_GrBasic* parent);

  // The shown part of a phrase.
  std::string_view Shown(int32_t index) const;
  // The shown row (0-based) that a click at the screen point picks, -1 for none.
  int32_t PickedRow(int32_t x, int32_t y) const;

  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The claim alone: the list's width from 2 pixels above its first row to 2 below its fourth.
  void HitTest(Tqo_MenuHandler& manager) override;
  // After the base behaviour, the phrase of the row picked goes to the owner's pick action.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  bool backgroundFlag = false;
  uint16_t backgroundColour = 0;
  int32_t lastShownRow = kRows - 1;
  int32_t topIndex = 0;
  int32_t shownBytes = kShownBytes;
  int32_t listWidth = 440;
  bool drawSelected = true;
  std::function<void(int32_t index)> onPick;
};

class Tfy_ListBoxForm : public Tqo_PopForm {
 public:
  Tfy_ListBoxForm();
  // Empties the owner's pointer (forgetOnDestroy) when it still points here.
  ~Tfy_ListBoxForm() override;

  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();
  void Paint() override;

  Tfy_ListBox* list;  // children, owned by the window
  Tqo_Button* upButton;
  Tqo_Button* downButton;
  Tqo_ScrollButton* thumb;
  Tfy_ListBoxForm** forgetOnDestroy = nullptr;
};

// The message memo: a click in it runs the click action.
class Tfy_Memo : public TLir_Memo {
 public:
  using TLir_Memo::TLir_Memo;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  std::function<void()> onClick;
};

class Tfy_GiveFlowerForm : public Tqo_Form {
 public:
  static constexpr int32_t kMemoLines = 4;

  // Builds the widgets at (100, 160).
  Tfy_GiveFlowerForm();
  // Empties fy_GiveFlowerForm when it points here; frees the picker.
  ~Tfy_GiveFlowerForm() override;

  // The prompt back, the memo cleared, the window queued for showing with the memo focused.
  void Reset();
  // Queues the picker and the window for hiding.
  void Hide();
  void TogglePhrasePicker();
  // The picker's pick: the prompt shows the first 52 bytes, the memo the whole phrase and a blank.
  void PickPhrase(int32_t index);
  void ScrollMemoUp();
  void ScrollMemoDown();
  void MemoThumbMoved();
  void PlaceMemoThumb();
  // Every memo line trimmed and followed by one blank.
  void BuildMessage();
  void GiveByPointing();
  void GiveByName();
  void PointedAtPlayer();
  void AnswerRecipientName(bool ok, const std::string& name);
  void AnnounceFlowers();
  // The picker and the window freed and forgotten (the window through the window manager's queue).
  void CloseBoxClick();

  void Paint() override;
  // A click on the window clears the picker-open flag.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t itemId = 0;
  std::string messageText;
  uint8_t giveMode = 0;  // 1 pointing, 2 by name
  Tqo_Button* closeBox;  // children, owned by the window
  Tqo_Label* promptLabel;
  Tqo_Button* dropDownButton;
  Tfy_ListBoxForm* picker = nullptr;  // a registered window of its own
  bool pickerOpen = false;
  Tfy_Memo* memo;
  Tqo_Button* memoUp;
  Tqo_Button* memoDown;
  Tqo_ScrollButton* memoThumb;
  Tqo_Button* byNameButton;
  Tqo_Button* pointingButton;
  int32_t lineCount = 0;

 private:
  // The gift to the recipient: 128, then the announcement.
  void Give(int32_t recipientId, const std::string& name);
};

// The last announcement (the recipient id's 4 bytes and the message) and recipient; kept until the next
// gift.
extern std::string FlowerLastAnnouncement;
extern std::string FlowerLastRecipient;

// Made and registered by a flower use when none exists; freed by its close box.
extern Tfy_GiveFlowerForm* fy_GiveFlowerForm;
// The use of a flower item: the window made when needed, given the item and reset.
void OpenGiveFlowerForm(int32_t itemId);
