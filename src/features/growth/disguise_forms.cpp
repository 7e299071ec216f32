// The disguise list and the castration warning.
#include "features/growth/disguise_forms.h"

#include <array>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "features/character/password_forms.h"
#include "link/msg_sender.h"
#include "media/figure_drawing.h"
#include "media/role_drawing.h"
#include "platform/colours16.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Turns a used disguise item into a figure choice sent to the server, and puts a warning in front
// of castration. DisguiseListCode maps the item to a code, OpenDisguiseList records the grade, and
// OpenForKind fixes the list and mode. From then on painting, mouse and Confirm work from the
// shared list and selectedEntry, with EntryArea as the one layout for both drawing and
// hit-testing. The warning's Confirm only hands over to the password confirmation. The openers,
// not the constructors, set the two globals, and they reuse a window whose global is still set.
Tmav_CutBBInfoForm* mav_CutBBInfoForm = nullptr;
Tmav_CastrateInfo* mav_CastrateInfo = nullptr;

namespace {

constexpr uint16_t kDisguiseDark = kColourNearBlack;
constexpr int32_t kMaleListCode = 200;
constexpr int32_t kFemaleListCode = 100;
constexpr int32_t kBodyList = 6;  // the male bodies; list 7 (the female ones) is sent as list 6
constexpr int32_t kFemaleList = 7;
// List 7 travels under list 6's byte, so its entries continue after the seven male bodies: entry 1
// is sent as 8 and entry 6 as 13. Changing the length of list 6 means changing this too.
constexpr uint8_t kFemaleEntryOffset = 7;
constexpr uint8_t kQuickBarGrade = 200;
constexpr uint8_t kNoQuickBarEntry = 255;
constexpr int32_t kFirstFigureId = 10000;
constexpr int32_t kFrames = 7;
constexpr uint32_t kFrameMs = 150;

// Runs during static initialisation; the second registration happens only if the first returns
// true. A window made by these factories does not set its global.
const bool kDisguiseRegistered =
    RegisterWindowFactory("Tmav_CutBBInfoForm", []() -> Tqo_GrBasic* { return new Tmav_CutBBInfoForm; }) &&
    RegisterWindowFactory("Tmav_CastrateInfo", []() -> Tqo_GrBasic* { return new Tmav_CastrateInfo; });

// The figures of the seven lists: ids of 10000 and above are figures, smaller numbers player bodies.
const std::array<std::vector<int32_t>, Tmav_CutBBInfoForm::kLists> kDisguiseFigures{{
    {10416, 10179, 10532, 10102, 10049, 10271},
    {10534, 10216, 10369, 10086, 10533, 10387, 10274, 10109, 10177, 10141, 10411, 10375},
    {10102, 10272, 10023, 10217, 10162, 10163, 10280, 10070, 10240, 10235, 10178, 10316, 10317},
    {10115, 10389, 10113, 10114, 10337, 10336, 10338, 10410, 10334, 10333, 10330, 10088, 10089},
    {10390, 10372, 10134, 10399, 10398, 10357, 10001, 10023, 10367},
    {1, 2, 3, 4, 6, 7, 8},
    {128, 129, 130, 132, 133, 134},
}};

// The lists are numbered from 1 and the array from 0. A number outside 1..7 yields list 1 instead
// of an index outside the array.
const std::vector<int32_t>& ListFigures(uint8_t list) {
  return kDisguiseFigures[static_cast<size_t>(list >= 1 && list <= Tmav_CutBBInfoForm::kLists ? list - 1
                                                                                              : 0)];
}

// The entry texts: the bodies by their names, the other figures numbered (short enough that the first
// column's areas end before the second column starts).
std::string EntryText(uint8_t list, int32_t entry) {
  if (list == kBodyList) return GB("男主角") + std::to_string(entry);
  if (list == kFemaleList) return GB("女主角") + std::to_string(entry);
  return GB("造型") + std::to_string(entry);
}

// Without a window manager the window is merely made visible; focus and modality need the manager.
void OpenModal(Tqo_Form* window) {
  if (qo_MenuHandler == nullptr) {
    window->SetVisible(true);
    return;
  }
  qo_MenuHandler->FocusWidget(window);
  qo_MenuHandler->SetModal(true, window);
}

}  // namespace

// --- Tmav_CutBBInfoForm --------------------------------------------------------------------------------

Tmav_CutBBInfoForm::Tmav_CutBBInfoForm() {
  const TOkCancelButtons buttons = SetUpFigureChoiceWindow(this, 100, 60, false);
  okButton = buttons.ok;
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = buttons.cancel;
  cancelButton->onClick = [this](TObject*, int32_t) { Close(); };
}

Tmav_CutBBInfoForm::~Tmav_CutBBInfoForm() {
  // Close empties the global before the queued deletion, so another window may own it by now, and
  // a factory-made window never did. The comparison keeps that other window's pointer intact.
  if (mav_CutBBInfoForm == this) mav_CutBBInfoForm = nullptr;
}

