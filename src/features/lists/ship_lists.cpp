// The ship dealer's menu (sell or buy a ship) and the equipment list of a ship another player offers,
// which ends with buying and naming it or with the way back to the harbour menu.
#include "features/lists/ship_lists.h"

#include <algorithm>

#include "common/format.h"
#include "common/game_texts.h"
#include "common/text_utils.h"
#include "features/kit/harbour_tables.h"
#include "features/lists/list_recipes.h"
#include "features/lists/server_choice_lists.h"
#include "hud/note_form.h"
#include "link/msg_sender.h"
#include "platform/exceptions.h"
#include "services/sea_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/picture_scroll_bar.h"

namespace {

// Shows two windows on the shared list form and carries out what the player picks there.
// ShowShipList takes a (kind, value) pair: 255/105 draws the dealer's menu, whose rows go to
// ChooseShipDealerAction, and 181/107 draws the offered ship's equipment from the payload. That
// second window ends in its two buttons: OK compares the harbour's selected offer with the
// remembered one before asking for a name, and Cancel closes the list and hands control back to
// the harbour menu.
constexpr uint8_t kSellShipCmd = 27;
constexpr uint8_t kBuyShipCmd = 66;
constexpr int32_t kSellMark = 156;

void ShowShipDealer() {
  TDox_Form& form = PrepareRecipe({290, 115, 274, 184, "cwugon1"});
  // The order of these rows is the contract with ChooseShipDealerAction, which knows them only as
  // 1 and 2.
  AddRows(form, {GB("卖    船"), GB("买    船")});
  form.OnChoose = ChooseShipDealerAction;
  form.ShowInMode(1);
  form.SetFirstLineTop(67);
}

// Ship kind, name length n, the name, then 3-byte equipment records (a spare byte, kind, durability).
void ShowShipEquipment(const std::string& payload) {
  // Checked before PrepareRecipe, so a payload that is too short throws while the list window is
  // still untouched.
  if (payload.size() < 2) throw EReadError("ship equipment: no kind and name length");
  // A stated length beyond the payload is cut to what arrived: length 20 in a 10-byte payload
  // gives 8 name bytes and no records.
  const size_t nameBytes = std::min<size_t>(static_cast<uint8_t>(payload[1]), payload.size() - 2);
  const std::string title =
      Format("%-14s", ShipKindName(static_cast<uint8_t>(payload[0])).c_str()) + payload.substr(2, nameBytes);
  TDox_Form& form = PrepareRecipe({350, 45, 335, 436, "seaf06", title, false, 0x07FF, 0xFFFF, 46, false});
  form.TitleTop = 46;
  form.Heading1 = GB("船上装备");
  form.Heading1Left = 48;
  form.Heading1Color = 0xFFE0;
  form.Heading2 = GB("耐久度");
  form.Heading2Left = 232;
  form.Heading2Color = 0xFFE0;
  form.ScrollBar->SetBounds(297, 140, 15, 309);
  // Whole records only: a cut last record is dropped.
  for (size_t at = 2 + nameBytes; at + 3 <= payload.size(); at += 3) {
    // With a 4-byte name the first record starts at offset 6, so its kind is read at 7 and its
    // durability at 8.
    const uint8_t kind = static_cast<uint8_t>(payload[at + 1]);
    const uint8_t durability = static_cast<uint8_t>(payload[at + 2]);
    const std::string name = SeaServices != nullptr ? SeaServices->HarbourEquipmentName(kind) : std::string();
    form.AddLine(Format("%-25s", name.c_str()) + Format("%4s", std::to_string(durability).c_str()));
  }
  form.ShowInMode(2);
  form.CloseBox->SetVisible(false);
  form.OkButton->SetLeft(80);
  form.OkButton->SetTop(385);
  form.OkButton->onClick = [](TObject*, int32_t) { ConfirmShipPurchase(); };
  form.CancelButton->SetLeft(200);
  form.CancelButton->SetTop(385);
  form.CancelButton->onClick = [](TObject*, int32_t) { CancelShipPurchase(); };
  form.OkButton->SetVisible(true);
  form.CancelButton->SetVisible(true);
}

}  // namespace

void ChooseShipDealerAction(int32_t row) {
  if (row == 1) {
    // The mark goes in before the command is sent, so it is already there when an answer comes.
    // Buying leaves no mark.
    ListForm().DataList1.push_back(kSellMark);
    if (qo_MsgSender != nullptr) qo_MsgSender->SendShipCmd(kSellShipCmd, {});
  } else if (row == 2) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendShipCmd(kBuyShipCmd, {});
  }
}

void ConfirmShipPurchase() {
  uint8_t kind = 0, rememberedKind = 0;
  std::string name, rememberedName;
  bool unchanged = false;
  // Without a selected offer the comparison is skipped and the ship counts as sold.
  if (SeaServices != nullptr && SeaServices->HarbourSelectedOffer(kind, name)) {
    SeaServices->HarbourRememberedOffer(rememberedKind, rememberedName);
    // Only the first 16 bytes of the selected name, trimmed, are compared, while the remembered
    // name is taken as it stands.
    unchanged = kind == rememberedKind && TrimBlanks(Tqo_NoteForm::LeftBytes(name, 16)) == rememberedName;
  }
  if (unchanged) {
    if (qo_TextInputForm != nullptr)
      qo_TextInputForm->AskText(GB("请为你买下的船取名"), [](bool ok, const std::string& text) {
        if (SeaServices != nullptr) SeaServices->AnswerShipName(ok, text);
      });
    // The list is not closed on this path; the typed name goes on to AnswerShipName.
    return;
  }
  PostTicker(GB("船已售出"));
  CancelShipPurchase();
}

void CancelShipPurchase() {
  ListForm().CloseList();
  if (SeaServices != nullptr) SeaServices->ReturnToHarbourMenu();
}

// False means the pair belongs to neither window, so the caller can try elsewhere.
bool ShowShipList(int32_t kind, int32_t value, const std::string& payload) {
  if (kind == 181 && value == 107) {
    ShowShipEquipment(payload);
    return true;
  }
  if (kind == 255 && value == 105) {
    ShowShipDealer();
    return true;
  }
  return false;
}
