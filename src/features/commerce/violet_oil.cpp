// The violet-oil question and its answer.
#include "features/commerce/violet_oil.h"

#include "common/format.h"
#include "features/kit/mall_widgets.h"
#include "hud/standard_dialogs.h"
#include "items/item_table.h"
#include "items/item_use_world.h"
#include "services/actor_services.h"

namespace {

// The inventory window's check that the study may start (full learning points).
constexpr int32_t kStudyCheck = 4;
// Bag code 7: the item of the main bag with an extra value.
constexpr int32_t kStudyUseMode = 7;

}  // namespace

void AskVioletOilQuestion(TItemUseWorld& world, uint16_t item) {
  uint16_t word = 0;
  uint8_t uses = 0;
  const int32_t slot = FindBagSlotOfItem(item);
  if (slot >= 0 && ActorServices != nullptr) {
    const TBagSlotView view = ActorServices->BagSlotAt(kMainBag, slot);
    word = view.secondValue;
    uses = view.grade;
  }
  if (qo_OKCancelForm != nullptr) {
    qo_OKCancelForm->itemId = item;
    qo_OKCancelForm->itemSecondValue = word;
    qo_OKCancelForm->itemGrade = uses;
  }
  // The answer keeps its own copy: another question may use the box before this one is answered.
  world.AskOkCancel(GB("你身上有紫罗兰精油要使用它吗?"), 0, [&world, item, word, uses](bool ok) {
    AnswerVioletOilQuestion(world, ok, item, word, uses);
  });
}

void AnswerVioletOilQuestion(TItemUseWorld& world, bool ok, uint16_t item, uint16_t attributeWord,
                             uint8_t uses) {
  const uint16_t art = ItemDefinitionOfId(item).AntidoteMode;
  world.SetOilAccepted(ok);
  if (!world.BookCheck(kStudyCheck, art)) {
    world.SetOilAccepted(false);
    return;
  }
  const int32_t slot = FindBagSlotOfItem(item);
  if (slot < 0) {
    world.SetOilAccepted(false);
    return;
  }
  world.UseBagItem(kStudyUseMode, slot, ok ? kVioletOilItem : 0);
  world.SetPendingItem(item, attributeWord, uses);
}
