// The card collection window: its two files, the set progress, the bag's cards, and its messages.
#include "features/growth/card_system.h"

#include <algorithm>
#include <cstdint>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/le_bytes.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/client_requests.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "media/item_picture_store.h"
#include "media/item_table_view.h"
#include "media/picture_store_setup.h"
#include "media/resource_root.h"
#include "platform/colours16.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "services/item_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_scroll_bar.h"
#include "ui/scroll_list_box.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows card sets and bonus tiers parsed from two data files, and turns clicks into messages for
// the server. The constructor loads both files before it builds the widgets, because the lists are
// filled from them. Every paint then rebuilds the row texts, the bag cells and the visibility of
// the cells from the role's bag and the server's bits, so progress is not cached. Set indexes run
// through rowMap, which ties list rows to sets and shrinks during a search. Adding a card or
// claiming a reward only queues a message; the display follows once the bits and the bag change.
TCard_System* Card_System = nullptr;

namespace {

// The slots of a set record add up to this size: 6 + 21 + 14 × 11 + 4 × 11 + 21 + 161 = 407. A
// change to any offset in ReadCardSets must keep that sum.
constexpr size_t kCardSetBytes = 407;
constexpr size_t kCardTierBytes = 10;
constexpr size_t kCardHeaderBytes = 4;
constexpr uint32_t kCardTooltipMs = 400;
constexpr int32_t kCardRowPitch = 23;

// The initialiser runs the registration at program start, so the window can be made by its class
// name; the bool exists only to hold the result.
const bool kCardRegistered =
    RegisterWindowFactory("TCard_System", []() -> Tqo_GrBasic* { return new TCard_System; });

// The text of a slot: its length byte cut to the slot's characters, and to `limit` bytes.
std::string CardSlotText(const uint8_t* slot, size_t slotSize, size_t limit) {
  // The length byte comes from the file, so it is capped to what the slot can hold: a byte of 200
  // in a 21-byte slot yields 20 characters and never reads into the next slot.
  const size_t length = std::min<size_t>({slot[0], slotSize - 1, limit});
  return std::string(reinterpret_cast<const char*>(slot + 1), length);
}

// A number slot: its decimal text, 0 when it is not a number or lies outside 32 bits.
int64_t CardSlotNumber(const uint8_t* slot, size_t slotSize) {
  const std::string text = CardSlotText(slot, slotSize, slotSize - 1);
  if (text.empty()) return 0;
  // One leading sign is skipped; a text that is only a sign counts as no number.
  size_t at = text[0] == '-' || text[0] == '+' ? 1 : 0;
  if (at == text.size()) return 0;
  int64_t value = 0;
  for (; at < text.size(); ++at) {
    if (text[at] < '0' || text[at] > '9') return 0;
    value = value * 10 + (text[at] - '0');
    // Checked after each digit, so value stays far below the 64-bit range however long the text
    // is.
    if (value > INT32_MAX) return 0;
  }
  return text[0] == '-' ? -value : value;
}

// The records the file announces, no more than the whole records left behind the header.
size_t CardRecordCount(const std::vector<uint8_t>& bytes, size_t recordBytes) {
  if (bytes.size() < kCardHeaderBytes) return 0;
  // The count is the word at offset 2. With 4 + 2 × 407 + 100 bytes and an announced count of 5,
  // the division gives 2 and the partial third record is ignored.
  return std::min<size_t>(LeWordAt(bytes, 2), (bytes.size() - kCardHeaderBytes) / recordBytes);
}

std::string CardItemName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

// Without the shell services every card counts as not collected.
bool HasCardBit(int32_t bit) {
  return ShellServices != nullptr && ShellServices->HasCard(bit);
}

bool CardSetClaimed(uint16_t number) {
  return ShellServices != nullptr && ShellServices->IsCardSetClaimed(number);
}

// Each set owns a block of 16 bits, although it has only 14 places, and bits count from 1. Place 4
// (zero-based) of set number 3 is 2 × 16 + 4 + 1 = 37. It uses the number from the file, not the
// index in the sets vector.
int32_t CardBit(const CardSet& set, int32_t card) {
  return (set.number - 1) * 16 + card + 1;
}

// Without a connection object the message is dropped silently.
void QueueCardMessage(const std::string& message) {
  if (qo_Commute != nullptr) qo_Commute->QueueMessage(message);
}

Tqo_Button* MakeCardButton(Tqo_Form* form, int32_t x, int32_t y, int32_t w, int32_t h, const char* picture,
                           std::function<void()> press) {
  auto* button = new Tqo_Button(form);
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  // The press action is moved into the handler, which ignores the sender and the argument, so
  // callers can pass plain lambdas.
  button->onClick = [press = std::move(press)](TObject*, int32_t) { press(); };
  return button;
}

void SetCardListPictures(TScrollListBox* list) {
  // The track takes the list's current height, so the list must have its bounds before this is
  // called.
  list->SetTrackPicture("scr079", 27, list->height);
  list->SetThumbPicture("scr003", 24, 20);
  list->SetUpButtonPicture("scr078", 27, 28);
  list->SetDownButtonPicture("scr077", 27, 29);
}

void DrawCardPicture(const char* name, int32_t x, int32_t y, bool transparent = true) {
  DrawInterfacePicture(FindInterfacePictureId(name), x, y, transparent);
}

// Draws only the top left 42 × 42 pixels of the picture, the size used for the card frames.
void DrawCardPicturePart(const char* name, int32_t x, int32_t y) {
  DrawInterfacePicturePart(FindInterfacePictureId(name), x, y, TRect{0, 0, 42, 42}, true);
}

}  // namespace

