// The own child window's item windows: goods for a selling trip (kind 4), putting the character's items on
// the child (kind 5) and taking items off the child (kind 6). The list grid on the right is only a list:
// nothing changes in the child's pages or the bags until the server answers what OK sent.
#include <algorithm>

#include "actors/children/child_route.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "features/commerce/item_rules.h"
#include "features/companions/child_manager.h"
#include "features/organisations/item_transfer_form.h"
#include "features/social/child_menu.h"
#include "hud/account_window_parts.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "services/companion_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/picture_scroll_bar.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

namespace {

// Lets the player gather items from a left grid into a list on the right and sends the whole list
// in one message on OK. BuildItemWindow lays out and wires both grids for the kind. Right clicks
// move pieces across: directly in the selling window, after checks of weight and space in the
// transfer windows. Where several of the same item are there, a count question is asked, and its
// answer arrives later and works on pendingMove. The right grid is the only record of the choice,
// and StartSellingTrip and SendTransfer read it before they close the window.
constexpr uint8_t kPutOnCode = 8;
constexpr uint8_t kTakeOffCode = 9;
constexpr uint8_t kSellingTripCode = 15;
constexpr uint8_t kOfferedState = 16;
constexpr uint16_t kTripDefaultCity = 7000;
constexpr uint16_t kTripHarbourCity = 9804;
constexpr uint16_t kLargeCarrier = 58413;
constexpr uint16_t kSmallCarrier = 58415;
constexpr uint16_t kFirstSceneBound = 58404;
constexpr uint16_t kLastSceneBound = 58406;
constexpr int32_t kOwnMostSpace = 300;
constexpr int32_t kTakeOffCountLimit = 500;
constexpr int32_t kCountDigits = 3;
constexpr int32_t kPlainDigits = 16;
// The trip message states its number of entries in a single byte, which can hold no more than 255.
constexpr int32_t kMostTripEntries = 255;
// Counted from the window's top. BuildItemWindow takes off the top of the list grid: 240 - 120 =
// 120 for the selling window and 240 - 121 = 119 for the transfer window.
constexpr int32_t kListThumbLowest = 240;

// x and y place the window itself; the other places are relative to it. The scroll bar is created
// relative to the list grid, so barX has rightX taken off: 415 - 330 = 85 and 538 - 330 = 208.
struct TItemWindowLayout {
  int32_t x, y, width, height;
  const char* frame;
  int32_t closeX, closeY;
  const char* okPicture;
  const char* cancelPicture;
  int32_t buttonWidth, buttonHeight, okX, cancelX, buttonY;
  int32_t leftX, leftY;
  int32_t rightX, rightY, rightWidth, rightHeight;
  uint8_t rightRows, rightColumns;
  int32_t barX;
};
constexpr TItemWindowLayout kTripLayout{200,      70,  500, 379, "sghost01", 472, 12, "Buy002",
                                        "Buy003", 56,  30,  160, 290,        310, 30, 120,
                                        330,      120, 85,  164, 4,          2,   415};
constexpr TItemWindowLayout kTransferLayout{100,      50,  619, 418, "home15", 560, 56, "pad020",
                                            "pad021", 74,  32,  170, 377,      332, 77, 121,
                                            330,      121, 202, 185, 4,        5,   538};

// The second value is left out on purpose of counting: pieces that differ only there are one item
// to the count questions. The moves still carry each slot's own second value.
bool SameListedItem(const GridSlot& slot, uint16_t item, uint8_t flag) {
  return slot.itemId == item && slot.grade == flag;
}

void ItemWindowText(const TDox_ChildMenu& menu, int32_t x, int32_t y, std::string_view text,
                    uint8_t font = 0) {
  DrawWidgetText(font, menu.left + x, menu.top + y, 1, 0xFFFF, 0, 400, 16, text);
}

// The items of a grid's tabs, all of them, as (item, second value, flag) entries.
std::string ListedEntries(const TDox_Grid& grid, int32_t most, int32_t& count) {
  std::string entries;
  count = 0;
  for (const TDox_Grid::Tab& tab : grid.tabs) {
    for (const GridSlot& slot : tab.slots) {
      // Empty slots are skipped, and once the limit is reached further pieces are left out. Each
      // entry takes five bytes, so three pieces make 15, and count returns how many were written.
      if (slot.itemId == 0 || count >= most) continue;
      entries += Int16ToLeBytes(slot.itemId) + Int16ToLeBytes(slot.secondValue);
      entries += static_cast<char>(slot.grade);
      ++count;
    }
  }
  return entries;
}

int32_t ListedWeight(const TDox_Grid& grid) {
  int32_t weight = 0;
  for (const TDox_Grid::Tab& tab : grid.tabs) {
    for (const GridSlot& slot : tab.slots) {
      // Each occupied slot stands for one piece, so its weight is added once.
      if (slot.itemId != 0) weight += ChildMenuItemWeight(slot.itemId);
    }
  }
  return weight;
}

bool InSceneKeepingCarriers() {
  // Without the scene service the number is 0, which is none of the scenes below.
  const int32_t scene = SceneServices != nullptr ? SceneServices->SceneId() : 0;
  return scene == 1744 || scene == 1755 || (scene >= 1706 && scene <= 1721);
}

// The number question shared by the item windows, its editor held to three digits until the answer.
void AskChildItemCount(const std::string& prompt, void (TDox_ChildMenu::*answer)(bool, int32_t)) {
  if (qo_TextInputForm == nullptr) return;
  // Kept for the answer to compare with the open window; it is used as an object only after that
  // comparison succeeds.
  TDox_ChildMenu* menu = Dox_ChildMenu;
  qo_TextInputForm->AskNumber(prompt, 0, [menu, answer](bool ok, int32_t value) {
    // Comes before the early return, because the form is shared and would otherwise stay at three
    // digits for the next question.
    if (qo_TextInputForm != nullptr) qo_TextInputForm->Editor().SetMaxLength(kPlainDigits);
    // An answer that comes after the window closed does nothing.
    if (Dox_ChildMenu != menu || menu == nullptr) return;
    (menu->*answer)(ok, value);
    // Compared again because the answer's method may have closed the window; only one still open
    // is made modal again.
    if (Dox_ChildMenu == menu && qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, menu);
  });
  qo_TextInputForm->Editor().SetMaxLength(kCountDigits);
}

}  // namespace

