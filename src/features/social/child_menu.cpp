// The own child window: construction by kind, opening and closing, painting and mouse dispatch, the
// status window and its pages (kinds 1 and 2) and the equipment window (kind 3).
#include "features/social/child_menu.h"

#include <algorithm>
#include <string_view>

#include "common/format.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "features/character/face_off_forms.h"
#include "features/character/random_path.h"
#include "features/companions/child_manager.h"
#include "features/growth/disguise_forms.h"
#include "features/kit/menu_utilities.h"
#include "hud/account_window_parts.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Builds, shows, paints and closes the own child window, one class whose kind number decides which
// controls exist and which painter runs. OpenChildMenu constructs the window, registers it, stores
// it in the global pointer and fills its texts; the destructor clears that pointer, which
// therefore doubles as the open flag. The status kinds copy many of their texts from
// Dox_ChildManager once at opening and paint the copies. The equipment kind only sends requests on
// clicks and drops; pieces move between the left grid and the cells in EquipDone and UnequipDone,
// using the tab and slot remembered with the request.
TDox_ChildMenu* Dox_ChildMenu = nullptr;
TChildFunctionMenuOpener ChildFunctionMenuOpener = nullptr;

namespace {

constexpr uint16_t kMenuWhite = 0xFFFF;
constexpr uint16_t kMenuYellow = 0xFFE0;
constexpr uint8_t kEquipCode = 10;
constexpr uint8_t kUnequipCode = 11;
constexpr uint16_t kChildFaceItem = 40759;
// Also the base that EquipByRightClick subtracts from a figure item, so 58012 to 58016 become 1 to
// 5.
constexpr uint16_t kChildLeaveItem = 58011;
constexpr uint16_t kFirstFigureItem = 58012;
constexpr uint16_t kLastFigureItem = 58016;
constexpr uint16_t kLargeCarryItem = 58413;
constexpr uint16_t kSmallCarryItem = 58415;
constexpr uint8_t kCarryItemFlag = 200;
constexpr uint8_t kEquipWaitState = 18;

// The equipment cells: place in the window and the slot number each shows (its caption); cell i accepts
// equip position i + 1.
struct TEquipCellPlace {
  int32_t x;
  int32_t y;
  uint8_t slot;
};
// The array order must agree with ChildEquipCellOfSlot. The slot number is more than a caption:
// FillEquipCells reads Equipment[slot - 1] by it, and EquipByDrop turns the caption back into the
// slot it sends.
constexpr TEquipCellPlace kEquipCellPlaces[TDox_ChildMenu::kEquipCells] = {
    {318, 126, 1}, {367, 129, 2}, {375, 217, 3}, {321, 246, 4},
    {323, 185, 6}, {395, 174, 7}, {394, 257, 8}, {388, 297, 9}};

// The order is the row order of PaintStatus, which draws label i at height 136 + 20 * i. The
// values there stand at fixed places, so moving a label means moving its value too.
constinit const TextTable<0, 10> kStatusLabels{
    "姓名:",   "性别:",         "生日:",         "父亲名字:",     "母亲名字:",
    "监护人:", "身上物品数量:", "负重/负重Max:", "补气的最低值:", "补内力的最低值:"};
// Matched by index with the manager's CommonSkills; kCommonSkillCount must not exceed the number
// of names here.
constinit const TextTable<0, 4> kStatusSkills{"伐木", "捕鱼", "采矿", "农夫"};

// This factory only constructs the window. Storing it in Dox_ChildMenu and filling its texts are
// steps of OpenChildMenu, not of this path.
const bool kChildMenuRegistered = RegisterWindowFactory(
    "TDox_ChildMenu", []() -> Tqo_GrBasic* { return new TDox_ChildMenu(kChildMenuStatus); });

// Null both without a manager and without a child, so callers test just the one result.
TDox_ChildMan* MenuOwnChild() {
  return Dox_ChildManager != nullptr ? Dox_ChildManager->OwnChild : nullptr;
}

void MenuText(const TDox_ChildMenu& menu, int32_t x, int32_t y, uint16_t colour, std::string_view text) {
  DrawSmallWidgetText(menu.left + x, menu.top + y, 1, colour, 0, 400, 16, text);
}

// Both requests carry six bytes: item and second value, two bytes each with the low byte first,
// then flag and slot. Item 40000 (0x9C40) goes out as 40 9C. Without a sender the request is
// dropped silently.
void SendEquipRequest(uint8_t code, uint16_t item, uint16_t secondValue, uint8_t flag, uint8_t slot) {
  if (qo_MsgSender == nullptr) return;
  std::string fields = Int16ToLeBytes(item) + Int16ToLeBytes(secondValue);
  fields += static_cast<char>(flag);
  fields += static_cast<char>(slot);
  qo_MsgSender->SendChildCmd(code, fields);
}

// The first slot of a one-cell grid, the item the cell shows (0: none).
GridSlot& CellSlot(TDox_Grid& cell) {
  // at() throws on a grid without a tab or slot, so the cell must have been through Build first.
  return cell.tabs.at(0).slots.at(0);
}

}  // namespace