// --- Files ------------------------------------------------------------------------------------------

std::vector<CardSet> ReadCardSets(const std::vector<uint8_t>& bytes) {
  std::vector<CardSet> sets;
  const size_t count = CardRecordCount(bytes, kCardSetBytes);
  sets.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* r = bytes.data() + kCardHeaderBytes + i * kCardSetBytes;
    CardSet set;
    set.number = static_cast<uint16_t>(CardSlotNumber(r, 6));
    set.name = CardSlotText(r + 6, 21, 20);
    for (int32_t p = 0; p < CardSet::kCards; ++p) {
      // Card slots are 11 bytes apart from offset 27: place 13 starts at 27 + 143 = 170 and ends
      // at 181, where the first reward begins. An empty or non-numeric slot becomes 0, which the
      // rest of the window treats as no card.
      set.cards[static_cast<size_t>(p)] = static_cast<uint16_t>(CardSlotNumber(r + 27 + 11 * p, 11));
    }
    set.reward1 = static_cast<uint16_t>(CardSlotNumber(r + 181, 11));
    set.reward1Count = static_cast<uint8_t>(CardSlotNumber(r + 192, 11));
    set.reward2 = static_cast<uint16_t>(CardSlotNumber(r + 203, 11));
    set.reward2Count = static_cast<uint8_t>(CardSlotNumber(r + 214, 11));
    set.money = static_cast<int32_t>(static_cast<uint32_t>(CardSlotNumber(r + 225, 21)));
    set.description = CardSlotText(r + 246, 161, 160);
    sets.push_back(std::move(set));
  }
  return sets;
}

std::vector<CardBonusTier> ReadCardBonusTiers(const std::vector<uint8_t>& bytes) {
  std::vector<CardBonusTier> tiers;
  const size_t count = CardRecordCount(bytes, kCardTierBytes);
  tiers.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kCardHeaderBytes + i * kCardTierBytes;
    // The fields are packed without padding, so the words after the single bytes sit at odd
    // offsets (5) as well as even ones (8). They are read byte-wise rather than by overlaying a
    // struct.
    tiers.push_back(CardBonusTier{.unused = LeWordAt(bytes, at),
                                  .required = LeWordAt(bytes, at + 2),
                                  .attribute1 = bytes[at + 4],
                                  .value1 = LeWordAt(bytes, at + 5),
                                  .attribute2 = bytes[at + 7],
                                  .value2 = LeWordAt(bytes, at + 8)});
  }
  return tiers;
}

