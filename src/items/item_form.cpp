// The inventory window: its widgets and layouts, tabs and scrolling, the drops of its cells, the
// bag-of-plenty button and the shared tests of ground room and action blockers.
#include "items/item_form.h"

#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "items/inventory_role.h"
#include "items/item_cells.h"
#include "items/item_table.h"
#include "items/item_use_checks.h"
#include "link/msg_sender.h"
#include "services/amusement_services.h"
#include "services/battle_services.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "services/list_window_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Builds and runs the inventory window. The constructor creates the tabs, cells and buttons and
// points their callbacks at the methods below, which pass nearly every change of the character's
// items on to InventoryRole. The window itself keeps view state only: the current tab, the first
// visible row of each bag, the layout and the last double-clicked or selected item. Opening picks
// the frame first, then the row ranges, then shows the window; each paint reapplies the stored
// layout. The Answer methods act only on a confirmed question, and the study checks at the end
// post one notice for the first condition that fails.
Tqo_ItemForm* qo_ItemForm = nullptr;
// Code here tests this pointer before calling it, so the window can be built, painted and closed
// while no character is set; the bags then count as empty.
TInventoryRole* InventoryRole = nullptr;

namespace {

// Holding this item switches the window to the large layout and lets cells be dropped on the
// waist-pack places.
constexpr uint16_t kBagExtensionItem = 40943;
constexpr uint16_t kBagOfPlentyItem = 58276;
constexpr uint16_t kCarriedFormItem = 62803;
// The study request of a school-copy book (message 163).
constexpr uint8_t kStudyUtilityCode = 1;
// Bag-3 slots reserved by a running tool may still go on the short-cut bar.
constexpr uint8_t kSlotReserved = 4;
// The learning points a toggle item stores or takes out.
constexpr int32_t kStoredLearnPoints = 65200;
// The Answer methods that use an item all name this bag, so the tag they receive is a slot in bag
// 3 and not an item id. The chest answers give their tag another meaning.
constexpr int32_t kUseBag = 3;

// Ties a copy item to the one school number whose members may study it.
struct TSchoolCopy {
  uint16_t item;
  int32_t school;
};
// Searched from the front by CheckSchoolCopy, so each item id may stand here only once; a second
// row with the same id would never be reached.
constexpr std::array<TSchoolCopy, 16> kSchoolCopies{{{33542, 27},
                                                     {33617, 14},
                                                     {33781, 13},
                                                     {58184, 10},
                                                     {58185, 11},
                                                     {58186, 12},
                                                     {58187, 15},
                                                     {58188, 23},
                                                     {58189, 25},
                                                     {58190, 19},
                                                     {58191, 32},
                                                     {58192, 36},
                                                     {58193, 33},
                                                     {58194, 26},
                                                     {64806, 21},
                                                     {64807, 22}}};
constexpr int32_t kBagOfPlentyListKind = 255;
constexpr int32_t kBagOfPlentyListValue = 121;
// Scenes that show only bags 1 and 2, and scenes where the bag of plenty cannot be used.
constexpr int32_t kTwoBagSceneA = 1750;
constexpr int32_t kTwoBagSceneB = 1751;
constexpr int32_t kNoPlentySceneA = 1744;
constexpr int32_t kNoPlentySceneB = 1755;
// The ground-item limits of the scene kinds.
constexpr int64_t kMapGroundLimit = 700;
// Holds for scene numbers that are not a multiple of 100; the multiples use kHallGroundLimit.
constexpr int64_t kSceneGroundLimit = 80;
constexpr int64_t kHallGroundLimit = 360;

// The equipment cells' places in the two layouts, in the order of kEquipPositions.
constexpr std::array<TPoint, 8> kEquipPlacesNormal{
    {{322, 129}, {371, 132}, {379, 220}, {325, 249}, {327, 188}, {399, 177}, {398, 260}, {392, 300}}};
// The same columns as the normal layout with each place 35 pixels higher, for example 129 becomes
// 94. The bag cells and tabs move up by only 13.
constexpr std::array<TPoint, 8> kEquipPlacesLarge{
    {{322, 94}, {371, 97}, {379, 185}, {325, 214}, {327, 153}, {399, 142}, {398, 225}, {392, 265}}};

// Without scene services the result is 0, which matches none of the special scenes above.
int32_t CurrentScene() {
  return SceneServices != nullptr ? SceneServices->SceneId() : 0;
}

bool InBattle() {
  return BattleServices != nullptr && BattleServices->InBattle();
}

// A button that reports the pointer's entry and exit.
class THintButton : public Tqo_Button {
 public:
  using Tqo_Button::Tqo_Button;
  // The base class handles the event first, so the button's own state is up to date when the
  // callback runs. An unset callback is skipped.
  void MouseEnter() override {
    Tqo_Button::MouseEnter();
    if (onEnter) onEnter();
  }
  void MouseLeave() override {
    Tqo_Button::MouseLeave();
    if (onLeave) onLeave();
  }
  std::function<void()> onEnter;
  std::function<void()> onLeave;
};

// The position is relative to the form, as for its other child widgets.
Tqo_Button* MakeButton(Tqo_ItemForm* form, int32_t x, int32_t y, int32_t w, int32_t h,
                       const std::string& picture) {
  auto* button = new Tqo_Button(form);
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  return button;
}

// The variable exists for its initialiser: the registration runs during static initialisation, so
// the window can be created by its class name later.
const bool kRegistered =
    RegisterWindowFactory("Tqo_ItemForm", []() -> Tqo_GrBasic* { return new Tqo_ItemForm; });

}  // namespace

