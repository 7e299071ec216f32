// The own horse's menu and the stable window.
#include "features/transport/horse_forms.h"

#include <cstring>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/timers.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "media/figure_drawing.h"
#include "media/role_drawing.h"
#include "platform/colours16.h"
#include "services/actor_services.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs two horse windows: a menu that renames or discards the own horse, and a stable that pages
// through up to four horses and requests the shown one. RegisterOnce makes each window on first
// use and keeps it in its global, so the selected entry and the animation carry over between
// openings until FreeHorseForms. In the menu, OK asks a question and the answer sends the message.
// In the stable, ShowStableList fills the records before Open, since painting and Collect read the
// one at shownIndex. The windows only send requests; they change neither horse nor money
// themselves.
Tqo_HorseNameForm* qo_HorseNameForm = nullptr;
Tqo_HorseForm* qo_HorseForm = nullptr;

namespace {

constexpr uint16_t kHorseDark = kColourNearBlack;
// The menu's entries: 16 pixels a byte wide, 16 high, one every 20 pixels from (40, 45).
constexpr int32_t kEntryLeft = 40;
constexpr int32_t kEntryTop = 45;
constexpr int32_t kEntryStep = 20;
constexpr int32_t kEntryPixelsPerByte = 16;
constexpr int32_t kEntryHeight = 16;
constexpr int32_t kHorseKinds = 6;
constexpr int32_t kFrames = 7;
// Professions whose riders see the second breed of each kind.
constexpr int32_t kSecondBreedOffset = 6;

const std::string& EntryText(int32_t entry) {
  return entry == Tqo_HorseNameForm::kRename ? GB("更改马匹姓名") : GB("丢弃马匹");
}

// Takes the global pointer by reference, so the window type follows from it and the new window is
// stored there. The destructors null the globals, which lets a freed window be made again by the
// next call.
template <typename TWindow>
void RegisterOnce(TWindow*& global) {
  if (global != nullptr) return;
  global = new TWindow;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(global);
}

bool SecondBreedProfession(int32_t profession) {
  return (profession >= 6 && profession <= 8) || (profession >= 132 && profession <= 134);
}

const bool kHorseNameRegistered =
    RegisterWindowFactory("Tqo_HorseNameForm", []() -> Tqo_GrBasic* { return new Tqo_HorseNameForm; });
const bool kHorseRegistered =
    RegisterWindowFactory("Tqo_HorseForm", []() -> Tqo_GrBasic* { return new Tqo_HorseForm; });

}  // namespace

// --- Tqo_HorseNameForm ---------------------------------------------------------------------------------

Tqo_HorseNameForm::Tqo_HorseNameForm() {
  SetUpPictureWindow(this, 290, 180, 238, 210, "add005");
  okButton = MakePictureButton(this, true, 50, 165, 48, 20, "yes001");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = MakePictureButton(this, true, 135, 165, 48, 20, "yes002");
}

Tqo_HorseNameForm::~Tqo_HorseNameForm() {
  // The window factory can make further instances that were never stored in the global, so it is
  // cleared only when it names this one.
  if (qo_HorseNameForm == this) qo_HorseNameForm = nullptr;
}

void Tqo_HorseNameForm::Open() {
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(okButton);
  } else {
    SetVisible(true);
  }
}

// Nothing is sent here. The question's callback holds this window, so the window must stay alive
// until the answer arrives. Without the dialog service it needs, OK does nothing.
void Tqo_HorseNameForm::Confirm() {
  if (selectedEntry == kRename) {
    if (HudServices != nullptr) {
      HudServices->AskText(GB("请输入新名字"),
                           [this](int32_t, bool ok, const std::string& text) { RenameAnswered(ok, text); });
    }
  } else if (qo_OKCancelForm != nullptr) {
    qo_OKCancelForm->AskWithTag(0, GB("确定要丢弃马匹吗？"),
                                [this](bool ok, int32_t) { DiscardAnswered(ok); });
  }
}

void Tqo_HorseNameForm::RenameAnswered(bool ok, const std::string& text) {
  if (ok && qo_MsgSender != nullptr) qo_MsgSender->SendHorseName(text);
}

// Only a confirmed question sends the request; a refusal leaves the horse and the menu unchanged.
void Tqo_HorseNameForm::DiscardAnswered(bool ok) {
  if (ok && qo_MsgSender != nullptr) qo_MsgSender->SendHorseCmd5();
}