std::string CardAttributeName(uint8_t attribute) {
  static const char* const kNames[] = {"最大精", "最大气",   "最大神",   "最大内",   "最大负重", "臂力",
                                       "胆识",   "悟性",     "福缘",     "定力",     "机敏",     "根骨",
                                       "名声",   "江湖历练", "物理攻击", "物理防御", "爆击",     "闪避",
                                       "抗流血", "抗混乱",   "抗麻痹",   "抗内伤",   "抗一般毒"};
  // The names are converted to GB once, on the first call, and kept for later calls. Their order
  // is the file's attribute numbering, so a name can't be moved or inserted without changing what
  // the tiers show.
  static const std::vector<std::string> kGbNames = [] {
    std::vector<std::string> names;
    for (const char* name : kNames) names.push_back(Utf8ToGb(name));
    return names;
  }();
  // Attribute 0 is rejected before the subtraction; 1 gives the first name and 23 the last.
  if (attribute < 1 || attribute > kGbNames.size()) return {};
  return kGbNames[attribute - 1];
}

std::string CardTierLine(const CardBonusTier& tier) {
  std::string line = GB("完成");
  // Pads with up to two spaces so the counts line up: 7 gets two, 42 gets one, 120 none.
  if (tier.required < 10) line += ' ';
  if (tier.required < 100) line += ' ';
  line += std::to_string(tier.required) + GB("套　") + CardAttributeName(tier.attribute1) + "+" +
          std::to_string(tier.value1);
  // A second attribute of 0 means the tier has one bonus, and the line ends after the first value.
  if (tier.attribute2 != 0) {
    line += '_';
    line += CardAttributeName(tier.attribute2) + "+" + std::to_string(tier.value2);
  }
  return line;
}

// --- TCard_ItemImage ----------------------------------------------------------------------------------

TCard_ItemImage::TCard_ItemImage(Tqo_GrBasic* parent, bool bagCardMark)
    : Tqo_Image(parent), bagCard(bagCardMark) {
  // The bounds stay at the origin. The painting code moves the cell through drawX and drawY
  // instead, which is why hit testing uses those.
  SetBounds(0, 0, 36, 36);
  visible = false;
}

void TCard_ItemImage::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible || item == 0) return;
  // Items in the card range are drawn 3 pixels right and 2 down, to sit inside their frame; other
  // items, such as rewards, start at the cell's corner.
  const int32_t offset = item >= TCard_System::kFirstCard && item <= TCard_System::kLastCard ? 1 : 0;
  if (qo_DXSurItemDB != nullptr)
    qo_DXSurItemDB->DrawItemIcon(drawX + 3 * offset, drawY + 2 * offset, item, true);
  const bool inside = UnderMouse(manager);
  // Leaving the cell resets both flags, so the next entry starts a new hover and can show the
  // tooltip again.
  if (!inside) {
    hovered = false;
    tooltipShown = false;
    return;
  }
  manager.ClaimHover(this);
  if (!hovered) {
    hovered = true;
    hoverStart = FrameTick;
  }
  // tooltipShown limits the request to one per hover; without it the tooltip would be asked for
  // again on later frames.
  if (!tooltipShown && FrameTick - hoverStart <= kCardTooltipMs && ItemServices != nullptr) {
    tooltipShown = true;
    ItemServices->ShowItemTooltip(item, secondValue, uses, drawX, drawY, -1);
  }
}

bool TCard_ItemImage::UnderMouse(const Tqo_MenuHandler& manager) const {
  const int32_t mx = manager.MouseX();
  const int32_t my = manager.MouseY();
  // The right and bottom edges are exclusive. Bag cells are 40 pixels apart and 36 wide, so
  // neighbours never claim the same point.
  return mx >= drawX && mx < drawX + 36 && my >= drawY && my < drawY + 36;
}

void TCard_ItemImage::HitTest(Tqo_MenuHandler& manager) {
  if (visible && item != 0 && UnderMouse(manager)) manager.ClaimHover(this);
}

void TCard_ItemImage::DblClick() {
  // Cells of the shown set and of the rewards are built with bagCard false, so a double click on
  // them does nothing. The parent check limits this to the window the global points to.
  if (bagCard && Card_System != nullptr && parent == Card_System) Card_System->AddCard(this);
}

// --- TCard_System ---------------------------------------------------------------------------------------