Tqo_ItemForm::Tqo_ItemForm() {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(150, 30, 523, 458);
  framePicture = FindInterfacePictureId("frm004");
  const bool simplified = IsSimplifiedChinese(false);
  // Tabs count from 1 like the bags they show, so tabs[0] is never filled and must not be
  // dereferenced. Tab 2 takes picture "tab002", or "tab002s" for simplified Chinese.
  for (int32_t tab = 1; tab <= kTabs; ++tab) {
    auto* button = new Tqo_TabButton(this);
    button->tag = tab;
    button->pictureId = FindInterfacePictureId(Format(simplified ? "tab%.3ds" : "tab%.3d", tab));
    button->onClick = [this](TObject*, int32_t clicked) {
      currentTab = clicked;
      TabClick();
    };
    tabs[static_cast<size_t>(tab)] = button;
  }
  for (int32_t n = 0; n < Tqo_ItemImage::kCells; ++n) {
    auto* cell = new Tqo_ItemImage(this, n);
    cell->onDblClick = [this](TObject*, int32_t number) { CellDoubleClick(number); };
    cell->onDrop = [this](TObject* source, TObject* target) { CellDrop(source, target); };
    cells[static_cast<size_t>(n)] = cell;
  }
  for (size_t i = 0; i < kEquipPositions.size(); ++i) {
    auto* cell = new Tqo_EquipImage(this, kEquipPositions[i]);
    cell->onDrop = [this](TObject* source, TObject* target) { EquipCellDrop(source, target); };
    equipCells[i] = cell;
  }
  for (int32_t n = 0; n < kPocketCells; ++n) {
    auto* cell = new TDox_PocketImage(this, n);
    cell->onDrop = [this](TObject* source, TObject* target) { PocketCellDrop(source, target); };
    pocketCells[static_cast<size_t>(n)] = cell;
  }
  scrollBar = new Tqo_ScrollBar(this);
  scrollBar->UseClientLayout();
  scrollBar->onChange = [this](TObject*) { ScrollChange(); };
  closeButton = MakeButton(this, 432, 70, 16, 16, "cls002");
  closeButton->onClick = [this](TObject*, int32_t) {
    // CloseClick only cancels a pending battle command and does not hide anything, so the hide has
    // to be requested here.
    if (qo_MenuHandler != nullptr) qo_MenuHandler->QueueHide(this);
    CloseClick();
  };
  sortButton = MakeButton(this, 288, 143, 12, 12, "scr009");
  sortButton->SetCaption("s");
  sortButton->onClick = [](TObject*, int32_t) {
    if (InventoryRole != nullptr) InventoryRole->SortFirstBag();
  };
  // No bounds are set here; ApplyFrameLayout places this button, because its position differs
  // between the two layouts.
  auto* plenty = new THintButton(this);
  plenty->pictureId = FindInterfacePictureId("btn176");
  plenty->onClick = [this](TObject*, int32_t) { BagButtonClick(); };
  plenty->onEnter = [this] { BagButtonEnter(); };
  plenty->onLeave = [this] { BagButtonLeave(); };
  bagButton = plenty;
  tabs[1]->SetSelected(true);
  // Must come after all widgets are created, since it dereferences every tab, cell and button.
  ApplyFrameLayout(kNormalLayout);
  visible = false;
}

Tqo_ItemForm::~Tqo_ItemForm() {
  // The global is cleared only if it points at this window, so destroying another instance leaves
  // the one in use reachable.
  if (qo_ItemForm == this) qo_ItemForm = nullptr;
}

