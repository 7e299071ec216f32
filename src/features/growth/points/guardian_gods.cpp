// The guardian god window TZeb_God_Angel, its point window TZeb_God_Angel_Point and the statuette's
// opening.
#include "features/growth/points/guardian_gods.h"

#include <algorithm>
#include <functional>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "items/item_pick_lists.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"
#include "login/new_role_form.h"
#include "media/figure_drawing.h"
#include "media/role_drawing.h"
#include "services/list_window_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows the current guardian god in two modal windows and turns the player's choices into messages
// of family 0x31. OpenGuardianWindow writes OfferingSlot first, and the windows then look the
// record up again through CurrentGod for each paint and press, so newly stored records show
// without reopening. The actions of the god window test that record, queue a message or open a
// list, and close the window as their last step. Placed points stay local to the point window
// until Confirm has asked its question and ConfirmAnswered queues the message.
std::array<GuardianGodRecord, 2> GuardianGodRecords{};
TZeb_God_Angel* Zeb_God_Angel = nullptr;
TZeb_God_Angel_Point* Zeb_God_Angel_Point = nullptr;

namespace {

constexpr uint8_t kGodFamily = 0x31;
constexpr uint8_t kGodFollow = 0x8F;
constexpr uint8_t kGodDismiss = 0x90;
constexpr uint8_t kGodPossess = 0x91;
constexpr uint8_t kGodEndPossession = 0x92;
constexpr uint8_t kGodPoints = 0x93;
// These two numbers tell ShowFeatureChoiceList which pick list to open, for Offer and OfferFlowers
// respectively.
constexpr int32_t kGodOfferList = 32;
constexpr int32_t kGodFlowerList = 33;
constexpr uint16_t kGodIncense = 44093;
constexpr uint16_t kGodIncenseOther = 44091;
constexpr uint16_t kGodFlower = 37185;
constexpr uint8_t kGodMostFlowers = 9;
// The lowest piety that Possess accepts: 80 passes, 79 is refused with a notice.
constexpr uint8_t kGodPossessPiety = 80;
constexpr uint32_t kGodFrameMs = 150;
constexpr uint8_t kGodFrames = 7;
constexpr int32_t kGodLine = 18;
constexpr int32_t kGodWrap = 250;
constexpr uint16_t kGodWhite = 0xFFFF;
constexpr uint16_t kGodRed = 0xF800;
constexpr uint16_t kGodGreen = 0x07E0;
constexpr uint16_t kGodGold = 0xFE04;
constexpr uint8_t kGodLargeFont = 2;
// The own person's display bytes that hold its following god and its possessing god.
constexpr size_t kGodFollowingByte = 1;
// Both indexes count from zero, so this is the third display byte. The bytes hold a god's kind,
// not its slot number 1 or 2.
constexpr size_t kGodPossessingByte = 2;

// Runs during static initialisation, so both classes can be made by name before any window is
// opened. The && means the second registration is tried only when the first returns true.
const bool kGodRegistered =
    RegisterWindowFactory("TZeb_God_Angel", []() -> Tqo_GrBasic* { return new TZeb_God_Angel; }) &&
    RegisterWindowFactory("TZeb_God_Angel_Point", []() -> Tqo_GrBasic* { return new TZeb_God_Angel_Point; });

// The figure of each kind 1..6.
constexpr std::array<int32_t, 6> kGodFigures{10786, 10789, 10792, 10787, 10785, 10793};

// How one effect byte is shown: the stored value times factor, either as a plain number or, with
// percent set, split into whole percent and one decimal.
struct TGodEffect {
  const char* name;
  int32_t factor;
  bool percent;  // tenths of a percent
};
// The order is fixed by the record: entry n - 1 describes effects[n - 1]. Reordering rows here
// would put names and factors on the wrong values.
constexpr std::array<TGodEffect, 6> kGodEffects{{{"增加物理攻击力", 7, false},
                                                 {"增加物理防御力", 11, false},
                                                 {"增加反击率", 4, true},
                                                 {"增加爆击率", 4, true},
                                                 {"提高合成率", 3, true},
                                                 {"合成物品变２倍", 3, true}}};

// A text at a screen position; a shade other than 0 fills the glyph cells behind it.
void GodText(int32_t x, int32_t y, uint16_t colour, uint16_t shade, const std::string& text, uint8_t font = 0,
             int32_t line = kGodLine) {
  // Shade 0 selects mode 1, which leaves the background alone, so black cannot be asked for as a
  // fill colour through this helper.
  DrawWidgetText(font, x, y, shade != 0 ? 0 : 1, colour, shade, kGodWrap, line, text);
}

// Without an own person the answer is 0, which Follow reads as no god following.
uint8_t OwnGodByte(size_t which) {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->DisplayBytes[which] : 0;
}

// Gives 0 when there is no role, which CurrentGuardianGod turns into null. A non-null god
// therefore also proves that qo_Role exists, and Offer and OfferFlowers rely on that when they
// count items.
uint8_t CurrentGodIndex() {
  return qo_Role != nullptr ? qo_Role->OfferingSlot : 0;
}

const GuardianGodRecord* CurrentGod() {
  return CurrentGuardianGod();
}

// Queues the family and sub-code bytes, followed by the slot number when withIndex is set.
// Following god 2 gives the three bytes 31 8F 02 in hex.
void SendGodCommand(uint8_t subCode, bool withIndex) {
  TMessagePacker message({kGodFamily, subCode});
  if (withIndex) message.Byte(CurrentGodIndex());
  Tqo_MsgSender::Queue(message.Bytes());
}

// Focus and modality taken back, unless the shared question box holds the modality.
void KeepGodWindowModal(Tqo_MenuHandler& manager, Tqo_GrBasic* window) {
  // Without this exception the window would pull the modality away from an open question on every
  // frame, and the player could not answer it.
  if (manager.modal && qo_OKCancelForm != nullptr && manager.modalWindow == qo_OKCancelForm) return;
  // Focus and modality are set again only when another window has them, so an undisturbed frame
  // makes neither call.
  if (manager.focused != window) manager.FocusWidget(window);
  if (!manager.modal || manager.modalWindow != window) manager.SetModal(true, window);
}

Tqo_CloseButton* GodCloseBox(Tqo_Form* form, int32_t x, std::function<void()> close) {
  auto* box = new Tqo_CloseButton(form);
  box->SetBounds(x, 5, 16, 16);
  box->pictureId = FindInterfacePictureId("cls002");
  box->ownerClosesItself = true;
  // The handler only runs the function it was given. Both windows pass their own CloseForm, so the
  // box closes them by the same path as their actions do.
  box->onClick = [close = std::move(close)](TObject*, int32_t) { close(); };
  return box;
}

}  // namespace

