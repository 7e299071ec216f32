// The sea headquarters' beast, feeding, reward-price and depot windows: their layouts, requests (166/4
// to 166/7) and drawing.
#include "features/sea/sea_hall_forms.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "features/sea/sea_build_form.h"
#include "features/sea/sea_zone_edit.h"
#include "hud/command_menu.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "media/figure_drawing.h"
#include "media/item_table_view.h"
#include "media/role_appearance.h"
#include "platform/clock.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/display_target.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs four headquarters windows, each reached through a global pointer that its destructor
// empties. The beast window leads to the feeding window, where a grid click picks an item, the
// shared number box asks for an amount and the answer is sent as a hall command; the reward box
// checks its number and sends it the same way. The depot window joins two counts that arrive
// separately: placed devices, read when it is constructed, and stored devices, delivered later by
// SetDepotCounts.
TPWA_FeedStBeast* PWA_FeedStBeast = nullptr;
TPWA_FeedStBeastForm* PWA_FeedStBeastForm = nullptr;
TPWA_RewardFeedForm* PWA_RewardFeedForm = nullptr;
TPWA_InquireDepotForm* PWA_InquireDepotForm = nullptr;

namespace {

constexpr uint8_t kHallFeedSubCode = 5;
constexpr uint8_t kHallRewardSubCode = 7;
constexpr uint16_t kHallRed = 0xF800;
constexpr uint16_t kHallGold = 0xFE04;
constexpr uint16_t kHallYellow = 0xFFE0;
constexpr uint16_t kHallWhite = 0xFFFF;
constexpr uint16_t kHallText = 21;
constexpr int32_t kHallBarMost = 230;
// Counts from 1, as BagAt and PutInFreeSlot take it; direct indexing of tabs and BagLength uses
// this value minus 1.
constexpr int32_t kHallFeedBag = 4;
constexpr int32_t kHallRewardMost = 10000;

struct TBeastFigure {
  int32_t figure;
  int32_t x;
  int32_t y;
};
// Indexed by level, with each figure's own drawing position; a further level needs an entry here
// as well as in kThresholds.
constexpr TBeastFigure kBeastFigures[TPWA_FeedStBeast::kTopLevel + 1] = {
    {44091, 330, 265}, {44086, 316, 245}, {44082, 330, 242},
    {44088, 316, 233}, {44079, 330, 230}, {44090, 370, 280},
};

// The places of the beast window's texts for levels 0..3 and level 4 (relative to the window).
struct TBeastTextPlaces {
  int32_t textX, buttonX, buttonY, thresholdX, thresholdY;
};
constexpr TBeastTextPlaces kBeastLowPlaces{310, 335, 215, 204, 246};
constexpr TBeastTextPlaces kBeastHighPlaces{370, 405, 253, 264, 316};

// The initialiser is what matters: it registers the four class names during static initialisation,
// so no explicit setup call is needed.
const bool kHallFormsRegistered = [] {
  RegisterWindowFactory("TPWA_FeedStBeast", []() -> Tqo_GrBasic* { return new TPWA_FeedStBeast; });
  RegisterWindowFactory("TPWA_FeedStBeastForm", []() -> Tqo_GrBasic* { return new TPWA_FeedStBeastForm; });
  RegisterWindowFactory("TPWA_RewardFeedForm", []() -> Tqo_GrBasic* { return new TPWA_RewardFeedForm; });
  RegisterWindowFactory("TPWA_InquireDepotForm", []() -> Tqo_GrBasic* { return new TPWA_InquireDepotForm; });
  return true;
}();

void HallText(uint8_t font, int32_t x, int32_t y, uint16_t colour, int32_t wrap, const std::string& text) {
  DrawWidgetText(font, x, y, 1, colour, 0, wrap, font == 2 ? 24 : 12, text);
}

// The caller's own Close is the click handler, so the close box follows the same path as every
// other way of closing the window. Position and picture are left for the caller to set.
Tqo_CloseButton* MakeHallCloseButton(Tqo_Form* form, std::function<void()> close) {
  auto* button = new Tqo_CloseButton(form);
  button->ownerClosesItself = true;
  button->SetVisible(true);
  button->onClick = [close = std::move(close)](TObject*, int32_t) { close(); };
  return button;
}

// The text padded with blanks to at least `width` bytes.
std::string PadRight(std::string text, size_t width) {
  // Width counts bytes, and a Chinese character in GB text takes two; longer text is returned
  // uncut.
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

// --- The beast window ------------------------------------------------------------------------------------

TPWA_FeedStBeast::TPWA_FeedStBeast() {
  // Must exist before ApplyLayout, which places this button and gives it its picture.
  closeButton = MakeHallCloseButton(this, [this] { Close(); });
  buttonPicture_ = FindInterfacePictureId("lote01");
  barFramePicture_ = FindInterfacePictureId("gstove1");
  barPicture_ = FindInterfacePictureId("gstove2");
  ApplyLayout();
  visible = false;
}

TPWA_FeedStBeast::~TPWA_FeedStBeast() {
  // The check keeps the destruction of another instance, such as one made by the factory, from
  // clearing the pointer to the open window.
  if (PWA_FeedStBeast == this) PWA_FeedStBeast = nullptr;
}

// Works in whole percent first, then scales to 230 pixels: level 0 with feed 250 gives 250 * 100 /
// 500 = 50 percent, then 50 * 230 / 100 = 115. Feed 1 to 4 at that level is still 0 percent and
// draws no bar.
uint8_t TPWA_FeedStBeast::BarWidth(uint8_t level, int32_t feedValue) {
  if (level >= kTopLevel) return 0;
  // Feed × 100 in 64 bits: a large feed value does not overflow.
  const int64_t width = int64_t{feedValue} * 100 / kThresholds[level] * kHallBarMost / 100;
  // Overfeeding up to 111 percent still fits at 255 pixels; 112 percent would be 257 and gives 0
  // instead of wrapping round in the byte.
  return width > 255 || width < 0 ? 0 : static_cast<uint8_t>(width);
}

TRect TPWA_FeedStBeast::FeedButtonRect(uint8_t level) {
  // Given in screen coordinates because MouseDown compares them unshifted. For these levels the
  // window origin (185, 105) plus the button place (335, 215) makes (520, 320), so moving either
  // one means changing this rectangle too.
  if (level <= 3) return TRect{520, 320, 606, 350};
  if (level == 4) return TRect{585, 313, 671, 343};
  // All edges are zero, so no press can pass the test in MouseDown: each x is either below Left or
  // at least Right.
  return TRect{};
}

int32_t TPWA_FeedStBeast::BeastFigure(uint8_t level) {
  return kBeastFigures[std::min<uint8_t>(level, kTopLevel)].figure;
}

void TPWA_FeedStBeast::ApplyLayout() {
  // Levels 0 to 3 share the small frame, 4 and 5 the larger one with another close box.
  if (level <= 3) {
    SetBounds(185, 105, 489, 331);
    pictureId = FindInterfacePictureId("seaf09");
    closeButton->SetBounds(456, 9, 23, 23);
    closeButton->pictureId = FindInterfacePictureId("seaf08");
  } else {
    SetBounds(180, 70, 522, 397);
    pictureId = FindInterfacePictureId("market01");
    closeButton->SetBounds(490, 16, 16, 16);
    closeButton->pictureId = FindInterfacePictureId("cls002");
  }
  // Recomputed together with the layout, so the bar agrees with the level and feed value just
  // stored.
  barWidth = BarWidth(level, feedValue);
}

void TPWA_FeedStBeast::SetState(const std::string& body) {
  // One level byte and four feed bytes are the least that is read; a shorter body leaves the
  // window as it was, and bytes after the fifth are ignored here.
  if (body.size() < 5) return;
  // The beast has the levels 0..5: another level is refused with a range error and nothing changes.
  const auto newLevel = static_cast<uint8_t>(body[0]);
  CheckRange(newLevel, 0, kTopLevel);
  level = newLevel;
  feedValue = ByteStringToLongInt(std::string_view(body).substr(1, 4));
  ApplyLayout();
}

void TPWA_FeedStBeast::ShowWindow() {
  ShowOpenedWindow(this);
}

void TPWA_FeedStBeast::Close() {
  CloseOpenedWindow(this, PWA_FeedStBeast);
}

void TPWA_FeedStBeast::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
}

void TPWA_FeedStBeast::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const bool high = level == 4;
  const TBeastTextPlaces& at = high ? kBeastHighPlaces : kBeastLowPlaces;
  // Level 5 takes its own text position, and the places chosen above then serve only the feeding
  // parts, which it does not draw.
  const int32_t textX = level == kTopLevel ? 390 : at.textX;
  const int32_t textY = level == kTopLevel ? 130 : 80;
  HallText(2, left + textX, top + textY, kHallRed, 300, GB("海上总坛"));
  HallText(2, left + textX, top + textY + 30, kHallRed, 300, GB("蛟龙圣兽"));
  HallText(2, left + textX, top + textY + 60, kHallRed, 300,
           GB("等级") + GB("：") + Format("%d", level) + GB("级"));
  if (level < kTopLevel) {
    // Cuts an 86 by 30 piece starting at x = 86 out of the button picture, the same size as the
    // rectangle FeedButtonRect returns.
    DrawInterfacePicturePart(buttonPicture_, left + at.buttonX, top + at.buttonY, TRect{86, 0, 172, 30},
                             true);
    HallText(2, left + at.buttonX + 10, top + at.buttonY + 2, kHallGold, 200, GB("喂 养"));
    HallText(0, left + at.thresholdX, top + at.thresholdY, kHallText, 300,
             Format("%-2s%27s", "0", Format("%d", kThresholds[level]).c_str()));
    // The frame is drawn before the bar, which sits 6 pixels further in and down; only the first
    // barWidth pixels of the bar picture are copied.
    DrawInterfacePicture(barFramePicture_, left + at.thresholdX, top + at.thresholdY + 14, true);
    DrawInterfacePicturePart(barPicture_, left + at.thresholdX + 6, top + at.thresholdY + 20,
                             TRect{0, 0, barWidth, 26}, true);
  }
  // Advances at most one of the ten frames per paint, so slow painting slows the animation rather
  // than skipping frames. The unsigned difference stays right when the tick counter wraps.
  if (GetTickCount() - lastAnimation > kAnimationMs) {
    frame = static_cast<uint8_t>(frame >= 9 ? 0 : frame + 1);
    lastAnimation = GetTickCount();
  }
  const TBeastFigure& beast = kBeastFigures[std::min<uint8_t>(level, kTopLevel)];
  if (mainrole != nullptr && DXDraw != nullptr)
    DrawFigureInRect(*mainrole, beast.x, beast.y, this, beast.figure, 4, 3, frame, *DXDraw, TRect{}, 0);
  if (level < kTopLevel) {
    // Level 4's hover area starts ten pixels above its bar.
    const int32_t barTop = top + at.thresholdY + (high ? 10 : 20);
    // Spans the full 230 pixels of the track, from 6 to 236, so the feed value also shows over the
    // unfilled part.
    const TRect bar{left + at.thresholdX + 6, barTop, left + at.thresholdX + 236, barTop + 26};
    const int32_t mouseX = manager.MouseX();
    const int32_t mouseY = manager.MouseY();
    if (mouseX >= bar.Left && mouseX < bar.Right && mouseY >= bar.Top && mouseY < bar.Bottom)
      HallText(0, bar.Left + 105, bar.Top + (high ? 15 : 5), kHallText, 200, Format("%d", feedValue));
  }
  ClaimWindowArea(manager);
  // Child controls are painted last, over the background and texts.
  PaintChildren(manager);
}