TCard_System::TCard_System() {
  // Must come before FillSetList and the tier loop below, which read sets and tiers.
  LoadSets();
  SetBorder(0);
  titleHeight = 0;
  // The later positions use left, top and width, so the bounds are set before any child is placed:
  // the close button lands at 700 - 30 = 670.
  SetBounds(65, 37, 700, 500);
  pictureId = FindInterfacePictureId("Card_BG");
  // One cell for each bag slot that FillBagCards can visit, made once and reused, so refilling the
  // cells needs no allocation and cannot run past the end.
  for (int32_t i = 0; i < kBagCards; ++i) bagCards.push_back(new TCard_ItemImage(this, true));
  for (auto& cell : setCards) cell = new TCard_ItemImage(this, false);
  for (auto& cell : rewardCells) cell = new TCard_ItemImage(this, false);

  setList = new TScrollListBox(this);
  setList->SetBounds(5, 120, 288, 270);
  setList->SetAutoSize(false);
  setList->SetRowGap(8);
  setList->selectable = true;
  setList->normalTextColor = kColourWhite;
  setList->hoverTextColor = kColourGreen;
  setList->hoverBackColor = kColourRed;
  setList->selectedTextColor = kColourYellow;
  setList->selectedBackColor = kColourRed;
  SetCardListPictures(setList);

  tierList = new TScrollListBox(this);
  tierList->SetBounds(301, 120, 379, 325);
  tierList->SetAutoSize(false);
  tierList->SetRowGap(9);
  tierList->selectable = false;
  tierList->normalTextColor = kColourWhite;
  tierList->hoverTextColor = kColourWhite;
  tierList->hoverBackColor = 0;
  SetCardListPictures(tierList);

  cardScrollBar = new TDox_ScrollBar(this);
  cardScrollBar->SetBounds(left + 445, top + 315, 27, 70);
  cardScrollBar->SetUpButtonBounds(left + 445, top + 295, 27, 29);
  cardScrollBar->SetThumbBounds(left + 445, top + 315, 27, 20);
  cardScrollBar->SetDownButtonBounds(left + 445, top + 418, 27, 28);
  cardScrollBar->SetTrackPicture("scr079");
  cardScrollBar->SetBackgroundPicture("scr079");
  cardScrollBar->SetThumbPicture("scr003");
  cardScrollBar->SetDownButtonPicture("scr077");
  cardScrollBar->SetUpButtonPicture("scr078");

  searchEditor = new Tqo_Editor(this);
  searchEditor->SetBounds(27, 405, 248, 34);
  searchEditor->maxLength = 16;
  searchEditor->pictureId = FindInterfacePictureId("Card_Br2");

  auto* close = new Tqo_CloseButton(this);
  close->ownerClosesItself = true;
  close->SetBounds(width - 30, 14, 16, 16);
  close->pictureId = FindInterfacePictureId("cls002");
  close->onClick = [this](TObject*, int32_t) { Close(); };
  closeBox = close;
  setViewButton = MakeCardButton(this, 40, 445, 114, 35, "Card_b3", [this] { ShowSetView(); });
  bonusViewButton = MakeCardButton(this, 163, 445, 114, 35, "Card_b4", [this] { ShowBonusView(); });
  claimButton = MakeCardButton(this, 554, 445, 126, 35, "Card_b5", [this] { ClaimReward(); });
  searchButton = MakeCardButton(this, 266, 405, 34, 34, "Card_b1", [this] { Search(); });
  sortButton = MakeCardButton(this, left + 450, top + 280, 12, 12, "scr009", [this] { SortCards(); });
  sortButton->SetCaption("s");

  FillSetList();
  // Adds one row per tier up front; PaintBonusView later replaces the texts in place and never
  // adds rows.
  for (const CardBonusTier& tier : tiers) tierList->AddItem(CardTierLine(tier));
  view = kSetView;
  tierList->SetVisible(false);
  visible = false;
}

TCard_System::~TCard_System() {
  // The global may already point to a newer window when this one is freed, so it is emptied only
  // if it is still this one.
  if (Card_System == this) Card_System = nullptr;
}

void TCard_System::LoadSets() {
  sets.clear();
  tiers.clear();
  const std::string setsFile = ResourceRoot + "\\dat\\Tovcard1.dat";
  // Without the set file the tiers are not read either, and the window opens with both lists
  // empty.
  if (!DataFileExists(setsFile)) return;
  sets = ReadCardSets(ReadWholeFile(setsFile));
  const std::string tiersFile = ResourceRoot + "\\dat\\Tovcard2.dat";
  if (DataFileExists(tiersFile)) tiers = ReadCardBonusTiers(ReadWholeFile(tiersFile));
}

