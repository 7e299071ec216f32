// The organisation item transfer window (TDox_ItemForm) in its four layouts: building materials donated
// to the own organisation's main hall (with the hall's stock), poison coating (one item and one poison),
// medicine deposited into the medicine chest, and items deposited into the faction store. The player
// picks entries of tabbed lists of the own bags, places them on placement cells or types a count, and
// confirms; the window sends the choice and marks the entries committed in its own lists (the bags change
// only with the server's later bag messages). One global instance, registered while it is open.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/image.h"

class TDox_ItemForm;
class Tqo_Button;
class Tqo_ScrollBar;
class Tqo_TabButton;

// One bag slot taken into a list.
struct ItemListEntry {
  uint16_t itemId = 0;  // 0 for an empty slot
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint8_t slotState = 0;
  uint8_t availability = 0;  // kEntry…
};
enum : uint8_t {
  kEntryAvailable = 1,
  kEntryPlaced = 2,       // on a placement cell
  kEntryUnavailable = 3,  // the slot state was neither 0 nor 128
  kEntryCommitted = 4,    // sent to the server
};

// A list cell: column 0..4, row 0..3 of the current tab's list below its first visible row.
class TDox_ItemImage : public Tqo_TipImage {
 public:
  static constexpr uint32_t kTooltipDelayMs = 400;
  TDox_ItemImage(TDox_ItemForm& form, int32_t column, int32_t row);

  // Empty and item number from the entry the cell shows now.
  void Refresh();
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The drop event first (TDox_ItemForm::OnItemDropped), then the pick of the entry.
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t column;
  int32_t row;

 private:
  TDox_ItemForm& form_;
};

// A placement cell holding one piece taken from a list.
class TDox_PutOnImage : public Tqo_TipImage {
 public:
  TDox_PutOnImage(TDox_ItemForm& form, int32_t row, int32_t column);

  bool Filled() const { return itemId != 0; }
  void Take(const ItemListEntry& entry, uint8_t tab);
  void Clear();
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // A press that is released (a click, or a drag ending anywhere) returns the piece to its list.
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;

  uint16_t itemId = 0;
  uint16_t secondValue = 0;
  uint8_t sourceTab = 0;
  uint8_t grade = 0;
  int32_t row;
  int32_t column;

 private:
  TDox_ItemForm& form_;
};

class TDox_ItemForm : public Tqo_Form {
 public:
  static constexpr uint8_t kMaterialDonation = 1;
  static constexpr uint8_t kPoisonCoating = 2;
  static constexpr uint8_t kMedicineChest = 3;
  static constexpr uint8_t kFactionStore = 4;
  static constexpr int32_t kTabs = 4;
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kRows = 4;
  // Entries beyond this many qualifying slots are not listed.
  static constexpr int32_t kListCapacity = 310;
  static constexpr int32_t kPlaceRows = 6;
  static constexpr int32_t kPlaceColumns = 4;
  static constexpr uint8_t kNoTarget = 255;
  static constexpr uint32_t kConfirmGapMs = 1000;
  static constexpr int32_t kMostCount = 255;
  static constexpr int32_t kMaterials = 4;  // wood, stone, steel, charcoal

  // The window of the layout type 1..4 (another value is taken as 4), hidden; the lists are empty until
  // OpenWithAmounts.
  explicit TDox_ItemForm(uint8_t type);
  ~TDox_ItemForm() override;

  // Types 1, 3 and 4 compact the bags; the stock amounts are read from the body; the lists are built,
  // the scroll ranges set, and the window focused and shown, not modal.
  void OpenWithAmounts(const std::string& body);
  // Up to four 4-byte amounts (least significant byte first) while four bytes remain; nothing else.
  void SetAmounts(const std::string& body);
  // Ends modality, leaves the window manager and is freed through its queue; the global is emptied.
  void Close();

  void BuildLists();
  void UpdateScrollRange();

  // --- Entries.
  std::vector<ItemListEntry>& List(int32_t tab) { return lists[static_cast<size_t>(tab - 1)]; }
  // The entry the cell shows in the current tab: below the list's end and kListCapacity, with an id,
  // available and usable; null otherwise.
  ItemListEntry* ShownEntry(int32_t column, int32_t row);
  static bool IsEntryAvailable(const ItemListEntry& entry) { return entry.availability == kEntryAvailable; }
  // Slot state (low 7 bits) below 16; in tab 3 the id lies outside 47037..47072.
  bool IsEntryUsable(const ItemListEntry& entry, int32_t tab) const;