int32_t ChildEquipCellOfSlot(uint8_t slotLessOne) {
  // Slot 6 arrives as 5 and gives cell 4, the same as slot 5 arriving as 4. Slot 9 arrives as 8
  // and gives cell 7; an incoming 9 would be cell 8 and is turned into -1.
  const int32_t cell = slotLessOne <= 4 ? slotLessOne : slotLessOne - 1;
  return cell < TDox_ChildMenu::kEquipCells ? cell : -1;
}

std::string ChildMenuItemName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

uint8_t ChildMenuItemWeight(uint16_t item) {
  return ItemWeightOfRecord(ItemRecordOfNumber(item));
}

uint8_t ChildMenuItemEquipPosition(uint16_t item) {
  return ItemEquipSlotOfRecord(ItemRecordOfNumber(item));
}

std::string ChildPortraitName(uint8_t looks) {
  // 130 gives "hgd103" and 5 gives "hbd105"; 127 itself still falls on the boys' side.
  return looks > 127 ? Format("hgd10%d", looks - 127) : Format("hbd10%d", looks);
}

int32_t ChildCarryCapacity() {
  if (Dox_ChildManager == nullptr) return 50;
  // The larger item is tested first and the values do not add up: a child with both items has 300,
  // not 500.
  if (Dox_ChildManager->CountCarriedItem(kLargeCarryItem, kCarryItemFlag) > 0) return 300;
  if (Dox_ChildManager->CountCarriedItem(kSmallCarryItem, kCarryItemFlag) > 0) return 200;
  return 50;
}

void OpenChildMenu(uint8_t kind) {
  // A window already open stays as it is, even when another kind is asked for.
  if (Dox_ChildMenu != nullptr || kind < kChildMenuStatus || kind > kChildMenuResourceFilter) return;
  auto* menu = new TDox_ChildMenu(kind);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(menu);
  // The answers of the count questions compare against this pointer to tell whether their window
  // is still the open one.
  Dox_ChildMenu = menu;
  menu->ShowChildInfo();
}

bool ChildMenuOpen() {
  return Dox_ChildMenu != nullptr;
}

uint8_t ChildMenuKind() {
  return Dox_ChildMenu != nullptr ? Dox_ChildMenu->kind : 0;
}

// --- Construction, opening and closing.

