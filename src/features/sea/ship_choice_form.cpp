// The ship choice window of the shipyard and harbour commands.
#include "features/sea/ship_choice_form.h"

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/logs.h"
#include "common/message_fields.h"
#include "features/kit/harbour_tables.h"
#include "features/sea/build_ship.h"
#include "features/sea/harbour_windows.h"
#include "hud/command_window_target.h"
#include "hud/dialog_buttons.h"
#include "hud/list_form.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "services/ticker.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"

// Lists the ships sent in a message body, lets the player click one and sends the command that
// belongs to the window's mode. OpenShipChoiceWindow replaces any earlier window and FillAndShow
// parses the body into rows; from then on MouseDown does the work. It stores the click in
// chosenRow, counted from 1, and either sends at once or, for selling and consigning, asks in a
// dialog first. Those answers come back through this global pointer to SellAnswer and
// ConsignPriceAnswer, which read chosenRow again.
TDox_SelReBuildShip* Dox_SelReBuildShip = nullptr;

namespace {

// The initialiser runs at program start and registers the class under its name; the constant
// itself is not read here.
const bool kSelReBuildShipRegistered =
    RegisterWindowFactory("TDox_SelReBuildShip", []() -> Tqo_GrBasic* { return new TDox_SelReBuildShip; });

constexpr uint8_t kModifyChosenCmd = 10;
constexpr uint8_t kSetSailCmd = 12;
constexpr uint8_t kSupplyChosenCmd = 25;
constexpr uint8_t kSellChosenCmd = 28;
constexpr uint8_t kRepairChosenCmd = 45;
constexpr uint8_t kThunderboltCmd = 53;
constexpr uint8_t kConsignCmd = 65;
constexpr uint32_t kModifyMoney = 10000;
constexpr int32_t kMostConsignPrice = 12000000;
constexpr uint8_t kGhostShip = 7;
constexpr uint8_t kExplosiveShip = 8;
// Classes 0 to 3 may be consigned; 4 and above are refused.
constexpr uint8_t kLastConsignableClass = 3;
// Eight digits are just enough for the highest consignment price, 12000000.
constexpr int32_t kPriceEditorBytes = 8;
constexpr int32_t kChoiceLineHeight = 20;

// Indexed by mode - 1, so the order must follow the mode values; selling and consigning share a
// verb.
constexpr const char* kModeVerbs[] = {"改造", "启航", "补给", "变卖", "修理", "装霹雳弹", "变卖"};

void SendChoice(uint8_t subCode, const std::string& body) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendShipCmd(subCode, body);
}

// Built with a length, so a value of 0 still gives a body of one byte instead of an empty one.
std::string OneByte(int32_t value) {
  return std::string(1, static_cast<char>(value));
}

}  // namespace

TDox_SelReBuildShip::TDox_SelReBuildShip() {
  SetBorder(8);
  SetBounds(300, 144, 254, 240);
  UseFrameStyle2();
  pictureId = FindInterfacePictureId("ash002");
  closeButton = new Tqo_CloseButton(this);
  // Goes with the onClick below, which runs this window's own Close() so that closed_ and the rows
  // are dealt with.
  closeButton->ownerClosesItself = true;
  closeButton->SetBounds(219, 3, 16, 16);
  closeButton->pictureId = FindInterfacePictureId("cls002");
  closeButton->onClick = [this](TObject*, int32_t) { Close(); };
}

// Clears the pointer only when it still names this window, since a newer one may already have
// taken its place.
TDox_SelReBuildShip::~TDox_SelReBuildShip() {
  if (Dox_SelReBuildShip == this) Dox_SelReBuildShip = nullptr;
}

std::string TDox_SelReBuildShip::ValueText(int32_t value) {
  return GB("价值:") + std::to_string(value) + " " + GB("两");
}

void TDox_SelReBuildShip::FillAndShow(uint8_t fillMode, const std::string& body) {
  mode = fillMode;
  rows.clear();
  chosenRow = -1;
  TShipRecordReader reader(body);
  try {
    while (!reader.AtEnd()) {
      TShipRow row;
      // The record layout depends on the mode: modify and thunderbolt lists carry no ship id but
      // end with a repair byte, the others begin with the id. The reads must keep this order, as
      // each one moves the reader on.
      const bool withId = mode != kModify && mode != kThunderbolt;
      if (withId) row.id = reader.Byte();
      row.shipClass = reader.ShipClass();
      row.className = ShipClassNames[row.shipClass];
      row.name = reader.ShortText();
      if (!withId) row.awaitingRepair = reader.Byte();
      if (mode == kSell || mode == kConsign) row.value = reader.NonNegativeLong();
      if (mode == kRepair) row.repairCost = reader.NonNegativeLong();
      // A row is added only once it has been read in full, so a body that breaks off keeps the
      // complete ships before it and drops the partial one. The window is shown in either case.
      rows.push_back(std::move(row));
    }
  } catch (const Exception& e) {
    WriteErrorLog(Format("ship choice list of mode %d ends early: %s", mode, e.what()));
  }
  title = mode >= kModify && mode <= kConsign ? GB("请选择要") + Utf8ToGb(kModeVerbs[mode - 1]) + GB("的船只")
                                              : std::string();
  if (mode == kConsign && Dox_Form != nullptr) Dox_Form->DataList1.clear();
  ShowOpenedWindow(this);
}