// Works in two stages: the global records and the pick lists' table are filled in any case, the
// role's copies only when a role exists. Array index i stands for god slot i + 1 throughout.
void StoreGuardianGodRecords(const std::array<GuardianGodRecord, 2>& records) {
  GuardianGodRecords = records;
  for (size_t i = 0; i < records.size(); ++i)
    GuardianSlots[i] = {records[i].kind, records[i].level, records[i].piety};
  if (qo_Role == nullptr) return;
  for (size_t i = 0; i < records.size(); ++i) {
    qo_Role->GuardianGods[i].god = records[i].kind;
    qo_Role->GuardianGods[i].value = records[i].boardingEnd;
    qo_Role->FlowerValues[i] = records[i].flowers;
  }
}

// Returns a pointer into GuardianGodRecords, not a copy, so the next StoreGuardianGodRecords
// changes what it points to. A record of kind 0 is still returned; GuardianGodFigure then gives 0
// and Paint draws no figure.
const GuardianGodRecord* CurrentGuardianGod() {
  const uint8_t index = CurrentGodIndex();
  if (index != 1 && index != 2) return nullptr;
  const GuardianGodRecord& record = GuardianGodRecords[static_cast<size_t>(index - 1)];
  if (record.kind >= 249 && record.kind <= 254) return nullptr;
  return &record;
}

// Kinds count from 1 and the table from 0: kind 3 reads entry 2, which is 10792. Callers take 0 as
// nothing to draw.
int32_t GuardianGodFigure(int32_t kind) {
  if (kind < 1 || kind > static_cast<int32_t>(kGodFigures.size())) return 0;
  return kGodFigures[static_cast<size_t>(kind - 1)];
}

std::string GuardianEffectName(int32_t n) {
  if (n < 1 || n > static_cast<int32_t>(kGodEffects.size())) return {};
  // The table holds UTF-8 literals, so the name is converted to GB here before it goes to the text
  // drawing.
  return Utf8ToGb(kGodEffects[static_cast<size_t>(n - 1)].name);
}

