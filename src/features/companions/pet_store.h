// The pet shop: its list of pets on sale (Tfy_PetStore, filled from the item table at every opening) and
// its modal window Tfy_PetStoreForm, a scrolling grid of pet icons with the chosen pet's animated figure
// and price and a buy button that asks the server for the chosen kind. The server's pet messages deliver
// the bought pet.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "features/commerce/pet_item_image.h"
#include "features/companions/pet_figure.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_FixedLabel;
class Tqo_ScrollButton;

// One entry of the shop list: the pet kind (an item id), its second value (0), the maximum-uses byte of
// the kind's definition and its price.
struct ShopEntry {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  int32_t price = 0;
};

class Tfy_PetStore {
 public:
  static constexpr int32_t kMaxEntries = 100;

  // An empty list; the mark stack empty.
  Tfy_PetStore() = default;

  // All entries zeroed, count 0.
  void Clear();
  // Writes entry number `count` and raises the count; a full list takes nothing more.
  void Add(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t price);

  // The mark stack: bag slots a feature set aside (bit 0x10 of the slot's state), with the bag class
  // they lie in. The pet shop never fills it, but the list keeps the operations of its kind.
  // Pops every mark (each slot's bit released).
  void ResetMarks();
  // Forgets the marks without touching the slots.
  void ClearMarkStack();
  // The last mark popped and its slot's bit 0x10 cleared; nothing when the stack is empty.
  void PopMark();
  // The bag class of an item kind byte: 0..3 for the kinds of bags 1..4, 4 for kind 42 (the fifth bag),
  // -1 for a kind of no bag.
  static int32_t BagClassOfKind(uint8_t kind);

  int32_t count = 0;
  std::array<ShopEntry, kMaxEntries> entries{};
  std::vector<int32_t> marks;  // 0-based slot numbers, the last pushed on top
  int32_t markBagClass = 0;
};

class Tfy_PetStoreForm : public Tqo_Form, public TPetCellOwner {
 public:
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kVisibleRows = 4;
  static constexpr int32_t kThumbTop = 155;
  static constexpr int32_t kThumbBottom = 255;
  static constexpr int32_t kFrameIntervalMs = 150;
  // The pet kinds on sale, in list order.
  static constexpr std::array<uint16_t, 14> kKindsOnSale = {52001, 52002, 52003, 52004, 52006, 52007, 52011,
                                                            52012, 52013, 52014, 52015, 52017, 52018, 52019};

  // At (130, 60), 536 x 425, picture "pad017", with the arrows, thumb, buy and clear buttons, the close box,
  // the money and price labels and the 20 shop cells; the list model made when missing; reset.
  Tfy_PetStoreForm();
  ~Tfy_PetStoreForm() override;

  // Reset, the list filled, focused and modal.
  void Open();
  // Modality ended; the window is queued for hiding.
  void Close();
  // First row 0, nothing chosen, no figure, the animation restarted; the money label shows the own money,
  // the price label nothing.
  void Reset();
  // The kinds on sale with their uses byte and price from the item table; the shop rows follow the count.
  void FillList();
  // An entry holding a kind becomes the choice (figure, price, selection = index + 1); an empty entry
  // changes nothing.
  void SelectEntry(int32_t index);
  // With a choice, message 151/7/1 for it; the window closes either way.
  void BuyClick();
  // Figure 0, selection 0, price label emptied; the window stays.
  void ClearChoice();
  void ScrollUp();
  void ScrollDown();
  // The thumb placed for the first row.
  void PlaceThumb();
  // The first row taken from the thumb's place.
  void ThumbMoved();
  void DrawTexts();
  void DrawPetFigure();

  void Paint() override;
  // While visible: Paint, the figure, the texts, the hover claim, then the children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  bool PetCellEntry(const Tfy_PetItemImage& cell, TPetCellEntry& entry) override;
  void PetCellSelected(const Tfy_PetItemImage& cell) override;

  int32_t firstRow = 0;
  int32_t shopRows = 0;
  uint8_t visibleRows = kVisibleRows;
  uint8_t selection = 0;  // 0 nothing chosen, else the chosen entry's index + 1
  int32_t price = 0;
  int32_t figure = 0;
  uint8_t direction = 5;
  TPetFigureAnimation animation;
  Tqo_Button* upArrow = nullptr;
  Tqo_Button* downArrow = nullptr;
  Tqo_ScrollButton* thumb = nullptr;
  Tqo_Button* buyButton = nullptr;
  Tqo_Button* clearButton = nullptr;
  Tqo_CloseButton* closeBox = nullptr;
  Tqo_FixedLabel* moneyLabel = nullptr;
  Tqo_FixedLabel* priceLabel = nullptr;
  std::array<Tfy_PetItemImage*, kColumns * kVisibleRows> cells{};

 private:
  int32_t background_ = -1;
};

// The list and the window, each made on first use and kept; null before.
extern Tfy_PetStore* fy_PetStore;
extern Tfy_PetStoreForm* fy_PetStoreForm;

// The openers' call (the pet keeper's list, the scene's service): the window made and registered when
// missing, then opened. Their refusals (all pet slots used, a pet carried) are theirs.
void OpenPetStore();
// The list and the window freed (the window leaves the window manager first).
void FreePetStore();
