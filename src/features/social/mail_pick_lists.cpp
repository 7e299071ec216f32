// The friend picker and the archived-letter list of the write-mail window.
#include "features/social/mail_pick_lists.h"

#include <algorithm>

#include "common/code_tables.h"
#include "common/format.h"
#include "common/language.h"
#include "features/social/mail_windows.h"
#include "hud/account_window_parts.h"
#include "hud/dialog_buttons.h"
#include "platform/colours16.h"
#include "ui/editor.h"
#include "ui/memo_editors.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"

// Lets the player fill in a letter by clicking: names go to the recipient line, an archived text
// to the body. Each form is built with its frame and scroll parts, then Open ties it to its write
// window and sets the scroll state before showing it. Painting and clicking ask the same NameAt or
// RowAt, so the highlighted row is the one a click takes. Picks pass through the shared
// MailModule, which holds the friend marks, the recipients and the picked body, and from there
// into the write window's editors.
Tmav_FriListForm* mav_FriListForm = nullptr;
Tmav_MailListForm* mav_MailListForm = nullptr;

namespace {

constexpr int32_t kFriendRowStep = 21;
constexpr int32_t kLetterRowStep = 20;
constexpr int32_t kLetterCharWidth = 10;

// These constants exist for their initialisers, which register the factories at program start, so
// the forms can be created by class name.
const bool kFriListRegistered =
    RegisterWindowFactory("Tmav_FriListForm", []() -> Tqo_GrBasic* { return new Tmav_FriListForm; });
const bool kMailListRegistered =
    RegisterWindowFactory("Tmav_MailListForm", []() -> Tqo_GrBasic* { return new Tmav_MailListForm; });

// The shared frame of both lists: place, border, frame set, background and the close box.
template <typename TList>
void PlacePickList(TList& list, int32_t& background, int32_t& track) {
  list.SetBounds(290, 85, 260, 350);
  list.SetBorder(8);
  list.UseFrameStyle2();
  background = FindInterfacePictureId("add010");
  track = FindInterfacePictureId("scr004");
  auto* close = MakePictureButton<Tqo_CloseButton>(&list, 223, 5, 16, 16, "cls002");
  close->ownerClosesItself = true;
  // The capture refers to the form itself, not to this function's parameter slot, so it stays
  // valid after the return for as long as the form lives.
  close->onClick = [&list](TObject*, int32_t) { list.Close(); };
}

// Left and top edges count as inside, right and bottom edges as outside, so rectangles that touch
// never both match.
bool InRect(int32_t x, int32_t y, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return x >= x1 && x < x2 && y >= y1 && y < y2;
}

}  // namespace

// --- The friend picker ------------------------------------------------------------------------------

Tmav_FriListForm::Tmav_FriListForm() {
  PlacePickList(*this, background_, track_);
  parts = MakeHouseListParts(this, scroll, {230, 60, 230, 318, 12, 12, "scr007", "scr008", 231, "scr005"});
  MailModule.friendMarks.clear();
}

Tmav_FriListForm::~Tmav_FriListForm() {
  // The test keeps the global intact when it already points to another form.
  if (mav_FriListForm == this) mav_FriListForm = nullptr;
}

void Tmav_FriListForm::Open(TLir_EditMailForm* writer, std::vector<std::string> friends) {
  owner = writer;
  names = std::move(friends);
  // The marks run parallel to names by index, so both are replaced together.
  MailModule.friendMarks.assign(names.size(), 0);
  scroll.top = 0;
  scroll.SetCount(static_cast<int32_t>(names.size()));
  PlaceHouseListThumb(parts, scroll);
  ShowOpenedWindow(this);
}

void Tmav_FriListForm::Close() {
  // A line that still holds names stays locked against typing. This must come before
  // CloseOpenedWindow, which frees the form; no member may be touched after that call.
  if (owner != nullptr) owner->recipientEditor->editable = owner->recipientEditor->Text().empty();
  names.clear();
  CloseOpenedWindow(this, mav_FriListForm);
}

