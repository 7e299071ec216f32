// The storage bag window: its two grids, the checks of each move, the request on OK and its painting.
#include "items/storage_bag_form.h"

#include <algorithm>

#include "common/format.h"
#include "common/item_triple.h"
#include "common/message_fields.h"
#include "items/item_quick_actions.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/commerce_services.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Moves items between the bags and the storage bag through two grids: the left one holds the
// source and the right one the current choice. The mode fixed at construction decides which
// handlers are wired, one set for storing and one for withdrawing. Open must run after
// construction, since it reads the stored contents and shows the window. Right clicks move an item
// at once, while drags are first put to the accept events. Nothing is sent until Confirm turns the
// right grid into one request; outside effects and role data go through the world object.
TDox_SuperPiLi* dox_SuperPiLi = nullptr;

namespace {

constexpr uint8_t kStoreSubCode = 173;
// Confirm picks one of the two codes by mode; the body has the same layout for both.
constexpr uint8_t kWithdrawSubCode = 174;
constexpr uint16_t kStorageExtensionItem = 40943;
constexpr uint16_t kTitleInk = 0x0000;
constexpr uint16_t kTitleBack = kColourBlue;
constexpr uint16_t kRemainingInk = kColourNearBlack;

// The constant exists for the side effect of its initialiser, which registers the factory during
// static initialisation. A window created by this name is always in store mode.
const bool kStorageBagRegistered = RegisterWindowFactory(
    "TDox_SuperPiLi", []() -> Tqo_GrBasic* { return new TDox_SuperPiLi(TDox_SuperPiLi::kStoreMode); });

Tqo_Button* MakeStorageButton(Tqo_Form* form, int32_t x, int32_t y, int32_t w, int32_t h,
                              const char* picture) {
  auto* button = new Tqo_Button(form);
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  return button;
}

// The grids refuse a slot whose origin is their own owner mode, and slots appended to a list carry
// origin 0: the two grids get owner modes that differ from each other and from 0 (the left one 1, as the
// bag view has it, the right one 2), so that items move both ways between them and only the window's
// own accept events decide.
constexpr uint8_t kLeftOwnerMode = 1;
constexpr uint8_t kRightOwnerMode = 2;

// In the bag view the grid is built with zeros and gets no scroll bar, and ownerMode is not used.
// The list form passes ownerMode to Build, so its two callers must give different values.
TDox_Grid* MakeStorageGrid(Tqo_Form* form, int32_t x, bool bagView, uint8_t ownerMode) {
  auto* grid = new TDox_Grid(form);
  grid->SetBounds(x, 118, 202, 185);
  grid->SetBackgroundPicture("market03");
  if (bagView) {
    grid->Build(0, 0, 0, 0);
    return grid;
  }
  grid->Build(4, 5, 2, ownerMode);
  grid->CreateScrollBar({0, 0, 27, 168}, "scr001", {}, "scr002", {}, "scr003", {}, 120, 4);
  return grid;
}

const TDox_Grid::Tab* FirstTab(const TDox_Grid* grid) {
  // Null when there is no grid or no tab; callers treat that as an empty list.
  return grid != nullptr ? grid->TabAt(0) : nullptr;
}

}  // namespace

// --- The live world ----------------------------------------------------------------------------------
// Load, carried slots and the storage-bag flag belong to the own character, which sits above this
// layer: the live character fills them through TStorageBagWorld subclasses (shell/); here they read as
// an empty character.
int32_t TStorageBagWorld::CurrentLoad() {
  return 0;
}
int32_t TStorageBagWorld::MaxLoad() {
  // With a limit of 0, LoadAllows lets through only weightless items while the list is empty, so
  // withdrawing needs a subclass that supplies real figures.
  return 0;
}
int32_t TStorageBagWorld::CountCarriedSlots(bool /*skipBagFive*/) {
  return 0;
}
void TStorageBagWorld::SetStorageBagNotEmpty(bool /*flag*/) {}

bool TStorageBagWorld::RefuseActivatedItem(uint16_t item, uint16_t secondValue, uint8_t grade) {
  // Without the commerce services nothing is refused here.
  return CommerceServices != nullptr && CommerceServices->RefuseActivatedItem(item, secondValue, grade);
}
uint8_t TStorageBagWorld::TransferClass(uint16_t item) {
  return ItemDefinitionOfId(item).TransferClass;
}
uint8_t TStorageBagWorld::Weight(uint16_t item) {
  return ItemDefinitionOfId(item).Weight;
}
void TStorageBagWorld::SendGameCmd(uint8_t subCode, const std::string& body) {
  // Without a sender the command is dropped silently, and Confirm still closes the window.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGameCmd(subCode, body);
}
void TStorageBagWorld::PostTickerNotice(const std::string& text) {
  PostTicker(text);
}

