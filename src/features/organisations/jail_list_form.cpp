// The jail window: the prisoner list of one jail with the release dates, its scrolling, and the paid
// rescue asked by a click.
#include "features/organisations/jail_list_form.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/game_clock_texts.h"
#include "features/organisations/modal_windows.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/picture_windows.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// Shows one jail's prisoners as a scrolling two-column list and, in the rescue mode, turns a click
// on a row into a question and then a rescue message. OpenJailListWindow only stores the mode and
// jail code; ShowInMode turns the roster in prisoners into the text columns and shows the window.
// Drawing and scrolling count the columns, while clicks and the rescue read the roster, so a
// changed roster needs ShowInMode again. The line buttons, the thumb, the painting and the hit
// test all work from topIndex.
constexpr int32_t kJailWidth = 260;
constexpr int32_t kJailHeight = 300;
constexpr int32_t kJailLineHeight = 20;
constexpr uint16_t kJailTitleColour = 0x07FF;

// The constant exists for its initialiser, which registers the factory before the window is asked
// for by name. A window made by this factory is not stored in fy_PureListForm; JailListWindow does
// that for its own.
const bool kJailFormRegistered =
    RegisterWindowFactory("Tfy_PureListForm", []() -> Tqo_GrBasic* { return new Tfy_PureListForm; });

}  // namespace

Tfy_PureListForm* fy_PureListForm = nullptr;

std::string JailTimeText(int32_t units) {
  // Tested before the cast: -1 as an unsigned value would become 4294967295, a time far in the
  // future.
  if (units < 0) return std::string();
  return GameTimeToTextByMode(static_cast<uint32_t>(units), 0);
}

int32_t JailSceneOfSchool(int32_t school) {
  switch (school) {
    case 10:
      return 2446;
    case 11:
      return 2505;
    case 12:
      return 4103;
    case 13:
      return 1520;
    case 14:
      return 6203;
    case 15:
      return 2206;
    case 16:
      return 4505;
    case 19:
      return 2106;
    case 20:
      return 3504;
    case 21:
      return 10333;
    case 22:
      return 6121;
    case 23:
      return 4306;
    case 24:
      return 3406;
    case 25:
      return 4385;
    case 26:
      return 5202;
    case 27:
      return 6122;
    case 32:
      return 3102;
    case 33:
      return 1206;
    case 35:
      return 3207;
    case 36:
      return 5102;
    // Listed one by one to get -1, which OpenJailListWindow takes as "keep the present jail code".
    // Left to the default they would give 0, which it would store as a code.
    case 17:
    case 18:
    case 28:
    case 29:
    case 30:
    case 31:
    case 34:
    case 37:
    case 52:
    case 53:
    case 54:
    case 55:
      return -1;
    default:
      return 0;
  }
}

