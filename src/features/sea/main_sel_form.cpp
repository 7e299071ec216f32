// The shipyard and harbour menu and the ship sale list.
#include "features/sea/main_sel_form.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/logs.h"
#include "common/text_utils.h"
#include "features/kit/harbour_tables.h"
#include "features/sea/harbour_windows.h"
#include "hud/dialog_buttons.h"
#include "hud/list_form.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "login/text_checks.h"
#include "scene/effect_executor.h"
#include "services/list_window_services.h"
#include "services/sea_services.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_scroll_bar.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"

// Runs one window in three forms: a shipyard menu, a harbour menu and a scrolling list of ships
// for sale. An opener creates the window, registers it and lets FillAndShow build the rows; a
// click is turned into a row index, which selects the request to send or the window to open next.
// Dox_MainSelForm holds the open window, and the name inputs answer through it. Close frees the
// window, so code that runs after it may use only locals and globals.
TDox_MainSelForm* Dox_MainSelForm = nullptr;

namespace {

const bool kMainSelFormRegistered =
    RegisterWindowFactory("TDox_MainSelForm", []() -> Tqo_GrBasic* { return new TDox_MainSelForm; });

constexpr uint8_t kModifyShipCmd = 9;
constexpr uint8_t kTakeShipOutCmd = 11;
constexpr uint8_t kSupplyCmd = 24;
constexpr uint8_t kRepairCmd = 22;
constexpr uint8_t kSellShipCmd = 27;
constexpr uint8_t kBuyNewShipCmd = 51;
constexpr uint8_t kRenameBoughtShipCmd = 67;
constexpr uint8_t kAskSaleShipCmd = 68;
constexpr uint8_t kLeaveSaleListCmd = 69;
// Buying in the harbour is checked against these before a name is asked for: 200,000 money and
// level 5 in life skill 10, which is 捕鱼 in LifeSkillNames.
constexpr uint32_t kNewShipMoney = 200000;
constexpr uint8_t kNewShipFishingLevel = 5;
constexpr int32_t kNewShipFishingSkill = 10;
constexpr int32_t kMenuRowHeight = 16;
constexpr int32_t kMenuLineHeight = 20;

// The row pitch of the variants 1..5.
constexpr uint8_t kVariantPitch[] = {21, 63, 47, 95, 38};

// A variant outside 1..5 gets the pitch of variant 1, which is 21.
int32_t VariantPitch(uint8_t variant) {
  return variant >= 1 && variant <= 5 ? kVariantPitch[variant - 1] : kVariantPitch[0];
}

// The command rows of a menu of kind 1 or 2 and its variant.
std::vector<std::string> CommandRows(uint8_t kind, uint8_t variant) {
  // A row's position is its command: RunShipyard, RunHarbour and RunSupplyHarbour act on the index
  // alone, so a row added or moved here needs the same change there.
  if (kind == TDox_MainSelForm::kShipyard) return {GB("造 新 船"), GB("改    造"), GB("修    理")};
  if (variant == TDox_MainSelForm::kSupplyHarbourVariant) return {GB("补    给"), GB("修    理")};
  std::vector<std::string> rows{GB("领船出海"), GB("买    船"), GB("卖    船"), GB("补    给")};
  if (variant == TDox_MainSelForm::kConsignmentVariant) rows.push_back(GB("寄卖船只"));
  return rows;
}

void SendShip(uint8_t subCode, const std::string& text = {}) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendShipCmd(subCode, text);
}

}  // namespace

TDox_MainSelForm::TDox_MainSelForm(uint8_t kind, uint8_t variant) : menuKind(kind), menuVariant(variant) {
  closeButton = new Tqo_CloseButton(this);
  closeButton->ownerClosesItself = true;
  closeButton->onClick = [this](TObject*, int32_t) { Close(); };
  // Made before ApplyLayout, which sets its bounds and empties it.
  if (menuKind == kSaleList) scrollBar = new TDox_ScrollBar(this);
  ApplyLayout();
}

TDox_MainSelForm::~TDox_MainSelForm() {
  // The global is cleared only when it points here, so destroying another instance does not drop
  // the open menu.
  if (Dox_MainSelForm == this) Dox_MainSelForm = nullptr;
}