void TCard_System::Show() {
  visible = true;
  // Without a window manager the window is only marked visible and gets neither focus nor
  // modality.
  if (qo_MenuHandler == nullptr) return;
  qo_MenuHandler->FocusWidget(this);
  qo_MenuHandler->SetModal(true, this);
}

void TCard_System::Close() {
  CloseOpenedWindow(this, Card_System);
}

int32_t TCard_System::Total(int32_t set) const {
  const CardSet& s = sets[static_cast<size_t>(set)];
  // Places with card 0 are unused, so a set can need fewer than 14 cards.
  return static_cast<int32_t>(
      std::count_if(s.cards.begin(), s.cards.end(), [](uint16_t c) { return c != 0; }));
}

int32_t TCard_System::Collected(int32_t set) const {
  const CardSet& s = sets[static_cast<size_t>(set)];
  int32_t collected = 0;
  for (int32_t p = 0; p < CardSet::kCards; ++p) {
    // Unused places are skipped even if their bit is set, so the result cannot exceed Total.
    if (s.cards[static_cast<size_t>(p)] != 0 && HasCardBit(CardBit(s, p))) ++collected;
  }
  return collected;
}

bool TCard_System::Complete(int32_t set) const {
  // A set without any cards compares 0 with 0 and counts as complete; the tick in PaintAndHitTest
  // excludes that case itself.
  return Collected(set) == Total(set);
}

int32_t TCard_System::CompletedSets() const {
  int32_t completed = 0;
  for (int32_t i = 0; i < static_cast<int32_t>(sets.size()); ++i) completed += Complete(i) ? 1 : 0;
  return completed;
}

int32_t TCard_System::SelectedSet() const {
  if (rowMap.empty()) return sets.empty() ? -1 : 0;
  // A selection outside the current rows falls back to row 0. After a search that matched sets 4
  // and 9, row 1 gives 9 and row 5 gives 4.
  const int32_t row = setList->selected >= 0 && setList->selected < static_cast<int32_t>(rowMap.size())
                          ? setList->selected
                          : 0;
  return rowMap[static_cast<size_t>(row)];
}

std::string TCard_System::SetRowText(int32_t set) const {
  const CardSet& s = sets[static_cast<size_t>(set)];
  if (Complete(set)) return s.name;
  // The name is padded to 24 bytes. Names have at most 20, so at least four spaces precede the
  // count, as in "3/14".
  return Format("%-24s%d/%d", s.name.c_str(), Collected(set), Total(set));
}

void TCard_System::FillSetList() {
  setList->Clear();
  rowMap.clear();
  for (int32_t i = 0; i < static_cast<int32_t>(sets.size()); ++i) {
    // rowMap and the list must grow together, one entry per row, because painting and SelectedSet
    // index one by the other.
    rowMap.push_back(i);
    setList->AddItem(SetRowText(i));
  }
  setList->selected = 0;
}

void TCard_System::ShowSetView() {
  view = kSetView;
  // FillSetList resets the selection to row 0, so it is saved first. What is kept is the row
  // number, not the set: leaving a search can put another set on that row.
  const int32_t remembered = setList->selected;
  FillSetList();
  if (remembered >= 0 && remembered < setList->Count()) setList->selected = remembered;
  searchEditor->Clear();
  // These only lift the hiding done by the bonus view. On the next paint, FillBagCards hides the
  // bag cells again and PaintSetView shows the ones on the current page.
  for (TCard_ItemImage* card : bagCards) card->SetVisible(true);
  for (TCard_ItemImage* cell : rewardCells) cell->SetVisible(true);
  claimButton->SetVisible(true);
  cardScrollBar->SetAllVisible(true);
  sortButton->SetVisible(true);
  for (TCard_ItemImage* cell : setCards) cell->SetVisible(false);
  tierList->SetVisible(false);
}

void TCard_System::ShowBonusView() {
  view = kBonusView;
  for (TCard_ItemImage* card : bagCards) card->SetVisible(false);
  for (TCard_ItemImage* cell : setCards) cell->SetVisible(false);
  for (TCard_ItemImage* cell : rewardCells) cell->SetVisible(false);
  claimButton->SetVisible(false);
  cardScrollBar->SetAllVisible(false);
  sortButton->SetVisible(false);
  tierList->SetVisible(true);
}