TDox_ChildMenu::TDox_ChildMenu(uint8_t newKind) : kind(newKind) {
  // Each builder has to create closeBox, because the lines after the switch use it without a
  // check.
  switch (kind) {
    case kChildMenuStatus:
    case kChildMenuStatusPages:
      BuildStatus();
      break;
    case kChildMenuEquipment:
      BuildEquipment();
      break;
    case kChildMenuSellingTrip:
    case kChildMenuPutOn:
    case kChildMenuTakeOff:
      BuildItemWindow();
      break;
    default:
      BuildSelectionList();
      break;
  }
  closeBox->ownerClosesItself = true;
  // Close frees the window, so nothing may use the captured pointer after it.
  closeBox->onClick = [this](TObject*, int32_t) { Close(); };
  // PaintAndHitTest draws nothing while this is false; ShowChildInfo brings the window up once its
  // texts are ready.
  visible = false;
}

TDox_ChildMenu::~TDox_ChildMenu() {
  // The comparison keeps the pointer intact when a window other than the kept one is destroyed.
  if (Dox_ChildMenu == this) Dox_ChildMenu = nullptr;
}

void TDox_ChildMenu::BuildStatus() {
  SetBounds(240, 30, 523, 458);
  backgroundPicture = FindInterfacePictureId("inf007");
  closeBox = MakePictureButton<Tqo_CloseButton>(this, 435, 67, 16, 20, "cls002");
  // PaintStatus uses the wanderer without a check, so it is made for both status kinds, before the
  // early return below.
  wanderer = std::make_unique<Tqo_RandomPath>();
  wanderer->speed = 0.004F;
  wanderer->StartAtRandomPoint();
  // Kind 1 ends here with both page buttons null, which is why ShowChildInfo tests previousButton.
  if (kind != kChildMenuStatusPages) return;
  previousButton = MakePictureButton<Tqo_Button>(this, 267, 95, 36, 20, "arr201");
  previousButton->onClick = [this](TObject*, int32_t) { PreviousPage(); };
  nextButton = MakePictureButton<Tqo_Button>(this, 340, 95, 36, 20, "arr202");
  nextButton->onClick = [this](TObject*, int32_t) { NextPage(); };
  page = 1;
}

void TDox_ChildMenu::BuildEquipment() {
  SetBounds(240, 30, 523, 458);
  backgroundPicture = FindInterfacePictureId("frm004");
  closeBox = MakePictureButton<Tqo_CloseButton>(this, 435, 67, 16, 20, "cls002");
  leftGrid = new TDox_Grid(this);
  leftGrid->SetBounds(76, 159, 202, 185);
  leftGrid->BuildForChild();
  leftGrid->dragOutLock = true;
  // The grid reports the grade before the slot, while EquipByRightClick takes the slot first and
  // calls the grade a flag.
  leftGrid->OnCellRightClick = [this](uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t,
                                      int32_t slot,
                                      int32_t) { EquipByRightClick(item, secondValue, slot, grade); };
  for (int32_t i = 0; i < kEquipCells; ++i) {
    const TEquipCellPlace& place = kEquipCellPlaces[i];
    auto* cell = new TDox_Grid(this);
    cell->SetBounds(place.x, place.y, 36, 36);
    // One tab with one slot is what CellSlot and the fixed positions in EquipDone and UnequipDone
    // count on.
    cell->Build(1, 1, 0, 2);
    cell->dragOutLock = true;
    cell->SetCaption(Format("%d", place.slot));
    cell->OnCellRightClick = [this](uint16_t item, uint16_t secondValue, uint8_t grade, uint8_t, int32_t,
                                    int32_t) { UnequipFromCell(item, secondValue, grade); };
    // A constant of its own for the handler to copy: i changes with the loop, and equip positions
    // start at 1, not 0.
    const int32_t cellNumber = i + 1;
    cell->OnAcceptItem = [this, cellNumber](uint16_t item, int32_t) {
      return CanEquipInCell(item, cellNumber);
    };
    cell->OnBeforeDrop = [this, cell](uint16_t item, uint16_t secondValue, const std::string&, int32_t slot,
                                      uint8_t, uint8_t grade) {
      return EquipByDrop(item, secondValue, cell->caption, slot, grade);
    };
    equipCells[static_cast<size_t>(i)] = cell;
  }
  // Comes after the loop because FillEquipCells uses every entry of equipCells without a null
  // check.
  FillEquipCells();
}

