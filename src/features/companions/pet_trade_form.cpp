// The pet trade window: its widgets, the lists the server's offers fill, the buttons that send the
// trade's requests, the completion and cancellation on the own bags and money, and its drawing.
#include "features/companions/pet_trade_form.h"

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/own/role_records.h"
#include "common/format.h"
#include "common/item_triple.h"
#include "common/language.h"
#include "common/timers.h"
#include "features/commerce/commerce_handles.h"
#include "features/companions/item_select_form.h"
#include "hud/standard_dialogs.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "services/companion_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/scroll_bars.h"
#include "ui/standard_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs one pet trade on the client: the click handlers send requests and leave the lists and the
// money as they are, and the reports change them through AddEntry, RemoveEntry, SetMoney and
// SetPetInfo. Open resets the state for a side, Complete settles the result or Cancel gives the
// offer back, and Close merely takes the window off the screen. While the buyer's items are listed
// they are out of the own bags, so the item list is the one record of them here and has to be
// settled before the next Reset. Painting and the cells read the same lists, shifted by the first
// visible row.
Tfy_PetTradeForm* fy_PetTradeForm = nullptr;

namespace {

// The constant exists for its initialiser, which registers the class by name during static
// initialisation. The factory does not store the window in fy_PetTradeForm; whoever creates it
// must, since the money question's answer finds the window through that global.
const bool kPetTradeRegistered =
    RegisterWindowFactory("Tfy_PetTradeForm", []() -> Tqo_GrBasic* { return new Tfy_PetTradeForm; });

// The actions of SendQPetTradeState. Confirm and withdraw share the numbers 1 and 2 with the item
// actions below, so the two groups must not be mixed.
constexpr uint8_t kPetTradeEnd = 0;
constexpr uint8_t kPetTradeConfirm = 1;
constexpr uint8_t kPetTradeWithdraw = 2;
// The actions of SendQPetTradeItems: the owner's pet uses the first, the buyer's take-back the
// second.
constexpr uint8_t kPetTradeOffer = 1;
constexpr uint8_t kPetTradeTakeBack = 2;
constexpr int32_t kPetTradeVisibleRows = 6;
constexpr int32_t kPetTradeInfoLineHeight = 12;
constexpr int32_t kPetTradeGlyphWidth = 12;
// Colours are 16-bit with 5 bits red, 6 green and 5 blue from the top: 0xFFE0 is full red plus
// full green, which gives yellow.
constexpr uint16_t kPetTradeBlue = 0x001F;
constexpr uint16_t kPetTradeYellow = 0xFFE0;
constexpr uint16_t kPetTradeWhite = 0xFFFF;
constexpr uint16_t kPetTradeRed = 0xF800;

Tqo_Button* PetTradeButton(Tfy_PetTradeForm* window, const char* picture, int32_t x, int32_t y, int32_t w,
                           int32_t h, void (Tfy_PetTradeForm::*action)()) {
  auto* button = new Tqo_Button(window);
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  // The callback keeps a plain window pointer, so the button must not outlive the window.
  button->onClick = [window, action](TObject*, int32_t) { (window->*action)(); };
  return button;
}

Tqo_ScrollButton* PetTradeThumb(Tfy_PetTradeForm* window, uint8_t orientation, int32_t x, int32_t y,
                                int32_t first, int32_t last) {
  auto* thumb = new Tqo_ScrollButton(window);
  thumb->orientation = orientation;
  thumb->SetBounds(x, y, 10, 10);
  thumb->pictureId = FindInterfacePictureId("scr003");
  // The limits apply to the axis of the orientation and are in window coordinates, the same ones
  // PlacePageThumb and PlaceListThumb write.
  thumb->SetMinPos(first);
  thumb->SetMaxPos(last);
  return thumb;
}

// One label and value line of the information page.
struct TPetTradeLine {
  // Measured from the window's top edge; DrawInfo adds the window position.
  int32_t y;
  std::string label;
  std::string value;
  // Applies to the value; the label is drawn in yellow regardless.
  uint16_t colour;
};

void DrawPetTradeText(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  // The width grows by 12 pixels per byte of the string, not per character: a 6-byte text gets a
  // field 72 wide and 12 high.
  DrawSmallWidgetText(x, y, 1, colour, 0, kPetTradeGlyphWidth * static_cast<int32_t>(text.size()),
                      kPetTradeInfoLineHeight, text);
}

}  // namespace