// The frame is chosen before the window is shown, so a bag extension gained or lost since the last
// opening counts at once. The ranges are renewed for the same reason.
void Tqo_ItemForm::OpenFromHud() {
  ApplyBagExtensionFrame();
  RefreshBagRanges();
  SetVisible(true);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(this);
}

// In the two-bag scenes tabs 3 and 4 fall back to tab 1; any other tab or scene passes through
// unchanged.
int32_t Tqo_ItemForm::TabForScene(int32_t tab, int32_t scene) {
  if ((scene == kTwoBagSceneA || scene == kTwoBagSceneB) && (tab == 3 || tab == 4)) return 1;
  return tab;
}

// Gives the zero-based index of the last row with five slots to a row, rounding up. 5 slots give
// 0, 6 give 1, 23 give (23 + 4) / 5 - 1 = 4. An empty bag would give -1 and is raised to 0. The
// 64-bit sum keeps the addition from overflowing.
int32_t Tqo_ItemForm::LastRowOf(int32_t slotsInUse) {
  const int64_t rows = (static_cast<int64_t>(slotsInUse) + 4) / 5 - 1;
  return rows < 0 ? 0 : static_cast<int32_t>(rows);
}

void Tqo_ItemForm::ApplyBagExtensionFrame() {
  const bool large = InventoryRole != nullptr && InventoryRole->HoldsItem(kBagExtensionItem);
  framePicture = FindInterfacePictureId(large ? "Nfrm004" : "frm004");
  // Stored as well as applied, because Paint lays the widgets out again from this field.
  layout = large ? kLargeLayout : kNormalLayout;
  ApplyFrameLayout(layout);
}

// Places every child widget but does not store newLayout; a caller that wants the change to last
// must set the layout field too. Cells run five to a row at a pitch of 40: cell 7 in the normal
// layout is column 2 of row 1, at 81 + 80 = 161 and 163 + 40 = 203.
void Tqo_ItemForm::ApplyFrameLayout(int32_t newLayout) {
  const bool large = newLayout == kLargeLayout;
  tabRowY = large ? 126 : 139;
  for (int32_t tab = 1; tab <= kTabs; ++tab)
    tabs[static_cast<size_t>(tab)]->SetBounds(28 + 50 * tab, tabRowY, 56, 20);
  const int32_t cellTop = large ? 150 : 163;
  for (int32_t n = 0; n < Tqo_ItemImage::kCells; ++n)
    cells[static_cast<size_t>(n)]->SetBounds(81 + 40 * (n % 5), cellTop + 40 * (n / 5), 36, 36);
  const auto& places = large ? kEquipPlacesLarge : kEquipPlacesNormal;
  for (size_t i = 0; i < equipCells.size(); ++i) equipCells[i]->SetBounds(places[i].X, places[i].Y, 36, 36);
  scrollBar->SetBounds(281, large ? 146 : 159, 26, 166);
  sortButton->SetBounds(288, large ? 130 : 143, 12, 12);
  // In the normal layout the waist-pack cells stay alive but shrink to zero size, so they take up
  // no room.
  for (int32_t n = 0; n < kPocketCells; ++n)
    pocketCells[static_cast<size_t>(n)]->SetBounds(119 + 40 * n, 335, large ? 36 : 0, large ? 36 : 0);
  if (large)
    bagButton->SetBounds(410, 337, 36, 36);
  else
    bagButton->SetBounds(260, 345, 36, 36);
}

// Recomputes the rows of every bag after its contents may have changed, but gives the scroll bar
// only those of the current tab.
void Tqo_ItemForm::RefreshBagRanges() {
  currentTab = TabForScene(currentTab, CurrentScene());
  for (int32_t bag = 1; bag <= kTabs; ++bag) {
    const auto b = static_cast<size_t>(bag);
    lastRow[b] = LastRowOf(InventoryRole != nullptr ? InventoryRole->SlotsInUse(bag) : 0);
    // A scroll position is only ever pulled back. If a bag shrinks to 12 slots its last row is 2,
    // so a first row of 4 becomes 2, while a first row of 1 stays.
    if (lastRow[b] < firstRow[b]) firstRow[b] = lastRow[b];
  }
  const auto tab = static_cast<size_t>(currentTab);
  scrollBar->SetRange(0, lastRow[tab], firstRow[tab]);
}

// An invalid tab number falls back to 1 before it is used as an index. The ranges are renewed so
// that the scroll bar takes over the new tab's rows and position.
void Tqo_ItemForm::TabClick() {
  if (currentTab < 1 || currentTab > kTabs) currentTab = 1;
  for (int32_t tab = 1; tab <= kTabs; ++tab) tabs[static_cast<size_t>(tab)]->SetSelected(tab == currentTab);
  Refresh();
  RefreshBagRanges();
}