// Filters the sets by the item names of their cards, not by the set names. Both sides are
// upper-cased, so Latin letters match in either case; an empty text leaves the list as it is.
void TCard_System::Search() {
  const std::string text = searchEditor->Text();
  if (text.empty()) return;
  const std::string wanted = UpperCaseLatinLetters(text);
  setList->Clear();
  rowMap.clear();
  for (int32_t i = 0; i < static_cast<int32_t>(sets.size()); ++i) {
    const CardSet& s = sets[static_cast<size_t>(i)];
    const bool matches = std::any_of(s.cards.begin(), s.cards.end(), [&](uint16_t card) {
      return card != 0 && UpperCaseLatinLetters(CardItemName(card)).find(wanted) != std::string::npos;
    });
    if (!matches) continue;
    rowMap.push_back(i);
    setList->AddItem(SetRowText(i));
  }
  // With no match the full list comes back, so a failed search never leaves the window without
  // rows.
  if (rowMap.empty()) {
    PostTicker(Format(GB("找不到需要%s的套组").c_str(), text.c_str()));
    FillSetList();
  }
  setList->selected = 0;
}

void TCard_System::ClaimReward() {
  const int32_t index = SelectedSet();
  if (index < 0) return;
  const CardSet& s = sets[static_cast<size_t>(index)];
  // Asked before completeness, since a claimed set is normally still complete and would otherwise
  // send the claim again.
  if (CardSetClaimed(s.number)) {
    PostTicker(GB("奖励已经领过了"));
  } else if (Complete(index)) {
    QueueCardMessage(CardSetClaim(s.number));
  } else {
    PostTicker(GB("套卡尚未搜集完成"));
  }
}

void TCard_System::SortCards() {
  cardsSorted = true;
  // Reorders the cell pointers themselves, so a cell's index in bagCards is its place on the page.
  // Stable sorting keeps equal items in their bag order. Empty cells hold 0 and fall to the end.
  std::stable_sort(bagCards.begin(), bagCards.end(),
                   [](const TCard_ItemImage* a, const TCard_ItemImage* b) { return a->item > b->item; });
}

void TCard_System::FillBagCards() {
  // Clears all cells first, since the cards in the bag may now be fewer than at the last fill and
  // leftover cells would show items that are gone.
  for (TCard_ItemImage* card : bagCards) {
    card->item = 0;
    card->slotIndex = -1;
    card->SetVisible(false);
  }
  size_t found = 0;
  if (qo_Role != nullptr) {
    const Bag& bag = qo_Role->BagAt(3);
    for (size_t slot = 0; slot < static_cast<size_t>(kBagCards) && slot < bag.size(); ++slot) {
      const BagSlot& s = bag[slot];
      if (s.item < kFirstCard || s.item > kLastCard) continue;
      // Cells are filled without gaps while slotIndex keeps the real slot. Cards in slots 2 and 7
      // go to cells 0 and 1. found never passes the number of visited slots, so it stays below
      // kBagCards.
      TCard_ItemImage* card = bagCards[found++];
      card->slotIndex = static_cast<int32_t>(slot);
      card->item = s.item;
      card->secondValue = s.valueWord;
      card->uses = s.uses;
    }
  }
  // The bar counts rows of five, not cards: 23 cards give 23 / 5 + 3 = 7.
  cardScrollBar->SetItemCount(static_cast<int32_t>(found) / 5 + 3);
  // Every frame refills the cards in bag order: a sorted page sorts them again.
  if (cardsSorted) SortCards();
}

void TCard_System::AddCard(TCard_ItemImage* card) {
  currentCard = card;
  const int32_t index = SelectedSet();
  if (index < 0) return;
  const CardSet& s = sets[static_cast<size_t>(index)];
  const std::string cardName = CardItemName(card->item);
  int32_t p = -1;
  // Scans from the last place down and stops at the first hit, so a card listed twice in a set
  // resolves to its highest place.
  for (int32_t i = CardSet::kCards - 1; i >= 0 && p < 0; --i) {
    if (s.cards[static_cast<size_t>(i)] == card->item) p = i;
  }
  if (p < 0) {
    PostTicker(Format(GB("%s不属于%s").c_str(), cardName.c_str(), s.name.c_str()));
    return;
  }
  if (HasCardBit(CardBit(s, p))) {
    PostTicker(Format(GB("%s已经存在于%s中").c_str(), cardName.c_str(), s.name.c_str()));
    return;
  }
  if (qo_OKCancelForm == nullptr) return;
  // The number is copied because the answer arrives later, when the selection may have changed.
  // The card then goes to the set named in the question.
  const uint16_t number = s.number;
  // The tag carries the place counted from 1, the form CardSetAddition receives: place 0 travels
  // as 1.
  qo_OKCancelForm->AskWithTag(p + 1,
                              Format(GB("你确定要把[%s]加入[%s]").c_str(), cardName.c_str(), s.name.c_str()),
                              [this, number](bool ok, int32_t tag) {
                                if (!ok || currentCard == nullptr || !currentCard->bagCard) return;
                                QueueCardMessage(CardSetAddition(number, static_cast<uint8_t>(tag)));
                              });
}

