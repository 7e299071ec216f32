// The storage menus and withdraw lists: their windows, the rows from the medicine box or the server's
// storehouse records, the pieces taken out and the item tooltips.
#include "features/lists/storage_lists.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <string>
#include <vector>

#include "actors/directories/faction_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "features/kit/choice_list_rows.h"
#include "features/lists/server_choice_lists.h"
#include "hud/list_form.h"
#include "hud/standard_dialogs.h"
#include "items/item_info_form.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "platform/exceptions.h"
#include "services/item_services.h"
#include "services/organisation_services.h"
#include "services/ticker.h"
#include "ui/picture_scroll_bar.h"

// Draws five windows chosen by a (kind, value) pair in ShowStorageList: three two-row menus and
// the withdraw lists of the medicine box and the school storehouse. In a withdraw list a plain
// choice takes one piece and a right choice asks for an amount; both find the item again through
// the row's data in the window, change the row and send a request. Medicine amounts are read from
// the own role's box at every choice, while storehouse amounts live only in the window and are
// counted down there. BagOfPlentyAction keeps the last choice of the bag menu.
int32_t BagOfPlentyAction = 0;

namespace {

constexpr uint16_t kStorageMenuRows = 0x001F;
constexpr uint16_t kStorageGreenTitle = 0x0540;
constexpr uint16_t kStorageListTitle = 0xFE04;
constexpr uint16_t kStorageListRows = 0xFFFF;
constexpr uint8_t kGameWithdrawMedicine = 153;
constexpr uint8_t kGameBagOfPlenty = 175;
constexpr uint8_t kSectWithdrawItem = 18;
constexpr uint8_t kSectStorehouseList = 19;
constexpr int32_t kMedicineStoreLayout = 3;
constexpr int32_t kSchoolStoreLayout = 4;
// Bytes in one record: id 2, word 2, byte 1, amount 2. The reads in ShowStorehouseList must add up
// to this.
constexpr int32_t kStorehouseRecord = 7;
// The name part of an amount question is cut so that the text up to it fits in 78 bytes.
constexpr size_t kAmountPromptHead = 78;
constexpr int32_t kMedicineWithdrawValue = 103;
constexpr int32_t kStorehouseKind = 191;
constexpr int32_t kStorehouseValue = 17;
constexpr int32_t kOwnListKind = 255;

std::string ItemNameOf(uint16_t id) {
  return ItemNameOfRecord(ItemRecordOfNumber(id));
}

// The menu of two rows in the 274 x 184 frame "cwugon1" (255/102, 255/106, 255/121).
TDox_Form& OpenStorageMenu(const std::string& title, uint16_t titleColour, int32_t rowLeft) {
  // Callers still have to set OnChoose, add the rows and call ShowInMode.
  TDox_Form& form = ListForm();
  form.SetBounds(290, 115, 274, 184);
  form.FramePicture = "cwugon1";
  form.Title = title;
  form.LargeTitle = true;
  form.TitleColor = titleColour;
  form.LineColor = kStorageMenuRows;
  form.FixedLineLeft = rowLeft;
  return form;
}

// The withdraw lists (255/103 at x 280, 191/17 at x 340): frame "get003", the scroll bar moved in.
TDox_Form& OpenWithdrawList(int32_t left) {
  TDox_Form& form = ListForm();
  form.SetBounds(left, 85, 411, 368);
  form.FramePicture = "get003";
  // Uses the height set by SetBounds just above: 368 - 87 makes the bar 281 high.
  form.ScrollBar->SetBounds(361, 70, 15, form.height - 87);
  form.PlaceUpButton(362, 0, 0, 0, "");
  form.PlaceDownButton(362, 313, 0, 0, "");
  form.PlaceThumb(362, 0, 0, 0, "");
  form.Title = GB("按右键可输入数量");
  form.TitleColor = kStorageListTitle;
  form.TitleTop = 22;
  form.LineColor = kStorageListRows;
  form.FixedLineLeft = 45;
  // The window stays open after either kind of choice, so several items can be taken in turn; the
  // handlers therefore have to update the rows themselves.
  form.CloseOnChoose = false;
  form.CloseOnRightChoose = false;
  form.ShiftScrollArea(-2, -28);
  return form;
}

// Decides both the wording of the second menu row and whether the storehouse list gets its
// withdraw handlers. Without a role or faction manager the answer is no.
bool OwnSchoolItemRights() {
  if (qo_Role == nullptr || qo_FactionManager == nullptr) return false;
  const uint16_t school = qo_Role->GetFactionId();
  const auto own = static_cast<int32_t>(qo_Role->OwnId);
  return qo_FactionManager->IsLeader(school, own) || qo_FactionManager->IsOfficer(school, own, 4);
}

std::string AmountPrompt(const std::string& name, int32_t amount) {
  const std::string& head = GB("请输入要提领「");
  // The seven two-byte characters of the head take 14 bytes, which leaves 64 for the name. The
  // closing words and the range come on top of the 78.
  const size_t room = kAmountPromptHead > head.size() ? kAmountPromptHead - head.size() : 0;
  return head + std::string(WholeCharacterPrefix(name, room)) + GB("」的数量") + Format("(1..%d)", amount);
}

// The highlight goes off only once the question has really been asked; ReturnToWithdrawList puts
// it back when the answer arrives.
void AskAmount(const std::string& prompt, TNumberAnswer answer) {
  if (qo_TextInputForm == nullptr) return;
  qo_TextInputForm->AskNumber(prompt, 0, std::move(answer));
  if (Dox_Form != nullptr) Dox_Form->HighlightHover = false;
}

// Whatever the answer, the withdraw list asked about takes the modality and its highlight back.
void ReturnToWithdrawList(int32_t kind, int32_t value) {
  // Another list may have taken over the window while the question stood; it must not receive this
  // list's modality or highlight.
  if (!ListShows(kind, value)) return;
  ReturnModalityToList(*Dox_Form);
  Dox_Form->HighlightHover = true;
}

// A tooltip is shown once per row the mouse comes onto while it stays visible; a new list starts afresh.
int32_t tooltipShownIndex = -1;

// A false result also records the index as shown, so callers check that the row exists before they
// ask.
bool TooltipAlreadyShows(int32_t index) {
  if (ItemTooltipVisible() && index == tooltipShownIndex) return true;
  tooltipShownIndex = index;
  return false;
}

void ShowMedicineMenu() {
  TDox_Form& form = OpenStorageMenu(GB("使用药箱"), kStorageGreenTitle, 89);
  form.OnChoose = ChooseMedicineBoxAction;
  form.AddLine(GB("1.存放药材"));
  form.AddLine(GB("2.提领药材"));
  form.ShowInMode(1);
}

std::string MedicineRow(uint16_t id, int32_t amount, const char* mark) {
  return PadRight(ItemNameOf(id), 12) + mark + Format("%d", amount);
}

void ShowMedicineWithdrawList() {
  TDox_Form& form = OpenWithdrawList(280);
  // Otherwise a tooltip still visible from an earlier list would suppress the first one here on a
  // row with the same index.
  tooltipShownIndex = -1;
  form.OnChoose = WithdrawOneMedicine;
  form.OnRightChoose = AskMedicineAmount;
  form.OnHover = ShowMedicineTooltip;
  // One row per (item, amount), ordered by item, then amount.
  std::set<std::pair<uint16_t, uint16_t>> keys;
  if (qo_Role != nullptr) {
    for (const ItemCountEntry& slot : qo_Role->ItemCounts) {
      // Packed fields: copied before the pair takes them by reference.
      const uint16_t item = slot.item;
      const uint16_t count = slot.count;
      // Item 0 marks an unused slot. Slots holding (5, 10), (5, 3) and (5, 10) give two rows,
      // amount 3 before amount 10.
      if (item != 0) keys.insert({item, count});
    }
  }
  for (const auto& [id, amount] : keys) {
    form.AddLine(MedicineRow(id, amount, "x "));
    // DataList1 holds item ids in this list but amounts in the storehouse list, so the handlers of
    // one cannot serve the other.
    form.DataList1.push_back(id);
  }
  form.ShowInMode(2);
}

void ShowSchoolItemsMenu() {
  TDox_Form& form = OpenStorageMenu(GB("门派物品"), 0x0841, 0);
  form.OnChoose = ChooseSchoolItemsAction;
  form.AddLine(GB("1.存入门派物品"));
  // The label only announces the rights; ShowStorehouseList checks them again when the list
  // arrives.
  form.AddLine(OwnSchoolItemRights() ? GB("2.提领门派物品") : GB("2.查看门派物品"));
  form.ShowInMode(1);
}

// One storehouse record, also used as the key that a withdrawal sends back. The id alone does not
// identify an entry, since word and byte may differ for the same item.
struct TStoredItem {
  uint16_t id = 0;
  uint16_t word = 0;
  uint8_t byte = 0;
  uint16_t amount = 0;
  // Compares the members in the order they are declared, so moving a field would change the order
  // of the rows. Records equal in all four fields fall together into one row.
  auto operator<=>(const TStoredItem&) const = default;
};

std::string StorehouseRow(uint16_t id, int32_t amount, const char* mark) {
  return PadRight(ItemNameOf(id), 20) + mark + Format("%d", amount);
}

void ShowStorehouseList(const std::string& payload) {
  TDox_Form& form = OpenWithdrawList(340);
  tooltipShownIndex = -1;
  // A member without rights gets no withdraw handlers here but still sees the rows and their
  // tooltips.
  if (OwnSchoolItemRights()) {
    form.OnChoose = WithdrawOneSchoolItem;
    form.OnRightChoose = AskSchoolItemAmount;
  }
  form.OnHover = ShowRowItemTooltip;
  TListPayload reader(payload);
  const uint16_t count = reader.Word();
  // A count without records shows no list.
  if (reader.AtEnd()) throw EReadError("storehouse list: no record after the count");
  // The records the count names, as far as whole ones arrived; one row per distinct record, in order.
  std::set<TStoredItem> items;
  // Both limits matter: a count of 3 followed by 16 bytes reads two records and leaves the last 2
  // bytes alone.
  for (uint16_t i = 0; i < count && reader.Has(kStorehouseRecord); ++i) {
    TStoredItem item;
    item.id = reader.Word();
    item.word = reader.Word();
    item.byte = reader.Byte();
    item.amount = reader.Word();
    items.insert(item);
  }
  for (const TStoredItem& item : items) {
    form.AddLine(StorehouseRow(item.id, item.amount, "X "));
    // The string keeps the parts that never change, for example "300@5@2". The amount goes to
    // DataList1 because withdrawals count it down.
    form.DataStrings.push_back(
        Format("%u@%u@%u", unsigned{item.id}, unsigned{item.word}, unsigned{item.byte}));
    form.DataList1.push_back(item.amount);
  }
  form.ShowInMode(2);
}

void ShowBagOfPlentyMenu() {
  TDox_Form& form = OpenStorageMenu(GB("百纳袋"), kStorageGreenTitle, 89);
  form.OnChoose = ChooseBagAction;
  form.AddLine(GB("1.存放物品"));
  form.AddLine(GB("2.取出物品"));
  form.ShowInMode(1);
}

// The row's item of the storehouse list as its data string keeps it.
bool RowStoredItem(int32_t index, TStoredItem& item) {
  // The index counts from 0: hovering passes it as it is, choices pass row - 1, so a row of 0 is
  // refused here.
  if (Dox_Form == nullptr || index < 0) return false;
  const auto at = static_cast<size_t>(index);
  if (at >= Dox_Form->DataStrings.size()) return false;
  // "id@word@byte", each in decimal.
  std::array<unsigned, 3> fields{};
  const std::string& text = Dox_Form->DataStrings[at];
  const char* next = text.data();
  const char* const end = text.data() + text.size();
  for (size_t i = 0; i < fields.size(); ++i) {
    const auto [stop, error] = std::from_chars(next, end, fields[i]);
    // The first two numbers must each be followed by '@'. "300@5" fails at the second one, because
    // the text ends where the separator should stand.
    if (error != std::errc() || (i + 1 < fields.size() && (stop == end || *stop != '@'))) return false;
    // Steps over the separator, but never past the end of the text after the last number.
    next = stop + (stop == end ? 0 : 1);
  }
  item.id = static_cast<uint16_t>(fields[0]);
  item.word = static_cast<uint16_t>(fields[1]);
  item.byte = static_cast<uint8_t>(fields[2]);
  // A row without a stored amount reads as 0, and AskSchoolItemAmount then sends nothing.
  item.amount = at < Dox_Form->DataList1.size() ? static_cast<uint16_t>(Dox_Form->DataList1[at]) : 0;
  return true;
}

void SendSchoolWithdraw(const TStoredItem& item, int32_t pieces) {
  if (qo_MsgSender == nullptr) return;
  // Seven bytes in the same layout as a storehouse record, with the pieces wanted in place of the
  // amount held. Id 300 goes out as the bytes 2C 01.
  qo_MsgSender->SendSectCmd(kSectWithdrawItem, Int16ToLeBytes(item.id) + Int16ToLeBytes(item.word) +
                                                   std::string(1, static_cast<char>(item.byte)) +
                                                   Int16ToLeBytes(static_cast<uint16_t>(pieces)));
}

void SendMedicineWithdraw(uint16_t id, int32_t pieces) {
  if (qo_MsgSender != nullptr) {
    // The cast to 16 bits loses nothing: callers pass 1 or a number capped by the box's own 16-bit
    // count.
    qo_MsgSender->SendGameCmd(kGameWithdrawMedicine,
                              Int16ToLeBytes(id) + Int16ToLeBytes(static_cast<uint16_t>(pieces)));
  }
}

// The amount the medicine box holds of the item (its first slot); false when the box holds none.
bool MedicineAmount(uint16_t id, int32_t& amount) {
  // The slot number found is used directly as an index into ItemCounts; a missing role is treated
  // like an item not found.
  const int32_t slot = qo_Role != nullptr ? qo_Role->MedicineBoxSlotOf(id) : -1;
  if (slot < 0) return false;
  amount = qo_Role->ItemCounts[static_cast<size_t>(slot)].count;
  return true;
}

// The row's item and the amount the box holds of it; false when the row or the item is gone.
bool RowMedicine(int32_t row, uint16_t& id, int32_t& amount) {
  // Rows count from 1 here. The id comes from the window but the amount from the box, so the
  // amount is current even when the row text is old.
  if (Dox_Form == nullptr || row < 1 || static_cast<size_t>(row) > Dox_Form->DataList1.size()) return false;
  id = static_cast<uint16_t>(Dox_Form->DataList1[static_cast<size_t>(row - 1)]);
  return MedicineAmount(id, amount);
}

}  // namespace