void TDox_ChildMenu::FillEquipCells() {
  if (Dox_ChildManager == nullptr) return;
  for (int32_t i = 0; i < kEquipCells; ++i) {
    const TChildEquipSlot& slot = Dox_ChildManager->Equipment[kEquipCellPlaces[i].slot - 1u];
    // Empty slots are skipped, not cleared, so this suits only cells that were just built.
    if (slot.item != 0)
      equipCells[static_cast<size_t>(i)]->PutSlotAt(slot.item, slot.value, slot.grade, 0, 1, 0, true);
  }
}

// The texts are taken once. A change of the child's item count or weight while the window is open
// shows only after it is opened again, whereas PaintStatus reads the parents' names and the
// medicine limits afresh.
void TDox_ChildMenu::ShowChildInfo() {
  const TDox_ChildMan* child = MenuOwnChild();
  std::string portrait;
  if (child != nullptr) {
    portrait = ChildPortraitName(child->Model);
    sexWord = child->Model > 127 ? GB("女") : GB("男");
  }
  const TDox_ChildManager* manager = Dox_ChildManager;
  if (kind == kChildMenuStatus && manager != nullptr) {
    const TOwnChildRecord& record = manager->OwnRecord;
    // A birthday that cannot be converted shows as an empty text.
    birthdayText = GameTimeToText(record.Birthday).value_or(std::string());
    // The mother is compared first and wins if both ids match; with no match the guardian's name
    // stays empty.
    if (record.GuardianId == record.MotherId) {
      guardianName = record.MotherName.str();
    } else if (record.GuardianId == record.FatherId) {
      guardianName = record.FatherName.str();
    }
    itemCountText = Format("%d", manager->CountCarriedItems());
    // A load of 42 with the small carry item shows as "42/200".
    weightText = Format("%d/%d", manager->CarriedWeight(), ChildCarryCapacity());
  }
  if (kind == kChildMenuStatusPages && manager != nullptr) {
    const auto nameEach = [](const auto& list, std::vector<std::string>& into) {
      for (uint16_t item : list) {
        // Skipping the zero entries packs the names, so PaintStatus can use an index in the list
        // as the row number.
        if (item != 0) into.push_back(ChildMenuItemName(item));
      }
    };
    nameEach(manager->OwnRecord.FirstSettings, keptNames);
    nameEach(manager->OwnRecord.SecondSettings, pickupNames);
  }
  if (kind == kChildMenuPutOn || kind == kChildMenuTakeOff) TakeStartingValues();
  if (!portrait.empty()) portraitPicture = FindInterfacePictureId(portrait);
  if (kind == kChildMenuStatus || kind == kChildMenuStatusPages) {
    pictureA = FindInterfacePictureId("inf003");
    cornerPictures[0] = FindInterfacePictureId("inf006");
  }
  ShowOpenedWindow(this);
  // Kind 2 opens on page 1, which has no page before it.
  if (previousButton != nullptr) previousButton->SetVisible(false);
}

void TDox_ChildMenu::Close() {
  // The window is gone after this call; a method that goes on after Close may use only its
  // arguments and globals.
  CloseOpenedWindow(this, Dox_ChildMenu);
}

// --- Status pages.

void TDox_ChildMenu::PreviousPage() {
  // After a step back there is again a page ahead, so the button returns before the branch. From
  // page 3 this goes to 2 with both buttons shown, from 2 to 1 with this one hidden.
  nextButton->SetVisible(true);
  if (page <= 2) {
    page = 1;
    previousButton->SetVisible(false);
  } else {
    --page;
  }
}

void TDox_ChildMenu::NextPage() {
  previousButton->SetVisible(true);
  // Page 1 goes to 2; page 2 goes to 3 and hides the button. Pressing on at 3 stays at 3.
  if (page >= 2) {
    page = 3;
    nextButton->SetVisible(false);
  } else {
    ++page;
  }
}