void TPWA_FeedStBeast::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(shift, x, y);
  const TRect button = FeedButtonRect(level);
  if (x < button.Left || x >= button.Right || y < button.Top || y >= button.Bottom) return;
  // An existing feeding window is reused; a new one is registered with the manager before it is
  // shown. Without a manager the method returns early and the beast window stays open.
  if (PWA_FeedStBeastForm == nullptr) {
    if (qo_MenuHandler == nullptr) return;
    PWA_FeedStBeastForm = new TPWA_FeedStBeastForm;
    qo_MenuHandler->AddWindow(PWA_FeedStBeastForm);
  }
  PWA_FeedStBeastForm->ShowWindow();
  // Comes last because closing frees the window: no member may be used after this call.
  Close();
}

// --- The feeding window ----------------------------------------------------------------------------------

TPWA_FeedStBeastForm::TPWA_FeedStBeastForm() {
  SetUpPictureWindow(this, 232, 38, 335, 436, "seaf01");
  closeButton = MakeHallCloseButton(this, [this] { Close(); });
  closeButton->SetBounds(304, 9, 23, 23);
  closeButton->pictureId = FindInterfacePictureId("seaf08");
  okButton = MakePictureButton(this, false, 221, 338, 64, 28, "seaf12");
  okButton->SetVisible(true);
  // This button only closes the window; the feeding request is sent from AnswerAmount once an
  // amount has been given.
  okButton->onClick = [this](TObject*, int32_t) { Close(); };
  gridPicture_ = FindInterfacePictureId("market03");
  grid = new TDox_Grid(this);
  grid->SetBounds(64, 131, 272, 50);
  grid->Build(0, 0, 0, 0);
  // Only the item number is passed on; the clicked tab and cell are dropped, so the request names
  // an item and an amount, not a bag slot.
  grid->OnCellClick = [this](uint16_t item, uint16_t, uint8_t, uint8_t, int32_t, int32_t) {
    ChooseItem(item);
  };
}