Tfy_PetTradeForm::Tfy_PetTradeForm() {
  SetBounds(150, 50, 536, 425);
  backgroundPicture = FindInterfacePictureId("pad012");
  trackPicture = FindInterfacePictureId("scr004");
  pictureId = backgroundPicture;
  closeBox = PetTradeButton(this, "cls002", 477, 45, 16, 16, &Tfy_PetTradeForm::CloseBoxClick);
  pageLeft = PetTradeButton(this, "pad013", 73, 329, 21, 17, &Tfy_PetTradeForm::PreviousPage);
  pageRight = PetTradeButton(this, "pad014", 280, 329, 21, 17, &Tfy_PetTradeForm::NextPage);
  confirmButton = PetTradeButton(this, "pad015", 145, 368, 76, 30, &Tfy_PetTradeForm::ConfirmClick);
  withdrawButton = PetTradeButton(this, "pad016", 322, 367, 76, 30, &Tfy_PetTradeForm::WithdrawClick);
  moneyButton = PetTradeButton(this, IsSimplifiedChinese(false) ? "sil001s" : "sil001", 417, 329, 38, 23,
                               &Tfy_PetTradeForm::MoneyClick);
  addItemsButton = PetTradeButton(this, "pad23", 443, 74, 24, 38, &Tfy_PetTradeForm::AddItemsClick);
  listUp = PetTradeButton(this, "pad018", 445, 116, 17, 20, &Tfy_PetTradeForm::ListScrollUp);
  listDown = PetTradeButton(this, "pad019", 445, 301, 17, 20, &Tfy_PetTradeForm::ListScrollDown);
  pageThumb = PetTradeThumb(this, kHorizontal, kPageThumbFirst, 330, kPageThumbFirst, kPageThumbLast);
  pageThumb->onChange = [this](TObject*) { PageThumbMoved(); };
  pageThumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlacePageThumb(); };
  listThumb = PetTradeThumb(this, kVertical, 443, kListThumbFirst, kListThumbFirst, kListThumbLast);
  listThumb->onChange = [this](TObject*) { ListThumbMoved(); };
  listThumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlaceListThumb(); };
  moneyLabel = new Tqo_FixedLabel(this);
  moneyLabel->SetBounds(313, 333, 100, 16);
  moneyLabel->SetAlignment(kAlignRight);
  moneyLabel->SetTextColor(0x0841);
  moneyLabel->SetBackColor(0);
  moneyLabel->visible = true;
  for (int32_t r = 0; r < kCellRows; ++r) {
    for (int32_t c = 0; c < kCellColumns; ++c) {
      // Stored row by row, so a cell's place in the array is row * 2 + column. Row 5, column 1 is
      // number 11 and lies at (398, 276).
      cells[static_cast<size_t>(r * kCellColumns + c)] =
          new Tfy_PetItemImage(this, 358 + 40 * c, 76 + 40 * r, c, r, 2);
    }
  }
  for (int32_t i = 0; i < children.Count(); ++i) {
    if (Tqo_GrBasic* child = children.Get(i)) child->visible = true;
  }
  // Runs after the widgets exist, because it places the page thumb and empties the money label;
  // both steps are skipped for null pointers.
  Reset();
  // Shown by Open.
  visible = false;
}

Tfy_PetTradeForm::~Tfy_PetTradeForm() {
  delete itemSelect;
  itemSelect = nullptr;
  // Clears the global just for the instance it names, so destroying another instance leaves it
  // intact.
  if (fy_PetTradeForm == this) fy_PetTradeForm = nullptr;
}

void FreePetTradeForm() {
  delete fy_PetTradeForm;
  fy_PetTradeForm = nullptr;
}

// --- Opening and the server's reports --------------------------------------------------------------

void Tfy_PetTradeForm::Open(uint8_t newSide) {
  // Reset leaves side and trading alone, so both are set after it. They are set before the window
  // manager is checked and hold even without one.
  Reset();
  side = newSide;
  trading = true;
  if (qo_MenuHandler == nullptr) return;
  // A hide still queued from a close in the same tick would hide the window again.
  qo_MenuHandler->UnqueueHide(this);
  qo_MenuHandler->FocusWidget(this);
  qo_MenuHandler->SetModal(true, this);
}

// Changes the display alone: the lists, the money and the trading flag stay, so closing neither
// settles nor cancels a trade.
void Tfy_PetTradeForm::Close() {
  // A selection still open would keep its bag slots set aside after the trade.
  if (itemSelect != nullptr && itemSelect->visible) itemSelect->CancelClick();
  if (qo_MenuHandler == nullptr) return;
  qo_MenuHandler->SetModal(false, this);
  qo_MenuHandler->QueueHide(this);
}

