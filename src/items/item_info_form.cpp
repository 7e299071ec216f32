// The item description pop-up: its labels, placement, painting and the item services that open it.
#include "items/item_info_form.h"

#include "common/item_triple.h"
#include "items/item_definition.h"
#include "items/item_table.h"
#include "items/tooltip_without_facts.h"
#include "media/item_picture_store.h"
#include "media/picture_store_setup.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Fills one reusable description window with an item's text on request. The constructor makes the
// labels once from the layout table, and ShowItemTooltip rewrites their text, colour and place,
// stores what Paint needs and hands the window to the pop-up manager. EnsureItemInfoForm sets the
// shared pointer below and the destructor clears it, so the window can be freed and made again.
Tqo_ItemInfoForm* qo_ItemInfoForm = nullptr;

namespace {

constexpr int32_t kLabelHeight = 15;

// The constant exists for its initializer, which registers the class by name at program start. A
// window made through this factory does not become qo_ItemInfoForm.
const bool kRegisteredItemInfo =
    RegisterWindowFactory("Tqo_ItemInfoForm", []() -> Tqo_GrBasic* { return new Tqo_ItemInfoForm; });

}  // namespace

// The label at index i belongs to the TTipLabel of value i. Label() and the refill in
// ShowItemTooltip both depend on that pairing.
Tqo_ItemInfoForm::Tqo_ItemInfoForm() {
  SetBounds(242, 112, 316, 288);
  SetBorder(8);
  UseFrameStyle2();
  pictureId = FindInterfacePictureId("add014");
  for (int32_t i = 0; i < kTipLabelCount; ++i) {
    const TTipLabelLayout& layout = TipLabelLayout(static_cast<TTipLabel>(i));
    auto* label = new Tqo_FixedLabel(this);
    label->SetBounds(layout.left, layout.top, layout.width, kLabelHeight);
    label->SetTextColor(layout.colour);
    label->SetBackColor(layout.backColour);
    // A background of 0 leaves the glyph cells transparent.
    label->textDrawMode = layout.backColour == 0 ? 1 : 0;
    label->SetAlignment(layout.centred ? kAlignCentre : kAlignLeft);
    label->blink = layout.blinking;
    label->SetVisible(true);
    labels_[static_cast<size_t>(i)] = label;
  }
  visible = false;
}

// The test keeps the shared pointer intact when some other instance, such as one from the factory,
// is destroyed.
Tqo_ItemInfoForm::~Tqo_ItemInfoForm() {
  if (qo_ItemInfoForm == this) qo_ItemInfoForm = nullptr;
}

void Tqo_ItemInfoForm::ShowItemTooltip(uint16_t item, uint16_t word, uint8_t uses, int32_t x, int32_t y,
                                       int32_t price) {
  int32_t placedLeft = 0;
  int32_t placedTop = 0;
  PlaceTooltip(x, y, width, height, placedLeft, placedTop);
  SetBounds(placedLeft, placedTop, width, height);
  // The static fallback lets the text be built before ItemTooltipFacts is set, and it outlives the
  // reference bound to it.
  static TTooltipWithoutFacts noFacts;
  TItemTooltipFacts& facts = ItemTooltipFacts != nullptr ? *ItemTooltipFacts : noFacts;
  const TItemTooltipText text =
      BuildItemTooltipText(ItemDefinitionOfId(item), item, word, uses, price, facts, height);
  for (int32_t i = 0; i < kTipLabelCount; ++i) {
    const TTipLine& line = text.lines[static_cast<size_t>(i)];
    Tqo_FixedLabel* label = labels_[static_cast<size_t>(i)];
    label->SetCaption(line.text);
    label->SetTextColor(line.colour);
    label->SetLeft(line.left);
    label->SetTop(line.top);
  }
  // Taken from the built text rather than from the parameters, so that the picture and description
  // Paint draws agree with the labels.
  itemId = text.item;
  itemWord = text.word;
  itemUses = text.uses;
  description = text.description;
  // Only the height changes here: it is known once the text is built, while the corner stays where
  // PlaceTooltip put it.
  SetBounds(left, top, width, text.height);
  ShowPopupAt(this, left, top);
}

void Tqo_ItemInfoForm::ShowItemTooltipOfRef(const ItemTriple& reference, int32_t x, int32_t y,
                                            int32_t price) {
  ShowItemTooltip(reference.itemNumber, reference.secondValue, reference.grade, x, y, price);
}

void Tqo_ItemInfoForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  if (qo_DXSurItemDB != nullptr) qo_DXSurItemDB->DrawItemPicture(left + 28, top + 28, itemId);
  DrawWidgetText(0, left + 159, top + 34, 1, 0, 0xFFFF, 128, 16, description, 1);
}

bool Tqo_ItemInfoForm::ClaimWindowArea(Tqo_MenuHandler& /*manager*/) {
  return true;
}

// The window manager should exist by the first call, since later calls return early and do not
// register the window.
Tqo_ItemInfoForm* EnsureItemInfoForm() {
  if (qo_ItemInfoForm != nullptr) return qo_ItemInfoForm;
  qo_ItemInfoForm = new Tqo_ItemInfoForm;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(qo_ItemInfoForm);
  return qo_ItemInfoForm;
}

// The destructor sets the pointer to null, so a second call does nothing and EnsureItemInfoForm
// can build a new window.
void FreeItemInfoForm() {
  delete qo_ItemInfoForm;
}