void Tmav_FriListForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawHouseListTrack(track_, left, top);
  DrawWidgetText(2, left + 76, top + 15, 1, kColourCyan, 0, 224, 24, GB("线上好友"));
  DrawSmallWidgetText(left + 64, top + 50, 1, kColourYellow, 0, 32, 16, GB("姓名"));
}

void Tmav_FriListForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const int32_t shown = std::min<int32_t>(static_cast<int32_t>(names.size()), kRows);
  const int32_t hovered = NameAt(manager.MouseX(), manager.MouseY());
  for (int32_t row = 0; row < shown; ++row) {
    const int32_t entry = scroll.top + row;
    if (entry < 0 || static_cast<size_t>(entry) >= names.size()) break;
    const bool marked = static_cast<size_t>(entry) < MailModule.friendMarks.size() &&
                        MailModule.friendMarks[static_cast<size_t>(entry)] != 0;
    // Without a hovered name, hovered is -1 and matches no entry, so the marks alone decide the
    // colour.
    const uint16_t colour = entry == hovered || marked ? kColourYellow : kColourWhite;
    DrawSmallWidgetText(left + 18, top + 80 + kFriendRowStep * row, 1, colour, kColourRed, 128, 20,
                        names[static_cast<size_t>(entry)]);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

// Takes screen coordinates. Rows are 21 pixels apart but 16 high, so the 5 pixels between them hit
// nothing. With scroll.top 4, y = top + 125 lies in row 2 (from top + 122) and gives entry 6; y =
// top + 117 falls in the gap after row 1 and gives -1.
int32_t Tmav_FriListForm::NameAt(int32_t x, int32_t y) const {
  const int32_t shown = std::min<int32_t>(static_cast<int32_t>(names.size()), kRows);
  for (int32_t row = 0; row < shown; ++row) {
    const int32_t rowTop = top + 80 + kFriendRowStep * row;
    if (!InRect(x, y, left + 10, rowTop, left + 224, rowTop + 16)) continue;
    const int32_t entry = scroll.top + row;
    return entry >= 0 && static_cast<size_t>(entry) < names.size() ? entry : -1;
  }
  return -1;
}

void Tmav_FriListForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t entry = NameAt(x, y);
  if (entry < 0) return;
  selected = entry;
  const auto at = static_cast<size_t>(entry);
  // Grown before the reference below is taken, since a resize may move the marks and leave the
  // reference dangling.
  if (MailModule.friendMarks.size() <= at) MailModule.friendMarks.resize(at + 1, 0);
  uint8_t& mark = MailModule.friendMarks[at];
  mark ^= 1;
  // A marked name is added, an unmarked one taken out again.
  if (mark == 1) {
    MailModule.recipients += names[at] + ",";
  } else {
    MailModule.recipients = RemoveName(MailModule.recipients, names[at]);
  }
  if (owner == nullptr) return;
  // The conversion affects just the displayed text. The stored recipients keep the bytes of names,
  // which RemoveName has to match later.
  owner->recipientEditor->SetText(IsSimplifiedChinese(false) ? ConvertBig5ToGb(MailModule.recipients)
                                                             : MailModule.recipients);
}