void Tqo_ItemForm::ScrollChange() {
  // Kept per tab, so returning to a tab restores where it was scrolled.
  firstRow[static_cast<size_t>(currentTab)] = scrollBar->position;
}

// Takes the number of the cell on screen, not a bag slot. The item found is remembered for
// MayPutLastOnShortcut; a number out of range returns 0 and leaves the remembered item alone.
uint16_t Tqo_ItemForm::CellDoubleClick(int32_t cell) {
  if (cell < 0 || cell >= Tqo_ItemImage::kCells) return 0;
  lastDoubleClicked = cells[static_cast<size_t>(cell)]->ReadSlot().item;
  return lastDoubleClicked;
}

// Decides by the kind of target, in order: equipment, waist pack, short-cut bar, and last the
// ground. Each of the first three returns even when its own condition refuses the item, so a
// refused drop on a widget never ends up on the ground.
void Tqo_ItemForm::CellDrop(TObject* source, TObject* target) {
  auto* cell = dynamic_cast<Tqo_ItemImage*>(source);
  int32_t bag = 0;
  int32_t slot = 0;
  if (cell == nullptr || InventoryRole == nullptr || !cell->Place(bag, slot)) return;
  if (auto* equip = dynamic_cast<Tqo_EquipImage*>(target)) {
    InventoryRole->WearItem(equip->tag, bag, slot);
    return;
  }
  if (auto* pocket = dynamic_cast<TDox_PocketImage*>(target)) {
    if (InventoryRole->HoldsItem(kBagExtensionItem)) InventoryRole->PutInWaistPack(pocket->tag, bag, slot);
    return;
  }
  // Without the HUD the entry is -1, which means the target is no short-cut place and the tests go
  // on.
  if (const int32_t entry = HudServices != nullptr ? HudServices->ShortcutEntryOf(target) : -1; entry >= 0) {
    if (MayPlaceOnShortcutBar(cell->ReadSlot().item)) InventoryRole->PutOnShortcut(entry, bag, slot);
    return;
  }
  // Only a null target counts as the ground. A drop on any other widget, and any ground drop
  // during battle, ends silently.
  if (target != nullptr || InBattle()) return;
  if (InventoryRole->InJailScene()) {
    PostTicker(GB("被关在监狱内的玩家，请维护狱中环境清洁，谢谢合作"));
  } else if (InventoryRole->InCarriage()) {
    PostTicker(GB("为维护公共卫生，请勿乱丢东西"));
  } else if (InventoryRole->OnShip()) {
    PostTicker(GB("为维护公共卫生，请勿在船上乱丢东西"));
  } else if (!HasGroundRoom(1)) {
    PostTicker(GB("地上物太多，暂时无法丢弃"));
  } else if (InventoryRole->CoveredByMapObject()) {
    PostTicker(GB("请留口饭给别人吧"));
  } else if (IsSummonItem(cell->ReadSlot().item) && bag == 2) {
    // A summoning item from bag 2 stays.
  } else if (InventoryRole->AllowAction()) {
    // AllowAction is asked last, only when no other rule has stopped the drop.
    InventoryRole->DropBagItem(bag, slot);
  }
}

// The target cell only has to be empty. Its place is not passed on, so the item need not land in
// the cell it was dropped on.
void Tqo_ItemForm::EquipCellDrop(TObject* source, TObject* target) {
  auto* equip = dynamic_cast<Tqo_EquipImage*>(source);
  auto* cell = dynamic_cast<Tqo_ItemImage*>(target);
  if (equip != nullptr && cell != nullptr && cell->empty && InventoryRole != nullptr)
    InventoryRole->TakeOffEquipment(equip->tag);
}

void Tqo_ItemForm::PocketCellDrop(TObject* source, TObject* target) {
  auto* pocket = dynamic_cast<TDox_PocketImage*>(source);
  auto* cell = dynamic_cast<Tqo_ItemImage*>(target);
  if (pocket != nullptr && cell != nullptr && cell->empty && InventoryRole != nullptr)
    InventoryRole->TakeFromWaistPack(pocket->tag);
}

void Tqo_ItemForm::CloseClick() {
  if (InBattle() && BattleServices != nullptr) BattleServices->CancelCommand();
}