std::vector<std::string> TCard_System::TierLines() const {
  std::vector<std::string> lines;
  const int32_t completed = CompletedSets();
  bool marking = true;
  for (const CardBonusTier& tier : tiers) {
    // Once a tier fails, marking stays false, so later tiers remain plain even if their
    // requirement is lower. With 12 completed sets and tiers of 5, 10 and 20, the first two turn
    // gold.
    marking = marking && completed >= tier.required;
    lines.push_back((marking ? std::string("[[[fontcolor=Gold]]]") : std::string()) + CardTierLine(tier));
  }
  return lines;
}

void TCard_System::PaintBonusView() {
  const std::vector<std::string> lines = TierLines();
  // Bounded by both lengths, so it only overwrites rows that already exist.
  for (size_t i = 0; i < lines.size() && i < tierList->lines.size(); ++i) tierList->lines[i] = lines[i];
  tierList->SetVisible(true);
  DrawCardPicture("Card_F3", 371, 123, false);
  DrawSmallWidgetText(386, 133, 1, kColourYellow, 0, 300, 20, GB("完成套组"));
  DrawSmallWidgetText(477, 133, 1, kColourYellow, 0, 300, 20, GB("附加效果"));
  const int32_t textX = width - 170;
  const std::string count =
      Format(GB("已完成套组：%d/%d").c_str(), CompletedSets(), static_cast<int32_t>(sets.size()));
  DrawWidgetText(2, textX, top + 450, 1, kColourYellow, 0, 300, 20, count);
  if (qo_MenuHandler != nullptr) {
    const int32_t mx = qo_MenuHandler->MouseX();
    const int32_t my = qo_MenuHandler->MouseY();
    // The hint appears while the mouse is over the count line, a band from textX to width (530 to
    // 700) and 24 pixels high.
    if (mx >= textX && mx <= width && my >= top + 450 && my <= top + 474) {
      DrawSmallWidgetText(textX, top + 450, 0, kColourGreen, kColourRed, 300, 20,
                          GB("完成套组以领取奖励成功为基准"));
    }
  }
}