int32_t Tqo_HorseNameForm::EntryAt(int32_t x, int32_t y) const {
  for (int32_t entry : {kRename, kDiscard}) {
    const int32_t entryLeft = left + kEntryLeft;
    const int32_t entryTop = top + kEntryTop + kEntryStep * entry;
    // The width follows the text's length in bytes: 8 bytes give 128 pixels, so x runs from left +
    // 40 to left + 167. The rows cover top + 45 to 60 and top + 65 to 80, and the 4 pixels between
    // them belong to neither.
    const int32_t entryWidth = kEntryPixelsPerByte * static_cast<int32_t>(EntryText(entry).size());
    if (x >= entryLeft && x < entryLeft + entryWidth && y >= entryTop && y < entryTop + kEntryHeight)
      return entry;
  }
  return -1;
}

void Tqo_HorseNameForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t entry = EntryAt(x, y);
  if (entry >= 0) selectedEntry = entry;
}

void Tqo_HorseNameForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawSmallWidgetText(left + 20, top + 20, 1, kHorseDark, 0, 320, 18, GB("请选择项目"));
  // The hovered entry is worked out afresh at each paint from the manager's mouse position, so no
  // hover state has to be kept or reset.
  const int32_t hovered =
      qo_MenuHandler != nullptr ? EntryAt(qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY()) : -1;
  for (int32_t entry : {kRename, kDiscard}) {
    const int32_t x = left + kEntryLeft;
    const int32_t y = top + kEntryTop + kEntryStep * entry;
    // Hover wins over selection: the selected entry under the mouse is shown blue on green, and
    // red only once the mouse has left it.
    if (entry == hovered) {
      DrawSmallWidgetText(x, y, 0, kColourBlue, kColourGreen, 320, 18, EntryText(entry));
    } else {
      DrawSmallWidgetText(x, y, 1, entry == selectedEntry ? kColourRed : kHorseDark, 0, 320, 18,
                          EntryText(entry));
    }
  }
}

void Tqo_HorseNameForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // The background is drawn before the children, or it would cover the buttons. A hidden window
  // returns above and claims no area of the screen either.
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

// --- Tqo_HorseForm -------------------------------------------------------------------------------------

Tqo_HorseForm::Tqo_HorseForm() {
  const TOkCancelButtons buttons = SetUpFigureChoiceWindow(this, 120, 50, true);
  okButton = buttons.ok;
  okButton->onClick = [this](TObject*, int32_t) { Collect(); };
  cancelButton = buttons.cancel;
  prevButton = MakePictureButton(this, false, 30, 310, 25, 25, "map011");
  prevButton->onClick = [this](TObject*, int32_t) { PrevHorse(); };
  nextButton = MakePictureButton(this, false, 545, 310, 25, 25, "map012");
  nextButton->onClick = [this](TObject*, int32_t) { NextHorse(); };
}

Tqo_HorseForm::~Tqo_HorseForm() {
  if (qo_HorseForm == this) qo_HorseForm = nullptr;
}

void Tqo_HorseForm::SetHorseList(std::string_view body) {
  horseCount = 0;
  // The old records are wiped first, so a shorter list leaves nothing of the previous one behind.
  horses = {};
  fees = {};
  // Only whole records, at most the four places; a record of a kind outside the table is skipped.
  for (size_t at = 0; at + sizeof(THorseRecord) <= body.size() && horseCount < kPlaces;
       at += sizeof(THorseRecord)) {
    THorseRecord record;
    // The body is plain bytes with no promise of alignment, so the record is copied out instead of
    // being read through a cast pointer.
    std::memcpy(&record, body.data() + at, sizeof record);
    // The loop still steps 22 bytes on, but horseCount stays, so the kept horses remain packed
    // from index 0. A body of 50 bytes holds two whole records, and the 6 bytes left over are
    // ignored.
    if (record.kind < 1 || record.kind > kHorseKinds) continue;
    horses[static_cast<size_t>(horseCount)] = record;
    fees[static_cast<size_t>(horseCount)] = kStableFee;
    ++horseCount;
  }
  // An empty list gives 0, since -1 would become 255 in this unsigned byte and let NextHorse run
  // past the array.
  lastIndex = static_cast<uint8_t>(horseCount > 0 ? horseCount - 1 : 0);
  shownIndex = 0;
}

void Tqo_HorseForm::Open() {
  shownIndex = 0;
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(this);
  } else {
    SetVisible(true);
  }
}

void Tqo_HorseForm::PrevHorse() {
  if (shownIndex > 0) --shownIndex;
}

// Paging stops at both ends and does not wrap, which keeps shownIndex inside the filled records.
void Tqo_HorseForm::NextHorse() {
  if (shownIndex < lastIndex) ++shownIndex;
}

void Tqo_HorseForm::Collect() {
  if (horseCount == 0) return;
  const size_t shown = static_cast<size_t>(shownIndex);
  const int32_t fee = fees[shown];
  const uint32_t money = qo_Role != nullptr ? qo_Role->Money : 0;
  // The fee is tested for a negative value before the cast, since a negative number turned
  // unsigned would look like a huge price. With no own role the money is 0 and the stable fee of
  // 1000 is refused.
  if (fee >= 0 && money < static_cast<uint32_t>(fee)) {
    PostTicker(GB("钱不够"));
    return;
  }
  // The horse is named by the number from its record, not by its place in the window, because
  // skipped records shift the places.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendBuyHorse(horses[shown].number);
}