Tfy_PureListForm::Tfy_PureListForm() : title(GB("狱中玩家名单")) {
  SetUpPictureWindow(this, 290, 85, kJailWidth, kJailHeight, "add011");
  SetBorder(8);
  trackPicture = FindInterfacePictureId("scr004");
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(253, 5, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->onPress = [this](TObject*, TShiftState, int32_t) { Close(); };
  upButton = MakePictureButton(this, false, 260, 60, 12, 12, "scr007");
  upButton->onPress = [this](TObject*, TShiftState, int32_t) { LineUp(); };
  downButton = MakePictureButton(this, false, 260, kJailHeight - 32, 12, 12, "scr008");
  downButton->onPress = [this](TObject*, TShiftState, int32_t) { LineDown(); };
  thumb = new Tqo_ScrollButton(this);
  thumb->orientation = kVertical;
  thumb->SetBounds(261, kThumbTop, 10, 10);
  thumb->pictureId = FindInterfacePictureId("scr005");
  // The same limits, 78 and 250, scale the arithmetic in ThumbMoved and PlaceThumb, so the three
  // places must change together.
  thumb->SetMinPos(kThumbTop);
  thumb->SetMaxPos(kThumbBottom);
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
}

Tfy_PureListForm::~Tfy_PureListForm() {
  // The factory can make further windows, and destroying one of those must not clear the pointer
  // to the shared one.
  if (fy_PureListForm == this) fy_PureListForm = nullptr;
}

void Tfy_PureListForm::ShowInMode(uint8_t newMode) {
  mode = newMode;
  // The columns are rebuilt first because ListCount, used for each limit below, is the size of
  // nameColumn.
  nameColumn.clear();
  dateColumn.clear();
  for (const TPrisonerEntry& entry : prisoners) {
    nameColumn.push_back(entry.name);
    dateColumn.push_back(JailTimeText(entry.jailedUntil));
  }
  visibleLines = std::min(kMaxVisibleLines, ListCount());
  // The first visible entry survives a new roster, brought within the new one so that every shown row
  // has an entry.
  topIndex = std::clamp(topIndex, 0, std::max(0, ListCount() - kMaxVisibleLines));
  // The selection is kept by position, not by prisoner id, as long as the position still exists.
  if (selected >= ListCount()) selected = -1;
  // Runs after topIndex is settled, since the thumb's place is computed from it.
  PlaceThumb();
  ShowQueuedModal(*this);
}

void Tfy_PureListForm::Close() {
  HideQueuedModal(*this);
}

// Tests the point against each visible row, then adds topIndex. With the window's top at 85, row 0
// covers y 165 to 180 and row 1 starts at 186; the five pixels between them belong to no row and
// give -1.
int32_t Tfy_PureListForm::PrisonerAt(int32_t x, int32_t y) const {
  const int32_t dx = x - left;
  if (dx < kRowLeft || dx >= kRowRight) return -1;
  for (int32_t row = 0; row < visibleLines; ++row) {
    const int32_t rowTop = top + kFirstRowTop + kRowPitch * row;
    if (y < rowTop || y >= rowTop + kRowHeight) continue;
    const int32_t index = topIndex + row;
    // Checked against both lists, because prisoners is public and may have been replaced since the
    // columns were filled.
    return index < static_cast<int32_t>(prisoners.size()) && index < ListCount() ? index : -1;
  }
  return -1;
}

void Tfy_PureListForm::LineUp() {
  if (topIndex >= 1) --topIndex;
  PlaceThumb();
}

void Tfy_PureListForm::LineDown() {
  // ListCount is signed, so with 4 entries the limit is -6 and the list stays at 0; an unsigned
  // count would wrap to a huge limit.
  if (topIndex < ListCount() - kMaxVisibleLines) ++topIndex;
  PlaceThumb();
}

void Tfy_PureListForm::ThumbMoved() {
  // A short list has nothing to scroll, and a negative factor below would make topIndex negative.
  if (ListCount() <= kMaxVisibleLines) return;
  // Maps the 172 pixels of thumb travel onto the hidden entries: with 30 entries and the thumb at
  // 164, 86 * 20 / 172 gives 10. The division rounds down, so the last position is reached only at
  // 250. Multiplying first keeps the fraction from being lost.
  topIndex = (thumb->Position() - kThumbTop) * (ListCount() - kMaxVisibleLines) / (kThumbBottom - kThumbTop);
}

void Tfy_PureListForm::PlaceThumb() {
  // Also keeps the divisor below from being zero when there are exactly ten entries.
  if (ListCount() <= kMaxVisibleLines) {
    thumb->SetTop(kThumbTop);
    return;
  }
  // The reverse of ThumbMoved: 30 entries with topIndex 10 give 78 + 172 * 10 / 20 = 164.
  thumb->SetTop(kThumbTop + (kThumbBottom - kThumbTop) * topIndex / (ListCount() - kMaxVisibleLines));
}

// Mode and selection are tested again here, since either may have changed between the click and
// the answer.
void Tfy_PureListForm::AnswerRescue(bool ok) {
  if (!ok || mode != kRescueMode) return;
  if (selected < 0 || selected >= static_cast<int32_t>(prisoners.size())) return;
  const TPrisonerEntry& prisoner = prisoners[static_cast<size_t>(selected)];
  // The jail code travels in 16 bits; the largest scene from JailSceneOfSchool, 10333, fits.
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendJailRescue(static_cast<uint16_t>(jailCode), static_cast<uint32_t>(prisoner.id));
  chosenName = prisoner.name;
}

void Tfy_PureListForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawInterfacePicturePart(trackPicture, left + 270, top + 85, TRect{0, 0, 10, 100}, true);
  DrawInterfacePicturePart(trackPicture, left + 270, top + 125, TRect{0, 150, 10, 300}, true);
  // Centres the title by counting 10 pixels per byte, not per character: six Chinese characters in
  // GB are 12 bytes, so 120 pixels, leaving 70 on each side of a 260-pixel window.
  DrawWidgetText(2, left + (width - 10 * static_cast<int32_t>(title.size())) / 2, top + 15, 1,
                 kJailTitleColour, 0, 224, kJailLineHeight, title);
  if (mode == kRescueMode)
    DrawSmallWidgetText(left + 38, top + 43, 1, kColourGreen, 0, 250, kJailLineHeight,
                        GB("救人请点选下列狱中玩家姓名"));
  if (mode == kRescueMode || mode == kViewMode) {
    DrawSmallWidgetText(left + 42, top + 63, 1, kColourYellow, 0, 80, kJailLineHeight, GB("玩家姓名"));
    DrawSmallWidgetText(left + 177, top + 63, 1, kColourYellow, 0, 80, kJailLineHeight, GB("出狱时间"));
  }
}