// --- Equipment.

bool TDox_ChildMenu::EquipPaused() const {
  // The flag covers the time before the first request, when lastActionTime is still 0. After a
  // request at tick 10000 the window refuses until 10499 and accepts again at 10500.
  return equipRequested && FrameTick - lastActionTime < kEquipPauseMs;
}

bool TDox_ChildMenu::CanEquipInCell(uint16_t item, int32_t cellNumber) {
  // Cell numbers start at 1, so an item with position 0 fits no cell.
  return !EquipPaused() && ChildMenuItemEquipPosition(item) == cellNumber;
}

void TDox_ChildMenu::EquipByRightClick(uint16_t item, uint16_t secondValue, int32_t slotIndex, uint8_t flag) {
  if (EquipPaused()) return;
  const uint8_t position = ChildMenuItemEquipPosition(item);
  // Tested before the position, so this item never goes out as an equipment request.
  if (item == kChildFaceItem) {
    if (const TDox_ChildMan* child = MenuOwnChild()) OpenChildFaceOff(child->Model, child->Sex);
    Close();
  } else if (position >= 1 && position <= 9) {
    SendEquipRequest(kEquipCode, item, secondValue, flag, position);
    // Marks the carried piece as waiting for the answer; the grid goes on showing it until
    // EquipDone.
    if (Dox_ChildManager != nullptr)
      Dox_ChildManager->SetCarriedItemState(item, secondValue, kEquipWaitState, flag);
    lastActionTime = FrameTick;
    equipRequested = true;
    // Stored counting from 1, so that 0 can mean that no request is waiting; EquipDone tests for
    // that and sets it back.
    equipTab = static_cast<uint8_t>(leftGrid->CurrentTab() + 1);
    equipSlotIndex = static_cast<uint8_t>(slotIndex);
  } else if (item == kChildLeaveItem) {
    // The window is freed first, so the rest of this branch works on the arguments and globals
    // alone.
    Close();
    if (qo_MsgSender != nullptr) qo_MsgSender->SendGameCmd176(1, 0, flag);
    if (Dox_ChildManager != nullptr) Dox_ChildManager->FindCarriedItemSlot(1, item, flag, secondValue);
  } else if (item >= kFirstFigureItem && item <= kLastFigureItem) {
    Close();
    OpenDisguiseList(item - kChildLeaveItem, Tmav_CutBBInfoForm::kChildItemMode, flag);
  }
}

bool TDox_ChildMenu::EquipByDrop(uint16_t item, uint16_t secondValue, const std::string& cellCaption,
                                 int32_t slotIndex, uint8_t flag) {
  if (EquipPaused()) return false;
  int32_t slot = 0;
  // The caption must hold digits only, as BuildEquipment writes it with "%d"; "12" would be read
  // as 1 * 10 + 2.
  for (char c : cellCaption) slot = slot * 10 + (c - '0');
  SendEquipRequest(kEquipCode, item, secondValue, flag, static_cast<uint8_t>(slot));
  equipTab = static_cast<uint8_t>(leftGrid->CurrentTab() + 1);
  equipSlotIndex = static_cast<uint8_t>(slotIndex);
  // Nothing moves until the server's result.
  return false;
}

void TDox_ChildMenu::UnequipFromCell(uint16_t item, uint16_t secondValue, uint8_t flag) {
  if (EquipPaused() || Dox_ChildManager == nullptr) return;
  const uint8_t position = ChildMenuItemEquipPosition(item);
  // Both limits may be reached but not passed. With capacity 50, a load of 45 takes a piece of
  // weight 5 but not 6, and the 58th item fits while the 59th is refused.
  const int32_t capacity = ChildCarryCapacity();
  if (Dox_ChildManager->CarriedWeight() + ChildMenuItemWeight(item) > capacity) {
    PostTicker(GB("负重不足"));
  } else if (Dox_ChildManager->CountCarriedItems() + 1 > capacity + 8) {
    PostTicker(GB("空间不足"));
  } else if (position >= 1 && position <= 9) {
    // No tab or slot is remembered here, because UnequipDone puts the piece back by its kind.
    SendEquipRequest(kUnequipCode, item, secondValue, flag, position);
    lastActionTime = FrameTick;
    equipRequested = true;
  }
}

