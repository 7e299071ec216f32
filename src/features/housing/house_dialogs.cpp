// The house confirmation dialog Tmav_OkCancelForm and the house input dialog Tmav_InPutForm.
#include "features/housing/house_dialogs.h"

#include <algorithm>
#include <limits>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "features/housing/home_handle.h"
#include "features/housing/house_plot_tables.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/housing_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Asks the player to confirm a house action or to type a name or price for one, then sends the
// matching request to the server. Which question is asked depends on a mode in the shared home
// handle, read again at each paint and on OK, so the mode and the fields belonging to it must be
// set before a dialog opens and left alone while it is up. Some inputs run in two steps: the
// tenant's name leads to the rent and the buyer's name to the sale price, the player's id waiting
// in the handle in between. The openers reuse a dialog that is still open.
Tmav_OkCancelForm* mav_OkCancelForm = nullptr;
Tmav_InPutForm* mav_InPutForm = nullptr;

namespace {

constexpr int32_t kHouseDialogLeft = 300;
constexpr int32_t kHouseDialogTop = 200;
constexpr int32_t kHouseDialogWidth = 194;
constexpr int32_t kHouseDialogHeight = 133;
constexpr int32_t kHouseDialogBorder = 8;
constexpr int32_t kHouseDialogLineHeight = 12;
constexpr int32_t kHouseDialogPromptY = 20;
// The loan always runs over six instalments.
constexpr int32_t kHouseLoanInstalments = 6;
// Typed amounts stop growing here, far above anything a message carries.
constexpr int64_t kHouseAmountCap = 100000000000000000;

const bool kHouseConfirmRegistered =
    RegisterWindowFactory("Tmav_OkCancelForm", []() -> Tqo_GrBasic* { return new Tmav_OkCancelForm; });
const bool kHouseInputRegistered =
    RegisterWindowFactory("Tmav_InPutForm", []() -> Tqo_GrBasic* { return new Tmav_InPutForm; });

const char* HouseButtonPicture(bool ok) {
  const bool simplified = IsSimplifiedChinese(false);
  if (ok) return simplified ? "flw002s" : "flw002";
  return simplified ? "flw003s" : "flw003";
}

std::string HouseNumberText(int64_t value) {
  return Format("%lld", static_cast<long long>(value));
}

// The player the client knows by this name (letters compared without case); null when none.
const Tqo_Player* HouseKnownPlayer(const std::string& name) {
  // Without a player manager every name counts as unknown.
  if (qo_PlayerManager == nullptr) return nullptr;
  return qo_PlayerManager->GetPlayer(qo_PlayerManager->IndexOfName(name));
}

// A typed amount that a 4-byte field carries: at most the largest signed 32-bit value.
bool HouseAmountFits(int64_t value) {
  // Only the upper end needs a test, because parsed amounts are never negative: 2147483647 fits,
  // 2147483648 does not.
  return value <= std::numeric_limits<int32_t>::max();
}

template <typename TWindow>
TWindow* HouseDialogMadeAndRegistered(TWindow*& global) {
  // Tested before anything is made, so no window is created that could not be registered.
  if (qo_MenuHandler == nullptr) return nullptr;
  if (global == nullptr) global = new TWindow;
  // A window that exists but has dropped out of the manager is added again, and one still
  // registered is not added twice.
  if (!qo_MenuHandler->IsRegistered(global)) qo_MenuHandler->AddWindow(global);
  return global;
}

void SetUpHouseDialog(Tqo_Form* form, const char* frame) {
  SetUpPictureWindow(form, kHouseDialogLeft, kHouseDialogTop, kHouseDialogWidth, kHouseDialogHeight, frame);
  form->SetBorder(kHouseDialogBorder);
}

}  // namespace

