// The lottery character trade window: the own offer asked row by row and sent whole after each change,
// the money offer, confirm and trade, and what the server reports of the partner.
#include "features/games/lottery_trade_form.h"

#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "features/games/lottery_gift_form.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/combo_box.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/opened_windows.h"
#include "ui/picture_widgets.h"
#include "ui/picture_windows.h"
#include "ui/row_list_box.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs the window in which two players offer lottery characters and money to each other. Presses
// on the own side ask for a number, check it against what is owned, then update the row or label
// and send it; the partner's side only displays what the setters are given. Confirm locks the own
// list and money caption and enables the trade image, so the own steps run offer, confirm, trade.
// The number dialog answers through this global and not through a captured window, so an answer
// that comes after the window is gone is dropped.
TB_ChangeWordForm* B_ChangeWordForm = nullptr;

namespace {

constexpr uint16_t kTradeTextColour = 0x0841;
// Added once per side index, so the own list stands at x 39 and the partner's at 226 + 39 = 265.
constexpr int32_t kTradeSideOffset = 226;
constexpr int32_t kTradeClosePointer = 9;
constexpr uint8_t kTradeConfirmCode = 7;
constexpr uint8_t kTradeFinalCode = 8;
constexpr uint8_t kTradeCancelCode = 9;

// The constant exists for its initializer, which registers the class name with the factory during
// static initialization.
const bool kTradeFormRegistered =
    RegisterWindowFactory("TB_ChangeWordForm", []() -> Tqo_GrBasic* { return new TB_ChangeWordForm; });

TB_Image* MakeTradeImage(Tqo_Form* window, int32_t x, const char* simplified, const char* traditional,
                         const std::string& hint) {
  auto* image = new TB_Image(window);
  image->SetBounds(x, 332, 70, 30);
  image->pictureId = FindInterfacePictureId(IsSimplifiedChinese(false) ? simplified : traditional);
  image->SetHint(hint);
  image->SetHasHint(true);
  return image;
}

TB_ListBox* MakeTradeList(Tqo_Form* window, int32_t side) {
  auto* list = new TB_ListBox(window);
  list->SetBackground("clrball4", 0, 0, 181, 201);
  list->SetTrack("cwugon21", 180, 0, 15, 200);
  list->SetUpButton("cwugon22", 180, 0, 15, 15);
  list->SetDownButton("cwugon23", 180, 185, 15, 15);
  list->SetThumb("cwugon24", 180, 15, 13, 13);
  list->LayoutRows();
  list->MoveTo(kTradeSideOffset * side + 39, 37);
  list->SetHint(GB("请点选项目输入数量"));
  list->SetHasHint(true);
  // Rows are added in kind order, so row r holds kind r + 1. The row presses and the partner
  // setters rely on this shift.
  for (int32_t kind = 1; kind <= kLotteryKinds; ++kind) list->AddItem(LotteryTradeRow(kind, 0));
  return list;
}

// The pressed frame: the strip's second picture, right of the first.
void ShowPressedFrame(TB_Image* image) {
  // For an image 70 wide and 30 high this selects x 70 to 140 of the strip.
  image->sourceRect = TRect{image->width, 0, 2 * image->width, image->height};
}

bool TradeRowInRange(int32_t row) {
  return row >= 0 && row < kLotteryKinds;
}

}  // namespace

// Kind 4 with count 3 gives "水x 3". The kind must be 1..22, since it indexes the name table
// directly.
std::string LotteryTradeRow(int32_t kind, uint32_t count) {
  return LotteryCharacterNames[kind] + Format("x %u", count);
}

