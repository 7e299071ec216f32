// The scrolled window base and the number editor.
#include "features/kit/scroll_form.h"

#include <limits>

#include "common/text_utils.h"
#include "hud/dialog_buttons.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"

TNumberEditorHost* SeaSupplyEditors = nullptr;

TDox_ScrollForm::TDox_ScrollForm() {
  SetBorder(8);
  UseFrameStyle2();
  closeBox = new Tqo_CloseButton(this);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->onClick = [this](TObject*, int32_t) { Close(); };
  upButton = new Tqo_Button(this);
  upButton->onClick = [this](TObject*, int32_t) { ScrollUp(); };
  downButton = new Tqo_Button(this);
  downButton->onClick = [this](TObject*, int32_t) { ScrollDown(); };
  thumb = new Tqo_ScrollButton(this);
  thumb->orientation = kVertical;
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
  thumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlaceThumb(); };
  visible = false;
}

void TDox_ScrollForm::ScrollUp() {
  if (firstItem >= 1) --firstItem;
  PlaceThumb();
}

void TDox_ScrollForm::ScrollDown() {
  // With 10 items and a page of 4 the last first item is 6; when every row fits, nothing moves.
  if (firstItem < itemCount - page) ++firstItem;
  PlaceThumb();
}

// Maps the thumb's share of its travel onto the possible first items, rounding down. With 10
// items, a page of 4 and a thumb range of 20 to 120, top 75 gives 6 * 55 / 100 = 3. On release
// PlaceThumb snaps the thumb to 20 + 100 * 3 / 6 = 70.
void TDox_ScrollForm::ThumbMoved() {
  if (page >= itemCount) return;
  const int64_t travel = int64_t{thumb->maxPosition} - thumb->minPosition;
  // Guards the division below against a zero travel.
  if (travel <= 0) {
    firstItem = 0;
    return;
  }
  firstItem =
      static_cast<int32_t>((int64_t{itemCount} - page) * (int64_t{thumb->top} - thumb->minPosition) / travel);
}

void TDox_ScrollForm::PlaceThumb() {
  // Returning here also keeps the divisor below above zero.
  if (page >= itemCount) {
    thumb->top = thumb->minPosition;
    return;
  }
  const int64_t travel = int64_t{thumb->maxPosition} - thumb->minPosition;
  thumb->top = static_cast<int32_t>(thumb->minPosition + travel * firstItem / (int64_t{itemCount} - page));
}

TDox_Editor::TDox_Editor(Tqo_GrBasic* parent) : Tqo_Editor(parent) {}

void TDox_Editor::MouseDown(TShiftState, int32_t, int32_t) {
  TNumberEditorHost* host = SeaSupplyEditors;
  if (host == nullptr || host->ActiveEditor() == tag) return;
  // The check runs before the switch, so the host still reports the editor being left as active
  // while its value is corrected.
  if (host->ActiveEditor() != -1) host->CheckEditor(host->ActiveEditor());
  host->SetActiveEditor(tag);
}

void TDox_Editor::KeyDown(uint16_t key, TShiftState shift) {
  Tqo_Editor::KeyDown(key, shift);
  // The base handler may have changed the text without going through InsertChar, so the number is
  // read again here.
  UpdateNumber();
}

void TDox_Editor::InsertChar(char character) {
  if (character < '0' || character > '9') return;
  Tqo_Editor::InsertChar(character);
  UpdateNumber();
}

void TDox_Editor::UpdateNumber() {
  const std::string trimmed = TrimBlanks(Text());
  // An empty text is settled first, so it cannot reach the failure branch below, which stands for
  // too many digits.
  if (trimmed.empty()) {
    number = 0;
    return;
  }
  // Only digits reach the text, so a text that is no 32-bit number is one beyond the range.
  if (!TryTextToInt(trimmed, number)) number = std::numeric_limits<int32_t>::max();
}