void TDox_ChildMenu::BuildItemWindow() {
  const TItemWindowLayout& l = kind == kChildMenuSellingTrip ? kTripLayout : kTransferLayout;
  SetBounds(l.x, l.y, l.width, l.height);
  backgroundPicture = FindInterfacePictureId(l.frame);
  trackPicture = FindInterfacePictureId("itmscrl");
  closeBox = MakePictureButton<Tqo_CloseButton>(this, l.closeX, l.closeY, 16, 20, "cls002");
  okButton =
      MakePictureButton<Tqo_Button>(this, l.okX, l.buttonY, l.buttonWidth, l.buttonHeight, l.okPicture);
  cancelButton = MakePictureButton<Tqo_Button>(this, l.cancelX, l.buttonY, l.buttonWidth, l.buttonHeight,
                                               l.cancelPicture);
  leftGrid = new TDox_Grid(this);
  leftGrid->SetBounds(l.leftX, l.leftY, 202, 185);
  // Kind 5 takes from the character's own bags, the other two kinds from the child's pages.
  if (kind == kChildMenuPutOn) {
    leftGrid->Build(0, 0, 0, 0);
  } else {
    leftGrid->BuildForChild();
  }
  rightGrid = new TDox_Grid(this);
  rightGrid->SetBounds(l.rightX, l.rightY, l.rightWidth, l.rightHeight);
  rightGrid->Build(l.rightRows, l.rightColumns, 0, 2);
  // The bar's parts, relative to the list grid: up button, down button and thumb.
  const int32_t barLeft = l.barX - l.rightX;
  // The thumb goes no lower than 240 in the window, whichever row the grid starts on.
  rightGrid->CreateScrollBar({barLeft, 0, 27, 168}, "scr001", {barLeft + 5, 4, 18, 20}, "scr002",
                             {barLeft + 5, 144, 18, 20}, "scr003", {barLeft + 1, 27, 24, 20},
                             kListThumbLowest - l.rightY, l.rightRows);
  if (rightGrid->scrollBar != nullptr) rightGrid->scrollBar->SetBackgroundPicture("vscrBG1");
  // Covers items dropped on the list; the right-click methods call AcceptStorable themselves.
  rightGrid->OnAcceptItem = [this](uint16_t item, int32_t) { return AcceptStorable(item); };
  // Cancel only empties the list back into the left grid; the window stays open.
  cancelButton->onClick = [this](TObject*, int32_t) { ReturnAll(); };
  if (kind == kChildMenuSellingTrip) {
    leftGrid->SetBackgroundPicture("market03");
    rightGrid->SetBackgroundPicture("advskl02");
    leftGrid->OnCellRightClick = [this](uint16_t item, uint16_t value, uint8_t flag, uint8_t, int32_t slot,
                                        int32_t) { OfferForSale(item, value, flag, slot); };
    rightGrid->OnCellRightClick = [this](uint16_t item, uint16_t value, uint8_t flag, uint8_t, int32_t slot,
                                         int32_t) { WithdrawOffer(item, value, flag, slot); };
    okButton->onClick = [this](TObject*, int32_t) { StartSellingTrip(); };
    // Kind 4 ends here, so the drag locks and the transfer handlers below apply to kinds 5 and 6
    // alone.
    return;
  }
  leftGrid->dragOutLock = true;
  rightGrid->dragOutLock = true;
  leftGrid->OnCellRightClick = [this](uint16_t item, uint16_t value, uint8_t flag, uint8_t, int32_t slot,
                                      int32_t) {
    PickForTransfer(item, value, flag, leftGrid->CurrentTab(), slot);
  };
  rightGrid->OnCellRightClick = [this](uint16_t item, uint16_t value, uint8_t flag, uint8_t, int32_t slot,
                                       int32_t) { ReturnFromTransfer(item, value, flag, slot); };
  okButton->onClick = [this](TObject*, int32_t) { SendTransfer(); };
}

