// The hint box and the selection box: opening, placing, drawing, the selection box's layout and its
// choice that follows the mouse.
#include "ui/hint_select_boxes.h"

#include <algorithm>
#include <memory>

#include "common/errors.h"
#include "platform/colours16.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Two modal boxes share one life cycle: OpenModal hands a box to the window manager, the shown
// flag lets its paint and hit-test overrides through, and closing drops the flag before EndModal.
// A closed box stays registered, so that flag alone keeps it off the screen. The hint box is one
// shared object, filled afresh by each Show. The selection box lays its entries out in Open; the
// mouse pass records the choice, which MouseDown then reads and Answer passes to the caller.
TMox_ShowHint* Mox_ShowHint = nullptr;

namespace {

constexpr int32_t kScreenWidth = 800;
constexpr int32_t kScreenHeight = 600;
constexpr uint16_t kHintTextColor = kColourYellow;
constexpr uint16_t kEntryColor = kColourNearBlack;
constexpr uint16_t kTitleColor = kColourBlue;
constexpr uint16_t kChoiceTextColor = kColourGreen;
constexpr uint16_t kChoiceBackColor = kColourRed;
constexpr int32_t kCloseCursorKind = 9;

// The owner of the single hint box; Mox_ShowHint is its alias.
std::unique_ptr<TMox_ShowHint>& HintBoxOwner() {
  // A function-local static is constructed at the first call, so the owner is ready whatever the
  // order in which other static objects are initialised.
  static std::unique_ptr<TMox_ShowHint> owner;
  return owner;
}

// Shows the box modal and focused with the window manager, registering it when it is not yet.
void OpenModal(Tqo_GrBasic* box) {
  // Without a window manager the box is only made visible: nothing is registered, modal or
  // focused.
  Tqo_MenuHandler* manager = qo_MenuHandler;
  if (manager == nullptr) {
    box->SetVisible(true);
    return;
  }
  // A box that is reopened is still registered from its first opening, so AddWindow is left out
  // then. Registration comes before modality and focus, which both refer to the box.
  if (!manager->IsRegistered(box)) manager->AddWindow(box);
  manager->SetModal(true, box);
  manager->FocusWidget(box);
}

// Ends modality without naming a box, so the caller must do this before anything opens the next
// modal box.
void EndModal() {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, nullptr);
}

// The constant exists for its initialiser: the factory is registered during static initialisation,
// without any call from the code here.
const bool kHintBoxRegistered =
    RegisterWindowFactory("TMox_ShowHint", []() -> Tqo_GrBasic* { return new TMox_ShowHint; });
const bool kSelectBoxRegistered =
    RegisterWindowFactory("TMox_SelectForm", []() -> Tqo_GrBasic* { return new TMox_SelectForm; });

}  // namespace

// --- TMox_ShowHint ---------------------------------------------------------------------------------

TMox_ShowHint::TMox_ShowHint() {
  SetBounds(242, 112, 316, 288);
  pictureId = FindInterfacePictureId("add014");
  closeButton = new Tqo_Button(this);
  closeButton->SetBounds(290, 12, 16, 16);
  closeButton->pictureId = FindInterfacePictureId("cls002");
  closeButton->SetCursorKind(kCloseCursorKind);
  // The handler captures the box by plain pointer, so it must not run once the box has been
  // destroyed.
  closeButton->onPress = [this](TObject*, TShiftState, int32_t) { Close(); };
}

void TMox_ShowHint::Show(const std::vector<std::string>& text, int32_t lastIndex) {
  std::unique_ptr<TMox_ShowHint>& owner = HintBoxOwner();
  // The owner and its alias are set together here and cleared together in FreeMoxShowHint;
  // changing one without the other would leave Mox_ShowHint dangling or null.
  if (!owner) {
    owner = std::make_unique<TMox_ShowHint>();
    Mox_ShowHint = owner.get();
  }
  TMox_ShowHint& box = *owner;
  OpenModal(&box);
  // The box holds ten lines: a caller's longer list is cut to them, and to the lines it gave.
  const int32_t given = static_cast<int32_t>(std::min<size_t>(text.size(), kLineCapacity));
  box.firstLine = 0;
  // Three lines with lastIndex 9 give min(9, 2) = 2. An empty list gives -1, so the copy loop does
  // not run and the box opens without text.
  box.lastLine = std::min(lastIndex, given - 1);
  // All ten lines are emptied first, so a shorter text leaves nothing behind from the previous
  // Show.
  for (auto& line : box.lines) line.clear();
  for (int32_t i = 0; i <= box.lastLine; ++i) {
    box.lines[static_cast<size_t>(i)] = text[static_cast<size_t>(i)].substr(0, kLineBytes);
  }
  const int32_t pointerX = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : 0;
  const int32_t pointerY = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : 0;
  // With the width of 316 a pointer at x = 100 gives -58, raised to 0, and one at 790 gives 632,
  // lowered to 484. The clamp needs a box no larger than the screen, or its upper bound falls
  // below 0.
  box.SetLeft(std::clamp(pointerX - box.width / 2, 0, kScreenWidth - box.width));
  box.SetTop(std::clamp(pointerY - box.height / 2, 0, kScreenHeight - box.height));
  box.shown = true;
}

// The text, the position and the registration stay as they are; the next Show overwrites the first
// two.
void TMox_ShowHint::Close() {
  shown = false;
  EndModal();
}