void ChooseMedicineBoxAction(int32_t row) {
  if (row == 1) {
    if (OrganisationServices != nullptr) OrganisationServices->OpenMaterialsWindow(kMedicineStoreLayout, "");
  } else if (row == 2) {
    // A missing role is reported as an empty box too, so the list is opened only when there is
    // something to show.
    if (qo_Role == nullptr || qo_Role->MedicineBoxEmpty()) {
      PostTicker(GB("药箱是空的"));
    } else {
      // The pair 255/103 given here is the same one that AskMedicineAmount later uses to recognise
      // its list.
      ShowServerChoiceList(kOwnListKind, kMedicineWithdrawValue, "");
    }
  }
}

void WithdrawOneMedicine(int32_t row) {
  uint16_t id = 0;
  int32_t amount = 0;
  if (!RowMedicine(row, id, amount)) return;
  // The box itself changes only with the server's answer: the amount is read from it at every click.
  if (amount <= 1) {
    // The last piece takes the row away instead of leaving one with amount 0.
    RemoveListRow(*Dox_Form, row);
  } else {
    SetListRow(*Dox_Form, row, MedicineRow(id, amount - 1, "x "));
  }
  SendMedicineWithdraw(id, 1);
}

void AskMedicineAmount(int32_t row) {
  uint16_t id = 0;
  int32_t amount = 0;
  if (!RowMedicine(row, id, amount)) return;
  const std::string text = Dox_Form->Lines[static_cast<size_t>(row - 1)];
  // The answer may come much later, so it carries the id, the row number and the row's text
  // instead of relying on what the window shows by then.
  AskAmount(AmountPrompt(ItemNameOf(id), amount), [id, row, text](bool ok, int32_t number) {
    int32_t held = 0;
    // The box is read again because it may have changed since the question: 10 typed with only 6
    // left withdraws 6 and removes the row. Zero or a negative number sends nothing.
    if (ok && MedicineAmount(id, held) && std::min(number, held) > 0) {
      const int32_t pieces = std::min(number, held);
      // Only the drawing depends on the row still standing as it was; the withdrawal is sent in
      // either case.
      if (ListRowStands(kOwnListKind, kMedicineWithdrawValue, row, text)) {
        if (pieces == held) {
          RemoveListRow(*Dox_Form, row);
        } else {
          SetListRow(*Dox_Form, row, MedicineRow(id, held - pieces, "X"));
        }
      }
      SendMedicineWithdraw(id, pieces);
    }
    ReturnToWithdrawList(kOwnListKind, kMedicineWithdrawValue);
  });
}