TPWA_FeedStBeastForm::~TPWA_FeedStBeastForm() {
  if (PWA_FeedStBeastForm == this) PWA_FeedStBeastForm = nullptr;
}

bool TPWA_FeedStBeastForm::IsFeedItem(uint16_t item) {
  if ((item >= 59001 && item <= 59096) || (item >= 59301 && item <= 59396) ||
      (item >= 59501 && item <= 59530) || (item >= 61101 && item <= 61130))
    return true;
  // Reached only for numbers outside the fixed ranges, so the item record is looked up just for
  // those.
  const int32_t code = ItemEffectCodeOfRecord(ItemRecordOfNumber(item), 0);
  return code >= 8001 && code <= 8004;
}

void TPWA_FeedStBeastForm::Refill() {
  // The tabs are indexed directly below, so a grid with fewer than four is left untouched.
  if (grid->tabs.size() < kHallFeedBag) return;
  // Covers tab indexes 0 to 2, each reduced to one empty slot; index 3, the feed tab, is filled
  // separately.
  for (size_t tab = 0; tab + 1 < kHallFeedBag; ++tab) grid->tabs[tab].slots.assign(1, GridSlot{});
  TDox_Grid::Tab& feedTab = grid->tabs[kHallFeedBag - 1];
  feedTab.slots.clear();
  if (qo_Role == nullptr) return;
  const Bag& bag = qo_Role->BagAt(kHallFeedBag);
  // Limits the stored length to the bag's real size, so the loop cannot read past its end; a
  // negative length counts as 0.
  const int32_t used = std::clamp(qo_Role->BagLength[kHallFeedBag - 1], 0, static_cast<int32_t>(bag.size()));
  // One empty slot per used bag entry leaves room even when every entry is a feed item.
  feedTab.slots.assign(static_cast<size_t>(used), GridSlot{});
  for (int32_t i = 0; i < used; ++i) {
    const BagSlot& slot = bag[static_cast<size_t>(i)];
    if (slot.item == 0 || !IsFeedItem(slot.item)) continue;
    grid->PutInFreeSlot(kHallFeedBag, slot.item, slot.valueWord, slot.uses, slot.state);
  }
}