// Records what the receiving side holds before anything is listed: the child for kind 5, the
// character for kind 6. The weight checks of kind 5 add the listed items to it, since those have
// not arrived yet.
void TDox_ChildMenu::TakeStartingValues() {
  if (kind == kChildMenuPutOn) {
    startingLoad = Dox_ChildManager != nullptr ? Dox_ChildManager->CarriedWeight() : 0;
    startingCount = Dox_ChildManager != nullptr ? Dox_ChildManager->CountCarriedItems() : 0;
  } else if (qo_Role != nullptr) {
    startingLoad = qo_Role->CurrentLoad();
    startingCount = qo_Role->CountUsedSpace();
  }
}

void TDox_ChildMenu::PaintItemWindow() {
  if (kind == kChildMenuSellingTrip) {
    DrawInterfacePicture(trackPicture, left + 415, top + 120, true);
    ItemWindowText(*this, 200, 35, GB("贩卖物品"), 2);
    ItemWindowText(*this, 354, 100, GB("欲卖物品"));
    return;
  }
  DrawInterfacePicture(trackPicture, left + 282, top + 120, true);
  DrawInterfacePicture(trackPicture, left + 538, top + 120, true);
  const bool putOn = kind == kChildMenuPutOn;
  ItemWindowText(*this, 265, 43, putOn ? GB("放置物品") : GB("取出物品"), 2);
  ItemWindowText(*this, 123, 75, putOn ? GB("本身物品") : GB("小孩物品"));
  ItemWindowText(*this, 407, 75, putOn ? GB("小孩") : GB("本身"));
}

// The rule is a function pointer; while it is unset every item is accepted. A refusal also tells
// the player, so callers just return.
bool TDox_ChildMenu::AcceptStorable(uint16_t item) {
  if (ItemTransferRefusesStorage != nullptr && ItemTransferRefusesStorage(item)) {
    PostTicker(GB("此物品不可存放"));
    return false;
  }
  return true;
}

int32_t TDox_ChildMenu::CountInGrid(const TDox_Grid& grid, uint16_t item, uint8_t flag) {
  int32_t count = 0;
  for (const TDox_Grid::Tab& tab : grid.tabs) {
    count +=
        static_cast<int32_t>(std::count_if(tab.slots.begin(), tab.slots.end(), [&](const GridSlot& slot) {
          return SameListedItem(slot, item, flag);
        }));
  }
  return count;
}

std::string TDox_ChildMenu::CountPrompt(const std::string& lead, uint16_t item, int32_t most, int32_t count) {
  std::string text = lead + ChildMenuItemName(item);
  // Only the leading text and the name are cut. The closing bracket and the range are added
  // afterwards, so a long name cannot push them out.
  if (most > 0) text = CutToWholeCharacters(text, static_cast<size_t>(most));
  return text + GB("」") + GB("物品的数量") + Format("(1..%d)", count);
}

// --- Kind 4.