TB_ChangeWordForm::TB_ChangeWordForm() {
  SetUpPictureWindow(this, 150, 50, 500, 399, "clrball3");
  moneyBoxPicture_ = FindInterfacePictureId("clrball5");
  for (int32_t side = kOwnSide; side <= kPartnerSide; ++side) {
    TSide& widgets = sides[static_cast<size_t>(side)];
    const int32_t b = kTradeSideOffset * side;
    widgets.list = MakeTradeList(this, side);
    // The name labels do not follow the side offset: they stand at 20 and 270, which is 250 apart.
    const int32_t nameX = side == kOwnSide ? 20 : 270;
    widgets.nameLabel =
        MakeLotteryLabel<Tqo_Label>(this, TRect{nameX, 20, nameX + 160, 40}, kTradeTextColour, "");
    widgets.moneyLabel = MakeLotteryLabel<Tqo_Label>(this, TRect{b + 100, 285, b + 100 + 160, 285 + 20},
                                                     kTradeTextColour, "0");
    widgets.moneyCaption = MakeLotteryLabel<TB_Label>(this, TRect{b + 48, 284, b + 48 + 177, 284 + 24},
                                                      kTradeTextColour, GB("金钱"));
    widgets.confirmImage = MakeTradeImage(this, b + 50, "clrball7", "clrball6", GB("确定"));
    widgets.tradeImage = MakeTradeImage(this, b + 140, "clrball2", "clrball1", GB("交易"));
    // Trade starts disabled on both sides; ConfirmClick enables the own one.
    widgets.tradeImage->SetEnabled(false);
  }
  TSide& own = sides[kOwnSide];
  // Handlers are set on the own side alone. The partner's widgets are made by the same loop but
  // get none.
  own.list->onRowPress = [this](TObject*, int32_t row) { AskQuantity(row); };
  own.moneyCaption->onPress = [this](TObject*, int32_t, int32_t) { MoneyClick(); };
  own.confirmImage->onPress = [this](TObject*, int32_t, int32_t) { ConfirmClick(); };
  own.tradeImage->onPress = [this](TObject*, int32_t, int32_t) { TradeClick(); };
  if (qo_Role != nullptr) own.nameLabel->SetCaption(qo_Role->GetOwnName());
  TSide& partner = sides[kPartnerSide];
  partner.list->SetEnabled(false);
  partner.moneyCaption->SetEnabled(false);
  partner.confirmImage->SetEnabled(false);
  closeButton = MakePictureButton(this, false, 480, 5, 16, 16, "cls002");
  closeButton->SetCursorKind(kTradeClosePointer);
  closeButton->onPress = [this](TObject*, TShiftState, int32_t) { CloseClick(); };
  // The window stays hidden until ShowWindow, so names and counts can be filled in after Open
  // without being seen half done.
  SetVisible(false);
}

TB_ChangeWordForm::~TB_ChangeWordForm() {
  if (B_ChangeWordForm == this) B_ChangeWordForm = nullptr;
}

TB_ChangeWordForm& TB_ChangeWordForm::Open() {
  if (B_ChangeWordForm == nullptr) {
    B_ChangeWordForm = new TB_ChangeWordForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(B_ChangeWordForm);
  }
  return *B_ChangeWordForm;
}

void TB_ChangeWordForm::ShowWindow() {
  ShowOpenedWindow(this);
}

void TB_ChangeWordForm::Close() {
  CloseOpenedWindow(this, B_ChangeWordForm);
}

void TB_ChangeWordForm::SetPartnerName(const std::string& name) {
  sides[kPartnerSide].nameLabel->SetCaption(name);
}

void TB_ChangeWordForm::LoadOwnedCounts(const std::string& records) {
  // Kinds missing from the records must read as 0, so the old counts are wiped first.
  owned.fill(0);
  // ReadLotteryEntries lets through kinds 1..22 only, which keeps kind - 1 inside the array. If a
  // kind appears twice, the later count stands.
  for (const TLotteryEntry& entry : ReadLotteryEntries(records))
    owned[static_cast<size_t>(entry.kind - 1)] = entry.count;
}

void TB_ChangeWordForm::ClearPartnerOffer() {
  for (int32_t row = 0; row < kLotteryKinds; ++row)
    sides[kPartnerSide].list->SetItemText(row, LotteryTradeRow(row + 1, 0));
}

void TB_ChangeWordForm::SetPartnerOfferLine(int32_t kind, uint16_t count) {
  // A kind outside the table is ignored, as it has neither a row nor a name.
  if (kind < 1 || kind > kLotteryKinds) return;
  sides[kPartnerSide].list->SetItemText(kind - 1, LotteryTradeRow(kind, count));
}

void TB_ChangeWordForm::SetPartnerMoney(uint32_t amount) {
  sides[kPartnerSide].moneyLabel->SetCaption(Format("%u", amount));
}

void TB_ChangeWordForm::ShowConfirmed(int32_t side) {
  if (side == kOwnSide || side == kPartnerSide)
    ShowPressedFrame(sides[static_cast<size_t>(side)].confirmImage);
}

void TB_ChangeWordForm::ShowTradePressed() {
  ShowPressedFrame(sides[kPartnerSide].tradeImage);
}