void Tfy_PetTradeForm::Reset() {
  firstRow = 0;
  info = {};
  page = 1;
  PlacePageThumb();
  figure = 0;
  interval = 150;
  animation = TPetFigureAnimation{0, FrameTick};
  money = 0;
  // Empties the lists without giving anything back. A buyer's pending offer has to go through
  // ReturnOfferedItems first, or the items vanish from the own bags.
  ClearLists();
  if (moneyLabel != nullptr) moneyLabel->SetCaption("");
  editable = true;
  UpdateRows();
}

// Fills what is drawn, not the pet list: Complete hands over the kind AddEntry stored there. The
// order matters, as the figure is derived from info.kind and the frame interval from the sick flag
// and emotion set above it.
void Tfy_PetTradeForm::SetPetInfo(const TOfferedPet& pet) {
  info.kind = static_cast<uint16_t>(pet.kind);
  info.values = pet.values;
  info.emotion = MoodToEmotion(pet.values.mood);
  info.sick = IsSickFlag(pet.values.sickness);
  info.firstName = pet.offeringName;
  info.secondName = pet.partnerName;
  figure = Tqo_Role::PetItemFigure(info.kind);
  interval = PetFigureInterval(info.sick, info.emotion);
}

uint8_t Tfy_PetTradeForm::MoodToEmotion(uint8_t mood) {
  if (mood < 25) return 3;
  if (mood < 50) return 4;
  if (mood <= 75) return 0;
  if (mood <= 100) return 2;
  return 0;
}

bool Tfy_PetTradeForm::IsPetKind(uint16_t item) {
  return item >= kFirstPetKind && item <= kLastPetKind;
}

void Tfy_PetTradeForm::ClearLists() {
  items.fill({});
  pets.fill({});
  itemCount = 0;
  petCount = 0;
}

void Tfy_PetTradeForm::AddEntry(uint16_t item, uint16_t secondValue, uint8_t grade) {
  // Item 0 marks an empty entry, so storing it would raise the count without filling a place.
  if (item == 0) return;
  const bool pet = IsPetKind(item);
  TEntryList& list = pet ? pets : items;
  int32_t& count = pet ? petCount : itemCount;
  for (TPetTradeEntry& entry : list) {
    // Takes the first hole rather than the place after the last entry, since RemoveEntry leaves
    // holes. The count is therefore a number of entries, not an index.
    if (entry.item != 0) continue;
    entry = TPetTradeEntry{item, secondValue, grade, 0, std::string(), 0, 0};
    ++count;
    // Done inside the branch that stored the entry, so an item that finds the list full stays in
    // the bags.
    if (!pet && side == kBuyerSide && qo_Role != nullptr)
      qo_Role->RemoveItem(item, secondValue, grade, kSlotNormal);
    break;
  }
  UpdateRows();
}

void Tfy_PetTradeForm::RemoveEntry(uint16_t item, uint16_t secondValue, uint8_t grade) {
  // An empty entry never matches: a report of item 0 would otherwise count a hole away.
  for (TPetTradeEntry& entry : items) {
    if (item == 0 || entry.item != item || entry.secondValue != secondValue || entry.grade != grade) continue;
    // The entries behind are not moved up, so other items keep their cells. Removing entry 1 of 0,
    // 1, 2 leaves 0 and 2 with a count of 2, and the next AddEntry fills the hole.
    entry.item = 0;
    entry.secondValue = 0;
    entry.grade = 0;
    entry.tail = 0;
    --itemCount;
    if (side == kBuyerSide && qo_Role != nullptr) qo_Role->AddItem(item, secondValue, grade, kSlotNormal);
    // One report clears one entry; equal duplicates stay listed.
    break;
  }
  UpdateRows();
}

void Tfy_PetTradeForm::UpdateRows() {
  visibleRows = kPetTradeVisibleRows;
  // Half the item count rounded up, plus 5 spare rows: 0 items give 5 rows, 3 items give 1 + 5 + 1
  // = 7. It counts entries, not the highest place in use.
  rows = itemCount / 2 + 5 + (itemCount % 2 != 0 ? 1 : 0);
}

void Tfy_PetTradeForm::SetMoney(uint32_t amount) {
  money = amount;
  if (moneyLabel != nullptr) moneyLabel->SetCaption(std::to_string(amount));
}