void TDox_ChildMenu::OfferForSale(uint16_t item, uint16_t secondValue, uint8_t flag, int32_t slotIndex) {
  if (!AcceptStorable(item)) return;
  // CurrentTab counts from 0 while RemoveSlot and AppendSlot count tabs from 1, hence the 1 added
  // here and the plain 1 for the list's only tab.
  leftGrid->RemoveSlot(item, secondValue, flag, leftGrid->CurrentTab() + 1, slotIndex);
  rightGrid->AppendSlot(1, item, secondValue, flag, 1);
}

void TDox_ChildMenu::WithdrawOffer(uint16_t item, uint16_t secondValue, uint8_t flag, int32_t slotIndex) {
  rightGrid->RemoveSlot(item, secondValue, flag, 1, slotIndex);
  // The piece goes back by its kind, because its former tab and slot were not remembered.
  leftGrid->AddItemByKind(item, secondValue, flag, 0, 1);
}

void TDox_ChildMenu::StartSellingTrip() {
  TDox_ChildManager* manager = Dox_ChildManager;
  // Marks the listed pieces in the child's pages as offered. The list uses only its first tab, so
  // index 0 covers it.
  for (const GridSlot& slot : rightGrid->tabs.at(0).slots) {
    if (slot.itemId != 0 && manager != nullptr)
      manager->SetCarriedItemState(slot.itemId, slot.secondValue, kOfferedState, slot.grade);
  }
  int32_t count = 0;
  const std::string entries = ListedEntries(*rightGrid, kMostTripEntries, count);
  // Stays 0 in the message if there are no companion services.
  uint16_t first = 0;
  if (TCompanionServices* companions = CompanionServices) {
    // A home city of 0 means none is chosen yet. It is chosen first and then read again, as the
    // route depends on it.
    if (companions->ChildHomeCity() == 0) companions->ChooseHomeScene();
    first = companions->ChildHomeCity();
    // Replaced before the route is looked up, so the route and the message both carry 7000 in
    // place of 9804.
    if (first == kTripHarbourCity) first = kTripDefaultCity;
    uint16_t second = 0;
    uint16_t third = 0;
    TChild_Route::GetCityRouteCodes(first, second, third);
    // Without a route table an empty route is passed on, not a null.
    const ChildRoute route = Child_Route != nullptr ? Child_Route->GetRoute(first) : ChildRoute{};
    // The route travels as the raw bytes of the structure. The explicit length keeps zero bytes
    // from ending the text, and a change to the layout of ChildRoute changes what is handed over.
    companions->SetOwnChildRoute(first, second, third,
                                 std::string(reinterpret_cast<const char*>(&route), sizeof route));
  }
  // Two bytes of city, one of count, then the entries: two pieces make 2 + 1 + 10 = 13 bytes. An
  // empty list sends nothing, yet the window still closes.
  if (count > 0 && qo_MsgSender != nullptr)
    qo_MsgSender->SendChildCmd(kSellingTripCode,
                               Int16ToLeBytes(first) + std::string(1, static_cast<char>(count)) + entries);
  Close();
}

void TDox_ChildMenu::ReturnAll() {
  rightGrid->MoveTabItemsTo(1, *leftGrid);
}

// --- Kinds 5 and 6.

bool TDox_ChildMenu::CapacityItemMayLeave(uint16_t item) const {
  // The item asked about is still in the left grid, so its own weight is part of this sum.
  const int32_t weight = ListedWeight(*leftGrid);
  int32_t large = 0;
  int32_t small = 0;
  // Carriers are looked for on the third tab only; without that tab both counts stay 0.
  if (const TDox_Grid::Tab* third = leftGrid->TabAt(2)) {
    for (const GridSlot& slot : third->slots) {
      large += slot.itemId == kLargeCarrier ? 1 : 0;
      small += slot.itemId == kSmallCarrier ? 1 : 0;
    }
  }
  if (item == kLargeCarrier && large < 2)
    return !((weight > 150 && small > 0) || (weight > 50 && small == 0));
  // With two of the same carrier one remains, so the test is passed over. For the only small one,
  // a weight of 60 holds it back unless a large one is there too.
  if (item == kSmallCarrier && small < 2) return !(weight > 50 && large == 0);
  return true;
}

