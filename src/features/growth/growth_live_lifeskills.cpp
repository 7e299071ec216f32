// The growth service's members of the advanced life-skill model: its life, its state, the work cycle
// as the pointer, the window manager and the tool handlers drive it, and the work and practice results.
#include "actors/own/own_role.h"
#include "features/commerce/recipe_catalogue.h"
#include "features/growth/growth_live.h"
#include "features/kit/high_level_skill.h"

namespace {

using Skill = Tmav_HighLevelSkill;

// The tool in hand: the role's current tool with its second value and grade.
struct TLiveSkillTool {
  uint16_t tool = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
};

TLiveSkillTool LiveSkillToolInHand() {
  if (qo_Role == nullptr) return {};
  return {qo_Role->ToolItem, qo_Role->AimedItemValueWord, qo_Role->AimedItemUses};
}

}  // namespace

void TGrowthLive::CreateSkillModel() {
  Skill::Create();
  EnsureRecipeCatalogue();
}

void TGrowthLive::FreeSkillModel() {
  Skill::Free();
}

THighSkillState* TGrowthLive::HighSkill() {
  return Skill::Present ? &Skill::State : nullptr;
}

bool TGrowthLive::SkillModelPresent() {
  return Skill::Present;
}

bool TGrowthLive::HasEnergyForWork() {
  return Skill::HasEnergyForWork();
}

int32_t TGrowthLive::SkillWorkState() {
  return Skill::Present ? Skill::WorkCycleState : 1;
}

void TGrowthLive::SetWorkState(int32_t state) {
  Skill::SetWorkState(static_cast<uint8_t>(state));
}

// The callers pass the pointer's work kind and value; a work the model started stops with its own kind
// and target.
void TGrowthLive::StopWork(uint8_t kind, uint8_t value, int32_t tool) {
  const TLiveSkillTool hand = LiveSkillToolInHand();
  const bool started = Skill::CurrentWorkKind != 0;
  Skill::StopWork(started ? Skill::CurrentWorkKind : kind, started ? Skill::CurrentWorkTarget : value,
                  static_cast<uint16_t>(tool), hand.secondValue, hand.grade);
}

void TGrowthLive::ContinueWork() {
  const TLiveSkillTool hand = LiveSkillToolInHand();
  Skill::ContinueWork(Skill::CurrentWorkKind, Skill::CurrentWorkTarget, hand.tool, hand.secondValue,
                      hand.grade);
}

// The window manager's targeted click ends a practice.
void TGrowthLive::ClearSkillTarget() {
  Skill::State.actionStart = 0;
  Skill::State.actionByte = 0;
}

bool TGrowthLive::FindSpareTool(uint16_t tool, uint16_t& secondValue, uint8_t& grade) {
  return Skill::FindBagTool(tool, secondValue, grade);
}

void TGrowthLive::RestartAdvancedWork(uint8_t grade, uint16_t secondValue, uint16_t ownTool) {
  Skill::StartWork(Skill::CurrentWorkKind, Skill::CurrentWorkTarget, ownTool, secondValue, grade);
}

void TGrowthLive::ClearWorkRepeat() {
  Skill::State.flashSkill = 0;
}

bool TGrowthLive::HighSkillAuthorising() {
  return Skill::GranteeMode == 1;
}

std::vector<std::string> TGrowthLive::HighSkillAuthorisedNames() {
  std::vector<std::string> names;
  for (const std::string& name : Skill::GranteeNames)
    if (!name.empty()) names.push_back(name);
  return names;
}

bool TGrowthLive::QuickEncounterOn() {
  return Skill::QuickEncounter != 0;
}

bool TGrowthLive::HasSafeBox() {
  return Skill::HasSafeBoxFlag != 0;
}

void TGrowthLive::SetHasSafeBox() {
  Skill::HasSafeBoxFlag = 1;
}

bool TGrowthLive::PorterFlag() {
  return Skill::PorterMode != 0;
}

void TGrowthLive::ClearPorterFlag() {
  Skill::PorterMode = 0;
  Skill::PorterTick = 0;
}

void TGrowthLive::ApplyWorkResult(const std::string& body) {
  Skill::ApplyWorkResult(body);
}

void TGrowthLive::ApplyWorkReward(const std::string& body) {
  Skill::ApplyPracticeResult(body);
}
