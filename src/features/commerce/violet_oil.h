// The violet-oil question of the study items: used from a bag cell while the violet oil (item 28408) is
// carried, a study item asks whether to use the oil, which shortens the timed study; the answer starts the
// study with or without it.
#pragma once

#include <cstdint>

class TItemUseWorld;

constexpr uint16_t kVioletOilItem = 28408;

// The item cell's question: the item (with its main-bag slot's attribute word and uses byte) is kept in
// the shared OK/Cancel box and "你身上有紫罗兰精油要使用它吗?" is asked; the answer runs
// AnswerVioletOilQuestion.
void AskVioletOilQuestion(TItemUseWorld& world, uint16_t item);
// AnswerVioletOilQuestion: the study check of the item's art (OK sets the oil flag first and clears it
// again on a refusal); when it passes, the item of the main bag is used with the oil (28408) or without
// (0) as the extra value, and the command window's pending-use fields take the item. Without a bag slot
// for the item nothing is sent and the oil flag is cleared.
void AnswerVioletOilQuestion(TItemUseWorld& world, bool ok, uint16_t item, uint16_t attributeWord,
                             uint8_t uses);