void ShowMedicineTooltip(int32_t index) {
  if (Dox_Form == nullptr || index < 0 || static_cast<size_t>(index) >= Dox_Form->DataList1.size()) return;
  // Comes after the range check because it records the index, and a row that does not exist must
  // not be remembered as shown.
  if (TooltipAlreadyShows(index)) return;
  const auto id = static_cast<uint16_t>(Dox_Form->DataList1[static_cast<size_t>(index)]);
  if (ItemServices != nullptr) {
    ItemServices->ShowItemTooltip(id, 0, ItemMaxUsesOfRecord(ItemRecordOfNumber(id)), Dox_Form->left + 440,
                                  Dox_Form->top + 200, -1);
  }
}

void ChooseSchoolItemsAction(int32_t row) {
  if (row == 1) {
    if (OrganisationServices != nullptr) OrganisationServices->OpenMaterialsWindow(kSchoolStoreLayout, "");
  } else if (row == 2) {
    // Opens no window itself: the list is drawn when the records reach ShowStorageList as 191/17.
    if (qo_MsgSender != nullptr) qo_MsgSender->SendSectCmd(kSectStorehouseList, "");
  }
}

void WithdrawOneSchoolItem(int32_t row) {
  TStoredItem item;
  if (!RowStoredItem(row - 1, item)) return;
  // Unlike the medicine box there is no local store to read again, so the amount in the window is
  // the only count.
  if (item.amount <= 1) {
    RemoveListRow(*Dox_Form, row);
  } else {
    SetListRow(*Dox_Form, row, StorehouseRow(item.id, item.amount - 1, "x "));
    // Must follow the row text: the next click reads its amount from here, and without this step 5
    // would become 4 again and again.
    Dox_Form->DataList1[static_cast<size_t>(row - 1)] = item.amount - 1;
  }
  SendSchoolWithdraw(item, 1);
}