// Compares only where an entry begins, with the comma included. Removing "Ann" from "Anna,Ann,"
// fails at 0, jumps past the comma to 5, matches there and leaves "Anna,". A last name without a
// comma does not match, and the text comes back unchanged.
std::string Tmav_FriListForm::RemoveName(const std::string& recipients, const std::string& name) {
  const std::string entry = name + ",";
  for (size_t start = 0; start < recipients.size();) {
    if (recipients.compare(start, entry.size(), entry) == 0) {
      return recipients.substr(0, start) + recipients.substr(start + entry.size());
    }
    const size_t comma = recipients.find(',', start);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return recipients;
}

// --- The archived-letter list -----------------------------------------------------------------------

Tmav_MailListForm::Tmav_MailListForm() {
  PlacePickList(*this, background_, track_);
  parts = MakeHouseListParts(this, scroll, {230, 32, 230, 318, 12, 12, "scr007", "scr008", 231, "scr005"});
}

Tmav_MailListForm::~Tmav_MailListForm() {
  if (mav_MailListForm == this) mav_MailListForm = nullptr;
}

void Tmav_MailListForm::Open(TLir_EditMailForm* writer) {
  owner = writer;
  kind = writer != nullptr ? writer->kind : 0;
  lastEntry = static_cast<int32_t>(Letters().size()) - 1;
  scroll.top = 0;
  // Four letters give lastEntry 3 and a count of 12, the rows of the window. Painting and RowAt
  // count from the first letter and do not use scroll.top.
  scroll.SetCount(std::max<int32_t>(lastEntry + 1, kRows));
  PlaceHouseListThumb(parts, scroll);
  ShowOpenedWindow(this);
}

void Tmav_MailListForm::Close() {
  // Clearing the flag makes Showing false; it has to happen while owner can still be read, before
  // the form is freed.
  if (owner != nullptr) owner->archiveFlag = 0;
  CloseOpenedWindow(this, mav_MailListForm);
}

// Returns a reference, so the ownerless case needs a static empty vector that outlives the call.
const std::vector<TArchivedLetter>& Tmav_MailListForm::Letters() const {
  static const std::vector<TArchivedLetter> none;
  return owner != nullptr ? owner->archive : none;
}

// The common gate for painting, hit testing and clicks: with the flag at 0 the form neither draws
// nor reacts, even while visible.
bool Tmav_MailListForm::Showing() const {
  return visible && owner != nullptr && owner->archiveFlag != 0;
}

void Tmav_MailListForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawInterfacePicture(track_, left + 239, top + 43, true);
  DrawWidgetText(2, left + 76, top + 15, 1, kColourCyan, 0, 224, 24, GB("存档信件"));
}

void Tmav_MailListForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!Showing()) return;
  Paint();
  const std::vector<TArchivedLetter>& letters = Letters();
  const int32_t hovered = RowAt(manager.MouseX(), manager.MouseY());
  // An empty archive has lastEntry -1, so no row is drawn.
  for (int32_t row = 0; row <= std::min(lastEntry, kPickRows - 1); ++row) {
    if (static_cast<size_t>(row) >= letters.size()) break;
    DrawSmallWidgetText(left + 10, top + 70 + kLetterRowStep * row, 1,
                        row == hovered ? kColourYellow : kColourWhite, 0, width, 18,
                        letters[static_cast<size_t>(row)].title);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void Tmav_MailListForm::HitTest(Tqo_MenuHandler& manager) {
  if (Showing()) Tqo_Form::HitTest(manager);
}

int32_t Tmav_MailListForm::RowAt(int32_t x, int32_t y) const {
  const std::vector<TArchivedLetter>& letters = Letters();
  for (int32_t row = 0; row < kPickRows && row <= lastEntry; ++row) {
    if (static_cast<size_t>(row) >= letters.size()) break;
    const int32_t rowTop = top + 70 + kLetterRowStep * row;
    // The clickable width follows the title's byte count at 10 pixels each: 8 bytes end at left +
    // 80, so the row reacts from left + 10 to left + 79. Clicks to the right of a short title pick
    // nothing.
    const int32_t right =
        left + kLetterCharWidth * static_cast<int32_t>(letters[static_cast<size_t>(row)].title.size());
    if (InRect(x, y, left + 10, rowTop, right, rowTop + 18)) return row;
  }
  return -1;
}

void Tmav_MailListForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (!Showing()) return;
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  // Showing has already established that owner is set, and RowAt returns only rows within the
  // letters, so neither is tested again. The picked body replaces whatever the memo held.
  MailModule.pickedArchivedBody = Letters()[static_cast<size_t>(row)].body;
  owner->bodyMemo->SetText(MailModule.pickedArchivedBody);
}