void Tmav_CutBBInfoForm::OpenForKind(int32_t code, uint8_t openMode) {
  OpenModal(this);
  // The pairing is crosswise: code 100, given for a woman, shows the male bodies of list 6, and
  // code 200, given for a man, the female ones of list 7. Codes 1 to 7 name their list directly; 0
  // or any other number falls back to list 1.
  if (code == kFemaleListCode) {
    list = kBodyList;
  } else if (code == kMaleListCode) {
    list = kFemaleList;
  } else {
    list = static_cast<uint8_t>(code >= 1 && code <= kLists ? code : 1);
  }
  mode = openMode;
}

int32_t Tmav_CutBBInfoForm::EntryCount() const {
  return static_cast<int32_t>(ListFigures(list).size());
}

TRect Tmav_CutBBInfoForm::EntryArea(int32_t entry) const {
  // Width follows the byte length of the text, not its character count: at 12 pixels a byte, a
  // five-byte text is 60 wide.
  const auto width = [&](int32_t perByte) {
    return perByte * static_cast<int32_t>(EntryText(list, entry).size());
  };
  int32_t x = 80;
  int32_t y = 95 + 25 * entry;
  int32_t w = width(12);
  if (list == 5) {
    y = 80 + 25 * entry;
  } else if ((list == 2 || list == 3 || list == 4) && entry > 8) {
    x = list == 4 ? 225 : 190;
    y = 95 + 25 * (entry - 8);
  } else if (list == 4) {
    w = width(9);
  }
  return TRect{x, y, x + w, y + 16};
}

int32_t Tmav_CutBBInfoForm::EntryAt(int32_t x, int32_t y) const {
  for (int32_t entry = 1; entry <= EntryCount(); ++entry) {
    const TRect area = EntryArea(entry);
    // The point comes in screen coordinates and the areas are relative to the window. Right and
    // bottom edges are exclusive.
    const int32_t localX = x - left;
    const int32_t localY = y - top;
    if (localX >= area.Left && localX < area.Right && localY >= area.Top && localY < area.Bottom)
      return entry;
  }
  return 0;
}

void Tmav_CutBBInfoForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t entry = EntryAt(x, y);
  if (entry == 0) return;
  selectedEntry = static_cast<uint8_t>(entry);
}

void Tmav_CutBBInfoForm::Choice(uint8_t& listByte, uint8_t& entry) const {
  const bool female = list == kFemaleList;
  // The byte sent is one above the list number: list 1 goes as 2, list 5 as 6, and both body lists
  // as 7, where the entry alone tells them apart.
  listByte = static_cast<uint8_t>((female ? kBodyList : list) + 1);
  // Nothing picked is entry 0 in every list; the server's answer decides what it does.
  entry =
      static_cast<uint8_t>(female && selectedEntry != 0 ? selectedEntry + kFemaleEntryOffset : selectedEntry);
}

void Tmav_CutBBInfoForm::Confirm() {
  uint8_t listByte = 0;
  uint8_t entry = 0;
  Choice(listByte, entry);
  // The child's choice is only sent; the bags and the quick bar are left alone in this mode.
  if (mode == kChildItemMode) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendGameCmd176(listByte, entry, itemGrade);
  } else {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendGameCmd150(listByte, entry, itemGrade);
    const bool bodyItem = list == kBodyList || list == kFemaleList;
    // The inverse of DisguiseListCode: list 3 gives 58012 - 1 + 3 = 58014. Both body lists stand
    // for the single item 48018.
    const uint16_t item = bodyItem ? kBodyItem : static_cast<uint16_t>(kFirstFigureItem - 1 + list);
    uint8_t grade = bodyItem ? itemGrade : kQuickBarGrade;
    // An index other than 255 means the item was used from the quick bar. That entry is removed
    // first, and the grade for RemoveItem becomes 200 even for the body item, while the message
    // above has already gone out with the real itemGrade.
    if (qo_Cursor != nullptr && qo_Cursor->quickBarIndex != kNoQuickBarEntry) {
      if (qo_Role != nullptr) qo_Role->RemoveFromQuickBar(qo_Cursor->quickBarIndex);
      grade = kQuickBarGrade;
    }
    if (qo_Role != nullptr) qo_Role->RemoveItem(item, 0, grade, 0);
  }
  Close();
}

void Tmav_CutBBInfoForm::Close() {
  CloseOpenedWindow(this, mav_CutBBInfoForm);
}

void Tmav_CutBBInfoForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
}

void Tmav_CutBBInfoForm::PaintTitle() {
  DrawWidgetText(2, left + 240, top + 50, 1, kColourGreen, 0, 192, 20, GB("变装列表"));
}