void TPWA_FeedStBeastForm::ShowWindow() {
  ShowOpenedWindow(this);
}

void TPWA_FeedStBeastForm::Close() {
  CloseOpenedWindow(this, PWA_FeedStBeastForm);
}

void TPWA_FeedStBeastForm::ChooseItem(uint16_t item) {
  if (item == 0) return;
  // Hidden rather than closed: chosenItem and amountLimit live in this object and are needed again
  // when the answer arrives.
  SetVisible(false);
  // Without a role the limit is 0, and AnswerAmount then refuses every amount.
  amountLimit = qo_Role != nullptr ? qo_Role->CountItemSlots(item) : 0;
  chosenItem = item;
  if (qo_TextInputForm == nullptr) return;
  const std::string prompt = GB("请输入要喂养「") + ItemNameOfRecord(ItemRecordOfNumber(item)) + GB("」") +
                             GB("物品的数量") + "(1.." + Format("%d", amountLimit) + ")";
  // The input box is shared, so this shorter limit lasts for one question; AnswerAmount sets it to
  // 16 again.
  qo_TextInputForm->Editor().SetMaxLength(5);
  // The callback captures nothing and finds the window through the global pointer, so an answer
  // arriving after the window was freed does nothing instead of using a dangling pointer.
  qo_TextInputForm->AskNumber(prompt, 0, [](bool ok, int32_t amount) {
    if (PWA_FeedStBeastForm != nullptr) PWA_FeedStBeastForm->AnswerAmount(ok, amount);
  });
}