void Tfy_PetTradeForm::Complete() {
  const bool owner = side == kOwnerSide;
  // The amount is widened before the sign is applied; negating the unsigned 32-bit value would
  // turn 100 into 4294967196.
  TVO_PlayerTradeHandle::ChangeOwnMoney(owner ? int64_t{money} : -int64_t{money});
  TEntryList& received = owner ? items : pets;
  int32_t& count = owner ? itemCount : petCount;
  for (TPetTradeEntry& entry : received) {
    // Skips the kind of entry this side does not receive: pet kinds for the owner, everything else
    // for the buyer.
    if (entry.item == 0 || IsPetKind(entry.item) == owner) continue;
    if (qo_Role != nullptr) qo_Role->AddItem(entry.item, entry.secondValue, entry.grade, entry.tail);
    // Emptying the entry keeps a second call from handing the item over again; the money has no
    // such guard and would be moved twice.
    entry = {};
    --count;
  }
}

// Must not follow Complete on the buyer's side without a Reset between: the items paid away are
// still listed there and would come back.
void Tfy_PetTradeForm::ReturnOfferedItems() {
  if (side != kBuyerSide) return;
  for (TPetTradeEntry& entry : items) {
    if (entry.item != 0 && qo_Role != nullptr)
      qo_Role->AddItem(entry.item, entry.secondValue, entry.grade, kSlotNormal);
    // Emptied as it goes, so calling Cancel again returns nothing twice.
    entry = {};
  }
  itemCount = 0;
  UpdateRows();
}

void Tfy_PetTradeForm::Cancel() {
  ReturnOfferedItems();
  // The window stays as it is; hiding it is the job of Close.
  trading = false;
}

int32_t Tfy_PetTradeForm::ReleaseSlotMark(uint16_t item, uint16_t secondValue, uint8_t grade) {
  if (qo_Role == nullptr || item == 0) return -1;
  const int32_t bag = Tqo_Role::BagOfItem(item);
  if (bag < 1 || bag > 4) return -1;
  auto& slots = qo_Role->BagAt(bag);
  // BagAt takes the bag number from 1, while BagLength is indexed from 0. The loop below stops at
  // the smaller of this length and the real slot count.
  const int32_t used = qo_Role->BagLength[static_cast<size_t>(bag - 1)];
  for (int32_t i = 0; i < used && static_cast<size_t>(i) < slots.size(); ++i) {
    BagSlot& slot = slots[static_cast<size_t>(i)];
    // State, item, second value and uses must all match, and one call releases one slot: two equal
    // chosen items need two calls.
    if (slot.state != kSlotChosen || slot.item != item || slot.valueWord != secondValue || slot.uses != grade)
      continue;
    slot.state = kSlotNormal;
    return i;
  }
  return -1;
}

// --- Requests ---------------------------------------------------------------------------------------

void Tfy_PetTradeForm::OfferOwnPet() {
  if (qo_Role == nullptr || qo_MsgSender == nullptr) return;
  const int32_t kind = qo_Role->CurPetKind();
  if (kind <= 0) return;
  const auto item = static_cast<uint16_t>(kind);
  // The kind travels as an item with second value 0 and the definition's maximum uses as its
  // grade. The pet list changes when AddEntry is called, not here.
  qo_MsgSender->SendQPetTradeItems(kPetTradeOffer, {ItemTriple{item, 0, ItemDefinitionOfId(item).MaxUses}});
}

void Tfy_PetTradeForm::RequestRemove(int32_t index) {
  if (side == kOwnerSide || index < 0 || index >= kListCapacity) return;
  const TPetTradeEntry& entry = items[static_cast<size_t>(index)];
  if (entry.item == 0 || qo_MsgSender == nullptr) return;
  // Sends the entry's values, not its index. With equal duplicates RemoveEntry clears the first
  // match, which may be another cell than the one clicked.
  qo_MsgSender->SendQPetTradeItems(kPetTradeTakeBack,
                                   {ItemTriple{entry.item, entry.secondValue, entry.grade}});
}

void Tfy_PetTradeForm::CloseBoxClick() {
  // Only asks for the end; the window stays open until Close is called.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendQPetTradeState(kPetTradeEnd);
}

void Tfy_PetTradeForm::ConfirmClick() {
  // Locks the money and add-items buttons and the cells' right click at once, without waiting for
  // an answer. Reset unlocks them; WithdrawClick does not.
  editable = false;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendQPetTradeState(kPetTradeConfirm);
}

void Tfy_PetTradeForm::WithdrawClick() {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendQPetTradeState(kPetTradeWithdraw);
}