// --- The window --------------------------------------------------------------------------------------

TDox_SuperPiLi::TDox_SuperPiLi(int32_t openMode, TStorageBagWorld* world)
    : mode(openMode), world_(world), ownsWorld_(world == nullptr) {
  // A world passed in stays the caller's and has to outlive the window; only the default one made
  // here is deleted in the destructor.
  if (ownsWorld_) world_ = new TStorageBagWorld;
  SetBorder(0);
  titleHeight = 0;
  SetBounds(170, 80, 520, 361);
  pictureId = FindInterfacePictureId("cwugon3");
  okButton = MakeStorageButton(this, 175, 300, 48, 20, "yes001");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  resetButton = MakeStorageButton(this, 300, 300, 48, 20, "yes002");
  resetButton->onClick = [this](TObject*, int32_t) { ResetChoice(); };
  closeButton = MakeStorageButton(this, 490, 15, 16, 16, "cls002");
  closeButton->onClick = [this](TObject*, int32_t) { Close(); };
  leftGrid = MakeStorageGrid(this, 23, mode == kStoreMode, kLeftOwnerMode);
  rightGrid = MakeStorageGrid(this, 264, false, kRightOwnerMode);
  // Read once: LoadAllows works from this figure, so load gained or lost while the window is open
  // is not noticed.
  cachedLoad = world_->CurrentLoad();
  sortButton = MakeStorageButton(this, 236, 100, 12, 12, "scr009");
  sortButton->SetCaption("s");
  sortButton->onClick = [this](TObject*, int32_t) { leftGrid->SortSlots(); };
  if (mode == kStoreMode) {
    leftGrid->OnCellRightClick = [this](uint16_t item, uint16_t second, uint8_t grade, uint8_t, int32_t slot,
                                        int32_t) { StoreOne(item, second, grade, slot); };
    leftGrid->OnAcceptItem = [this](uint16_t, int32_t) { return AcceptBack(); };
    rightGrid->OnCellRightClick = [this](uint16_t item, uint16_t second, uint8_t grade, uint8_t, int32_t slot,
                                         int32_t) { UnchooseToBags(item, second, grade, slot); };
    rightGrid->OnAcceptItem = [this](uint16_t item, int32_t) { return AcceptStore(item); };
    // A drag is tested in two places because the accept event receives only the item id. The
    // activation test also needs the second value and the grade, which arrive here; StoreOne has
    // all three and does both tests itself.
    rightGrid->OnBeforeDrop = [this](uint16_t item, uint16_t second, const std::string&, int32_t, uint8_t,
                                     uint8_t grade) {
      return !world_->RefuseActivatedItem(item, second, grade);
    };
  } else {
    leftGrid->OnCellRightClick = [this](uint16_t item, uint16_t second, uint8_t grade, uint8_t, int32_t slot,
                                        int32_t) { WithdrawOne(item, second, grade, slot); };
    rightGrid->OnCellRightClick = [this](uint16_t item, uint16_t second, uint8_t grade, uint8_t, int32_t slot,
                                         int32_t) { UnchooseToStorage(item, second, grade, slot); };
    rightGrid->OnAcceptItem = [this](uint16_t item, int32_t) { return AcceptWithdraw(item); };
  }
  // Stays hidden until Open has loaded the contents.
  visible = false;
}

TDox_SuperPiLi::~TDox_SuperPiLi() {
  // The global may already point to a newer window, so it is cleared only if it still names this
  // one.
  if (dox_SuperPiLi == this) dox_SuperPiLi = nullptr;
  if (ownsWorld_) delete world_;
}

void TDox_SuperPiLi::Open(std::string_view contents) {
  storedList.clear();
  // Integer division drops an incomplete entry at the end, and the cap keeps an overlong list from
  // exceeding kCapacity.
  const size_t entries = std::min(contents.size() / kEntryBytes, static_cast<size_t>(kCapacity));
  for (size_t n = 0; n < entries; ++n) {
    const std::string_view entry = contents.substr(n * kEntryBytes, kEntryBytes);
    const uint16_t item = RawStringToWord(entry.substr(0, 2));
    const uint16_t second = RawStringToWord(entry.substr(2, 2));
    // The item id takes bytes 0 and 1, the second value bytes 2 and 3, the grade byte 4.
    const auto grade = static_cast<uint8_t>(entry[4]);
    storedList.push_back(RecycleKey(item, second, grade));
    // Only a withdrawal shows the stored items. In store mode they merely count against the
    // capacity, and the left grid remains the bag view.
    if (mode == kWithdrawMode) leftGrid->PutInFreeSlot(1, item, second, grade, 0);
  }
  remaining = kCapacity - StoredCount();
  if (qo_MenuHandler == nullptr) {
    SetVisible(true);
    return;
  }
  qo_MenuHandler->FocusWidget(this);
  qo_MenuHandler->SetModal(true, this);
}