std::string Tqo_HorseForm::PositionText() const {
  return Format("%d/%d", shownIndex + 1, horseCount);
}

int32_t Tqo_HorseForm::ShownFigure() const {
  const THorseRecord& horse = horses[static_cast<size_t>(shownIndex)];
  const int32_t profession = ActorServices != nullptr ? ActorServices->OwnProfession() : 0;
  // Kinds 1 to 6 give figures 20581 to 20586, and the second breed follows directly as 20587 to
  // 20592. Kind 3 is therefore 20583, or 20589 for a profession in 6..8 or 132..134.
  return kFirstHorseFigure + horse.kind - 1 + (SecondBreedProfession(profession) ? kSecondBreedOffset : 0);
}

void Tqo_HorseForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  // The static array keeps addresses, so the strings GB returns have to live as long as the
  // program.
  static const std::array<const std::string*, 4> kTitle{&GB("领"), &GB("取"), &GB("马"), &GB("匹")};
  for (size_t i = 0; i < kTitle.size(); ++i) {
    DrawWidgetText(2, left + 136 + 100 * static_cast<int32_t>(i), top + 20, 1, kColourYellow, 0, 24, 24,
                   *kTitle[i], 1);
  }
  // Captions and values are matched by index, both 30 pixels a row from top + 100, so a new line
  // has to be added to both arrays at the same place.
  const std::array<const std::string*, 5> captions{&GB("马匹姓名"), &GB("目前体力"), &GB("最大体力"),
                                                   &GB("领取费用"), &GB("驯服度")};
  for (size_t i = 0; i < captions.size(); ++i) {
    DrawSmallWidgetText(left + 80, top + 100 + 30 * static_cast<int32_t>(i), 1, kColourYellow, 0, 400, 20,
                        *captions[i]);
  }
  // An empty stable shows title and captions only; record 0 would be all zeros and has no valid
  // kind.
  if (horseCount == 0) return;
  const THorseRecord& horse = horses[static_cast<size_t>(shownIndex)];
  const std::array<std::string, 5> values{
      horse.name.str(), std::to_string(horse.stamina), std::to_string(horse.maxStamina),
      std::to_string(fees[static_cast<size_t>(shownIndex)]), std::to_string(horse.tameness)};
  for (size_t i = 0; i < values.size(); ++i) {
    DrawSmallWidgetText(left + 160, top + 100 + 30 * static_cast<int32_t>(i), 1, kColourWhite, 0, 400, 20,
                        values[i]);
  }
  const std::string position = PositionText();
  // Aligns the text to end at left + 515, at 8 pixels a character: "2/4" starts 24 pixels before
  // it, at left + 491.
  DrawSmallWidgetText(left + 515 - 8 * static_cast<int32_t>(position.size()), top + 90, 1, kColourWhite, 0,
                      200, 20, position);
  // The unsigned difference stays right when the tick counter wraps. A paint advances at most one
  // of the seven frames, so a long pause does not make the figure skip.
  if (FrameTick - animationTick > kFrameMs) {
    frameCounter = (frameCounter + 1) % kFrames;
    animationTick = FrameTick;
  }
  if (mainrole != nullptr && DXDraw != nullptr) {
    DrawFigureInRect(*mainrole, 500, 320, this, ShownFigure(), 3, 1, frameCounter, *DXDraw, TRect{}, 0);
  }
}

void Tqo_HorseForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

// --- Opening ------------------------------------------------------------------------------------------

void OpenHorseNameForm() {
  RegisterOnce(qo_HorseNameForm);
  qo_HorseNameForm->Open();
}

void ShowStableList(std::string_view body) {
  // A list without one whole horse of a known kind is told like an empty one.
  if (body.size() < sizeof(THorseRecord)) {
    PostTicker(GB("没有马匹可领"));
    return;
  }
  RegisterOnce(qo_HorseForm);
  qo_HorseForm->SetHorseList(body);
  // A body that is long enough can still hold only unknown kinds, so the count is tested again
  // once the records are read. Nothing is opened in that case.
  if (qo_HorseForm->horseCount == 0) {
    PostTicker(GB("没有马匹可领"));
    return;
  }
  qo_HorseForm->Open();
}

// Deleting a null pointer does nothing and the destructors null the globals, so the call is
// harmless when a window was never made and may be repeated.
void FreeHorseForms() {
  delete qo_HorseNameForm;
  delete qo_HorseForm;
}