// Tells whether count more items fit on the ground. The total must stay below the limit: on the
// tile map 698 items plus 1 is allowed, 699 plus 1 is not. Scene 1750 gives 1750 % 100 = 50 and so
// the limit 80, while 1700 gives 0 and so 360. Other scene modes have no limit.
bool Tqo_ItemForm::HasGroundRoom(int32_t count) {
  const int64_t total =
      static_cast<int64_t>(InventoryRole != nullptr ? InventoryRole->GroundItemCount() : 0) + count;
  const int32_t mode = CurrentSceneMode();
  if (mode == smTileMap) return total < kMapGroundLimit;
  if (mode == smSceneMap) return total < (CurrentScene() % 100 != 0 ? kSceneGroundLimit : kHallGroundLimit);
  return true;
}

// The codes have meaning only together with the question: 1 is a following child for question 2
// but riding for question 1. The first state that applies wins, and 0 means nothing blocks, which
// is also the answer without a character or for an unknown question.
int32_t Tqo_ItemForm::GetActionBlocker(int32_t question) {
  if (InventoryRole == nullptr) return 0;
  if (question == 2) {
    // Company or load that must not come along. Codes 2, 3, 4 and 6 (companion states of the own
    // person and two further states of the character) have no state of their own here.
    if (InventoryRole->ChildFollows()) return 1;
    if (InventoryRole->CarriesRestrictedItem()) return 5;
    return 0;
  }
  if (question != 1) return 0;
  if (InventoryRole->Riding()) return 1;
  if (InventoryRole->InCarriage()) return 2;
  if (InventoryRole->OnShip()) return 3;
  const int32_t mode = CurrentSceneMode();
  if (mode != smTileMap && mode != smSceneMap) return 4;
  return 0;
}

void Tqo_ItemForm::SetVisible(bool flag) {
  Tqo_Form::SetVisible(flag);
  // The held item is looked up at the moment of the call, so the button follows the inventory each
  // time the window is shown or hidden.
  bagButton->SetVisible(InventoryRole != nullptr && InventoryRole->HoldsItem(kBagOfPlentyItem));
}

void Tqo_ItemForm::BagButtonClick() {
  // Asked again because the item may have left the inventory since the button was shown.
  if (InventoryRole == nullptr || !InventoryRole->HoldsItem(kBagOfPlentyItem)) return;
  const int32_t scene = CurrentScene();
  if (scene == kNoPlentySceneA || scene == kNoPlentySceneB) {
    PostTicker(GB("特殊场景不能使用此物品"));
    return;
  }
  if (ListWindowServices != nullptr)
    ListWindowServices->ShowServerChoiceList(kBagOfPlentyListKind, kBagOfPlentyListValue, {});
  if (qo_MenuHandler != nullptr) qo_MenuHandler->QueueHide(this);
}

void Tqo_ItemForm::DrawBagButtonHint() {
  const std::string& text = GB("百纳袋");
  const int32_t x = CheckedAdd(left, bagButton->left);
  const int32_t y = CheckedAdd(CheckedAdd(top, bagButton->top), 38);
  // Eight pixels for each byte plus a margin of 4. A Chinese character takes two bytes in GB
  // encoding, so the three characters give 8 * 6 + 4 = 52.
  const int32_t width = 8 * static_cast<int32_t>(text.size()) + 4;
  FillBackRect(TRect{x, y, x + width, y + 19}, 0xFFE0);
  DrawWidgetText(0, x, y, 1, 0x0841, 0, width, 19, text, 1);
}

void Tqo_ItemForm::Paint() {
  DrawInterfacePicture(framePicture, left, top, true);
  // The advanced life-skill overlay, placed by the frame and the bag button; the hint lies over it.
  if (GrowthServices != nullptr)
    GrowthServices->DrawBonusPanel(left, top, static_cast<uint8_t>(layout), bagButton->visible);
  if (bagHint) DrawBagButtonHint();
  // Repeated on every paint, so a change of the layout field takes effect without a separate call.
  ApplyFrameLayout(layout);
}

void Tqo_ItemForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // The scene can change while the window is open, so the tab is corrected before anything is
  // drawn. With tab 3 open, entering scene 1750 shows bag 1.
  currentTab = TabForScene(currentTab, CurrentScene());
  Tqo_Form::PaintAndHitTest(manager);
}

bool Tqo_ItemForm::MayPutLastOnShortcut() {
  return MayPlaceOnShortcutBar(lastDoubleClicked);
}