std::string GuardianEffectText(int32_t n, uint8_t value) {
  if (n < 1 || n > static_cast<int32_t>(kGodEffects.size())) return {};
  const TGodEffect& effect = kGodEffects[static_cast<size_t>(n - 1)];
  // The product is at most 255 × 11 = 2805. For effect 5 a stored 7 gives 7 × 3 = 21, shown as
  // "2.1%"; for effect 3 a stored 5 gives 20, shown as "2.0%".
  const int32_t shown = value * effect.factor;
  if (!effect.percent) return Format("%d", shown);
  if (shown == 0) return "0%";
  return Format("%d.%d%%", shown / 10, shown % 10);
}

int32_t GuardianExperienceBar(uint8_t experience) {
  // Multiplying before dividing keeps the fraction: 50 gives 7600 / 100 = 76. A byte above 100
  // would overshoot, for example 255 gives 387, so the result is capped at the full length.
  return std::min(experience * TZeb_God_Angel::kExperienceBar / 100, TZeb_God_Angel::kExperienceBar);
}

// --- the god window

TZeb_God_Angel::TZeb_God_Angel() {
  SetBorder(8);
  titleHeight = 0;
  SetBounds(250, 60, 445, 410);
  visible = false;
  backgroundPicture = FindInterfacePictureId("m9_005");
  barPicture = FindInterfacePictureId("Life07");
  // Starting from the present tick gives the first animation frame its full time instead of
  // advancing at the first paint.
  frameStamp = FrameTick;
  closeBox = GodCloseBox(this, 415, [this]() { CloseForm(); });
  // Read once, so the button pictures keep the language that was in force when the window was
  // made. Only the dismiss, possess and point buttons have differing pictures.
  const bool simplified = IsSimplifiedChinese(false);
  struct TGodButton {
    int32_t x, y, width;
    const char* simplified;
    const char* traditional;
    void (TZeb_God_Angel::*press)();
  };
  // The row order also fixes the index of each button in the buttons array.
  const std::array<TGodButton, 7> layout{{
      {30, 280, 77, "m9_006", "m9_006", &TZeb_God_Angel::Offer},
      {110, 280, 77, "m9_007", "m9_007", &TZeb_God_Angel::OfferFlowers},
      {30, 312, 77, "m9_008", "m9_008", &TZeb_God_Angel::Follow},
      {110, 312, 77, "m9_010", "m9_009", &TZeb_God_Angel::Dismiss},
      {30, 344, 77, "m9_012", "m9_011", &TZeb_God_Angel::Possess},
      {110, 344, 77, "m9_013", "m9_013", &TZeb_God_Angel::CancelPossession},
      {332, 282, 50, "m9_015", "m9_014", &TZeb_God_Angel::OpenPointWindow},
  }};
  for (size_t i = 0; i < layout.size(); ++i) {
    const TGodButton& row = layout[i];
    Tqo_Button* button = MakePictureButton(this, false, row.x, row.y, row.width, 29,
                                           simplified ? row.simplified : row.traditional);
    // The member pointer is copied out because row refers into layout, which ends with the
    // constructor, while the handler lives on with the button.
    const auto press = row.press;
    button->onPress = [this, press](TObject*, TShiftState, int32_t) { (this->*press)(); };
    buttons[i] = button;
  }
}

TZeb_God_Angel::~TZeb_God_Angel() {
  // The window factory can make further instances, so the global is cleared only if it points at
  // the one being destroyed.
  if (Zeb_God_Angel == this) Zeb_God_Angel = nullptr;
}

void TZeb_God_Angel::ShowForm() {
  ShowOpenedWindow(this);
}

void TZeb_God_Angel::CloseForm() {
  // This gives the window up, so callers must treat it as their last use of the object.
  CloseOpenedWindow(this, Zeb_God_Angel);
}

void TZeb_God_Angel::Offer() {
  if (CurrentGod() == nullptr) return;
  // Either incense item is enough; the notice appears only when both counts are zero.
  if (qo_Role->CountItemSlots(kGodIncense) == 0 && qo_Role->CountItemSlots(kGodIncenseOther) == 0) {
    PostTicker(GB("无物品可供奉"), 0);
    return;
  }
  if (ListWindowServices != nullptr)
    ListWindowServices->ShowFeatureChoiceList(0, kGodOfferList, std::string());
  CloseForm();
}