void TDox_SelReBuildShip::Close() {
  // Makes a second call harmless, so the rows and the opened-window entry are dealt with once.
  if (closed_) return;
  closed_ = true;
  rows.clear();
  CloseOpenedWindow(this, Dox_SelReBuildShip);
}

// Used where a dialog has ended but this window stays open: a declined sale, a cancelled price or
// a price out of range.
void TDox_SelReBuildShip::Remodal() {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, this);
}

TRect TDox_SelReBuildShip::RowRect(int32_t i) const {
  // Rows lie 25 pixels apart but are 16 high, so a click in the gap hits none. With top at 144,
  // row 2 starts at 144 + 80 + 50 = 274 and ends at 290.
  const int32_t rowTop = top + 80 + 25 * i;
  return TRect{left + 17, rowTop, left + 264, rowTop + 16};
}

int32_t TDox_SelReBuildShip::RowAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); ++i)
    if (RowRect(i).Contains(x, y)) return i;
  return -1;
}

void TDox_SelReBuildShip::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawSmallWidgetText(left + 50, top + 25, 1, 0x0540, 0, 300, kChoiceLineHeight, title);
  DrawSmallWidgetText(left + 50, top + 50, 1, 0x0015, 0, 100, kChoiceLineHeight, GB("船类"));
  DrawSmallWidgetText(left + 162, top + 50, 1, 0x0015, 0, 100, kChoiceLineHeight, GB("船号"));
}

void TDox_SelReBuildShip::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const int32_t mx = manager.MouseX();
  const int32_t my = manager.MouseY();
  for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); ++i) {
    const TShipRow& row = rows[static_cast<size_t>(i)];
    const TRect rect = RowRect(i);
    // The loop counts from 0 and chosenRow from 1; its starting value -1 matches no row.
    if (rect.Contains(mx, my) || i + 1 == chosenRow) {
      DrawSmallWidgetText(rect.Left, rect.Top, 0, 0x07FF, 0x001F, 128, kChoiceLineHeight, row.className);
      DrawSmallWidgetText(left + 112, rect.Top, 0, 0x07FF, 0x001F, 128, kChoiceLineHeight, row.name);
      // The price follows the pointer, so a row that is highlighted just because it was chosen
      // shows none.
      if (mode == kSell && rect.Contains(mx, my))
        DrawSmallWidgetText(mx + 20, my, 0, 0xFFFF, 0xF800, 128, kChoiceLineHeight, ValueText(row.value));
      continue;
    }
    // Marks the ships MouseDown will refuse to modify until they are repaired.
    const uint16_t nameColor = mode == kModify && row.awaitingRepair == 1 ? 0xF800 : 0x001F;
    DrawSmallWidgetText(rect.Left, rect.Top, 1, 0x001F, 0, 128, kChoiceLineHeight, row.className);
    DrawSmallWidgetText(left + 112, rect.Top, 1, nameColor, 0, 128, kChoiceLineHeight, row.name);
  }
  ClaimWindowArea(manager);
  // The children come after the rows, which keeps the close button on top.
  PaintChildren(manager);
}