// Puts up to count slots holding the selected item on the quick bar, never more than
// selectedCount: asking for 5 with 3 selected places at most 3. The short-cut page is saved and
// reloaded at the end even if no slot matched.
void Tqo_ItemForm::PutKindOnShortcuts(bool ok, int32_t count) {
  if (!ok || count <= 0 || InventoryRole == nullptr) return;
  count = std::min(count, selectedCount);
  // Read before any slot is placed, so that the same page can be set again between the save and
  // the reload.
  const int32_t page = ShellServices != nullptr ? ShellServices->ShortcutPage() : 0;
  const int32_t bag = InventoryRole->BagOfItem(selectedItem);
  if (bag >= 1 && bag <= kTabs) {
    // Slots with the same item id can still differ for this gear class, so the second value and
    // grade must match the selected piece too. Elsewhere the item id is enough.
    const bool exactVariant = (bag == 1 || bag == 2) && ItemGearClass(selectedItem) == 1;
    const int32_t slots = std::min(InventoryRole->SlotsInUse(bag), Tqo_ItemImage::kBagSlots);
    int32_t done = 0;
    for (int32_t slot = 0; slot < slots && done < count; ++slot) {
      const TBagSlotView s = InventoryRole->BagSlot(bag, slot);
      // The top bit is ignored when judging the slot. A state of 0x84 counts as 4, which passes in
      // bag 3 and fails in the other bags.
      const uint8_t state = s.state & 0x7F;
      if (s.item != selectedItem || !(state == 0 || (bag == 3 && state == kSlotReserved))) continue;
      if (exactVariant && (s.secondValue != selectedValueWord || s.grade != selectedUses)) continue;
      InventoryRole->PutOnQuickBar(bag, slot);
      ++done;
    }
  }
  if (HudServices != nullptr) HudServices->SaveShortcutPage();
  if (ShellServices != nullptr) ShellServices->SetShortcutPage(page);
  if (HudServices != nullptr) HudServices->LoadShortcutPage();
}

void Tqo_ItemForm::UpdateCarriedFormFlag() {
  carriedForm = InventoryRole != nullptr && InventoryRole->HoldsItem(kCarriedFormItem);
}

// An item outside the table, another school's copy and a missing character all end in the same
// notice. On a match only the request is sent; the item is not used up here.
void Tqo_ItemForm::CheckSchoolCopy(uint16_t item) {
  const auto copy = std::find_if(kSchoolCopies.begin(), kSchoolCopies.end(),
                                 [item](const TSchoolCopy& c) { return c.item == item; });
  if (copy != kSchoolCopies.end() && InventoryRole != nullptr &&
      InventoryRole->SchoolNumber() == copy->school) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendUtilityCmd(kStudyUtilityCode, {});
    return;
  }
  PostTicker(GB("此抄本非所属门派的物品"));
}

void Tqo_ItemForm::AnswerUseItem(bool ok, int32_t tag) {
  if (ok && InventoryRole != nullptr) InventoryRole->UseBagItem(kUseBag, tag, 0);
}

// Works as a switch on the points read after the item is used: 65200 or more becomes 0, exactly 0
// becomes 65200, and anything between stays as it is.
void Tqo_ItemForm::AnswerToggleLearnPoints(bool ok, int32_t tag) {
  if (!ok || InventoryRole == nullptr) return;
  InventoryRole->UseBagItem(kUseBag, tag, 0);
  const int32_t points = InventoryRole->LearningPoints();
  if (points >= kStoredLearnPoints)
    InventoryRole->SetLearningPoints(0);
  else if (points == 0)
    InventoryRole->SetLearningPoints(kStoredLearnPoints);
}

void Tqo_ItemForm::AnswerChangeLearnPoints(bool ok, int32_t tag, int32_t change) {
  if (!ok || InventoryRole == nullptr) return;
  InventoryRole->UseBagItem(kUseBag, tag, 0);
  InventoryRole->SetLearningPoints(InventoryRole->LearningPoints() + change);
}

