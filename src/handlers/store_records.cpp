// The store messages' item records, their names and bag changes, the store lists' window and the
// storage box's routines (message 169, sub-codes 177..179).
#include "handlers/store_records.h"

#include <algorithm>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/own/role_records.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "features/kit/choice_list_rows.h"
#include "features/lists/storage_list_choices.h"
#include "hud/list_form.h"
#include "media/item_table_view.h"
#include "services/ticker.h"

namespace {

// Turns the 7-byte item records of the store messages into bag changes, ticker lines and rows of
// the shared list window. ReadStoreRecords parses the body; the list handler then fills
// StoreLists.StorageBox and shows it, the taken handler adds pieces to the bags and lowers the
// chosen entry, and the stored handler removes pieces from the bags. StorageBox and the window's
// rows run in parallel, so StorageBoxEntry, counted from 1, picks the same item in both. The
// list's title also identifies it when a later message updates a row.
constexpr size_t kStoreNameBytes = 20;
constexpr uint16_t kStoreTitleColour = 1397;
constexpr uint16_t kStoreRowColour = 65535;
constexpr int32_t kStoreRowLeft = 45;
// The storage box's headings: the box name, and the number of kinds stored.
constexpr uint16_t kStoreBoxNameColour = 64512;
constexpr uint16_t kStoreBoxCountColour = 2016;
// The ticker text of a take: its prefix and the item's name together are cut to 33 bytes.
constexpr size_t kStoreTakenTextBytes = 33;

// Kind 2 falls to the default; HandleStorageBoxList turns away larger kinds before it asks for a
// name.
const std::string& StoreBoxName(uint8_t kind) {
  switch (kind) {
    case 0:
      return GB("小型置物箱");
    case 1:
      return GB("大型置物箱");
    default:
      return GB("特大型置物箱");
  }
}

std::string StoreKindsText(int32_t kinds) {
  return GB("目前已存放") + Format("%d", kinds) + GB("种物品");
}

// HandleStorageBoxTaken compares the window's title with this text to tell whether the storage box
// is still on show, so the list must be opened with the same string.
const std::string& StoreBoxTitle() {
  return GB("按右键可输入数量");
}

}  // namespace

std::vector<TStoreRecord> ReadStoreRecords(TBodyReader& reader, size_t most) {
  std::vector<TStoreRecord> records;
  // Testing for a whole record first keeps the field reads inside the body: 16 bytes give two
  // records and leave 2 bytes unread. Records past `most` also stay in the reader, where
  // RefuseStoreRecordsPastList looks for them.
  while (reader.Remaining() >= kStoreRecordBytes && records.size() < most) {
    TStoreRecord record;
    record.item = reader.Named("item").Word();
    record.word = reader.Named("attribute word").Word();
    record.grade = reader.Named("grade").Byte();
    record.count = reader.Named("count").Word();
    records.push_back(record);
  }
  return records;
}

std::string StoreItemName(uint32_t item) {
  // The cast would turn an id above 65535 into another item's number, so such an id takes record 0
  // instead.
  const int32_t record = item <= UINT16_MAX ? ItemRecordOfNumber(static_cast<uint16_t>(item)) : 0;
  return std::string(WholeCharacterPrefix(ItemNameOfRecord(record), kStoreNameBytes));
}

TStoreEntry StoreEntryOf(const TStoreRecord& record) {
  return {record.item, record.word, record.grade, record.count, StoreItemName(record.item)};
}

void AddStoreRecordToBags(const TStoreRecord& record) {
  if (qo_Role == nullptr) return;
  // A full bag takes no further piece.
  qo_Role->AddItems(record.item, record.word, record.grade, kSlotNormal, record.count);
}

void RemoveStoreRecordFromBags(const TStoreRecord& record) {
  if (qo_Role != nullptr)
    qo_Role->RemoveItems(record.item, record.word, record.grade, kSlotNormal, record.count);
}

void RefuseStoreRecordsPastList(const TBodyReader& reader, size_t most) {
  // A leftover of 1 to 6 bytes is no whole record and passes.
  if (reader.Remaining() >= kStoreRecordBytes)
    throw ERangeError("more than " + std::to_string(most) + " store records");
}

TDox_Form& PrepareStoreList(const std::string& title, int32_t titleTop, bool largeTitle,
                            TStoreListShape shape) {
  TDox_Form& form = ListForm();
  switch (shape) {
    case TStoreListShape::Tall:
      form.SetBounds(280, 85, 324, 382);
      break;
    case TStoreListShape::Wide:
      form.SetBounds(280, 85, 382, 324);
      break;
  }
  form.FramePicture = "get003";
  form.Title = title;
  form.TitleColor = kStoreTitleColour;
  form.LargeTitle = largeTitle;
  form.TitleTop = titleTop;
  form.LineColor = kStoreRowColour;
  form.FixedLineLeft = kStoreRowLeft;
  return form;
}

void ReplaceStoreRow(const std::string& title, int32_t row, const std::string& text) {
  // Other lists use the same window, so a differing title means the row now belongs to something
  // else and must not be overwritten.
  if (Dox_Form == nullptr || !Dox_Form->Showing || Dox_Form->Title != title) return;
  if (row < 1 || static_cast<size_t>(row) > Dox_Form->Lines.size()) return;
  SetListRow(*Dox_Form, row, text);
}