void AskSchoolItemAmount(int32_t row) {
  TStoredItem item;
  if (!RowStoredItem(row - 1, item)) return;
  const std::string text = Dox_Form->Lines[static_cast<size_t>(row - 1)];
  AskAmount(AmountPrompt(ItemNameOf(item.id), item.amount), [item, row, text](bool ok, int32_t number) {
    // A refusal counts as 0 pieces, and a number above the amount is lowered to it: 50 typed for
    // 20 held takes 20.
    const int32_t pieces = ok ? std::min<int32_t>(number, item.amount) : 0;
    if (pieces > 0) {
      if (ListRowStands(kStorehouseKind, kStorehouseValue, row, text)) {
        if (pieces == item.amount) {
          RemoveListRow(*Dox_Form, row);
        } else {
          SetListRow(*Dox_Form, row, StorehouseRow(item.id, item.amount - pieces, "X"));
          // Keeps the stored amount in step with the new text, so a later choice on this row
          // starts from what is left.
          Dox_Form->DataList1[static_cast<size_t>(row - 1)] = item.amount - pieces;
        }
      }
      SendSchoolWithdraw(item, pieces);
    }
    // Runs after a refusal as well, or the list would stay without its modality and highlight.
    ReturnToWithdrawList(kStorehouseKind, kStorehouseValue);
  });
}