// Reads a typed amount made of digits only, with blanks allowed around it: " 1200 " gives 1200 and
// "007" gives 7. Empty text, signs and decimal points are refused, and value then stays as it was.
bool HouseAmountOf(const std::string& text, int64_t& value) {
  const std::string digits = TrimBlanks(text);
  if (digits.empty() || !IsAllDigits(digits)) return false;
  value = 0;
  // The cap is applied after each digit, so a long row of digits cannot overflow: the largest
  // intermediate result is 10 times the cap plus 9, about 10^18, well within 64 bits. Once
  // reached, the cap holds for all further digits unless the checks behind it refuse the amount.
  for (const char c : digits) value = std::min(value * 10 + (c - '0'), kHouseAmountCap);
  return true;
}

bool HouseMoneyCovers(int64_t amount) {
  // Without a role the money counts as 0, so any positive amount is refused. An amount equal to
  // the money is covered.
  const int64_t money = qo_Role != nullptr ? int64_t{qo_Role->Money} : 0;
  return money >= amount;
}

// --- Tmav_OkCancelForm -----------------------------------------------------------------------------

Tmav_OkCancelForm::Tmav_OkCancelForm() {
  // The layout is chosen once, when the window is made: buying a plot has its own frame and button
  // places. The mode must therefore be in the handle before construction, as the opener with a
  // mode does.
  const bool plot = HomeHandle().ConfirmMode == kConfirmBuyPlot;
  SetUpHouseDialog(this, plot ? "add006" : "add004");
  okButton = MakePictureButton(this, false, plot ? 36 : 30, plot ? 96 : 89, 48, 20, HouseButtonPicture(true));
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { Confirm(); };
  cancelButton =
      MakePictureButton(this, false, plot ? 142 : 112, plot ? 96 : 89, 48, 20, HouseButtonPicture(false));
  cancelButton->onPress = [this](TObject*, TShiftState, int32_t) { Close(); };
}

Tmav_OkCancelForm::~Tmav_OkCancelForm() {
  if (mav_OkCancelForm == this) mav_OkCancelForm = nullptr;
}

void Tmav_OkCancelForm::ShowForm() {
  ShowOpenedWindow(this);
}

void Tmav_OkCancelForm::Close() {
  CloseOpenedWindow(this, mav_OkCancelForm);
}

void Tmav_OkCancelForm::Confirm() {
  Tmav_homeHandle& home = HomeHandle();
  Tqo_MsgSender* sender = qo_MsgSender;
  switch (home.ConfirmMode) {
    case kConfirmBuyPlot: {
      const Rmav_EmptySpace* row = LandPlotTable(home.ClickedPlaceIndex);
      // The plot limit goes before the money, so a player at the limit hears of that even when
      // short of money too. All three outcomes close the dialog.
      if (home.OwnPlotsFull()) {
        PostTicker(GB("你所拥有的空地数量已满(最多3栋) 无法再购买任何空地"));
      } else if (HouseMoneyCovers(row != nullptr ? row->landPrice : 0)) {
        if (sender != nullptr)
          sender->SendServiceCmd1(static_cast<uint16_t>(home.ClickedMapId),
                                  static_cast<uint8_t>(home.ClickedPlotNo));
      } else {
        PostTicker(GB("你的金钱不足, 购买失败"));
      }
      Close();
      break;
    }
    case kConfirmLoanInstalment:
      // A shortage here leaves the dialog open, unlike the plot purchase above.
      if (!HouseMoneyCovers(home.HouseLoanInstalment)) {
        PostTicker(GB("你的金钱不足, 缴贷失败"));
        return;
      }
      if (sender != nullptr) sender->SendServiceCmd13();
      Close();
      break;
    case kConfirmSellToStall:
      // The server checks the bags.
      if (sender != nullptr) sender->SendServiceCmd19(home.StallSlotNo);
      Close();
      // A sale also closes the purchase order window, while withdrawing an order closes this
      // dialog alone.
      if (HousingServices != nullptr) HousingServices->ClosePurchaseOrderWindow();
      break;
    case kConfirmWithdrawOrder:
      if (sender != nullptr) sender->SendServiceCmd18(home.StallSlotNo);
      Close();
      break;
    case kConfirmWithdrawGood: {
      const int64_t weight = ItemWeightOfRecord(ItemRecordOfNumber(home.ShopItemId));
      // The load after taking the good back must stay below the maximum, not reach it: weight 10
      // on a load of 90 is refused when the maximum is 100. A free carried slot is needed as well,
      // and without a role there is no room.
      const bool room = qo_Role != nullptr && weight + qo_Role->CurrentLoad() < qo_Role->MaxLoad() &&
                        qo_Role->CountCarriedSlots(false) < kMostCarriedSlots;
      if (!room) {
        PostTicker(GB("空间或负重不足"));
        return;
      }
      if (sender != nullptr) sender->SendServiceCmd22(static_cast<uint8_t>(home.withdrawnGood));
      Close();
      break;
    }
    // An unknown mode sends nothing and closes the dialog.
    default:
      Close();
      break;
  }
}