void HandleStorageBoxList(TBodyReader& reader) {
  const uint8_t kind = reader.AtEnd() ? 0 : reader.Named("box kind").Byte();
  // Three sizes of box; another kind is not shown.
  if (kind > 2) return;
  // An unknown kind has already returned and left the earlier contents in place; from here on they
  // are replaced.
  std::vector<TStoreEntry>& box = StoreLists.StorageBox;
  box.clear();
  for (const TStoreRecord& record : ReadStoreRecords(reader, TStoreLists::kStorageBoxEntries)) {
    // In item order; an item listed before stays before.
    const auto at =
        std::upper_bound(box.begin(), box.end(), record.item,
                         [](uint16_t item, const TStoreEntry& entry) { return item < entry.item; });
    box.insert(at, StoreEntryOf(record));
  }
  // A 101st record ends the message with the 100 entries kept and no list shown.
  RefuseStoreRecordsPastList(reader, TStoreLists::kStorageBoxEntries);
  TDox_Form& form = PrepareStoreList(StoreBoxTitle(), 23, false, TStoreListShape::Wide);
  form.Value1 = kind;
  form.Heading1 = StoreBoxName(kind);
  form.Heading1Color = kStoreBoxNameColour;
  form.Heading1Top = 23;
  form.Heading1Left = 23;
  if (!box.empty()) {
    // The number of kinds is kept beside its heading text so that HandleStorageBoxTaken can lower
    // it and rebuild the text.
    form.Value3 = static_cast<int32_t>(box.size());
    form.Heading2 = StoreKindsText(form.Value3);
    form.Heading2Color = kStoreBoxCountColour;
    form.Heading2Top = 333;
    form.Heading2Left = 240;
  }
  // The list stays open after a choice, which lets the taken message update the row in place.
  form.CloseOnChoose = false;
  form.CloseOnRightChoose = false;
  form.OnChoose = TakeOneFromStorageBox;
  form.OnRightChoose = AskStorageBoxAmount;
  form.OnHover = ShowStorageBoxRowTooltip;
  for (const TStoreEntry& entry : box) {
    form.AddLine(StoreRowText(entry.name, entry.count));
    // One id per row, added in row order, so a row and its id share an index.
    form.DataList1.push_back(entry.item);
  }
  form.ShowInMode(2);
}

void HandleStorageBoxTaken(TBodyReader& reader) {
  // Read just to reach the records behind it; the value is not used.
  reader.Named("box kind").Byte();
  const std::vector<TStoreRecord> records = ReadStoreRecords(reader);
  TStoreLists& lists = StoreLists;
  // The entry the take was asked for; a stale or missing choice changes no entry.
  TStoreEntry* chosen =
      lists.StorageBoxEntry >= 1 && static_cast<size_t>(lists.StorageBoxEntry) <= lists.StorageBox.size()
          ? &lists.StorageBox[static_cast<size_t>(lists.StorageBoxEntry - 1)]
          : nullptr;
  // Nothing in this loop adds or erases StorageBox entries, so `chosen` stays valid through it and
  // after it.
  for (const TStoreRecord& record : records) {
    AddStoreRecordToBags(record);
    const std::string name = chosen != nullptr ? chosen->name : StoreItemName(record.item);
    // The prefix takes 13 bytes in GB, leaving 20 for the name, the length StoreItemName cuts to.
    // The count is appended after the cut, so a long name cannot push it out.
    PostTicker(std::string(WholeCharacterPrefix(GB("已成功提领出:") + name, kStoreTakenTextBytes)) + "x " +
               Format("%u", unsigned{record.count}));
  }
  if (records.empty() || chosen == nullptr) return;
  const uint16_t before = chosen->count;
  // The subtraction stops at 0 because the count is unsigned: 5 less 3 leaves 2, while 3 less 5
  // gives 0 and not 65534.
  chosen->count = before > records.back().count ? static_cast<uint16_t>(before - records.back().count) : 0;
  // An emptied entry keeps its place with count 0; erasing it would shift the later rows away from
  // their entries.
  ReplaceStoreRow(StoreBoxTitle(), lists.StorageBoxEntry, StoreRowText(chosen->name, chosen->count));
  // The number of kinds drops just when an entry goes from some pieces to none, so a repeated take
  // at 0 does not lower it again.
  if (before == 0 || chosen->count != 0) return;
  if (Dox_Form == nullptr || !Dox_Form->Showing || Dox_Form->Title != StoreBoxTitle()) return;
  if (Dox_Form->Value3 >= 1 && Dox_Form->Value3 <= static_cast<int32_t>(TStoreLists::kStorageBoxEntries)) {
    --Dox_Form->Value3;
    Dox_Form->Heading2 = StoreKindsText(Dox_Form->Value3);
  }
}

void HandleStorageBoxStored(TBodyReader& reader) {
  reader.Named("box kind").Byte();
  // Changes the bags alone; StorageBox and an open list keep their state until the next contents
  // message.
  for (const TStoreRecord& record : ReadStoreRecords(reader)) RemoveStoreRecordFromBags(record);
}