void TMox_ShowHint::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  // firstLine and lastLine are public, so both are limited again here to keep the index within the
  // ten stored lines.
  const int32_t last = std::min(lastLine, kLineCapacity - 1);
  for (int32_t i = std::max(firstLine, 0); i <= last; ++i) {
    // Rows are 25 pixels apart: the tenth starts at 30 + 25 * 9 = 255, within the box's height of
    // 288.
    DrawSmallWidgetText(left + 20, top + 30 + 25 * i, 1, kHintTextColor, 0, 360, 20,
                        lines[static_cast<size_t>(i)]);
  }
}

void TMox_ShowHint::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (shown) Tqo_Form::PaintAndHitTest(manager);
}

void TMox_ShowHint::HitTest(Tqo_MenuHandler& manager) {
  if (shown) Tqo_Form::HitTest(manager);
}

bool TMox_ShowHint::ClaimWindowArea(Tqo_MenuHandler& /*manager*/) {
  return true;
}

// The box is unregistered before it is destroyed, since the manager would otherwise be left with a
// pointer to a freed window. A second call finds no owner and changes nothing.
void FreeMoxShowHint() {
  std::unique_ptr<TMox_ShowHint>& owner = HintBoxOwner();
  if (owner && qo_MenuHandler != nullptr) qo_MenuHandler->RemoveWindow(owner.get());
  owner.reset();
  Mox_ShowHint = nullptr;
}

// --- TMox_SelectForm -------------------------------------------------------------------------------

TMox_SelectForm::TMox_SelectForm() {
  SetBounds(300, 200, 194, 195);
  pictureId = FindInterfacePictureId("add001");
}

void TMox_SelectForm::Open(const std::vector<std::string>& text, TSelectAnswerEvent answer) {
  shown = true;
  onAnswer = std::move(answer);
  OpenModal(this);
  choice = 0;
  entries.clear();
  // A line wider than the box takes two rows and pushes the lines below it one row down.
  int32_t extra = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    TMox_StrList entry;
    entry.text = text[i];
    entry.y = CheckedAdd(CheckedAdd(40, CheckedMul(20, RangeChecked<int32_t>(i))), extra);
    const int32_t textWidth = CheckedMul(8, RangeChecked<int32_t>(entry.text.size()));
    if (textWidth > width) {
      entry.x = 12;
      entry.width = width - 24;
      entry.height = 40;
      extra += 20;
    } else {
      // One-row lines are centred: 10 bytes are 80 pixels wide and start at x = (194 - 80) / 2 =
      // 57.
      entry.x = (width - textWidth) / 2;
      entry.width = textWidth;
      entry.height = 20;
    }
    entry.colour = kEntryColor;
    entries.push_back(std::move(entry));
  }
  // The title is recoloured after the loop, which gives every line the entry colour; an empty list
  // has no title to recolour.
  if (!entries.empty()) entries[0].colour = kTitleColor;
}

// The box is hidden and modality ended before the event fires, so a handler that opens another
// modal box does not have it cancelled by EndModal afterwards.
void TMox_SelectForm::Answer() {
  shown = false;
  EndModal();
  if (onAnswer) onAnswer(this, true, choice);
}

void TMox_SelectForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  for (size_t i = 0; i < entries.size(); ++i) {
    const TMox_StrList& entry = entries[i];
    // Choice 0 means none, so the test against 0 keeps the title at index 0 from being highlighted
    // before anything is touched.
    const bool chosen = choice != 0 && i == choice;
    const uint16_t textColor = chosen ? kChoiceTextColor : static_cast<uint16_t>(entry.colour);
    const uint16_t backColor = chosen ? kChoiceBackColor : 0;
    DrawSmallWidgetText(left + entry.x, top + entry.y, 1, textColor, backColor, entry.width, 20, entry.text);
  }
}

void TMox_SelectForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (shown) Tqo_Form::PaintAndHitTest(manager);
}

void TMox_SelectForm::HitTest(Tqo_MenuHandler& manager) {
  if (shown) Tqo_Form::HitTest(manager);
}

bool TMox_SelectForm::ClaimWindowArea(Tqo_MenuHandler& manager) {
  Tqo_Form::ClaimWindowArea(manager);
  // Entries are stored relative to the box, so the pointer is converted to the same origin before
  // the comparison.
  const int32_t x = manager.MouseX() - left;
  const int32_t y = manager.MouseY() - top;
  // The bound is exclusive: 300 entries give last = 256, so i ends at 255 and the cast to a byte
  // below loses nothing.
  const auto last = std::min<size_t>(entries.size(), kLastChoosable + 1);
  for (size_t i = 1; i < last; ++i) {
    const TMox_StrList& entry = entries[i];
    const TRect area{entry.x, entry.y, entry.x + entry.width, entry.y + entry.height};
    // The right and bottom edges are excluded, so a pointer at y = 80 belongs to the row starting
    // there and not to the one covering 60 to 79. Without a match the earlier choice stands.
    if (x >= area.Left && x < area.Right && y >= area.Top && y < area.Bottom)
      choice = static_cast<uint8_t>(i);
  }
  return true;
}

// The press position is ignored: a press beside the entries answers with the one touched last.
void TMox_SelectForm::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (choice != 0) Answer();
}