void TCard_System::PaintSetView(const CardSet& set) {
  tierList->SetVisible(false);
  DrawCardPicture("Card_F2", 371, 123, false);
  DrawSmallWidgetText(391, 133, 1, kColourYellow, 0, 300, 20, GB("套组介绍与内容"));
  DrawCardPicture("Card_br3", 620, top + 320);
  DrawSmallWidgetText(625, top + 350, 1, kColourYellow, 0, 20, 20, GB("奖　励"));
  DrawSmallWidgetText(391, 163, 1, kColourWhite, 0, 350, 20, set.description);
  // Draws the 5 × 4 grid of empty frames. The cells' icons are drawn later by PaintChildren and so
  // land on top of them.
  for (int32_t j = 0; j < 20; ++j) DrawCardPicturePart("Box001", 370 + 40 * (j % 5), 355 + 40 * (j / 5));

  FillBagCards();
  // The scroll bar counts rows of five, so its first visible row 2 starts the page at cell 10.
  // This must be read after FillBagCards, which updates the bar's item count.
  const int32_t first = 5 * cardScrollBar->firstVisibleItem;
  for (int32_t j = 0; j < 20; ++j) {
    const int32_t at = first + j;
    if (at < 0 || at >= kBagCards) break;
    TCard_ItemImage* card = bagCards[static_cast<size_t>(at)];
    if (card->item == 0) continue;
    // Uses the same formula as the frames above: j = 7 is column 2, row 1, at 370 + 80 = 450 and
    // 355 + 40 = 395.
    card->drawX = 370 + 40 * (j % 5);
    card->drawY = 355 + 40 * (j / 5);
    card->SetVisible(true);
  }

  // Hidden first because the previous set may have used places that are empty in this one.
  for (TCard_ItemImage* cell : setCards) cell->SetVisible(false);
  for (int32_t p = 0; p < CardSet::kCards; ++p) {
    const uint16_t item = set.cards[static_cast<size_t>(p)];
    if (item == 0) continue;
    TCard_ItemImage* cell = setCards[static_cast<size_t>(p)];
    cell->item = item;
    // Seven places to a row, 50 pixels apart: place 9 is column 2 of the second row, at x 491 and
    // top + 244. The frame picture tells a collected card from one still needed.
    cell->drawX = 391 + 50 * (p % 7);
    cell->drawY = top + 194 + 50 * (p / 7);
    DrawCardPicturePart(HasCardBit(CardBit(set, p)) ? "Card_R1" : "Card_R2", cell->drawX, cell->drawY);
    cell->SetVisible(true);
  }

  const uint16_t rewards[2] = {set.reward1, set.reward2};
  const uint8_t counts[2] = {set.reward1Count, set.reward2Count};
  for (int32_t r = 0; r < 2; ++r) {
    TCard_ItemImage* cell = rewardCells[static_cast<size_t>(r)];
    // Written even when 0, because a cell without an item neither paints nor claims the hover,
    // which removes the previous set's reward.
    cell->item = rewards[r];
    if (rewards[r] == 0) continue;
    DrawCardPicture("Box001", left + 581, top + 319 + 40 * r);
    cell->drawX = left + 583;
    cell->drawY = top + 321 + 40 * r;
    DrawSmallWidgetText(left + 623, top + 331 + 40 * r, 1, kColourYellow, 0, 300, 20,
                        Format("x%d", counts[r]));
  }
  if (set.money != 0) {
    DrawCardPicture("Box001", left + 581, top + 399);
    DrawCardPicture("Card_ic1", left + 583, top + 401);
    DrawSmallWidgetText(left + 623, top + 411, 1, kColourYellow, 0, 300, 20, Format("x%d", set.money));
  }
}

void TCard_System::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  DrawInterfacePicture(pictureId, left, top, true);
  DrawCardPicture("Card_Br1", left + 10, top + 10);
  DrawCardPicture("Card_F1", 82, 123, false);
  DrawSmallWidgetText(90, 133, 1, kColourYellow, 0, 300, 20, GB("套组名称　　　　　　　　状态"));
  for (int32_t row = 0; row < setList->Count() && row < static_cast<int32_t>(rowMap.size()); ++row) {
    // Rewritten each frame so that a newly collected card changes the count without refilling the
    // list, which would lose the selection.
    setList->lines[static_cast<size_t>(row)] = SetRowText(rowMap[static_cast<size_t>(row)]);
  }
  const int32_t selectedSet = SelectedSet();
  if (view == kBonusView) {
    PaintBonusView();
  } else if (selectedSet >= 0) {
    PaintSetView(sets[static_cast<size_t>(selectedSet)]);
  }
  ClaimWindowArea(manager);
  // The view painting above must come first: it places the cells, sets their visibility and draws
  // the frames that belong beneath them.
  PaintChildren(manager);
  // Drawn after the children so that the claimed mark covers the cells instead of being covered.
  if (view == kSetView && selectedSet >= 0 && CardSetClaimed(sets[static_cast<size_t>(selectedSet)].number)) {
    DrawCardPicture("Card_R3", 670, top + 330);
  }
  const int32_t firstRow = setList->FirstVisibleRow();
  for (int32_t row = firstRow; row < firstRow + 10 && row < static_cast<int32_t>(rowMap.size()); ++row) {
    const int32_t set = rowMap[static_cast<size_t>(row)];
    // Collected is tested too, so a set without cards gets no tick. Ticks follow the scrolled
    // rows: the third visible row is at 162 + 2 × 23 = 208.
    if (Collected(set) != 0 && Complete(set))
      DrawCardPicture("Card_Tk", 282, 162 + kCardRowPitch * (row - firstRow));
  }
}

void OpenCardCollection() {
  auto* window = new TCard_System;
  // Set before the window is shown, because a double click on a bag card compares its parent with
  // this global.
  Card_System = window;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(window);
  window->Show();
}