// The lines are built anew from the handle for each paint, with positions relative to the window's
// corner. An unknown mode gives no lines, which leaves only the frame and the buttons.
std::vector<THouseDialogText> Tmav_OkCancelForm::Texts() const {
  const Tmav_homeHandle& home = HomeHandle();
  switch (home.ConfirmMode) {
    case kConfirmBuyPlot: {
      const Rmav_EmptySpace* row = LandPlotTable(home.ClickedPlaceIndex);
      return {{12, 15, row != nullptr ? row->address : std::string()},
              {55, 45, GB("此地价") + HouseNumberText(row != nullptr ? row->landPrice : 0) + GB(" 两")},
              {53, 76, GB("欲购买请点选确定")}};
    }
    case kConfirmLoanInstalment:
      return {{40, 15, GB("贷款期数") + HouseNumberText(kHouseLoanInstalments) + GB("期")},
              {35, 40,
               GB("第") + HouseNumberText(home.remainingInstalments) + GB("期") +
                   HouseNumberText(home.HouseLoanInstalment) + GB(" 两")},
              {31, 65, GB("欲缴纳请点选确定")}};
    case kConfirmSellToStall:
      return {{20, 15, GB("收购品名: ") + home.StallItemName},
              {20, 40, GB("收购数量: ") + HouseNumberText(home.StallCount)},
              {20, 65, GB("收购总额: ") + HouseNumberText(home.StallMoney)}};
    case kConfirmWithdrawOrder:
      return {{28, 32, GB("你确定要取消收购")}, {40, 65, home.StallItemName}};
    case kConfirmWithdrawGood:
      return {{28, 32, GB("你确定要取消贩卖")}, {40, 65, home.ShopItemName}};
    default:
      return {};
  }
}

void Tmav_OkCancelForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  for (const THouseDialogText& line : Texts()) {
    // The text width shrinks by the line's own offset, so a line ends at the window's right edge:
    // one starting at 12 in a window 194 wide gets 182.
    DrawSmallWidgetText(left + line.x, top + line.y, 1, kTextColour, 0, width - line.x,
                        kHouseDialogLineHeight, line.text);
  }
}

void Tmav_OkCancelForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

// --- Tmav_InPutForm --------------------------------------------------------------------------------

Tmav_InPutForm::Tmav_InPutForm() {
  SetUpHouseDialog(this, "add004");
  editor = new Tqo_Editor(this);
  editor->SetBounds(18, 45, 140, 32);
  editor->SetMaxLength(kEditorBytes);
  editor->pictureId = FindInterfacePictureId("yes003");
  editor->SetTextColor(0xFFE0);
  editor->SetBackColor(0);
  editor->onEnter = [this](TObject*, uint16_t&, TShiftState) { Confirm(); };
  okButton = MakePictureButton(this, false, 30, 89, 48, 20, HouseButtonPicture(true));
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { Confirm(); };
  cancelButton = MakePictureButton(this, false, 112, 89, 48, 20, HouseButtonPicture(false));
  cancelButton->onPress = [this](TObject*, TShiftState, int32_t) { Cancel(); };
}