void TB_ChangeWordForm::AskQuantity(int32_t row) {
  // A list locked by ConfirmClick asks nothing more, even if a press still arrives here.
  if (!TradeRowInRange(row) || !sides[kOwnSide].list->enabled || qo_TextInputForm == nullptr) return;
  // The dialog's answer carries only the result and the value, so the row has to be remembered
  // until AnswerQuantity.
  askedRow = row;
  const std::string prompt = GB("请输入《") + LotteryCharacterNames[row + 1] + GB("》") + GB("字的数量") +
                             Format("(0~%u)", static_cast<uint32_t>(owned[static_cast<size_t>(row)]));
  qo_TextInputForm->AskNumber(prompt, 0, [](bool ok, int32_t value) {
    if (B_ChangeWordForm != nullptr) B_ChangeWordForm->AnswerQuantity(ok, value);
  });
}

void TB_ChangeWordForm::AnswerQuantity(bool ok, int32_t value) {
  // The row is tested again because askedRow starts at -1 and would be a bad index if no question
  // had been asked.
  if (!ok || value < 0 || !TradeRowInRange(askedRow)) return;
  const auto row = static_cast<size_t>(askedRow);
  // Owned counts are 16 bits wide, so passing this test also makes the narrowing below lossless.
  if (value > owned[row]) {
    PostTicker(GB("数字已超过上限"));
    return;
  }
  // The answer replaces the earlier offer of this kind and is not added to it: 5 and then 2 leaves
  // 2 offered.
  offered[row] = static_cast<uint16_t>(value);
  sides[kOwnSide].list->SetItemText(askedRow, LotteryTradeRow(askedRow + 1, offered[row]));
  SendOffer();
}

void TB_ChangeWordForm::SendOffer() {
  // All 22 counts go out, zeros included; the position gives the kind, index 0 being kind 1.
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendWordExchange(std::vector<uint16_t>(offered.begin(), offered.end()));
}

void TB_ChangeWordForm::MoneyClick() {
  if (!sides[kOwnSide].moneyCaption->enabled || qo_TextInputForm == nullptr) return;
  const uint32_t money = qo_Role != nullptr ? qo_Role->Money : 0;
  qo_TextInputForm->AskNumber(GB("请输入金钱") + Format("(0~%u)", money), 0, [](bool ok, int32_t value) {
    if (B_ChangeWordForm != nullptr) B_ChangeWordForm->AnswerMoney(ok, value);
  });
}

void TB_ChangeWordForm::AnswerMoney(bool ok, int32_t value) {
  if (!ok || value < 0) return;
  // The money is read again because it may have changed while the dialog was open; the limit shown
  // in the prompt is not relied on.
  const uint32_t money = qo_Role != nullptr ? qo_Role->Money : 0;
  // Both sides are widened to 64 bits, so money above the signed 32-bit range does not turn
  // negative in the comparison.
  if (static_cast<int64_t>(value) > static_cast<int64_t>(money)) {
    PostTicker(GB("数字已超过上限"));
    return;
  }
  sides[kOwnSide].moneyLabel->SetCaption(Format("%d", value));
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWordStake(static_cast<uint32_t>(value));
}

// Works once: the confirm image is disabled after sending, and the guard drops a further press.
// The list and money caption are disabled with it, and trade becomes the next step.
void TB_ChangeWordForm::ConfirmClick() {
  TSide& own = sides[kOwnSide];
  if (!own.confirmImage->enabled) return;
  ShowPressedFrame(own.confirmImage);
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWordCmd(kTradeConfirmCode);
  own.confirmImage->SetEnabled(false);
  own.tradeImage->SetEnabled(true);
  own.list->SetEnabled(false);
  own.moneyCaption->SetEnabled(false);
}

void TB_ChangeWordForm::TradeClick() {
  TSide& own = sides[kOwnSide];
  // The image is disabled until ConfirmClick has run and again after one press, so the final code
  // cannot go out early or twice.
  if (!own.tradeImage->enabled) return;
  ShowPressedFrame(own.tradeImage);
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWordCmd(kTradeFinalCode);
  own.tradeImage->SetEnabled(false);
}

void TB_ChangeWordForm::CloseClick() {
  // The cancel code goes out before Close, which gives the window up; nothing may use its members
  // afterwards.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWordCmd(kTradeCancelCode);
  Close();
}

void TB_ChangeWordForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  // The money boxes lie over the background picture, so they are drawn after it. Their offsets 42
  // and 268 differ by the side offset of 226.
  DrawInterfacePicture(moneyBoxPicture_, left + 42, top + 284, true);
  DrawInterfacePicture(moneyBoxPicture_, left + 268, top + 284, true);
}