void TDox_ChildMenu::PickForTransfer(uint16_t item, uint16_t secondValue, uint8_t flag, int32_t sourceTab,
                                     int32_t slotIndex) {
  // Stored before any question, because the answer brings back nothing but a number.
  pendingMove = TPendingMove{item, secondValue, flag, static_cast<uint8_t>(sourceTab),
                             static_cast<uint16_t>(slotIndex)};
  const uint8_t weight = ChildMenuItemWeight(item);
  if (kind == kChildMenuPutOn) {
    // An item refused here never reaches the count or the list.
    if (RefuseActivatedItem(item, secondValue, flag)) return;
    availableCount = qo_Role != nullptr ? qo_Role->CountFreeItemWithFlag(item, flag) : 0;
    if (availableCount == 1) {
      const int32_t capacity = ChildCarryCapacity();
      if (!AcceptStorable(item)) return;
      // Adds the child's load at opening, what is listed already and this piece. With capacity
      // 200, a starting load of 150 and 40 listed, a piece of weight 10 still fits and one of 11
      // does not.
      if (ListedWeight(*rightGrid) + startingLoad + weight > capacity) {
        PostTicker(GB("负重不足"));
      } else if (startingCount + 1 > capacity + 8) {
        PostTicker(GB("空间不足"));
      } else {
        MoveToList(1);
      }
      return;
    }
    // The count comes from the character and still includes pieces on the list, so those are taken
    // off: five free ones with two listed leave three to ask for.
    availableCount -= CountInGrid(*rightGrid, item, flag);
    const int32_t carried = Dox_ChildManager != nullptr ? Dox_ChildManager->CarriedWeight() : 0;
    // Tells the player the room left while the question is up, such as 300 - 120 = 180. A child
    // without a carrier gets no such message.
    if (Dox_ChildManager != nullptr && Dox_ChildManager->CountCarriedItem(kLargeCarrier, 200) > 0) {
      PostTicker(GB("小孩剩余负重:") + Format("%d", 300 - carried), 2);
    } else if (Dox_ChildManager != nullptr && Dox_ChildManager->CountCarriedItem(kSmallCarrier, 200) > 0) {
      PostTicker(GB("小孩剩余负重:") + Format("%d", 200 - carried), 2);
    }
    AskChildItemCount(CountPrompt(GB("请输入要存放於小孩身上「"), item, 0, availableCount),
                      &TDox_ChildMenu::AnswerTransferCount);
    return;
  }
  // Items 58404 to 58406 cannot be taken from the child in the scenes listed above.
  if (item >= kFirstSceneBound && item <= kLastSceneBound && InSceneKeepingCarriers()) {
    PostTicker(GB("特殊场景,不能取出此物品"));
    return;
  }
  // Counted in the left grid, which listed pieces have already left, so nothing is subtracted as
  // it is for kind 5.
  availableCount = CountInGrid(*leftGrid, item, flag);
  // Carriers go one at a time: held to 1 they pass through CapacityItemMayLeave below, which the
  // path through the count question does not call.
  if ((item == kLargeCarrier || item == kSmallCarrier) && availableCount > 0) availableCount = 1;
  if (availableCount > 1) {
    AskChildItemCount(CountPrompt(GB("请输入要取出「"), item, 0, availableCount),
                      &TDox_ChildMenu::AnswerTransferCount);
    return;
  }
  if (availableCount != 1) return;
  if (!CapacityItemMayLeave(item)) {
    PostTicker(GB("取出后负重将不足,请先取出其它物品"));
  } else if (qo_Role == nullptr || qo_Role->MaxLoad() < qo_Role->CurrentLoad() + weight) {
    // A missing character ends here too, so the branches after this one can use qo_Role.
    PostTicker(GB("负重不足"));
  } else if (qo_Role->CountUsedSpace() + 1 > kOwnMostSpace) {
    // With 299 places used one more piece fits; with 300 it is refused.
    PostTicker(GB("空间不足"));
  } else {
    MoveToList(1);
  }
}

void TDox_ChildMenu::AnswerTransferCount(bool ok, int32_t count) {
  // The limit is the number found at the click that raised the question.
  if (count < 1 || count > availableCount) {
    PostTicker(GB("请输入正确数量"));
    return;
  }
  if (!ok) return;
  if (kind == kChildMenuPutOn) {
    const int32_t capacity = ChildCarryCapacity();
    // Worked out in 64 bits, so the product and the sums compared below cannot overflow. The count
    // is taken whole or not at all: 12 pieces of weight 5 make 60 and are refused at capacity 50.
    const int64_t weight = static_cast<int64_t>(count) * ChildMenuItemWeight(pendingMove.item);
    if (!AcceptStorable(pendingMove.item)) return;
    if (ListedWeight(*rightGrid) + startingLoad + weight > capacity) {
      PostTicker(GB("负重不足"));
      return;
    }
    if (static_cast<int64_t>(startingCount) + count > capacity + 8) {
      PostTicker(GB("空间不足"));
      return;
    }
  } else if (startingCount + 1 > kTakeOffCountLimit) {
    PostTicker(GB("空间不足"));
    return;
  }
  MoveToList(count);
  moved = true;
}