void TDox_MainSelForm::ApplyLayout() {
  const bool sale = menuKind == kSaleList;
  SetUpPictureWindow(this, 280, sale ? 15 : 45, sale ? 399 : 335, sale ? 507 : 436,
                     sale ? "seaf17" : (menuKind == kShipyard ? "seaf01" : "seaf06"));
  closeButton->SetBounds(296, 1, 23, 23);
  closeButton->pictureId = FindInterfacePictureId(sale ? "seaf20" : "seaf08");
  normalColor = menuKind == kShipyard ? 0x001F : (menuKind == kHarbour ? 0x07FF : 0xFFFF);
  highlightColor = 0xFFFF;
  highlightBack = 0x001F;
  rowPitch = static_cast<uint8_t>(VariantPitch(menuVariant));
  firstRowOffset = sale ? 100 : 135;
  if (scrollBar != nullptr) {
    scrollBar->SetBounds(360, 87, 15, 360);
    scrollBar->SetItemCount(0);
  }
}

void TDox_MainSelForm::FillAndShow(const std::string& text) {
  rows.clear();
  chosenRow = -1;
  if (menuKind == kSaleList) {
    // ReadShipSaleRecord advances this offset record by record; after a throw it still marks the
    // start of the failing record, which is the byte the log names.
    size_t at = 0;
    try {
      while (at < text.size()) AppendSaleRow(ReadShipSaleRecord(text, at));
    } catch (const Exception& e) {
      WriteErrorLog(Format("ship sale list ends at byte %zu: %s", at, e.what()));
    }
    // Set once the rows are in, also when a bad record ended the fill, so the scroll range matches
    // what was read.
    if (scrollBar != nullptr) scrollBar->SetItemCount(RowCount());
    shipItems = LoadShipItems();
  } else {
    for (std::string& line : CommandRows(menuKind, menuVariant)) rows.push_back(TRow{std::move(line)});
  }
  ShowOpenedWindow(this);
}

void TDox_MainSelForm::AppendSaleRow(const ShipSaleRecord& record) {
  TRow row;
  // The name is padded to 16 bytes, then come two blanks, the class in 10 bytes and the price
  // right-aligned in 10. AskSaleShip and NewNameAnswer cut the name back out of the front of this
  // line, so the name has to stay first.
  row.line = Format("%-16s", record.name.c_str()) + "  " +
             Format("%-10s", ShipKindName(record.shipClass).c_str()) + Format("%10d", record.price);
  row.id = record.id;
  row.price = record.price;
  // Keeps the length without the padding, which NewNameAnswer needs to recover the exact old name.
  // It fits a byte because the record stores it in one.
  row.nameLength = static_cast<uint8_t>(record.name.size());
  rows.push_back(std::move(row));
}

void TDox_MainSelForm::AddSaleLine(const std::string& record) {
  size_t at = 0;
  // A malformed record throws to the caller before a row is added.
  AppendSaleRow(ReadShipSaleRecord(record, at));
  if (scrollBar != nullptr) scrollBar->SetItemCount(RowCount());
}

void TDox_MainSelForm::RemoveSaleLine(const std::string& text) {
  // The id is read from the first byte, so an empty text has to leave here.
  if (text.empty()) return;
  const auto id = static_cast<uint8_t>(text[0]);
  const auto found = std::find_if(rows.begin(), rows.end(), [id](const TRow& row) { return row.id == id; });
  if (found == rows.end()) return;
  const auto index = static_cast<int32_t>(found - rows.begin());
  rows.erase(found);
  // The choice follows its ship: with row 5 chosen, removing row 2 makes it 4, and removing row 5
  // itself leaves none chosen.
  if (chosenRow == index) chosenRow = -1;
  if (chosenRow > index) --chosenRow;
  if (scrollBar != nullptr) scrollBar->SetItemCount(RowCount());
}

std::string TDox_MainSelForm::ShipItemName(uint8_t id) const {
  const int32_t index = FindFirstShipItem(shipItems, id);
  return index >= 0 ? shipItems[static_cast<size_t>(index)].name.str() : std::string();
}

void TDox_MainSelForm::Close() {
  // A second call does nothing, so the server is told once that the list was left and the window
  // is closed once.
  if (closed_) return;
  closed_ = true;
  rows.clear();
  if (menuKind == kSaleList) SendShip(kLeaveSaleListCmd);
  CloseOpenedWindow(this, Dox_MainSelForm);
}

int32_t TDox_MainSelForm::VisibleRows() const {
  if (menuKind != kSaleList) return RowCount();
  return scrollBar != nullptr ? scrollBar->visibleCount : 0;
}