Tmav_InPutForm::~Tmav_InPutForm() {
  if (mav_InPutForm == this) mav_InPutForm = nullptr;
}

void Tmav_InPutForm::ShowForm() {
  ShowOpenedWindow(this);
  // Focus is given after the window is shown, so that the player can type at once.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(editor);
}

void Tmav_InPutForm::Close() {
  CloseOpenedWindow(this, mav_InPutForm);
}

void Tmav_InPutForm::Cancel() {
  const Tmav_homeHandle& home = HomeHandle();
  // Cancelling the signboard with an empty editor still sends the chosen board, with an empty
  // name; the choice counts from 0 and goes out from 1. Once something is typed, cancelling sends
  // nothing.
  if (home.InputMode == kInputSignboardName && editor->Text().empty() && qo_MsgSender != nullptr)
    qo_MsgSender->SendServiceCmd9(static_cast<uint8_t>(home.SignboardChoice + 1), {});
  Close();
}

THouseDialogText Tmav_InPutForm::Prompt() const {
  const Tmav_homeHandle& home = HomeHandle();
  switch (home.InputMode) {
    case kInputTenant:
      return {33, kHouseDialogPromptY, GB("请输入租贷人姓名"), 192};
    case kInputName: {
      bool grant = home.commandMode == Tmav_homeHandle::kGrantHouseMode;
      bool revoke = home.commandMode == Tmav_homeHandle::kRevokeHouseMode;
      // In permission mode the handle's edit action decides between granting and revoking, 1 for
      // the first and 2 for the second; the two house modes say it by themselves. If neither
      // applies, the prompt is empty and the painting skips it.
      if (home.commandMode == Tmav_homeHandle::kPermissionMode) {
        grant = home.GrantEditAction == 1;
        revoke = home.GrantEditAction == 2;
      }
      if (grant) return {27, kHouseDialogPromptY, GB("请输入被授权人姓名"), 216};
      if (revoke) return {11, kHouseDialogPromptY, GB("请输入取消被授权人姓名"), 264};
      return {};
    }
    case kInputRent:
      return {40, kHouseDialogPromptY, GB("请输入欲租贷价钱"), 192};
    case kInputSignboardName:
      return {40, kHouseDialogPromptY, GB("请输入招牌名称"), 168};
    case kInputShopPrice:
      return {40, kHouseDialogPromptY, GB("请输入欲卖出价钱"), 192};
    case kInputUsePrice:
      return {40, kHouseDialogPromptY, GB("请设定使用价钱"), 168};
    case kInputBuyer:
      return {33, kHouseDialogPromptY, GB("请输入买家姓名"), 168};
    case kInputSalePrice:
      return {33, kHouseDialogPromptY, GB("请输入欲售出价钱"), 192};
    default:
      return {};
  }
}

void Tmav_InPutForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
}