void ShowRowItemTooltip(int32_t index) {
  TStoredItem item;
  // The order matters: an unreadable row ends the test before its index is recorded as shown.
  if (!RowStoredItem(index, item) || TooltipAlreadyShows(index)) return;
  if (ItemServices != nullptr) ItemServices->ShowItemTooltip(item.id, item.word, item.byte, 210, 80, -1);
}

void ChooseBagAction(int32_t row) {
  // Every row other than 1 counts as taking out. The command below carries no data, so the choice
  // is kept only here and in the window's Value1.
  BagOfPlentyAction = row == 1 ? 1 : 2;
  if (Dox_Form != nullptr) Dox_Form->Value1 = BagOfPlentyAction;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGameCmd(kGameBagOfPlenty, "");
}

bool ShowStorageList(int32_t kind, int32_t value, const std::string& payload) {
  // Tested first because the next branch turns away every kind except 255. The payload is used
  // only here; the other four windows are built without it.
  if (kind == kStorehouseKind && value == kStorehouseValue) {
    ShowStorehouseList(payload);
  } else if (kind != kOwnListKind) {
    return false;
  } else if (value == 102) {
    ShowMedicineMenu();
  } else if (value == kMedicineWithdrawValue) {
    ShowMedicineWithdrawList();
  } else if (value == 106) {
    ShowSchoolItemsMenu();
  } else if (value == 121) {
    ShowBagOfPlentyMenu();
  } else {
    return false;
  }
  return true;
}