void TDox_SuperPiLi::Close() {
  CloseOpenedWindow(this, dox_SuperPiLi);
}

int32_t TDox_SuperPiLi::ChosenCount() const {
  const TDox_Grid::Tab* tab = FirstTab(rightGrid);
  if (tab == nullptr) return 0;
  // Slots with item id 0 are empty and do not count.
  return static_cast<int32_t>(
      std::count_if(tab->slots.begin(), tab->slots.end(), [](const GridSlot& s) { return s.itemId != 0; }));
}

// `pending` covers a drag that the right grid does not reflect yet: 1 for an item about to arrive,
// -1 for one about to leave, 0 once the grids are up to date. With 3 stored and 2 chosen, an
// arriving item leaves kCapacity - 6.
void TDox_SuperPiLi::RecountRemaining(int32_t pending) {
  remaining = kCapacity - StoredCount() - ChosenCount() - pending;
}

bool TDox_SuperPiLi::IsUnstorable(uint16_t item) {
  // These three ids are exempt whatever their transfer class, so the test has to come first.
  if (item == 58404 || item == 58405 || item == 58406) return false;
  const uint8_t transfer = world_->TransferClass(item);
  return transfer == 4 || transfer == 8 || transfer == 12 || item == kStorageExtensionItem;
}

bool TDox_SuperPiLi::StoreAllowed(uint16_t item) {
  // Stored and chosen items share one capacity. Being full is reported first, so a refused item
  // produces a single notice.
  if (StoredCount() + ChosenCount() >= kCapacity) {
    world_->PostTickerNotice(GB("数量过多"));
    return false;
  }
  if (IsUnstorable(item)) {
    world_->PostTickerNotice(GB("此物品不可存放"));
    return false;
  }
  return true;
}

void TDox_SuperPiLi::StoreOne(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t slot) {
  if (!StoreAllowed(item) || world_->RefuseActivatedItem(item, secondValue, grade)) return;
  // Slot calls number the tabs from 1 while CurrentTab counts from 0, hence the + 1. The item must
  // pass every test before this line, because nothing puts it back afterwards.
  leftGrid->RemoveSlot(item, secondValue, grade, leftGrid->CurrentTab() + 1, slot);
  rightGrid->AppendSlot(1, item, secondValue, grade, 1);
  RecountRemaining(0);
}

bool TDox_SuperPiLi::AcceptStore(uint16_t item) {
  if (!StoreAllowed(item)) return false;
  // The dragged item is not in the right grid yet, so it is counted as pending.
  RecountRemaining(1);
  return true;
}

void TDox_SuperPiLi::UnchooseToBags(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t slot) {
  rightGrid->RemoveSlot(item, secondValue, grade, 1, slot);
  leftGrid->AddItemByKind(item, secondValue, grade, 0, 1);
  RecountRemaining(0);
}

bool TDox_SuperPiLi::AcceptBack() {
  // The item still sits in the right grid at this moment; -1 takes it out of the count early.
  RecountRemaining(-1);
  return true;
}

bool TDox_SuperPiLi::LoadAllows(uint16_t item) {
  // The sum is kept in 64 bits so that adding weights cannot overflow. Reaching the limit exactly
  // is allowed: a load of 900, chosen items of 80 and a new one of 20 pass when the maximum is
  // 1000.
  int64_t load = static_cast<int64_t>(cachedLoad) + world_->Weight(item);
  if (const TDox_Grid::Tab* tab = FirstTab(rightGrid)) {
    for (const GridSlot& slot : tab->slots) {
      if (slot.itemId != 0) load += world_->Weight(slot.itemId);
    }
  }
  return load <= world_->MaxLoad();
}