bool Tfy_PetTradeForm::RefusesBuyerButton() {
  // Tested before the lock, so the owner gets the message even in a locked trade, while a locked
  // buyer is refused silently.
  if (side == kOwnerSide) {
    PostTicker(GB("拥有Q宝的交易方,无法使用此按钮!"), 0);
    return true;
  }
  return !editable;
}

void Tfy_PetTradeForm::MoneyClick() {
  if (RefusesBuyerButton() || qo_TextInputForm == nullptr) return;
  // The answer looks the window up through the global instead of capturing this, because the
  // window may be freed while the question is open.
  qo_TextInputForm->AskNumber(GB("请输入交易金额"), 0, [](bool ok, int32_t amount) {
    if (fy_PetTradeForm != nullptr) fy_PetTradeForm->MoneyAnswer(ok, amount);
  });
}

// A sent amount does not touch the label, which follows SetMoney. An amount of 0 is sent too, and
// a cancelled question still restores the modality.
void Tfy_PetTradeForm::MoneyAnswer(bool ok, int32_t amount) {
  // The question answers -1 for a text that is no number: nothing is offered then.
  if (ok && amount >= 0 && qo_MsgSender != nullptr)
    qo_MsgSender->SendQPetCmd24(static_cast<uint32_t>(amount));
  // The question took the modality: the trade takes it back while it is still shown.
  if (visible && qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, this);
}

void Tfy_PetTradeForm::AddItemsClick() {
  if (RefusesBuyerButton()) return;
  // Created once and reused by later presses; the destructor of this window deletes it.
  if (itemSelect == nullptr) {
    itemSelect = new Tfy_ItemSelectForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(itemSelect);
    SetWindowOwner(itemSelect, this);
  }
  itemSelect->Open();
}

// --- Pages and the item list's scrolling ------------------------------------------------------------

void Tfy_PetTradeForm::PreviousPage() {
  if (page > 1) --page;
  PlacePageThumb();
}

void Tfy_PetTradeForm::NextPage() {
  if (page < kPages) ++page;
  PlacePageThumb();
}

// Page 1 puts the thumb at 97, page 2 at 97 + 165 / 2 = 179 and page 3 at 262.
void Tfy_PetTradeForm::PlacePageThumb() {
  if (pageThumb != nullptr)
    pageThumb->left = kPageThumbFirst + (kPageThumbLast - kPageThumbFirst) * (page - 1) / 2;
}

void Tfy_PetTradeForm::PageThumbMoved() {
  if (pageThumb == nullptr) return;
  // The division rounds down, so page 3 is reached at the very end of the travel: (262 - 97) * 2 /
  // 165 + 1 = 3.
  page = (pageThumb->left - kPageThumbFirst) * 2 / (kPageThumbLast - kPageThumbFirst) + 1;
}

void Tfy_PetTradeForm::ListScrollUp() {
  if (firstRow >= 1) --firstRow;
  PlaceListThumb();
}

void Tfy_PetTradeForm::ListScrollDown() {
  // With fewer rows than the view the limit is negative, so an empty list (5 rows against 6) does
  // not scroll.
  if (firstRow < rows - visibleRows) ++firstRow;
  PlaceListThumb();
}

void Tfy_PetTradeForm::PlaceListThumb() {
  if (listThumb == nullptr || rows == visibleRows) return;
  // With fewer rows than the view the first row is 0 and the thumb stays at the top.
  const int32_t span = rows - visibleRows;
  // With 10 items there are 10 rows and a span of 4, so first row 1 puts the thumb at 136 + 153 /
  // 4 = 174.
  listThumb->top = kListThumbFirst + (span > 0 ? (kListThumbLast - kListThumbFirst) * firstRow / span : 0);
}

void Tfy_PetTradeForm::ListThumbMoved() {
  if (listThumb == nullptr) return;
  const int32_t row =
      (listThumb->top - kListThumbFirst) * (rows - visibleRows) / (kListThumbLast - kListThumbFirst);
  // A list shorter than the view has a negative span, which would give row -1 at the bottom of the
  // travel.
  firstRow = row > 0 ? row : 0;
}

// --- Cells ------------------------------------------------------------------------------------------

bool Tfy_PetTradeForm::PetCellEntry(const Tfy_PetItemImage& cell, TPetCellEntry& entry) {
  const int32_t index = (firstRow + cell.row) * kCellColumns + cell.column;
  // Needed because of the spare rows: a full list of 350 has 180 rows, and its last cell would be
  // entry 179 * 2 + 1 = 359.
  if (index < 0 || index >= kListCapacity) return false;
  const TPetTradeEntry& held = items[static_cast<size_t>(index)];
  if (held.item == 0) return false;
  entry = TPetCellEntry{held.item, held.secondValue, held.grade, held.value};
  return true;
}