void TZeb_God_Angel::OfferFlowers() {
  const GuardianGodRecord* god = CurrentGod();
  if (god == nullptr) return;
  // With 8 flowers offered one more is allowed; from 9 on the list is not opened.
  if (god->flowers >= kGodMostFlowers) {
    PostTicker(GB("已超过供奉次数"), 0);
    return;
  }
  if (qo_Role->CountItemSlots(kGodFlower) == 0) {
    PostTicker(GB("无物品可供花"), 0);
    return;
  }
  if (ListWindowServices != nullptr)
    ListWindowServices->ShowFeatureChoiceList(0, kGodFlowerList, std::string());
  CloseForm();
}

void TZeb_God_Angel::Follow() {
  if (CurrentGod() == nullptr) return;
  // Any following god blocks this, including the one in the other slot, because the byte is tested
  // only for being non-zero.
  if (OwnGodByte(kGodFollowingByte) != 0) {
    PostTicker(GB("已有守护神跟随中"), 0);
    return;
  }
  SendGodCommand(kGodFollow, true);
  CloseForm();
}

void TZeb_God_Angel::Dismiss() {
  const GuardianGodRecord* god = CurrentGod();
  if (god == nullptr) return;
  // Compares kinds, so the god must be the one that follows the own person, not merely the one
  // shown.
  if (god->kind != OwnGodByte(kGodFollowingByte)) {
    PostTicker(GB("非跟随之守护神"), 0);
    return;
  }
  SendGodCommand(kGodDismiss, true);
  CloseForm();
}

void TZeb_God_Angel::Possess() {
  const GuardianGodRecord* god = CurrentGod();
  if (god == nullptr) return;
  // Piety is tested before possession, so a god with too little piety gives the notice even while
  // its power is already on a person. An existing possession alone ends the action silently.
  if (god->piety < kGodPossessPiety) {
    PostTicker(GB("虔诚度不足，神力附体失败。"), 0);
    return;
  }
  if (god->possession != 0) return;
  SendGodCommand(kGodPossess, true);
  CloseForm();
}

void TZeb_God_Angel::CancelPossession() {
  const GuardianGodRecord* god = CurrentGod();
  // The god must be the one on the own person and its record must show a possession, otherwise
  // nothing happens. The message carries no slot number, unlike the other three commands.
  if (god == nullptr || god->kind != OwnGodByte(kGodPossessingByte) || god->possession == 0) return;
  SendGodCommand(kGodEndPossession, false);
  CloseForm();
}

void TZeb_God_Angel::OpenPointWindow() {
  // The window manager is tested before closing, so the god window does not vanish when no point
  // window could take its place.
  if (CurrentGod() == nullptr || qo_MenuHandler == nullptr) return;
  // The god window makes way first, so that the point window keeps the modality.
  CloseForm();
  // Only globals are used from here on, since CloseForm has already given this window up. A point
  // window that still exists is shown again with the points placed in it.
  if (Zeb_God_Angel_Point == nullptr) {
    Zeb_God_Angel_Point = new TZeb_God_Angel_Point;
    qo_MenuHandler->AddWindow(Zeb_God_Angel_Point);
  }
  Zeb_God_Angel_Point->ShowForm();
}