void TPWA_FeedStBeastForm::AnswerAmount(bool ok, int32_t amount) {
  if (qo_TextInputForm != nullptr) qo_TextInputForm->Editor().SetMaxLength(16);
  if (amount < 1 || amount > amountLimit) {
    PostTicker(GB("请输入正确数量"));
    // Brings back the window ChooseItem hid, so another item or amount can be picked.
    ShowWindow();
    return;
  }
  if (!ok) return;
  // Four bytes, two little-endian words: item 59001 (0xE679) with amount 3 is sent as 79 E6 03 00.
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendHallCmd(kHallFeedSubCode,
                              Int16ToLeBytes(chosenItem) + Int16ToLeBytes(static_cast<uint16_t>(amount)));
  Close();
}

void TPWA_FeedStBeastForm::Paint() {
  // The list is rebuilt from the bag on each paint, so items gained or used up show without any
  // notification. Changes made to the grid's slots elsewhere do not last.
  Refill();
  grid->Paint();
  DrawInterfacePicture(pictureId, left, top, true);
  HallText(2, left + 119, top + 48, kHallText, 200, GB("圣兽喂养"));
  DrawInterfacePicture(gridPicture_, left + 64, top + 132, true);
  // Modality is claimed again on each paint; a hidden window is not painted by PaintAndHitTest, so
  // it makes no claim while the number box is asking.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, this);
}

void TPWA_FeedStBeastForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

// --- The reward-price box --------------------------------------------------------------------------------

TPWA_RewardFeedForm::TPWA_RewardFeedForm() {
  // Enter and the OK button share Confirm, so both go through the same checks.
  editor->onEnter = [this](TObject*, uint16_t&, TShiftState) { Confirm(); };
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton->onClick = [this](TObject*, int32_t) { Close(); };
}

TPWA_RewardFeedForm::~TPWA_RewardFeedForm() {
  if (PWA_RewardFeedForm == this) PWA_RewardFeedForm = nullptr;
}

void TPWA_RewardFeedForm::ShowWindow() {
  FocusEditor();
}

void TPWA_RewardFeedForm::Confirm() {
  const std::string text = editor->Text();
  // Must come before std::stoi, which throws on empty or non-numeric text; a minus sign is refused
  // here too, as it is no digit.
  if (text.empty() || !IsAllDigits(text)) {
    PostTicker(GB("别闹了！"));
    Close();
    return;
  }
  // At most five digits: the value fits 32 bits.
  const int32_t value = std::stoi(text);
  // Zero sends nothing and leaves the box open for another try.
  if (value == 0) return;
  // 10000 itself is accepted; 10001 is refused, and the box stays open with an emptied field.
  if (value > kHallRewardMost) {
    PostTicker(GB("喂养单位值不可大于 1 万"), 2);
    editor->SetText("");
    FocusEditor();
    return;
  }
  // Sent as four little-endian bytes: 10000 (0x2710) becomes 10 27 00 00.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendHallCmd(kHallRewardSubCode, Int32ToLeBytes(value));
  Close();
}

void TPWA_RewardFeedForm::Close() {
  CloseOpenedWindow(this, PWA_RewardFeedForm);
}

// --- The depot window ------------------------------------------------------------------------------------

TPWA_InquireDepotForm::TPWA_InquireDepotForm() {
  SetUpPictureWindow(this, 101, 45, 599, 422, "alf001");
  closeButton = MakeHallCloseButton(this, [this] { Close(); });
  closeButton->SetBounds(559, 25, 17, 17);
  closeButton->pictureId = FindInterfacePictureId("cls002");
  pageUpButton = MakePictureButton(this, false, 516, 85, 17, 20, "Scr001");
  pageUpButton->SetVisible(true);
  pageUpButton->onClick = [this](TObject*, int32_t) { PageUp(); };
  pageDownButton = MakePictureButton(this, false, 516, 307, 17, 20, "Scr002");
  pageDownButton->SetVisible(true);
  pageDownButton->onClick = [this](TObject*, int32_t) { PageDown(); };
  header = new Tqo_Label(this);
  header->SetPosition(130, 88);
  header->SetTextColor(kHallYellow);
  header->SetBackColor(0);
  header->SetCaption(GB("物品名称        全部数量       剩余数量"));
  header->SetVisible(true);
  // Fills the lines with bare device names, since all counts are still zero. CountPlaced does not
  // rebuild them, so placed devices appear only once SetDepotCounts has run.
  RebuildLines();
  CountPlaced(qo_CommandForm != nullptr ? std::string_view(qo_CommandForm->seaZoneEquipment)
                                        : std::string_view());
}