void TDox_ChildMenu::EquipDone(uint16_t item, uint16_t secondValue, uint8_t slotLessOne, uint8_t flag) {
  const int32_t c = ChildEquipCellOfSlot(slotLessOne);
  if (c < 0 || leftGrid == nullptr) return;
  TDox_Grid& cell = *equipCells[static_cast<size_t>(c)];
  leftGrid->RemoveSlot(item, secondValue, flag, equipTab, equipSlotIndex);
  // Read before PutSlotAt overwrites the cell; the replaced piece has to reach the left grid first
  // or it would vanish from the window.
  const GridSlot shown = CellSlot(cell);
  if (shown.itemId != 0 && equipTab != 0) {
    leftGrid->AppendSlot(equipTab, shown.itemId, shown.secondValue, shown.grade, 1);
  } else if (shown.itemId != 0) {
    // No request of this window is waiting (the result of another's): the piece goes by its kind.
    leftGrid->AddItemByKind(shown.itemId, shown.secondValue, shown.grade, 0, 1);
  }
  cell.PutSlotAt(item, secondValue, flag, 0, 1, 0, true);
  // A later result that this window did not ask for must find 0 here, or the replaced piece would
  // land on the tab of an old request.
  equipTab = 0;
  equipSlotIndex = 0;
}

void TDox_ChildMenu::UnequipDone(uint8_t slotLessOne) {
  const int32_t c = ChildEquipCellOfSlot(slotLessOne);
  if (c < 0 || leftGrid == nullptr) return;
  TDox_Grid& cell = *equipCells[static_cast<size_t>(c)];
  // A copy, because the values are still needed for the left grid after RemoveSlot has emptied the
  // cell.
  const GridSlot shown = CellSlot(cell);
  if (shown.itemId == 0) return;
  cell.RemoveSlot(shown.itemId, shown.secondValue, shown.grade, 1, 0);
  leftGrid->AddItemByKind(shown.itemId, shown.secondValue, shown.grade, 0, 1);
}

// --- Painting and the mouse.

void TDox_ChildMenu::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
  // These tests rely on the numeric order of the kinds: 1 and 2, 3, 4 to 6, then 7 to 9. A kind
  // inserted between them would get the wrong painter.
  if (kind <= kChildMenuStatusPages) {
    PaintStatus();
  } else if (kind == kChildMenuEquipment) {
    MenuText(*this, 105, 345, kMenuWhite, GB("(请按滑鼠右键装备)"));
  } else if (kind <= kChildMenuTakeOff) {
    PaintItemWindow();
  } else {
    PaintTexts();
  }
}