void TZeb_God_Angel::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
  const GuardianGodRecord* god = CurrentGod();
  if (god == nullptr) return;
  // The text positions are screen coordinates that match the bounds set in the constructor; moving
  // the window there means changing these numbers too.
  GodText(483, 120, kGodGreen, 0, GB("效果"), kGodLargeFont);
  GodText(590, 120, kGodGreen, 0, GB("影响"), kGodLargeFont);
  for (int32_t n = 1; n <= 6; ++n) {
    // Rows run from y 164 for effect 1 to y 284 for effect 6.
    const int32_t y = 140 + 24 * n;
    GodText(483, y, kGodWhite, kGodRed, GuardianEffectName(n));
    GodText(610, y, kGodWhite, kGodRed, GuardianEffectText(n, god->effects[static_cast<size_t>(n - 1)]));
  }
  GodText(483, 356, kGodWhite, kGodRed, GB("经验值"));
  GodText(535, 356, kGodWhite, kGodRed, Format("%d/100", god->experience));
  GodText(483, 395, kGodWhite, kGodRed, GB("虔诚度"));
  GodText(586, 395, kGodWhite, kGodRed, Format("%d/100", god->piety));
  if (god->experience != 0) {
    const TRect bar{0, 0, GuardianExperienceBar(god->experience), 33};
    DrawInterfacePicturePart(barPicture, 485, 330, bar, true);
    DrawInterfacePicturePart(barPicture, 485, 332, bar, true);
  }
  // At most one frame is advanced per paint, so a long pause slows the animation rather than
  // skipping frames. The counter runs 0 to 6 and then starts again.
  if (FrameTick - frameStamp > kGodFrameMs) {
    frame = static_cast<uint8_t>((frame + 1) % kGodFrames);
    frameStamp = FrameTick;
  }
  const int32_t figure = GuardianGodFigure(god->kind);
  // Kind 6 uses 275 instead of 245 as its vertical position, 30 pixels lower than the other
  // figures.
  if (figure != 0 && mainrole != nullptr && DXDraw != nullptr)
    DrawFigureInRect(*mainrole, 380, god->kind == 6 ? 275 : 245, this, figure, 4, 1, frame, *DXDraw, TRect{},
                     0);
  GodText(306, 313, kGodGold, 0, GuardianKindName(god->kind), kGodLargeFont);
  GodText(416, 313, kGodGold, 0, Format("%d", god->level), kGodLargeFont);
}

void TZeb_God_Angel::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // A hidden window stops here and so neither paints nor claims focus and modality.
  if (!visible) return;
  Paint();
  KeepGodWindowModal(manager, this);
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

// --- the point window

TZeb_God_Angel_Point::TZeb_God_Angel_Point() {
  SetBorder(8);
  titleHeight = 0;
  SetBounds(300, 60, 298, 354);
  visible = false;
  backgroundPicture = FindInterfacePictureId("m9_022");
  barPicture = FindInterfacePictureId("Life07");
  // This is a working copy: AddPoint and RemovePoint change it while the record stays as received.
  // Without a current god it remains 0.
  if (const GuardianGodRecord* god = CurrentGod()) freePoints = god->freePoints;
  closeBox = GodCloseBox(this, 260, [this]() { CloseForm(); });
  okButton = MakePictureButton(this, false, 110, 277, 56, 30, "saf001");
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { Confirm(); };
  for (int32_t n = 1; n <= 6; ++n) {
    const auto makeStep = [this, n](int32_t x, const char* picture) {
      auto* button = new Tqo_AddButton(this);
      button->SetBounds(x, 74 + 24 * n, 11, 11);
      button->pictureId = FindInterfacePictureId(picture);
      // The tag carries the effect number to the press handler, so AddPoint and RemovePoint
      // receive 1 to 6 and not an array index.
      button->tag = n;
      return button;
    };
    Tqo_AddButton* plus = makeStep(198, "lottery2");
    plus->onTagPress = [this](int32_t tag) { AddPoint(tag); };
    Tqo_AddButton* minus = makeStep(236, "lottery3");
    minus->onTagPress = [this](int32_t tag) { RemovePoint(tag); };
    plusButtons[static_cast<size_t>(n - 1)] = plus;
    minusButtons[static_cast<size_t>(n - 1)] = minus;
  }
}

TZeb_God_Angel_Point::~TZeb_God_Angel_Point() {
  if (Zeb_God_Angel_Point == this) Zeb_God_Angel_Point = nullptr;
}

void TZeb_God_Angel_Point::ShowForm() {
  ShowOpenedWindow(this);
}

void TZeb_God_Angel_Point::CloseForm() {
  CloseOpenedWindow(this, Zeb_God_Angel_Point);
}

// The cap applies to the stored value plus the points added here: at 67 two more fit, and the
// third press gives the notice. The cap is tested before the free points, so running out of points
// is silent while reaching the cap is not.
void TZeb_God_Angel_Point::AddPoint(int32_t n) {
  if (n < 1 || n > 6) return;
  const GuardianGodRecord* god = CurrentGod();
  const int32_t value = god != nullptr ? god->effects[static_cast<size_t>(n - 1)] : 0;
  int32_t& added = points[static_cast<size_t>(n - 1)];
  if (value + added >= kEffectCap) {
    PostTicker(GB("已达投点上限.."), 0);
    return;
  }
  if (freePoints <= 0) return;
  ++added;
  --freePoints;
}