  // --- Placing.
  // The left release on a list cell (after the drop event).
  void PickEntry(int32_t column, int32_t row);
  // The drop of a list cell's drag: only a placement cell target counts.
  void OnItemDropped(TObject* target);
  bool CanPairPoison(int32_t tab) const;
  // The entry on the placement cell by the type's rules; false when refused or not placed.
  bool PlaceEntry(TDox_PutOnImage& cell, ItemListEntry& entry, int32_t tab);
  // The first entry of the cell's source tab equal to its piece and placed gets the availability (and in
  // type 1 a piece returned to the list takes back its donation value).
  void SetPlacedEntryState(const TDox_PutOnImage& cell, uint8_t availability);
  // The piece on the cell back to its list; the cell emptied.
  void ReturnPlaced(TDox_PutOnImage& cell);
  // value x count added to the donation total of the item's material; other ids change nothing.
  void AddDonationValue(uint16_t id, int32_t count);

  // --- Counts.
  void RightClickEntry(int32_t column, int32_t row);
  void OnDonationCountEntered(bool ok, int32_t count);
  void OnMedicineCountEntered(bool ok, int32_t count);
  void OnFactionStoreCountEntered(bool ok, int32_t count);
  // Available entries of the tab equal to the selected item.
  int32_t CountAvailableMedicine();
  int32_t CountAvailableInTab(int32_t tab);
  // Commits up to `count` available entries of the tab equal to the selected item, in list order (type 1
  // adds each piece's donation value); the number committed.
  int32_t CommitSelected(int32_t tab, int64_t count);

  // --- Buttons, tabs and scrolling.
  void Confirm();
  void CancelPlaced();
  void OnTabClick(int32_t tab);
  void OnScroll();

  void Paint() override;

  uint8_t type;
  uint8_t pendingRow = 0;  // kNoTarget none; starts at row 0, column 0 (all cells empty then)
  uint8_t pendingColumn = 0;
  std::array<int32_t, kTabs> firstRow{};
  std::array<int32_t, kTabs> lastFirstRow{};
  std::array<std::vector<ItemListEntry>, kTabs> lists;
  std::array<int64_t, kMaterials> stock{};
  std::array<int64_t, kMaterials> donated{};
  uint32_t lastConfirmTick = 0;
  // The entry of the last right click, and in type 4 its available count.
  ItemListEntry selected;
  int64_t selectedAvailable = 0;

  std::array<TDox_ItemImage*, kColumns * kRows> cells{};
  std::vector<TDox_PutOnImage*> placeCells;  // row by row
  std::array<Tqo_TabButton*, kTabs> tabs{};
  Tqo_ScrollBar* scrollBar = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_Button* closeBox = nullptr;
  int32_t framePicture = -1;
  int32_t overlayPicture = -1;

  int32_t CurrentTab() const { return tag; }

 private:
  void PlaceCell(Tqo_GrBasic* widget, int32_t x, int32_t y, int32_t width, int32_t height);
  void SendMedicine(const std::vector<std::pair<uint16_t, int32_t>>& counts);
  bool Selected(const ItemListEntry& entry) const;
  void SetModal(bool flag);
};

// The window while it is open; null otherwise.
extern TDox_ItemForm* Dox_ItemForm;

// When none is open: a new window of the type, registered and opened with the body's amounts.
void OpenItemTransferWindow(int32_t type, const std::string& body = std::string());

// The donation table: the material (0 wood, 1 stone, 2 steel, 3 charcoal) and per-piece value of a
// donatable id; false for other ids.
bool DonationOf(uint16_t id, int32_t& material, int32_t& value);
// 40805..40813, 44213..44217, 55004..55027, 55601..55605, 55701..55717.
bool IsMedicineChestItem(uint16_t id);

// The settings' refusal of items that cannot be stored (Tqo_GameSet.IsNonStorableItem with the transfer
// class checked), filled by the running client; null refuses nothing.
extern bool (*ItemTransferRefusesStorage)(uint16_t item);