TPWA_InquireDepotForm::~TPWA_InquireDepotForm() {
  if (PWA_InquireDepotForm == this) PWA_InquireDepotForm = nullptr;
}

// Adds to the placed counts instead of replacing them, so a second call with the same list would
// double them.
void TPWA_InquireDepotForm::CountPlaced(std::string_view list) {
  if (list.size() < 2) return;
  const size_t count = ByteStringToWord(list.substr(0, 2));
  // Stops at the announced count or at the last complete record, whichever comes first: a 20-byte
  // list claiming 3 records has full ones at offsets 2 and 11 only, so two are read.
  for (size_t n = 0, at = 2; n < count && at + TPWA_SZ_Element::kRecordBytes <= list.size();
       ++n, at += TPWA_SZ_Element::kRecordBytes) {
    const int32_t entry = SeaZoneEditDeviceEntry(SeaZoneEditTypeOfKind(static_cast<uint8_t>(list[at])));
    // A negative entry marks a facility that is not one of the five depot devices; it is skipped.
    if (entry >= 0) ++numbers[static_cast<size_t>(entry)][0];
  }
}

void TPWA_InquireDepotForm::SetDepotCounts(const std::string& body) {
  // Assigns rather than adds, so a repeated answer replaces the earlier depot counts; devices it
  // does not mention keep theirs.
  ForEachDepotDevice(
      body, [this](int32_t entry, uint16_t count) { numbers[static_cast<size_t>(entry)][1] = count; });
  RebuildLines();
}

void TPWA_InquireDepotForm::RebuildLines() {
  lines = {};
  for (int32_t entry = 0; entry < kDevices; ++entry) {
    std::array<int32_t, 3>& device = numbers[static_cast<size_t>(entry)];
    // With 3 placed and 5 in the depot the total is 8, and the line shows the name, then 8, then
    // 5. A device with a total of 0 shows its name alone.
    device[2] = device[0] + device[1];
    const std::string name = SeaHallDeviceName(entry);
    lines[static_cast<size_t>(entry)] = device[2] > 0
                                            ? PadRight(name, 20) + PadRight(Format("%d", device[2]), 14) +
                                                  PadRight(Format("%d", device[1]), 14)
                                            : name;
  }
}

void TPWA_InquireDepotForm::ShowWindow() {
  ShowOpenedWindow(this);
}

void TPWA_InquireDepotForm::Close() {
  CloseOpenedWindow(this, PWA_InquireDepotForm);
}

void TPWA_InquireDepotForm::PageDown() {
  // Only pages 0 and 1 exist, which keeps the line index in Paint at 19 or below.
  if (page == 0) page = 1;
}

void TPWA_InquireDepotForm::PageUp() {
  if (page == 1) page = 0;
}

void TPWA_InquireDepotForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  for (int32_t row = 0; row < 10; ++row) {
    const std::string& line = lines[static_cast<size_t>(page * 10 + row)];
    // RebuildLines fills the first five lines only, so the other rows are empty and skipped.
    if (!line.empty()) HallText(0, left + 130, top + 110 + 22 * row, kHallWhite, 320, line);
  }
}

void TPWA_InquireDepotForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

// --- Opening ---------------------------------------------------------------------------------------------

void OpenSacredBeastWindow() {
  if (PWA_FeedStBeast != nullptr || qo_MenuHandler == nullptr) return;
  PWA_FeedStBeast = new TPWA_FeedStBeast;
  // Registers the window without calling ShowWindow, unlike OpenRewardFeedWindow; the constructor
  // left it invisible.
  qo_MenuHandler->AddWindow(PWA_FeedStBeast);
}

void OpenRewardFeedWindow() {
  if (PWA_RewardFeedForm != nullptr || qo_MenuHandler == nullptr) return;
  PWA_RewardFeedForm = new TPWA_RewardFeedForm;
  qo_MenuHandler->AddWindow(PWA_RewardFeedForm);
  // Follows AddWindow so that the editor asks for the focus when its window is already registered.
  PWA_RewardFeedForm->ShowWindow();
}

void OpenSeaDepotWindow() {
  if (PWA_InquireDepotForm != nullptr || qo_MenuHandler == nullptr) return;
  // The constructor reads the facility list kept by the command form, so that list has to be
  // current by now; a window already open is not counted again.
  PWA_InquireDepotForm = new TPWA_InquireDepotForm;
  qo_MenuHandler->AddWindow(PWA_InquireDepotForm);
}