// With the bar's first visible item at 7, visible row 2 is item 9. A command menu does not scroll,
// so there the row is the item.
int32_t TDox_MainSelForm::ItemOfVisibleRow(int32_t i) const {
  return menuKind == kSaleList && scrollBar != nullptr ? scrollBar->firstVisibleItem + i : i;
}

TRect TDox_MainSelForm::RowRect(int32_t i) const {
  // In the sale list, with pitch 21 and offset 100, visible row 2 starts 142 pixels below the
  // window's top.
  const int32_t rowTop = top + firstRowOffset + i * rowPitch;
  if (menuKind == kSaleList) return TRect{left + 40, rowTop, left + 350, rowTop + kMenuRowHeight};
  return TRect{left + 135, rowTop, left + 224, rowTop + kMenuRowHeight};
}

int32_t TDox_MainSelForm::RowAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < VisibleRows(); ++i) {
    // The bar can show more places than there are rows; the bounds test keeps the empty ones from
    // being hit.
    const int32_t item = ItemOfVisibleRow(i);
    if (item >= 0 && item < RowCount() && RowRect(i).Contains(x, y)) return item;
  }
  return -1;
}

void TDox_MainSelForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  if (menuKind != kSaleList) return;
  DrawSmallWidgetText(left + 40, top + 60, 1, 0x07FF, 0, 200, kMenuLineHeight, GB("船名"));
  DrawSmallWidgetText(left + 182, top + 60, 1, 0x07FF, 0, 200, kMenuLineHeight, GB("等级"));
  DrawSmallWidgetText(left + 310, top + 60, 1, 0x07FF, 0, 200, kMenuLineHeight, GB("价钱"));
}

void TDox_MainSelForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const int32_t wrap = menuKind == kSaleList ? 350 : 144;
  for (int32_t i = 0; i < VisibleRows(); ++i) {
    const int32_t item = ItemOfVisibleRow(i);
    if (item < 0 || item >= RowCount()) continue;
    const TRect rect = RowRect(i);
    // The row under the mouse and the chosen row are lit alike, so the chosen ship stays marked
    // when the mouse moves away.
    const bool lit = rect.Contains(manager.MouseX(), manager.MouseY()) || item == chosenRow;
    DrawSmallWidgetText(rect.Left, rect.Top, lit ? 0 : 1, lit ? highlightColor : normalColor,
                        lit ? highlightBack : 0, wrap, kMenuLineHeight, rows[static_cast<size_t>(item)].line);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void TDox_MainSelForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // RowAt returns only existing items, so the handlers may index the rows without a further check.
  // They may also free the window, so nothing of it is used after them.
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  chosenRow = row;
  if (menuKind == kShipyard) {
    RunShipyard(row);
  } else if (menuKind == kSaleList) {
    AskSaleShip(row);
  } else if (menuVariant == kSupplyHarbourVariant) {
    RunSupplyHarbour(row);
  } else {
    RunHarbour(row);
  }
}

void TDox_MainSelForm::RunShipyard(int32_t row) {
  // The menu goes before the next step; from here on only the row parameter is used, since the
  // members are gone.
  Close();
  if (row == 0) OpenDoNewBoat();
  if (row == 1) SendShip(kModifyShipCmd);
  if (row == 2) SendShip(kRepairCmd);
}

void TDox_MainSelForm::RunHarbour(int32_t row) {
  switch (row) {
    case 0:
      // A refused boarding sends nothing, but the menu closes either way.
      if (!RefuseShipBoarding(EffectFacts())) SendShip(kTakeShipOutCmd);
      Close();
      break;
    case 1: {
      const Tqo_Role* role = qo_Role;
      // A missing role is answered like too little money. After either refusal the menu stays
      // open, and after the question it waits for BuyShipNameAnswer to close it.
      if (role == nullptr || role->Money < kNewShipMoney) {
        PostTicker(GB("钱不够"));
      } else if (role->LifeSkills[kNewShipFishingSkill - 1].level < kNewShipFishingLevel) {
        PostTicker(GB("捕鱼技能不足"));
      } else if (qo_TextInputForm != nullptr) {
        qo_TextInputForm->AskText(GB("请输入船名"), [](bool ok, const std::string& text) {
          // The answer looks the window up again through the global instead of holding a pointer,
          // because the menu may be closed before the player answers.
          if (Dox_MainSelForm != nullptr) Dox_MainSelForm->BuyShipNameAnswer(ok, text);
        });
      }
      break;
    }
    case 2:
      SendShip(kSellShipCmd);
      Close();
      break;
    case 3:
      SendShip(kSupplyCmd);
      Close();
      break;
    case 4:
      // Only the consignment variant has this row. The menu is closed before the next list opens.
      Close();
      if (ListWindowServices != nullptr) ListWindowServices->ShowServerChoiceList(255, 105, std::string());
      break;
    default:
      break;
  }
}