namespace {

constexpr int32_t kStoredKillingAura = 500000;
constexpr uint16_t kGoldenKeyChestItem = 37333;

// One row of the study table: learning points, the share (percent) of 精 and 神 a study takes and needs,
// reading level and combat experience (units of 10,000).
struct TStudyRow {
  int32_t learningPoints;
  // Serves twice in CheckStudyLevel: as the least amount needed and as the amount taken on
  // success.
  int32_t share;
  int32_t readingLevel;
  int32_t experience;
};
// Indexed by the study level 0..2. Level 1 asks for 2000 learning points, 80 percent of both
// pools, reading level 40 and 500 * 10000 = 5,000,000 experience.
constexpr std::array<TStudyRow, 3> kStudyRows{
    {{1000, 100, 20, 30}, {2000, 80, 40, 500}, {6000, 50, 70, 1000}}};

constexpr int32_t kStudyCursorKind = 47;
constexpr int32_t kAdvancedStudyCursorKind = 65;
constexpr int32_t kNpcSchoolStudyCursorKind = 67;
// Compared with <=, so a study needs at least 65200 points, the same amount a toggle item stores.
constexpr int32_t kFullLearningPoints = 65199;

void ArmStudyCursor(int32_t kind) {
  if (qo_Cursor != nullptr) qo_Cursor->LoadAndSetKind(1, kind, "cursor\\cur50_02.ani");
}

// The four basic skills both advanced studies need above level 99, in the order they are told.
bool BasicSkillsReady(const TStudyFacts& facts) {
  // Runs parallel to facts.basicSkills and is read with the same index, so order and length must
  // agree with that array.
  static const char* const kNotices[] = {"基本内功等级不足", "基本轻功等级不足", "拆招卸力等级不足",
                                         "闪躲踪跃等级不足"};
  for (size_t i = 0; i < facts.basicSkills.size(); ++i) {
    // Level 100 is the first that passes. Only the first skill that is too low is told.
    if (facts.basicSkills[i] <= 99) {
      PostTicker(Utf8ToGb(kNotices[i]));
      return false;
    }
  }
  return true;
}

// Posts its own notice, as BasicSkillsReady does, so callers return false without adding another.
bool FullVitalityAndSpirit(const TStudyFacts& facts) {
  if (facts.vitality < facts.maxVitality) {
    PostTicker(GB("精需要全满"));
    return false;
  }
  if (facts.spirit < facts.maxSpirit) {
    PostTicker(GB("神需要全满"));
    return false;
  }
  return true;
}

}  // namespace

void Tqo_ItemForm::AnswerStoreShaqi(bool ok, int32_t tag) {
  if (!ok || InventoryRole == nullptr) return;
  InventoryRole->UseBagItem(kUseBag, tag, 0);
  // Computed in 64 bits because subtracting from a very low value would overflow int32_t; the
  // result stops at INT32_MIN. Only the lower bound needs a test, since the value can only fall.
  // 700000 becomes 200000.
  InventoryRole->SetKillingAura(static_cast<int32_t>(
      std::max<int64_t>(INT32_MIN, static_cast<int64_t>(InventoryRole->KillingAura()) - kStoredKillingAura)));
}

void Tqo_ItemForm::AnswerTakeShaqi(bool ok, int32_t tag) {
  if (!ok || InventoryRole == nullptr) return;
  InventoryRole->UseBagItem(kUseBag, tag, 0);
  // The mirror of storing: the value can only rise, so only INT32_MAX is tested.
  InventoryRole->SetKillingAura(static_cast<int32_t>(
      std::min<int64_t>(INT32_MAX, static_cast<int64_t>(InventoryRole->KillingAura()) + kStoredKillingAura)));
}

// The tag is ignored; the slot is the one the role holds as pending when the answer arrives.
void Tqo_ItemForm::AnswerUseCommandSlot(bool ok, int32_t /*tag*/) {
  if (ok && InventoryRole != nullptr)
    InventoryRole->UseBagItem(kUseBag, InventoryRole->CommandPendingSlot(), 0);
}

void Tqo_ItemForm::AnswerOpenChestClassic(bool ok, int32_t tag) {
  if (!ok || AmusementServices == nullptr) return;
  // Tag 0 opens kind 0, tag 1 opens kind 2 and any other tag passes -1. Kinds 1 and 3 belong to
  // the two answers below.
  AmusementServices->OpenTreasureChest(tag == 0 ? 0 : tag == 1 ? 2 : -1);
}

void Tqo_ItemForm::AnswerOpenChestUltimate(bool ok, int32_t /*tag*/) {
  if (ok && AmusementServices != nullptr) AmusementServices->OpenTreasureChest(1);
}

void Tqo_ItemForm::AnswerOpenChestGolden(bool ok, int32_t /*tag*/) {
  if (!ok) return;
  if (AmusementServices != nullptr) AmusementServices->OpenTreasureChest(3);
  if (InventoryRole != nullptr) InventoryRole->SetPendingItem(kGoldenKeyChestItem);
}

