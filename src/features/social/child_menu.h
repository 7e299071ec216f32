// The own child's window (TDox_ChildMenu) in its nine kinds: the status window and its pages (1, 2), the
// equipment window (3), the item windows for a selling trip, putting items on the child and taking them
// off (4 to 6), and the tick lists of kept resources, battle pick-ups and the own resource filter (7 to 9).
// One window at a time, modal while open; the openers below make it, register it and show it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ui/form.h"

class TDox_Grid;
class TDox_ScrollBar;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_RandomPath;

// The window's kinds.
enum : uint8_t {
  kChildMenuStatus = 1,
  kChildMenuStatusPages = 2,
  kChildMenuEquipment = 3,
  kChildMenuSellingTrip = 4,
  kChildMenuPutOn = 5,
  kChildMenuTakeOff = 6,
  kChildMenuKeptResources = 7,
  kChildMenuPickups = 8,
  kChildMenuResourceFilter = 9,
};

// Makes the own child window in the kind (1 to 9), registers it, keeps it as the one window and shows it
// (ShowChildInfo), unless one is open already; any other kind does nothing. The caller compacts the
// child's item pages first where the kind asks for it (3, 4 and 6).
void OpenChildMenu(uint8_t kind);
// Whether the own child window is open, and its kind (0 while none is).
bool ChildMenuOpen();
uint8_t ChildMenuKind();

// The child function menu (TDox_KidsMenu) that a click on the own child opens: its file sets the opener
// at start-up; while none is set the click opens nothing.
using TChildFunctionMenuOpener = void (*)();
extern TChildFunctionMenuOpener ChildFunctionMenuOpener;

// The equipment cell (0 to 7) of the server's equipment slot number minus one: slots 1 to 4 on cells 0
// to 3, slots 5 and 6 both on cell 4, slots 7 to 9 on cells 5 to 7; -1 for anything above.
int32_t ChildEquipCellOfSlot(uint8_t slotLessOne);

// Kind 8's 90 battle pick-ups, in list order (three ids stand in it twice).
std::span<const uint16_t> ChildPickupTable();

// The portrait picture of a child by its appearance byte: above 127 a girl ("hgd10" and the byte less
// 127), else a boy ("hbd10" and the byte).
std::string ChildPortraitName(uint8_t looks);

// What the window reads of an item's definition: its name, weight byte and equip position (1 to 9, 0
// none).
std::string ChildMenuItemName(uint16_t item);
uint8_t ChildMenuItemWeight(uint16_t item);
uint8_t ChildMenuItemEquipPosition(uint16_t item);

// The child's carrying capacity by its capacity items (300, 200 or 50); its space limit is 8 more.
int32_t ChildCarryCapacity();

class TDox_ChildMenu : public Tqo_Form {
 public:
  static constexpr int32_t kEquipCells = 8;
  static constexpr int32_t kCategories = 4;
  static constexpr int32_t kMostMarks = 10;
  static constexpr uint32_t kEquipPauseMs = 500;

  // An item waiting for its count answer (kinds 5 and 6).
  struct TPendingMove {
    uint16_t item = 0;
    uint16_t secondValue = 0;
    uint8_t flag = 0;
    uint8_t sourceTab = 0;
    uint16_t sourceSlot = 0;
  };

  explicit TDox_ChildMenu(uint8_t newKind);
  ~TDox_ChildMenu() override;

  // The kind's texts and pictures, the window on top and modal.
  void ShowChildInfo();
  // Modality off, out of the window manager, freed; the one window is none again.
  void Close();

  // --- Status pages (kind 2).
  void PreviousPage();
  void NextPage();

  // --- Equipment (kind 3); `slotLessOne` is the server's slot number minus one.
  void EquipDone(uint16_t item, uint16_t secondValue, uint8_t slotLessOne, uint8_t flag);
  void UnequipDone(uint8_t slotLessOne);
  bool CanEquipInCell(uint16_t item, int32_t cellNumber);
  void EquipByRightClick(uint16_t item, uint16_t secondValue, int32_t slotIndex, uint8_t flag);
  bool EquipByDrop(uint16_t item, uint16_t secondValue, const std::string& cellCaption, int32_t slotIndex,
                   uint8_t flag);
  void UnequipFromCell(uint16_t item, uint16_t secondValue, uint8_t flag);