// Takes back only points placed in this window, never stored ones. Together with AddPoint it keeps
// the sum of freePoints and all placed points constant.
void TZeb_God_Angel_Point::RemovePoint(int32_t n) {
  if (n < 1 || n > 6) return;
  int32_t& added = points[static_cast<size_t>(n - 1)];
  if (added < 1) return;
  --added;
  ++freePoints;
}

void TZeb_God_Angel_Point::Confirm() {
  TMessagePacker message({kGodFamily, kGodPoints});
  message.Byte(CurrentGodIndex());
  int32_t placed = 0;
  // All six counts are written, zeros included, because their position tells the effect. Three
  // points on effect 2 of god 1 give 31 93 01 00 03 00 00 00 00 in hex.
  for (const int32_t p : points) {
    message.Byte(static_cast<uint8_t>(p));
    placed += std::max(p, 0);
  }
  if (placed == 0) {
    CloseForm();
    return;
  }
  // With no question box nothing is sent, and the window stays open with its points.
  if (qo_OKCancelForm == nullptr) return;
  SetVisible(false);
  // The finished message travels as the question's tag and comes back with the answer. The handler
  // goes through the global instead of capturing this, because the window may be gone by the time
  // the question is answered.
  qo_OKCancelForm->AskWithText(message.Bytes(), GB("确定点数分配？"), [](bool ok, const std::string& tag) {
    if (Zeb_God_Angel_Point != nullptr) Zeb_God_Angel_Point->ConfirmAnswered(ok, tag);
  });
}

void TZeb_God_Angel_Point::ConfirmAnswered(bool ok, const std::string& message) {
  // Shown again before the answer is looked at, so a refusal brings the player back to the points
  // as they were placed.
  ShowForm();
  if (!ok) return;
  Tqo_MsgSender::Queue(message);
  CloseForm();
}

void TZeb_God_Angel_Point::Paint() {
  // The frame's first 200 columns and then its right edge, 298 pixels in all.
  DrawInterfacePicturePart(backgroundPicture, left, top, TRect{0, 0, 200, 354}, true);
  // Source columns 150 to 248 are 98 wide and land at 200, which completes the width of 298.
  DrawInterfacePicturePart(backgroundPicture, left + 200, top, TRect{150, 0, 248, 354}, true);
  DrawInterfacePicturePart(barPicture, 350, 308, TRect{0, 0, 200, 3}, true);
  const GuardianGodRecord* god = CurrentGod();
  if (god == nullptr) return;
  GodText(350, 120, 0x0000, kGodGreen, GB("效果"), kGodLargeFont);
  GodText(488, 120, 0x0000, kGodGreen, GB("配点"), kGodLargeFont);
  for (int32_t n = 1; n <= 6; ++n) {
    const int32_t y = 140 + 24 * n;
    GodText(350, y, kGodWhite, kGodRed, GuardianEffectName(n));
    // Shows the raw stored value, the unit the points are added to. A stored 3 in effect 1 reads 3
    // here but 21 in the god window.
    GodText(480, y, kGodWhite, kGodRed, Format("%d", god->effects[static_cast<size_t>(n - 1)]));
    GodText(521, y, 0x0000, kGodWhite, Format("%d", points[static_cast<size_t>(n - 1)]));
  }
  GodText(350, 318, kGodWhite, kGodRed, GB("可分配点数"));
  GodText(520, 318, kGodGold, 0, Format("%d", freePoints), kGodLargeFont, 32);
}

void TZeb_God_Angel_Point::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  KeepGodWindowModal(manager, this);
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void OpenGuardianWindow(int32_t place) {
  if (qo_Role == nullptr || (place != 1 && place != 2) || qo_MenuHandler == nullptr) return;
  // The slot must be set before the window is made or shown, since its painting and actions find
  // their god through it. A window already open simply switches to the other god.
  qo_Role->OfferingSlot = static_cast<uint8_t>(place);
  if (Zeb_God_Angel == nullptr) {
    Zeb_God_Angel = new TZeb_God_Angel;
    qo_MenuHandler->AddWindow(Zeb_God_Angel);
  }
  Zeb_God_Angel->ShowForm();
}