// Tests the row's conditions one after another and tells only the first that fails. Nothing is
// taken from the character until all have passed, so a refusal costs nothing.
bool Tqo_ItemForm::CheckStudyLevel(int32_t level) {
  if (InventoryRole == nullptr || level < 0 || level >= static_cast<int32_t>(kStudyRows.size())) return false;
  const TStudyRow& row = kStudyRows[static_cast<size_t>(level)];
  const TStudyFacts facts = InventoryRole->StudyFacts(0);
  // The product is formed in 64 bits and the division rounds down: a maximum of 1255 at 50 percent
  // needs 627.
  const int32_t vitalityNeeded =
      static_cast<int32_t>(static_cast<int64_t>(facts.maxVitality) * row.share / 100);
  const int32_t spiritNeeded = static_cast<int32_t>(static_cast<int64_t>(facts.maxSpirit) * row.share / 100);
  if (facts.learningPoints < row.learningPoints) {
    PostTicker(GB("学习点数不足"));
  } else if (facts.vitality < vitalityNeeded) {
    PostTicker(GB("「精」必须") + std::to_string(vitalityNeeded) + GB("以上"));
  } else if (facts.spirit < spiritNeeded) {
    PostTicker(GB("「神」必须") + std::to_string(spiritNeeded) + GB("以上"));
  } else if (facts.readingLevel < row.readingLevel) {
    PostTicker(GB("读书识字必须") + std::to_string(row.readingLevel) + GB("级以上"));
  } else if (facts.combatExperience < static_cast<int64_t>(row.experience) * 10000) {
    PostTicker(GB("实战经验必须") + std::to_string(row.experience) + GB("万以上"));
  } else if (facts.activeState) {
    PostTicker(facts.stateText + GB("不能修练"));
  } else if (facts.studyBlocked) {
    PostTicker(GB("目前状态无法修练"));
  } else {
    InventoryRole->SetVitalityAndSpirit(facts.vitality - vitalityNeeded, facts.spirit - spiritNeeded);
    ArmStudyCursor(kStudyCursorKind);
    return true;
  }
  return false;
}

// Accepts art levels 1..200, experience from 10,000,000, and maxima of at least 888, 8888 and 888
// for vitality, qi and spirit. An accepted oil replaces only the learning points.
bool Tqo_ItemForm::CheckAdvancedArtStudy(uint16_t art) {
  if (InventoryRole == nullptr) return false;
  const TStudyFacts facts = InventoryRole->StudyFacts(art);
  if (facts.artLevel < 1 || facts.artLevel > 200) {
    PostTicker(facts.artName + GB("等级不足"));
  } else if (facts.combatExperience <= 9999999) {
    PostTicker(GB("实战不足"));
  } else if (facts.learningPoints <= kFullLearningPoints && !facts.oilAccepted) {
    PostTicker(GB("学点不足"));
  } else if (facts.maxVitality <= 887) {
    PostTicker(GB("精最大值不够喔"));
  } else if (facts.maxQi <= 8887) {
    PostTicker(GB("气最大值不够喔"));
  } else if (facts.maxSpirit <= 887) {
    PostTicker(GB("神最大值不够喔"));
  } else if (!FullVitalityAndSpirit(facts) || !BasicSkillsReady(facts)) {
    // The helper that failed has already posted its notice.
    return false;
  } else if (facts.schoolSkillLevel <= 99) {
    PostTicker(GB("门派技能等级不足"));
  } else {
    // Both pools were just found full, so the study costs all of them.
    InventoryRole->SetVitalityAndSpirit(0, 0);
    ArmStudyCursor(kAdvancedStudyCursorKind);
    return true;
  }
  return false;
}

// Stricter on the art level (100 or more) than the advanced study but content with 5,000,000
// experience, and without the exception for oil. Basic skills are tested before the pools here, so
// with both lacking the skill is the one told.
bool Tqo_ItemForm::CheckNpcSchoolArtStudy(uint16_t art) {
  if (InventoryRole == nullptr) return false;
  const TStudyFacts facts = InventoryRole->StudyFacts(art);
  if (!facts.npcSchoolMember) {
    PostTicker(GB("你不是NPC门派终身制人员"));
  } else if (facts.artLevel < 100) {
    PostTicker(facts.artName + GB("等级不足"));
  } else if (facts.schoolSkillLevel <= 99) {
    PostTicker(GB("门派技能等级不足"));
  } else if (facts.combatExperience <= 4999999) {
    PostTicker(GB("实战经验不足"));
  } else if (facts.learningPoints <= kFullLearningPoints) {
    PostTicker(GB("学点不足"));
  } else if (!BasicSkillsReady(facts) || !FullVitalityAndSpirit(facts)) {
    return false;
  } else {
    InventoryRole->SetVitalityAndSpirit(0, 0);
    ArmStudyCursor(kNpcSchoolStudyCursorKind);
    return true;
  }
  return false;
}