  // --- Item windows (kinds 4 to 6; child_menu_items.cpp).
  void OfferForSale(uint16_t item, uint16_t secondValue, uint8_t flag, int32_t slotIndex);
  void WithdrawOffer(uint16_t item, uint16_t secondValue, uint8_t flag, int32_t slotIndex);
  bool AcceptStorable(uint16_t item);
  void StartSellingTrip();
  void ReturnAll();
  void PickForTransfer(uint16_t item, uint16_t secondValue, uint8_t flag, int32_t sourceTab,
                       int32_t slotIndex);
  void ReturnFromTransfer(uint16_t item, uint16_t secondValue, uint8_t flag, int32_t slotIndex);
  void AnswerTransferCount(bool ok, int32_t count);
  void AnswerReturnCount(bool ok, int32_t count);
  void SendTransfer();

  // --- Selection lists (kinds 7 to 9; child_menu_lists.cpp).
  void FillResourceList();
  void FillPickupList();
  void SendKeptResources();
  void SaveResourceFilter();
  void SendPickList();
  void ClearCategory();
  void ClearPickList();
  void AnswerKeepAll(bool ok);
  void AnswerPickAll(bool ok);
  void AnswerItemName(bool ok, const std::string& text);
  // A click on list row r (0 from the top of the visible rows) toggles its entry's mark.
  void ToggleRow(int32_t row);
  void SelectCategory(int32_t category);
  // The marks of the lists, recounted over every category.
  int32_t CountMarks() const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t selectedCategory = 1;
  Tqo_CloseButton* closeBox = nullptr;
  int32_t portraitPicture = -1;
  std::unique_ptr<Tqo_RandomPath> wanderer;
  int32_t pictureA = -1;
  int32_t pictureB = -1;
  std::array<int32_t, 4> cornerPictures{-1, -1, -1, -1};  // C to F
  int32_t backgroundPicture = -1;
  TDox_Grid* leftGrid = nullptr;
  TDox_Grid* rightGrid = nullptr;
  int32_t trackPicture = -1;
  std::array<TDox_Grid*, kEquipCells> equipCells{};
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_Button* previousButton = nullptr;
  Tqo_Button* nextButton = nullptr;
  uint8_t page = 1;
  TDox_ScrollBar* scrollBar = nullptr;
  std::vector<std::string> names;
  std::array<std::vector<uint8_t>, kCategories> marks;
  std::array<std::vector<uint16_t>, kCategories> ids;
  // The entries of each category list that are shown (kind 9 carries unshown ones after them).
  std::array<size_t, kCategories> shownCounts{};
  uint8_t markedCount = 0;
  uint8_t equipTab = 0;
  uint8_t equipSlotIndex = 0;
  std::string sexWord;
  std::string birthdayText;
  std::string guardianName;
  std::string itemCountText;
  std::string weightText;
  uint32_t lastActionTime = 0;
  // An equipment request went out (the 500 ms pause counts from it).
  bool equipRequested = false;
  int32_t startingLoad = 0;
  int32_t startingCount = 0;
  std::vector<std::string> keptNames;
  std::vector<std::string> pickupNames;
  TPendingMove pendingMove;
  int32_t availableCount = -1;
  int32_t returnableCount = -1;
  bool moved = false;
  uint8_t kind = 0;

 private:
  void BuildStatus();
  void BuildEquipment();
  void BuildItemWindow();
  void BuildSelectionList();
  void PaintStatus();
  void PaintItemWindow();
  void PaintTexts();
  void PaintListHover(Tqo_MenuHandler& manager);
  // Kinds 5 and 6: the starting load and count at opening.
  void TakeStartingValues();
  // Kinds 7 to 9: a press at (x, y) relative to the window.
  void ListMouseDown(int32_t x, int32_t y);
  // The prompt of a count question, cut at `most` bytes of leading text and name (0: uncut).
  static std::string CountPrompt(const std::string& lead, uint16_t item, int32_t most, int32_t count);
  // Kind 6: items 58413 and 58415 leave only while the rest stays within the child's capacity.
  bool CapacityItemMayLeave(uint16_t item) const;
  // The items of the grid's tabs the same as (item, flag).
  static int32_t CountInGrid(const TDox_Grid& grid, uint16_t item, uint8_t flag);
  // Moves up to `count` of the item from the left grid's tab to the right grid, or back.
  void MoveToList(int32_t count);
  void MoveBackFromList(int32_t count);
  // The equipment cells show the child's equipment slots.
  void FillEquipCells();
  bool EquipPaused() const;
};

// The one window while it is open.
extern TDox_ChildMenu* Dox_ChildMenu;