void TDox_ChildMenu::MoveToList(int32_t count) {
  TDox_Grid::Tab* tab = leftGrid->TabAt(pendingMove.sourceTab);
  if (tab == nullptr) return;
  // The index moves on after a removal too, so this counts on RemoveSlot leaving later slots in
  // their places. The loop ends when the count is used up or the tab ends; other tabs are not
  // searched.
  for (int32_t i = 0; i < static_cast<int32_t>(tab->slots.size()) && count > 0; ++i) {
    // A copy, since AppendSlot needs the values after RemoveSlot has taken the piece out.
    const GridSlot slot = tab->slots[static_cast<size_t>(i)];
    // Only slots with a displayKind of 1 are moved; others with the same item stay where they are.
    if (!SameListedItem(slot, pendingMove.item, pendingMove.flag) || slot.displayKind != 1) continue;
    leftGrid->RemoveSlot(slot.itemId, slot.secondValue, slot.grade, pendingMove.sourceTab + 1, i);
    rightGrid->AppendSlot(1, slot.itemId, slot.secondValue, slot.grade, 1);
    --count;
  }
}

void TDox_ChildMenu::ReturnFromTransfer(uint16_t item, uint16_t secondValue, uint8_t flag,
                                        int32_t slotIndex) {
  if (!AcceptStorable(item)) return;
  // A single piece goes back at once from the clicked slot; with more of them the player is asked
  // how many.
  returnableCount = CountInGrid(*rightGrid, item, flag);
  if (returnableCount == 1) {
    rightGrid->RemoveSlot(item, secondValue, flag, 1, slotIndex);
    leftGrid->AddItemByKind(item, secondValue, flag, 0, 1);
    return;
  }
  if (returnableCount < 1) return;
  // The source tab is a plain 0 here, as MoveBackFromList looks only at the item and the flag.
  pendingMove = TPendingMove{item, secondValue, flag, 0, static_cast<uint16_t>(slotIndex)};
  // The two kinds ask with each other's words.
  const std::string prompt = kind == kChildMenuTakeOff
                                 ? CountPrompt(GB("请输入要存放於小孩身上「"), item, 88, returnableCount)
                                 : CountPrompt(GB("请输入要取出「"), item, 78, returnableCount);
  AskChildItemCount(prompt, &TDox_ChildMenu::AnswerReturnCount);
}

void TDox_ChildMenu::AnswerReturnCount(bool ok, int32_t count) {
  // A wrong number moves nothing and the question is not asked again; another right click starts
  // it over.
  if (count < 1 || count > returnableCount) {
    PostTicker(GB("请输入正确数量"));
    return;
  }
  if (ok) MoveBackFromList(count);
}

void TDox_ChildMenu::MoveBackFromList(int32_t count) {
  // A reference to the live slots, so removals show in it at once; that is why the loop copies a
  // slot before removing it.
  auto& slots = rightGrid->tabs.at(0).slots;
  for (int32_t i = 0; i < static_cast<int32_t>(slots.size()) && count > 0; ++i) {
    const GridSlot slot = slots[static_cast<size_t>(i)];
    if (!SameListedItem(slot, pendingMove.item, pendingMove.flag)) continue;
    rightGrid->RemoveSlot(slot.itemId, slot.secondValue, slot.grade, 1, i);
    leftGrid->AddItemByKind(slot.itemId, slot.secondValue, slot.grade, 0, 1);
    --count;
  }
}

void TDox_ChildMenu::SendTransfer() {
  int32_t count = 0;
  // Unlike the trip message this one has neither a limit nor a count byte: three pieces are just
  // 15 bytes of entries.
  const std::string entries = ListedEntries(*rightGrid, INT32_MAX, count);
  if (count > 0 && qo_MsgSender != nullptr)
    qo_MsgSender->SendChildCmd(kind == kChildMenuPutOn ? kPutOnCode : kTakeOffCode, entries);
  // Closes even when nothing was sent; the list is lost with the window.
  Close();
}