// Takes a row on screen, not a list index, and adds topIndex itself; callers holding a list index
// must subtract topIndex first.
void Tfy_PureListForm::DrawRow(int32_t row, uint16_t colour, uint16_t back, uint8_t drawMode,
                               int32_t wrap) const {
  const int32_t index = topIndex + row;
  if (index < 0 || index >= ListCount()) return;
  const int32_t y = top + kFirstRowTop + kRowPitch * row;
  const size_t at = static_cast<size_t>(index);
  DrawSmallWidgetText(left + kRowLeft, y, drawMode, colour, back, wrap, kJailLineHeight, nameColumn[at]);
  if (at < dateColumn.size())
    DrawSmallWidgetText(left + kTimeLeft, y, drawMode, colour, back, wrap, kJailLineHeight, dateColumn[at]);
}

// Works from back to front: background, rows, the selected row, then the child buttons. A hidden
// window neither draws nor claims the pointer.
void Tfy_PureListForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const uint32_t ownId = qo_Role != nullptr ? qo_Role->OwnId : 0;
  for (int32_t row = 0; row < visibleLines; ++row) {
    const int32_t index = topIndex + row;
    const int32_t rowTop = top + kFirstRowTop + kRowPitch * row;
    const bool hovered = manager.mouseX >= left + kRowLeft && manager.mouseX < left + kRowRight &&
                         manager.mouseY >= rowTop && manager.mouseY < rowTop + kRowHeight;
    // The player's own entry is marked only in the view mode. The bound is tested before the
    // access because the rows are counted from the columns, not from prisoners.
    const bool own = mode == kViewMode && index < static_cast<int32_t>(prisoners.size()) &&
                     static_cast<uint32_t>(prisoners[static_cast<size_t>(index)].id) == ownId;
    // Hovering comes before the own mark, so the own row under the pointer looks like any other
    // hovered row.
    if (hovered)
      DrawRow(row, kColourYellow, kColourRed, 1, 144);
    else if (own)
      DrawRow(row, kColourWhite, kColourRed, 0, 128);
    else
      DrawRow(row, kColourWhite, 0, 1, 128);
  }
  // Drawn after the loop so that its colour lies over the row's normal text. With topIndex 5 and
  // ten lines, only selections 5 to 14 are on screen.
  if (selected >= topIndex && selected < topIndex + visibleLines)
    DrawRow(selected - topIndex, kColourYellow, 0, 1, 144);
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void Tfy_PureListForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t index = PrisonerAt(x, y);
  if (index < 0) return;
  // Set before the question is asked, because AnswerRescue finds the prisoner through selected.
  selected = index;
  if (mode != kRescueMode || qo_OKCancelForm == nullptr) return;
  qo_OKCancelForm->AskWithTag(0, GB("是否花费十万银两救出") + prisoners[static_cast<size_t>(index)].name,
                              [](bool ok, int32_t) {
                                // Looks the window up again instead of capturing this, as the
                                // window may have been freed before the answer comes.
                                if (fy_PureListForm != nullptr) fy_PureListForm->AnswerRescue(ok);
                              });
}

Tfy_PureListForm& JailListWindow() {
  if (fy_PureListForm == nullptr) {
    fy_PureListForm = new Tfy_PureListForm;
    // Done only in the call that makes the window, so the manager must exist by then for the
    // window to be added.
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(fy_PureListForm);
  }
  return *fy_PureListForm;
}

void OpenJailListWindow(int32_t listMode, int32_t jailScene) {
  Tfy_PureListForm& window = JailListWindow();
  // Clamped before narrowing: 256 cast directly would become 0, the rescue mode, whereas clamped
  // it becomes 255, which is neither known mode.
  window.mode = static_cast<uint8_t>(std::clamp(listMode, 0, 255));
  if (jailScene != -1) window.jailCode = jailScene;
}

void FreeJailListWindow() {
  // A window being destroyed leaves the window manager by itself.
  delete fy_PureListForm;
  fy_PureListForm = nullptr;
}