void TDox_SelReBuildShip::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  chosenRow = row + 1;
  // A copy, so it does not depend on the row list, which Close() empties.
  const TShipRow ship = Chosen();
  // Without an own role this is 0, so modifying is refused and so is a repair that costs anything.
  const uint32_t money = qo_Role != nullptr ? qo_Role->Money : 0;
  switch (mode) {
    case kModify:
      if (ship.shipClass == kGhostShip) {
        PostTicker(GB("幽灵船不能改造"));
        return;
      }
      if (ship.awaitingRepair == 1) {
        PostTicker(GB("待修复，修理好才能改造"));
        return;
      }
      if (money >= kModifyMoney) {
        // The modify list has no ids, so the ship is named by its position in the list, counted
        // from 1. Exactly 10000 is enough to pass.
        SendChoice(kModifyChosenCmd, OneByte(chosenRow));
        SetCommandPendingValue(qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0);
        EnsureBuildShip();
      } else {
        PostTicker(GB("改造费要一万元，身上钱不够"));
      }
      Close();
      return;
    case kSetSail:
    case kSupply:
      SendChoice(mode == kSetSail ? kSetSailCmd : kSupplyChosenCmd, OneByte(ship.id));
      SetCommandPendingValue(ship.shipClass);
      Close();
      return;
    case kSell:
      if (qo_OKCancelForm != nullptr)
        qo_OKCancelForm->AskWithTag(0, GB("你的船") + ValueText(ship.value) + GB("，确定要卖吗？"),
                                    [](bool ok, int32_t) {
                                      // Goes through the global and not a captured this, because
                                      // the window may be gone by the time the question is
                                      // answered.
                                      if (Dox_SelReBuildShip != nullptr) Dox_SelReBuildShip->SellAnswer(ok);
                                    });
      return;
    case kRepair:
      if (ship.shipClass == kGhostShip) {
        PostTicker(GB("幽灵船不能修复"));
      } else if (money < static_cast<uint32_t>(ship.repairCost)) {
        PostTicker(GB("修理费要") + std::to_string(ship.repairCost));
      } else {
        SendChoice(kRepairChosenCmd, OneByte(ship.id));
      }
      Close();
      return;
    case kThunderbolt:
      if (ship.shipClass == kGhostShip) {
        PostTicker(GB("幽灵船不能补给弹药"));
      } else if (ship.shipClass == kExplosiveShip) {
        PostTicker(GB("爆炸船不能补给弹药"));
      } else {
        SendChoice(kThunderboltCmd, OneByte(chosenRow));
      }
      Close();
      return;
    case kConsign:
      if (ship.shipClass > kLastConsignableClass) {
        PostTicker(GB("此等级的船不能寄卖"));
        return;
      }
      if (qo_TextInputForm != nullptr) {
        // The text input form is shared, so this limit has to be undone; ConsignPriceAnswer does
        // that.
        qo_TextInputForm->Editor().SetMaxLength(kPriceEditorBytes);
        qo_TextInputForm->AskNumber(GB("请输入要卖") + ship.className + "_" + ship.name + GB("」号的价钱"), 0,
                                    [](bool ok, int32_t price) {
                                      if (Dox_SelReBuildShip != nullptr)
                                        Dox_SelReBuildShip->ConsignPriceAnswer(ok, price);
                                    });
      }
      return;
    default:
      return;
  }
}

void TDox_SelReBuildShip::SellAnswer(bool ok) {
  if (!ok) {
    Remodal();
    return;
  }
  // A list filled anew sets chosenRow back to -1, and then nothing is sent.
  if (chosenRow >= 1 && chosenRow <= static_cast<int32_t>(rows.size()))
    SendChoice(kSellChosenCmd, OneByte(Chosen().id));
  Close();
}

void TDox_SelReBuildShip::ConsignPriceAnswer(bool ok, int32_t price) {
  // Comes before the checks so that cancelled and refused prices restore the ship-name length as
  // well.
  if (qo_TextInputForm != nullptr)
    qo_TextInputForm->Editor().SetMaxLength(static_cast<int32_t>(kShipNameBytes));
  if (!ok) {
    Remodal();
    return;
  }
  // Both ends are allowed: 0 and 12000000 pass, 12000001 does not. After a refusal the player has
  // to click the ship again to get the question back.
  if (price < 0 || price > kMostConsignPrice) {
    PostTicker(GB("金额不正确"));
    Remodal();
    return;
  }
  // The body is the list position followed by the price, low byte first: row 2 at 1000 gives 02 E8
  // 03 00 00.
  if (chosenRow >= 1 && chosenRow <= static_cast<int32_t>(rows.size()))
    SendChoice(kConsignCmd, OneByte(chosenRow) + Int32ToLeBytes(price));
  Close();
}

void OpenShipChoiceWindow(uint8_t mode, const std::string& body) {
  if (qo_MenuHandler == nullptr) return;
  // The old window is closed while the global still points to it; only then is the pointer
  // overwritten.
  if (Dox_SelReBuildShip != nullptr) Dox_SelReBuildShip->Close();
  Dox_SelReBuildShip = new TDox_SelReBuildShip;
  qo_MenuHandler->AddWindow(Dox_SelReBuildShip);
  Dox_SelReBuildShip->FillAndShow(mode, body);
}