void Tmav_InPutForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const THouseDialogText prompt = Prompt();
  if (!prompt.text.empty()) {
    DrawSmallWidgetText(left + prompt.x, top + prompt.y, 1, kPromptColour, 0, prompt.wrap,
                        kHouseDialogLineHeight, prompt.text);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

// Turns a comma-separated list into names each led by a length byte: "Ann,Bob" becomes 3, Ann, 3,
// Bob. Nothing is trimmed or dropped, so "a,,b" has an entry of length 0 in the middle and a
// trailing comma adds one at the end.
std::string Tmav_InPutForm::GrantNameList(const std::string& text) {
  std::string list;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    const std::string piece =
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // The editor holds at most 32 bytes, so a piece always fits its length byte.
    list += static_cast<char>(std::min<size_t>(piece.size(), 255));
    list += piece.substr(0, 255);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return list;
}

int32_t Tmav_InPutForm::KnownPlayerOrClose(const std::string& text) {
  const Tqo_Player* player = HouseKnownPlayer(text);
  // An id of 0 counts as unknown, because 0 is what this method returns for failure. By then the
  // dialog is closed, so a caller that gets 0 has to return at once.
  if (player == nullptr || player->Id == 0) {
    Close();
    PostTicker(GB("查无此人或此人不在线上"));
    return 0;
  }
  return player->Id;
}

bool Tmav_InPutForm::DigitsOrRefuse(const std::string& text, int64_t& value) {
  if (HouseAmountOf(text, value)) return true;
  // The editor is emptied but the dialog stays, ready for another try.
  editor->Clear();
  PostTicker(GB("请输入正确数字"));
  return false;
}

void Tmav_InPutForm::Confirm() {
  Tmav_homeHandle& home = HomeHandle();
  // A copy of the text, which stays valid after the dialog closes; ConfirmName and ConfirmPrice
  // work on this same copy.
  const std::string text = editor->Text();
  Tqo_MsgSender* sender = qo_MsgSender;
  switch (home.InputMode) {
    case kInputTenant: {
      const int32_t id = KnownPlayerOrClose(text);
      if (id == 0) return;
      home.RenterId = id;
      // Closing comes before opening the next step. Both steps share one global pointer, so the
      // opener would otherwise find this window again, with the name still in its editor, and a
      // later close would take the rent step away.
      Close();
      ShowHouseInputForm(kInputRent);
      break;
    }
    case kInputName:
      ConfirmName(text);
      break;
    case kInputSignboardName:
      // The limit counts bytes, not characters, and a name that is too long stays in the editor
      // for shortening.
      if (text.size() > kSignboardBytes) {
        PostTicker(GB("输入错误 最多8个中文字"));
        return;
      }
      Close();
      if (sender != nullptr) sender->SendServiceCmd9(static_cast<uint8_t>(home.SignboardChoice + 1), text);
      break;
    case kInputBuyer: {
      const int32_t id = KnownPlayerOrClose(text);
      if (id == 0) return;
      home.BuyerId = id;
      Close();
      // Naming oneself as buyer ends the sale here: the notice appears and the price is not asked.
      if (Tmav_homeHandle::IsOwnId(id)) {
        PostTicker(GB("输入错误 不能卖地给自己"));
      } else {
        ShowHouseInputForm(kInputSalePrice);
      }
      break;
    }
    case kInputRent:
    case kInputShopPrice:
    case kInputUsePrice:
    case kInputSalePrice:
      ConfirmPrice(home.InputMode, text);
      break;
    default:
      break;
  }
}

// Sends the typed name for the command mode in force. The two house modes send the text as it
// stands, even when empty; permission mode needs some text and a known action, and otherwise
// leaves the dialog open.
void Tmav_InPutForm::ConfirmName(const std::string& text) {
  const Tmav_homeHandle& home = HomeHandle();
  Tqo_MsgSender* sender = qo_MsgSender;
  switch (home.commandMode) {
    case Tmav_homeHandle::kGrantHouseMode:
      Close();
      if (sender != nullptr) sender->SendServiceCmd4(text);
      break;
    case Tmav_homeHandle::kRevokeHouseMode:
      Close();
      if (sender != nullptr) sender->SendServiceCmd5(text);
      break;
    case Tmav_homeHandle::kPermissionMode: {
      if (text.empty()) return;
      const uint8_t action = home.GrantEditAction;
      if (action != 1 && action != 2) return;
      const std::string body =
          std::string{static_cast<char>(action == 1 ? 11 : 12), static_cast<char>(home.SelectedPieceNo)} +
          GrantNameList(text);
      Close();
      if (sender == nullptr) break;
      if (action == 1) {
        sender->SendHouseText157_4(body);
      } else {
        sender->SendHouseText157_5(body);
      }
      break;
    }
    default:
      break;
  }
}

void Tmav_InPutForm::ConfirmPrice(uint8_t mode, const std::string& text) {
  Tmav_homeHandle& home = HomeHandle();
  Tqo_MsgSender* sender = qo_MsgSender;
  int64_t price = 0;
  // The rent and the sale price are read as a number and nothing more: a text that is none leaves the
  // dialog as it is, without a notice. The shop and use prices are checked for digits with a notice.
  if (mode == kInputRent || mode == kInputSalePrice) {
    if (!HouseAmountOf(text, price)) return;
  } else if (!DigitsOrRefuse(text, price)) {
    return;
  }
  if (mode == kInputShopPrice) {
    // A full stall is refused while the dialog is still open, whereas a price above the limit is
    // refused only after it has closed, so the player has to start again.
    if (home.goodsCount >= kMostShopGoods) {
      PostTicker(GB("贩卖摊已经超重 无法再放置东西"));
      return;
    }
    Close();
    if (price > kMostShopPrice) {
      PostTicker(GB("贩卖摊单一物品最多卖6百万"));
      return;
    }
    if (sender != nullptr) {
      // The new good takes the number after the last one: with 3 goods on the stall it goes out as
      // 4. The price was limited just above, so the conversion to four bytes loses nothing.
      sender->SendServiceCmd21(static_cast<uint8_t>(home.goodsCount + 1), home.ShopItemId, home.ShopItemWord,
                               home.ShopItemUses, static_cast<uint32_t>(price));
    }
    return;
  }
  // The other prices go out in four bytes: a larger one is refused and the dialog stays.
  if (!HouseAmountFits(price)) return;
  const auto amount = static_cast<int32_t>(price);
  switch (mode) {
    case kInputRent:
      home.RentPrice = amount;
      Close();
      // The tenant's id was stored by the name step, which has to come before this one.
      if (sender != nullptr)
        sender->SendServiceCmd11(static_cast<uint32_t>(home.RenterId), static_cast<uint32_t>(amount));
      break;
    case kInputUsePrice:
      // The furniture class picks the message: 7 and 8 send one command, 22 another, and any other
      // class sends nothing. The selected piece is reset and the dialog closed in every case.
      if (sender != nullptr && (home.FurnitureClass == 7 || home.FurnitureClass == 8))
        sender->SendServiceCmd32(static_cast<uint32_t>(amount));
      if (sender != nullptr && home.FurnitureClass == 22)
        sender->SendServiceCmd31(static_cast<uint32_t>(amount));
      home.SelectedPieceNo = 0;
      Close();
      break;
    // Reached for the sale price: Confirm passes in four modes, the shop price has returned above,
    // and the other two have their own cases. The buyer's id comes from the name step before it.
    default:
      home.SalePrice = amount;
      Close();
      if (sender != nullptr) {
        sender->SendServiceCmd26(static_cast<uint16_t>(home.ClickedMapId),
                                 static_cast<uint8_t>(home.ClickedPlotNo),
                                 static_cast<uint32_t>(home.BuyerId), static_cast<uint32_t>(amount));
      }
      break;
  }
}

// --- Openers ---------------------------------------------------------------------------------------

void ShowHouseConfirmForm() {
  // Without a window manager nothing is shown, though a mode set beforehand stays in the handle.
  if (Tmav_OkCancelForm* form = HouseDialogMadeAndRegistered(mav_OkCancelForm)) form->ShowForm();
}

void ShowHouseConfirmForm(uint8_t mode) {
  // Set before the window is made, because the constructor chooses its frame and button places by
  // it.
  HomeHandle().ConfirmMode = mode;
  ShowHouseConfirmForm();
}

void ShowHouseInputForm() {
  if (Tmav_InPutForm* form = HouseDialogMadeAndRegistered(mav_InPutForm)) form->ShowForm();
}

void ShowHouseInputForm(uint8_t mode) {
  // The input dialog has one layout for all modes, so the mode matters only from the first paint
  // on; it is also what OK and Cancel act upon.
  HomeHandle().InputMode = mode;
  ShowHouseInputForm();
}
