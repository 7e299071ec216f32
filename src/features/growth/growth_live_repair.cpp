// The growth service's members of the advanced item repair window, the gold stove and the crystal refining
// window: what the server's messages of families 188 and 189 and the scene-ready message do to them.
#include "features/growth/growth_live.h"

#include "features/growth/lifeskills/gold_stove.h"
#include "features/growth/lifeskills/item_repair.h"
#include "features/growth/lifeskills/stone_maker.h"
#include "features/kit/high_level_skill.h"
#include "ui/tabbed_grid.h"

// --- The repair window.

bool TGrowthLive::RepairWindowExists() {
  return mav_HighLevelSkillRepair != nullptr;
}

void TGrowthLive::MakeRepairWindow() {
  // The members below only act on an existing window, so this call has to come before items or a
  // fee can be shown.
  EnsureRepairWindow();
}

void TGrowthLive::ShowRepairWindow() {
  if (mav_HighLevelSkillRepair != nullptr) mav_HighLevelSkillRepair->ShowWindow();
}

void TGrowthLive::AddRepairItem(int32_t grid, uint16_t item, uint16_t secondValue, uint8_t state) {
  if (mav_HighLevelSkillRepair == nullptr) return;
  // GridOf may give null for a grid number, in which case the item is dropped.
  if (TDox_Grid* target = mav_HighLevelSkillRepair->GridOf(grid))
    target->AppendSlot(1, item, secondValue, state, 1);
}

void TGrowthLive::RemoveRepairItem(int32_t grid, uint16_t item, uint16_t secondValue, uint8_t state) {
  if (mav_HighLevelSkillRepair == nullptr) return;
  // The same grid lookup as in AddRepairItem, so an item must be removed with the grid number it
  // was added under.
  if (TDox_Grid* target = mav_HighLevelSkillRepair->GridOf(grid))
    target->RemoveSlot(item, secondValue, state, 1, -1);
}

void TGrowthLive::CopyRepairInformation(uint16_t item) {
  if (mav_HighLevelSkillRepair != nullptr) mav_HighLevelSkillRepair->CopyRecipeOfItem(item);
}

void TGrowthLive::ShowRepairFee(int32_t fee) {
  // The fee is an unsigned 32-bit value on the wire.
  if (mav_HighLevelSkillRepair != nullptr) mav_HighLevelSkillRepair->ShowFee(static_cast<uint32_t>(fee));
}

void TGrowthLive::CloseRepairWindow() {
  if (mav_HighLevelSkillRepair != nullptr) mav_HighLevelSkillRepair->CloseWindow();
}

// --- The gold stove.

bool TGrowthLive::GoldStovePresent() {
  return mav_GoldStoveForm != nullptr;
}

void TGrowthLive::ShowGoldStove() {
  if (mav_GoldStoveForm != nullptr) mav_GoldStoveForm->ShowForm();
}

void TGrowthLive::OpenGoldStove(int32_t state, int32_t value) {
  // Makes the stove if needed, shows it, then writes the work into both the window and the skill
  // model, which must agree.
  Tmav_GoldStoveForm* stove = EnsureGoldStove();
  if (stove == nullptr) return;
  stove->ShowForm();
  // The state goes into StoveRounds here and into the model's stoveState below.
  Tmav_HighLevelSkill::StoveRounds = state;
  // The window's product and the model's stoveValue take the same low 16 bits: 70000 would be kept
  // as 4464 in both.
  stove->productId = static_cast<uint16_t>(value);
  THighSkillState& skill = Tmav_HighLevelSkill::State;
  skill.stoveWorking = true;
  skill.stoveValue = static_cast<uint16_t>(value);
  skill.stoveState = state;
}

uint16_t TGrowthLive::StoveValueOf(int32_t itemValue) {
  // The range is tested before the narrowing, since 65537 would otherwise be looked up as item 1.
  // Zero, negative and larger values all give 0.
  if (itemValue <= 0 || itemValue > 0xFFFF) return 0;
  return StoveRecipeNumber(static_cast<uint16_t>(itemValue));
}

bool TGrowthLive::CloseGoldStove() {
  // The result tells the caller whether there was a stove to close.
  if (mav_GoldStoveForm == nullptr) return false;
  mav_GoldStoveForm->CloseForm();
  return true;
}

void TGrowthLive::ClearStove() {
  // The model's rounds and working flag are cleared even without a window; only the start tick
  // needs one. The model's stoveValue and stoveState keep their last values.
  Tmav_HighLevelSkill::StoveRounds = 0;
  Tmav_HighLevelSkill::State.stoveWorking = false;
  if (mav_GoldStoveForm != nullptr) mav_GoldStoveForm->unitStart = 0;
}

void TGrowthLive::StepGoldStove() {
  if (mav_GoldStoveForm != nullptr) mav_GoldStoveForm->Tick();
}

void TGrowthLive::SetStoveWorkStart(uint32_t tick) {
  // Unlike ClearStove, this changes nothing without the window, so the working flag stays as it
  // was.
  if (mav_GoldStoveForm == nullptr) return;
  mav_GoldStoveForm->unitStart = tick;
  // A tick of 0 means no unit is running and also ends the work. Any other tick leaves the flag
  // alone, as OpenGoldStove is what raises it.
  if (tick == 0) Tmav_HighLevelSkill::State.stoveWorking = false;
}

void TGrowthLive::StartNextStoveRound() {
  if (mav_GoldStoveForm != nullptr) mav_GoldStoveForm->StartUnit();
}

void TGrowthLive::SetStoveResultFlag() {
  if (mav_GoldStoveForm != nullptr) mav_GoldStoveForm->finishAllowed = 1;
}

// Goes through the zero case of SetStoveWorkStart, so the working flag falls along with the start
// tick, while StoveRounds is kept.
void TGrowthLive::ClearGoldStoveWorkStart() {
  SetStoveWorkStart(0);
}

// --- The crystal refining window.

bool TGrowthLive::StoneMakerExists() {
  return mav_StoneMaker != nullptr;
}

void TGrowthLive::SetStoneMakerWorkTicks(uint32_t tick) {
  if (mav_StoneMaker != nullptr) mav_StoneMaker->SetWorkTicks(tick);
}