void TDox_SuperPiLi::WithdrawOne(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t slot) {
  if (!LoadAllows(item)) {
    world_->PostTickerNotice(GB("身上负重已满"));
    return;
  }
  // Counts the occupied slots of the list, whereas AcceptWithdraw takes its whole slot list and
  // passes true to CountCarriedSlots. The two limits are therefore not interchangeable.
  if (world_->CountCarriedSlots(false) + ChosenCount() >= kCarriedSlotLimit) {
    world_->PostTickerNotice(GB("空间不足"));
    return;
  }
  leftGrid->RemoveSlot(item, secondValue, grade, 1, slot);
  // No recount follows as in StoreOne, because the remaining space is painted only in store mode.
  rightGrid->AppendSlot(1, item, secondValue, grade, 1);
}

bool TDox_SuperPiLi::AcceptWithdraw(uint16_t item) {
  if (!LoadAllows(item)) {
    world_->PostTickerNotice(GB("负重不足"));
    return false;
  }
  const TDox_Grid::Tab* tab = FirstTab(rightGrid);
  // Takes the size of the slot vector, so empty slots in it count as well.
  const auto listSlots = static_cast<int32_t>(tab != nullptr ? tab->slots.size() : 0);
  if (world_->CountCarriedSlots(true) + listSlots + 1 > kCarriedSlotLimit) {
    world_->PostTickerNotice(GB("空间不足"));
    return false;
  }
  return true;
}

void TDox_SuperPiLi::UnchooseToStorage(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t slot) {
  rightGrid->RemoveSlot(item, secondValue, grade, 1, slot);
  leftGrid->AppendSlot(1, item, secondValue, grade, 1);
}

void TDox_SuperPiLi::Confirm() {
  std::string body;
  if (const TDox_Grid::Tab* tab = FirstTab(rightGrid)) {
    for (const GridSlot& slot : tab->slots) {
      if (slot.itemId != 0) body += ItemTripleBytes({slot.itemId, slot.secondValue, slot.grade});
    }
  }
  // With nothing chosen no request goes out and the window simply closes.
  if (!body.empty()) {
    world_->SendGameCmd(mode == kStoreMode ? kStoreSubCode : kWithdrawSubCode, body);
    if (mode == kWithdrawMode) {
      const TDox_Grid::Tab* left = FirstTab(leftGrid);
      // What is left in the left grid is what remains stored, since chosen items have already been
      // moved out of it. The flag is set without waiting for an answer to the request.
      world_->SetStorageBagNotEmpty(left != nullptr &&
                                    std::any_of(left->slots.begin(), left->slots.end(),
                                                [](const GridSlot& s) { return s.itemId != 0; }));
    }
  }
  Close();
}

void TDox_SuperPiLi::ResetChoice() {
  rightGrid->MoveTabItemsTo(1, *leftGrid);
  // The choice is empty again, so only the stored items reduce the space.
  if (mode == kStoreMode) remaining = kCapacity - StoredCount();
}

void TDox_SuperPiLi::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  struct Strip {
    TRect source;
    int32_t x;
    int32_t y;
  };
  // Each strip repeats a part of the window's own picture at a window-relative position. The first
  // source is 25 high and is drawn at 85 and 110, covering 85 to 135. They are drawn before the
  // grids, which would otherwise be painted over.
  static constexpr Strip kStrips[] = {{{27, 125, 247, 150}, 27, 85},    {{27, 125, 247, 150}, 27, 110},
                                      {{27, 195, 247, 230}, 27, 157},   {{27, 271, 247, 311}, 27, 225},
                                      {{270, 125, 487, 150}, 270, 85},  {{270, 125, 487, 150}, 270, 110},
                                      {{270, 195, 487, 230}, 270, 157}, {{270, 271, 487, 311}, 270, 225}};
  for (const Strip& strip : kStrips)
    DrawInterfacePicturePart(pictureId, left + strip.x, top + strip.y, strip.source, true);
  leftGrid->Paint();
  rightGrid->Paint();
  if (mode == kStoreMode) {
    DrawWidgetText(2, left + 330, top + 50, 1, kTitleInk, kTitleBack, 244, 20, GB("存放物品"));
    DrawSmallWidgetText(left + 330, top + 101, 1, kRemainingInk, 0, 244, 20,
                        GB("剩余空间：") + std::to_string(remaining));
  } else {
    DrawWidgetText(2, left + 106, top + 50, 1, kTitleInk, kTitleBack, 244, 20, GB("百纳袋"));
    DrawWidgetText(2, left + 330, top + 50, 1, kTitleInk, kTitleBack, 244, 20, GB("取出物品"));
  }
}

void TDox_SuperPiLi::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // A hidden window skips hit testing along with painting, so it cannot catch the mouse.
  if (!visible) return;
  Tqo_Form::PaintAndHitTest(manager);
}