bool Tfy_PetTradeForm::PetCellRightPressed(const Tfy_PetItemImage& cell) {
  // A locked trade ignores the click, the modality included; otherwise the cell ends the modality as
  // every pet cell does, whether or not a take back was asked (none on the owner's side or on a hole).
  if (!editable) return false;
  // The same index formula as PetCellEntry, so the click hits the entry being shown; RequestRemove
  // does the range and side checks.
  RequestRemove((firstRow + cell.row) * kCellColumns + cell.column);
  return true;
}

// --- Drawing ----------------------------------------------------------------------------------------

void Tfy_PetTradeForm::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
  // Two 100-pixel pieces of the track picture, overlapping by 30, cover 136 to 306, which holds
  // the whole travel of the 10-pixel list thumb (136 to 299).
  DrawInterfacePicturePart(trackPicture, left + 449, top + 136, TRect{0, 0, 10, 100}, true);
  DrawInterfacePicturePart(trackPicture, left + 449, top + 206, TRect{0, 200, 10, 300}, true);
}

void Tfy_PetTradeForm::DrawInfo() {
  const auto nameX = [](int32_t base, int32_t room, const std::string& name) {
    // Centres a name by assuming 9 pixels per byte: 6 bytes in the 154-pixel field start at 112 +
    // (154 - 54) / 2 = 162. A name wider than the field starts left of it.
    return base + (room - 9 * static_cast<int32_t>(name.size())) / 2;
  };
  DrawPetTradeText(left + nameX(112, 154, info.firstName), top + 47, kPetTradeBlue, info.firstName);
  DrawPetTradeText(left + nameX(333, 119, info.secondName), top + 47, kPetTradeBlue, info.secondName);
  std::vector<TPetTradeLine> lines;
  if (page == 1) {
    lines = {{210, GB("驯服度"), std::to_string(info.values.tameness), kPetTradeWhite},
             {230, GB("成长值"), std::to_string(info.values.growth), kPetTradeWhite},
             {250, GB("饱食度"), std::to_string(info.values.fullness), kPetTradeWhite},
             {270, GB("疲劳值"), std::to_string(info.values.fatigue), kPetTradeWhite},
             {290, GB("学习力"), std::to_string(info.values.learning), kPetTradeWhite}};
  } else if (page == 2) {
    // The text for emotion 0, and the fallback for a value not tested below.
    std::string emotion = GB("正常");
    uint16_t emotionColour = kPetTradeWhite;
    if (info.emotion == 2) {
      emotion = GB("高兴");
    } else if (info.emotion == 3) {
      emotion = GB("愤怒");
      emotionColour = kPetTradeRed;
    } else if (info.emotion == 4) {
      emotion = GB("伤心");
      emotionColour = kPetTradeYellow;
    }
    const bool sick = info.sick == 1;
    lines = {{210, GB("力量"), std::to_string(info.values.strength), kPetTradeWhite},
             {230, GB("体能"), std::to_string(info.values.stamina), kPetTradeWhite},
             {250, GB("速度"), std::to_string(info.values.speed), kPetTradeWhite},
             {270, GB("情绪"), emotion, emotionColour},
             {290, GB("状态"), sick ? GB("生病") : GB("正常"), sick ? kPetTradeRed : kPetTradeWhite}};
  } else {
    lines = {{210, GB("成长点数"), std::to_string(info.values.growthPoints), kPetTradeWhite}};
  }
  // The label on page 3 has four characters, the others at most three, so its value starts 20
  // pixels further right.
  const int32_t valueX = page == 3 ? 166 : 146;
  for (const TPetTradeLine& line : lines) {
    DrawPetTradeText(left + 86, top + line.y, kPetTradeYellow, line.label);
    DrawPetTradeText(left + valueX, top + line.y, line.colour, line.value);
  }
}

void Tfy_PetTradeForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  DrawPetFigure(TPetFigureWindow::PetTrade, figure, left, top, interval, animation);
  DrawInfo();
  // The figure and texts are already drawn here. If the claim fails, the children are not painted
  // through PaintChildren in this pass; otherwise they come last and lie on top.
  if (!ClaimWindowArea(manager)) return;
  PaintChildren(manager);
}