void TDox_ChildMenu::PaintStatus() {
  const TDox_ChildMan* child = MenuOwnChild();
  const std::string name = child != nullptr ? child->Name.str() : std::string();
  // Centres the name in a field 130 wide, at 8 pixels a byte: six bytes take 48, so the text
  // starts at 72 + 41 = 113.
  MenuText(*this, 72 + (130 - 8 * static_cast<int32_t>(name.size())) / 2, 208, kMenuWhite, name);
  DrawInterfacePicture(portraitPicture, left + 103, top + 130, true);
  // The step comes before the position and the phase are read, so that both belong to the same
  // moment.
  wanderer->Advance();
  TPoint at;
  wanderer->GetPosition(at);
  DrawInterfacePicture(pictureA, left + 86, top + 239, true);
  // The picture holds two frames of 12 by 12 side by side; any phase but 0 picks the second.
  const int32_t frameX = wanderer->phase != 0 ? 12 : 0;
  DrawInterfacePicturePart(cornerPictures[0], left + 80 + at.X, top + 233 + at.Y,
                           TRect{frameX, 0, frameX + 12, 12}, true);
  const TDox_ChildManager* manager = Dox_ChildManager;
  // The name, portrait and wanderer above need no manager; everything below reads from it.
  if (manager == nullptr) return;
  const TOwnChildRecord& record = manager->OwnRecord;
  if (kind == kChildMenuStatus) {
    // Values follow their labels at 8 pixels a byte, mostly with a gap of 8: four two-byte
    // characters and a colon take 72, so the parents' names start at 215 + 72 + 8 = 295.
    for (int32_t i = 0; i < 10; ++i) MenuText(*this, 215, 136 + 20 * i, kMenuYellow, kStatusLabels[i]);
    MenuText(*this, 263, 136, kMenuWhite, name);
    MenuText(*this, 263, 156, kMenuWhite, sexWord);
    MenuText(*this, 263, 176, kMenuWhite, birthdayText);
    MenuText(*this, 295, 196, kMenuWhite, record.FatherName.str());
    MenuText(*this, 295, 216, kMenuWhite, record.MotherName.str());
    MenuText(*this, 279, 236, kMenuWhite, guardianName);
    MenuText(*this, 327, 256, kMenuWhite, itemCountText);
    MenuText(*this, 335, 276, kMenuWhite, weightText);
    MenuText(*this, 327, 296, kMenuWhite, Format("%u", record.MedicineQi));
    MenuText(*this, 343, 316, kMenuWhite, Format("%u", record.MedicineInnerForce));
    return;
  }
  if (page == 1) {
    MenuText(*this, 215, 136, kMenuYellow, GB("一般技能  等级    熟练度"));
    for (int32_t i = 0; i < TDox_ChildManager::kCommonSkillCount; ++i) {
      const TChildCommonSkill& skill = manager->CommonSkills[static_cast<size_t>(i)];
      MenuText(*this, 231, 156 + 20 * i, kMenuYellow, kStatusSkills[i]);
      // Right-aligned columns of 3 and 12 characters: level 5 with proficiency 120 gives two
      // spaces, 5, nine spaces, 120.
      MenuText(*this, 304, 156 + 20 * i, kMenuWhite,
               Format("%3s%12s", Format("%d", skill.level).c_str(), Format("%u", skill.proficiency).c_str()));
    }
    return;
  }
  const bool kept = page == 2;
  MenuText(*this, 285, 136, kMenuYellow, kept ? GB("保留资源") : GB("设定捡取物品"));
  // A set flag stands for everything and takes the place of the list, even if names were
  // collected.
  if ((kept ? manager->KeepResourcesSet : manager->PickupListSet) != 0) {
    MenuText(*this, 230, 156, kMenuWhite, kept ? GB("全部保留") : GB("全部捡取"));
    return;
  }
  const std::vector<std::string>& shown = kept ? keptNames : pickupNames;
  for (size_t i = 0; i < shown.size(); ++i) {
    // Nine names fill the rows from 156 to 316; the tenth goes to the top of a second column.
    if (i < 9) {
      MenuText(*this, 215, 156 + 20 * static_cast<int32_t>(i), kMenuWhite, shown[i]);
    } else {
      MenuText(*this, 327, 156, kMenuWhite, shown[i]);
    }
  }
}

void TDox_ChildMenu::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Tqo_Form::PaintAndHitTest(manager);
  if (kind >= kChildMenuKeptResources) PaintListHover(manager);
}

void TDox_ChildMenu::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  // The list works with places inside the window, while the base form gets the coordinates
  // unchanged.
  if (kind >= kChildMenuKeptResources) ListMouseDown(x - left, y - top);
  Tqo_Form::MouseDown(shift, x, y);
}