void TDox_MainSelForm::RunSupplyHarbour(int32_t row) {
  if (row == 0) {
    // The supply request is sent only when the sea services are absent or did not open the supply
    // themselves.
    if (SeaServices == nullptr || !SeaServices->OpenSupplyAtSeaHarbour()) SendShip(kSupplyCmd);
  } else {
    SendShip(kRepairCmd);
  }
  Close();
}

void TDox_MainSelForm::BuyShipNameAnswer(bool ok, const std::string& text) {
  // Cancelling, an empty name and an unfit name all end in Close without a purchase; only a valid
  // name is sent.
  if (ok && !text.empty()) {
    if (IsValidNameText(text)) {
      SendShip(kBuyNewShipCmd, CutToWholeCharacters(text, kShipNameBytes));
    } else {
      PostTicker(GB("请输入适当的文字"));
    }
  }
  Close();
}

void TDox_MainSelForm::AskSaleShip(int32_t item) {
  const TRow& row = rows[static_cast<size_t>(item)];
  askedId = row.id;
  // The first 16 bytes of the line are the padded name column, so the name "abc" comes back as
  // "abc" once its 13 blanks are trimmed.
  askedName = TrimBlanks(CutToWholeCharacters(row.line, kShipNameBytes));
  SendShip(kAskSaleShipCmd, std::string(1, static_cast<char>(row.id)));
}

void TDox_MainSelForm::Remodal() {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, this);
}

void TDox_MainSelForm::NewNameAnswer(bool ok, const std::string& text) {
  // Cancelling hands modality back to the list window, if it is there, and keeps the chosen row.
  if (!ok) {
    if (qo_MenuHandler != nullptr && Dox_Form != nullptr) qo_MenuHandler->SetModal(true, Dox_Form);
    return;
  }
  if (TrimBlanks(text).empty()) return;
  if (!IsValidNameText(text)) {
    PostTicker(GB("请输入适当的文字"));
    return;
  }
  // RemoveSaleLine may have taken the chosen ship away while the name was being typed; then
  // nothing is sent.
  if (chosenRow < 0 || chosenRow >= RowCount()) return;
  const TRow& row = rows[static_cast<size_t>(chosenRow)];
  const std::string oldName = row.line.substr(0, std::min<size_t>(row.nameLength, row.line.size()));
  // The payload is the id, the old name's length, the old name and the new name. Id 5 renamed from
  // "abc" to "xy" gives the bytes 5, 3, then "abcxy"; the length tells where the new name begins.
  SendShip(kRenameBoughtShipCmd, std::string{static_cast<char>(row.id), static_cast<char>(row.nameLength)} +
                                     oldName + CutToWholeCharacters(text, kShipNameBytes));
  if (Dox_Form != nullptr) Dox_Form->CloseList();
  // The menu takes modality back once the list window has been told to close.
  Remodal();
}

void OpenMainSelForm(uint8_t kind, uint8_t variant) {
  // An open menu stays as it is; the new kind and variant are ignored.
  if (Dox_MainSelForm != nullptr || qo_MenuHandler == nullptr) return;
  Dox_MainSelForm = new TDox_MainSelForm(kind, variant);
  qo_MenuHandler->AddWindow(Dox_MainSelForm);
  Dox_MainSelForm->FillAndShow(std::string());
}

void OpenShipSaleList(const std::string& body) {
  if (qo_MenuHandler == nullptr) return;
  // A sale list already open is filled anew (the server keeps the player on its list); a command menu
  // gives way to it.
  if (Dox_MainSelForm != nullptr && Dox_MainSelForm->menuKind == TDox_MainSelForm::kSaleList) {
    // Filling in place avoids Close, which would send the leave command for the list.
    Dox_MainSelForm->FillAndShow(body);
    return;
  }
  // Close also empties the global, which is then set to the new window. Variant 1 gives the list
  // its row pitch of 21.
  if (Dox_MainSelForm != nullptr) Dox_MainSelForm->Close();
  Dox_MainSelForm = new TDox_MainSelForm(TDox_MainSelForm::kSaleList, 1);
  qo_MenuHandler->AddWindow(Dox_MainSelForm);
  Dox_MainSelForm->FillAndShow(body);
}