void Tmav_CutBBInfoForm::PaintList() {
  // Without a manager the hovered entry is 0, which matches no row because entries count from 1.
  const int32_t hovered =
      qo_MenuHandler != nullptr ? EntryAt(qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY()) : 0;
  for (int32_t entry = 1; entry <= EntryCount(); ++entry) {
    const TRect area = EntryArea(entry);
    // List 4's second column is drawn five pixels right of its area.
    const int32_t textX = list == 4 && entry > 8 ? 230 : area.Left;
    const uint16_t colour = entry == hovered || entry == selectedEntry ? kColourRed : kColourYellow;
    DrawSmallWidgetText(left + textX, top + area.Top, 1, colour, 0, area.Right - area.Left, 12,
                        EntryText(list, entry));
  }
  // Keeps the index into the figures below within the current list. With nothing selected the
  // animation does not advance either.
  if (selectedEntry == 0 || selectedEntry > EntryCount()) return;
  // The unsigned difference stays right when the tick counter wraps. The frame moves at most one
  // step per paint, once more than 150 ms have passed, and cycles through 0 to 6.
  if (FrameTick - animationTick > kFrameMs) {
    frameCounter = (frameCounter + 1) % kFrames;
    animationTick = FrameTick;
  }
  if (mainrole == nullptr || DXDraw == nullptr) return;
  const int32_t figure = ListFigures(list)[static_cast<size_t>(selectedEntry - 1)];
  // Lists 1 to 5 hold figure ids such as 10416; lists 6 and 7 hold player bodies such as 1 or 128,
  // which take the role drawing with all three equipment codes 0.
  if (figure >= kFirstFigureId) {
    DrawFigureInRect(*mainrole, 525, 300, this, figure, 4, 1, frameCounter, *DXDraw, TRect{}, 0);
  } else {
    DrawRoleInRect(*mainrole, 525, 300, this, figure, 4, 1, frameCounter, EquipmentCodes{0, 0, 0}, *DXDraw,
                   TRect{}, 0, 0);
  }
}

void Tmav_CutBBInfoForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  PaintTitle();
  PaintList();
  // The entries are painted text rather than child widgets, so the window claims its own area for
  // presses on them to reach MouseDown.
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

// --- Tmav_CastrateInfo ---------------------------------------------------------------------------------

Tmav_CastrateInfo::Tmav_CastrateInfo() {
  SetUpPictureWindow(this, 300, 200, 274, 184, "cwugon1");
  SetBorder(8);
  const bool simplified = IsSimplifiedChinese(false);
  okButton = MakePictureButton(this, false, 45, 126, 48, 20, simplified ? "flw002s" : "flw002");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = MakePictureButton(this, false, 151, 126, 48, 20, simplified ? "flw003s" : "flw003");
  cancelButton->onClick = [this](TObject*, int32_t) { Close(); };
}

Tmav_CastrateInfo::~Tmav_CastrateInfo() {
  if (mav_CastrateInfo == this) mav_CastrateInfo = nullptr;
}

void Tmav_CastrateInfo::Open() {
  OpenModal(this);
}

void Tmav_CastrateInfo::Confirm() {
  // Modality is given up before the password confirmation opens, so that this window does not
  // still hold it when the next one appears.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, this);
  OpenDeleteRoleConfirm(caCastrate);
  Close();
}

void Tmav_CastrateInfo::Close() {
  CloseOpenedWindow(this, mav_CastrateInfo);
}

void Tmav_CastrateInfo::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawSmallWidgetText(left + 65, top + 60, 1, kDisguiseDark, 0, 136, 20,
                      GB("请慎重决定执行自宫后的后果及影响。"));
}

void Tmav_CastrateInfo::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  PaintChildren(manager);
}

void Tmav_CastrateInfo::HitTest(Tqo_MenuHandler& manager) {
  if (visible) HitTestChildren(manager);
}

// --- Opening ------------------------------------------------------------------------------------------

int32_t DisguiseListCode(uint16_t item, int32_t sex) {
  if (item >= Tmav_CutBBInfoForm::kFirstFigureItem && item <= Tmav_CutBBInfoForm::kLastFigureItem) {
    // Item 58012 gives 1 and item 58016 gives 5.
    return item - (Tmav_CutBBInfoForm::kFirstFigureItem - 1);
  }
  if (item == Tmav_CutBBInfoForm::kBodyItem) return sex == 1 ? kMaleListCode : kFemaleListCode;
  // Callers need to test for this 0: passed on to OpenForKind, it would show list 1.
  return 0;
}

void OpenDisguiseList(int32_t code, uint8_t mode, uint8_t grade) {
  if (mav_CutBBInfoForm == nullptr) {
    mav_CutBBInfoForm = new Tmav_CutBBInfoForm;
    // Registered before OpenForKind, which asks the same manager for focus and modality. A list
    // already open is reused with the new grade, code and mode.
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(mav_CutBBInfoForm);
  }
  mav_CutBBInfoForm->itemGrade = grade;
  mav_CutBBInfoForm->OpenForKind(code, mode);
}

void OpenCastrationWarning(int32_t sex, bool castrated) {
  // Sex is tested first, so a character that is not male gets this notice whatever the castrated
  // flag says.
  if (sex != 1) {
    PostTicker(GB("女生无法使用此功能"));
    return;
  }
  if (castrated) {
    PostTicker(GB("你已自宫过了"));
    return;
  }
  if (mav_CastrateInfo == nullptr) {
    mav_CastrateInfo = new Tmav_CastrateInfo;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(mav_CastrateInfo);
  }
  mav_CastrateInfo->Open();
}
