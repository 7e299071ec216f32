// Tmav_HighLevelSkill: the model's life, the skill, tool, reach and vitality checks over the own role, the
// bag counts, the work cycle with its results, and the targeted tool use; the timed effects' entries.
#include "features/kit/high_level_skill.h"

#include <algorithm>
#include <initializer_list>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "hud/command_menu.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/actor_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

// Any grade of an advanced skill: 1, 2 or 3.
constexpr int8_t kSkillAnyGrade = -1;
// A notice of a gain is cut to this many bytes, on whole characters.
constexpr size_t kSkillGainNoticeBytes = 69;
// The owner's own action on his area (no busy state, no notice), the busy state of a work, the idle work
// state.
constexpr uint8_t kSkillOwnAreaKind = 4;
constexpr uint8_t kSkillBusyWorking = 2;
constexpr uint8_t kSkillIdleWork = 1;

// What a gathering tool needs: one of up to three kinds, with a grade (or any of 1..3).
struct TSkillToolNeed {
  // These lists refer to arrays made from the braces and do not own them, so a need must stay a
  // row of the static table or live within one call; a copy kept from a temporary would dangle.
  std::initializer_list<uint16_t> tools;
  // One matching kind is enough: tool 45233 is satisfied by an entry of kind 4, 8 or 2 with a
  // grade of 1 to 3.
  std::initializer_list<uint8_t> kinds;
  int8_t grade;
};

// The gathering tools (three series of the same tools) and what each needs.
const TSkillToolNeed kSkillToolNeeds[] = {
    {{45201, 45205, 45256, 45260, 45308, 45312}, {6}, 1},
    {{45202, 45252, 45257, 45303, 45309, 45355}, {6}, 2},
    {{45203, 45253, 45258, 45304, 45310, 45356}, {6}, 3},
    {{45204, 45259, 45311}, {6}, kSkillAnyGrade},
    {{45206, 45209, 45261, 45264, 45313, 45316}, {1}, 1},
    {{45207, 45254, 45262, 45305, 45314, 45357}, {1}, 2},
    {{45208, 45255, 45263, 45306, 45315, 45358}, {1}, 3},
    {{45251, 45302, 45354}, {1}, kSkillAnyGrade},
    {{45210, 45211, 45212, 45213, 45265, 45266, 45267, 45268, 45317, 45318, 45319, 45320}, {10}, 0},
    {{45214, 45269, 45321}, {9}, kSkillAnyGrade},
    {{45221, 45276, 45328}, {9}, 1},
    {{45222, 45277, 45329}, {9}, 2},
    {{45223, 45278, 45330}, {9}, 3},
    {{45215, 45216, 45217, 45270, 45271, 45272, 45322, 45323, 45324}, {5}, 0},
    {{45218, 45239, 45273, 45294, 45325, 45346}, {3}, 1},
    {{45219, 45240, 45274, 45295, 45326, 45347}, {3}, 2},
    {{45220, 45241, 45275, 45296, 45327, 45348}, {3}, 3},
    {{45224, 45279, 45331}, {7}, 1},
    {{45225, 45280, 45332}, {7}, 2},
    {{45226, 45281, 45333}, {7}, 3},
    {{45227, 45228, 45229, 45282, 45283, 45284, 45334, 45335, 45336}, {7, 3}, kSkillAnyGrade},
    {{45230, 45285, 45337}, {4}, 1},
    {{45231, 45286, 45338}, {4}, 2},
    {{45232, 45287, 45339}, {4}, 3},
    {{45233, 45234, 45235, 45288, 45289, 45290, 45340, 45341, 45342}, {4, 8, 2}, kSkillAnyGrade},
    {{45236, 45291, 45343}, {8}, 1},
    {{45237, 45292, 45344}, {8}, 2},
    {{45238, 45293, 45345}, {8}, 3},
    {{45242, 45243, 45297, 45298, 45349, 45350}, {11}, 0},
    {{45244}, {2}, kSkillAnyGrade},
    {{45245, 45299, 45351}, {2}, 1},
    {{45246, 45300, 45352}, {2}, 2},
    {{45247, 45301, 45353}, {2}, 3},
};

// The special tools' life skills by position 0..19 within a series of twenty.
const std::initializer_list<uint8_t> kSkillSpecialToolKinds[20] = {
    {6}, {6}, {1}, {1}, {10}, {10},      {10}, {9},  {5}, {5},
    {5}, {3}, {3}, {7}, {4},  {4, 8, 2}, {8},  {11}, {2}, {2}};
// The range 45401..45440 holds two series of twenty, and both share the table of positions above.
constexpr uint16_t kSkillFirstSpecialTool = 45401;
constexpr uint16_t kSkillLastSpecialTool = 45440;

bool SkillIsOneOf(uint16_t value, std::initializer_list<uint16_t> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// Any grade still means 1 to 3, so an entry of grade 0 fails it; a wanted grade of 0 matches grade
// 0 alone.
bool SkillGradeFits(int8_t wanted, uint8_t grade) {
  return wanted == kSkillAnyGrade ? grade >= 1 && grade <= 3 : grade == static_cast<uint8_t>(wanted);
}

// Kind and grade must fit within the same entry; a fitting kind in one entry and a fitting grade
// in another do not add up.
bool SkillEntryFits(const TSkillToolNeed& need) {
  if (qo_Role == nullptr) return false;
  for (const AdvancedSkillRecord& entry : qo_Role->AdvancedSkills) {
    const bool kindFits = std::find(need.kinds.begin(), need.kinds.end(), entry.kind) != need.kinds.end();
    if (kindFits && SkillGradeFits(need.grade, entry.grade)) return true;
  }
  return false;
}

// The first advanced-skill entry of the kind and grade; -1 when the role has none.
int32_t SkillEntryIndex(uint8_t kind, uint8_t grade) {
  // Kind 0 marks an empty entry, so a search for it is refused here instead of finding a blank
  // record.
  if (qo_Role == nullptr || kind == 0) return -1;
  for (size_t i = 0; i < qo_Role->AdvancedSkills.size(); ++i) {
    const AdvancedSkillRecord& entry = qo_Role->AdvancedSkills[i];
    if (entry.kind == kind && entry.grade == grade) return static_cast<int32_t>(i);
  }
  return -1;
}

// The used slots of bag 3.
template <typename F>
int32_t SkillCountBagThree(F fits) {
  // Counts slots, not the uses held in them. Callers pass the test for the item number and get 0
  // while there is no role.
  if (qo_Role == nullptr) return 0;
  const Bag& bag = qo_Role->BagAt(3);
  // BagAt counts the bags from 1 and BagLength from 0, so index 2 belongs to bag 3. The clamp
  // keeps a bad length from running past the slot array.
  const int32_t used = std::clamp(qo_Role->BagLength[2], 0, kBagSlots);
  int32_t count = 0;
  for (int32_t i = 0; i < used; ++i) {
    const uint16_t item = bag[static_cast<size_t>(i)].item;
    if (item != 0 && fits(item)) ++count;
  }
  return count;
}

// The action byte tells the steps of a work apart: StartWork sends 1, ContinueWork 2 and StopWork
// 3.
void SkillSendUse(uint8_t action, uint8_t kind, uint16_t target, uint16_t tool, uint16_t secondValue,
                  uint8_t grade) {
  // The builder puts its third, second and first value on the wire in that order: the target, the tool,
  // then the tool's second value.
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendHighSkillUse(action, kind, 0, grade, secondValue, tool, target);
}

}  // namespace

// --- Life of the model.

void Tmav_HighLevelSkill::Create() {
  State = THighSkillState{};
  WorkCycleState = kSkillIdleWork;
  CurrentWorkKind = 0;
  CurrentWorkTarget = 0;
  RepairerFlag = 0;
  RepairBusy = 0;
  SelfRepairFlag = 0;
  PorterMode = 0;
  PorterTick = 0;
  HasSafeBoxFlag = 0;
  QuickEncounter = 0;
  PracticeCompositionPending = false;
  PillTicks.fill(0);
  DefenceTotals.fill(0);
  ClearBonusTotals();  // skillwin: the bonus totals
  TimedEntries.fill(0);
  ZoneBonusLevels.fill(0);
  StudyPillExpiry = 0;
  StudyPillNoticeTick = 0;
  WorkItemName.clear();
  WorkItemNoticeTick = 0;
  // Set last, so the model counts as present once its fields hold their starting values.
  Present = true;
}

// Resets just the state block and the work cycle. Timed effects, totals and flags keep their old
// values until the next Create clears them.
void Tmav_HighLevelSkill::Free() {
  Present = false;
  State = THighSkillState{};
  WorkCycleState = kSkillIdleWork;
}

// --- Skill checks.

int32_t Tmav_HighLevelSkill::LevelOfPoints(int32_t points) {
  // Turns points into a level from 0 to 30, by steps of 5 below 30 and steps of 3 up to 95, with
  // integer division. So 12 points give 12 / 5 + 1 = 3, 29 give 6, 30 give 7, 50 give 20 / 3 + 7 =
  // 13 and 95 give 28.
  if (points <= 0) return 0;
  if (points < 30) return points / 5 + 1;
  if (points <= 95) return (points - 30) / 3 + 7;
  if (points == 100) return 30;
  // 96..99, and points above 100, which the table gives the level below the top.
  return 29;
}

bool Tmav_HighLevelSkill::HasSkillLevel(int32_t requiredLevel, uint8_t kind, uint8_t grade) {
  const int32_t i = SkillEntryIndex(kind, grade);
  if (i < 0) return false;
  // The entry field named level holds points, which is why it goes through LevelOfPoints. qo_Role
  // needs no test here, since SkillEntryIndex gives -1 without a role.
  const uint16_t points = qo_Role->AdvancedSkills[static_cast<size_t>(i)].level;
  // An entry with 0 points fails even when the required level is 0.
  return points != 0 && LevelOfPoints(points) >= requiredLevel;
}

// Compares raw points, unlike HasSkillLevel, which compares levels. Codes 21 to 23 ask for grade 1
// to 3, so 22 needs grade 2; 20 and 24 accept whatever grade the entry has, and other codes fail.
bool Tmav_HighLevelSkill::HasSkillAtLevel(int32_t gradeCode, int32_t kind, int32_t points) {
  if (qo_Role == nullptr) return false;
  const bool anyGrade = gradeCode == 20 || gradeCode == 24;
  if (!anyGrade && (gradeCode < 21 || gradeCode > 23)) return false;
  for (const AdvancedSkillRecord& entry : qo_Role->AdvancedSkills) {
    if (entry.kind == 0 || entry.kind != kind || entry.level < points) continue;
    if (anyGrade || entry.grade == gradeCode - 20) return true;
  }
  return false;
}

bool Tmav_HighLevelSkill::HasSkillForTool(uint16_t tool) {
  for (const TSkillToolNeed& need : kSkillToolNeeds)
    if (SkillIsOneOf(tool, need.tools)) return SkillEntryFits(need);
  // A tool the table does not list needs kind 0 and grade 0: only an empty entry has them.
  return SkillEntryFits({{}, {0}, 0});
}

bool Tmav_HighLevelSkill::HasSkillForSpecialTool(uint16_t tool) {
  if (tool < kSkillFirstSpecialTool || tool > kSkillLastSpecialTool || qo_Role == nullptr) return false;
  // The remainder folds the second series onto the first: 45416 and 45436 both give position 15,
  // whose kinds are 4, 8 and 2.
  const int32_t position = (tool - kSkillFirstSpecialTool) % 20;
  for (const uint8_t kind : kSkillSpecialToolKinds[position])
    if (qo_Role->ToolStates[static_cast<size_t>(kind - 1)].state != 0) return true;
  return false;
}

bool Tmav_HighLevelSkill::ToolMatchesAreaKind(uint16_t tool, uint8_t areaKind) {
  return Tqo_Role::ToolFitsAreaKind(tool, areaKind);
}

// Takes a point relative to the view, so the own position is shifted by the view's corner before
// the two are compared. Without a tool in hand there is no limit.
bool Tmav_HighLevelSkill::IsWithinWorkReach(int32_t x, int32_t y) {
  const uint16_t tool = qo_Role != nullptr ? qo_Role->ToolItem : 0;
  if (tool == 0) return true;
  TActorServices* actors = ActorServices;
  const int64_t ownX = actors != nullptr ? actors->OwnX() - actors->ViewLeft() : 0;
  const int64_t ownY = actors != nullptr ? actors->OwnY() - actors->ViewTop() : 0;
  const int64_t dx = ownX - x;
  const int64_t dy = ownY - y;
  // Reaches are squared distances, which saves a root: 32800 is about 181 units, 12800 about 113
  // and 32400 exactly 180. An offset of 120 and 130 gives 31300, which is within the common reach
  // but outside the short one.
  int64_t reach = 32800;
  if (SkillIsOneOf(tool, {45204, 45251, 45259, 45302, 45311, 45354})) reach = 12800;
  if (SkillIsOneOf(tool, {45211, 45266, 45318})) reach = 32400;
  return dx * dx + dy * dy <= reach;
}

bool Tmav_HighLevelSkill::HasEnergyForWork() {
  if (qo_Role == nullptr) return false;
  // Strong characters need less: the limit falls below zero from a sum of 248 on.
  const int32_t limit = 30 - (static_cast<int32_t>(qo_Role->Strength) + qo_Role->Constitution) / 8;
  return static_cast<int32_t>(qo_Role->Energy) >= limit;
}

// The first slot with the tool wins. Besides filling the two results it notes the same values in
// the role as the aimed item; when nothing is found, both the results and the role stay as they
// were.
bool Tmav_HighLevelSkill::FindBagTool(uint16_t tool, uint16_t& secondValue, uint8_t& grade) {
  if (qo_Role == nullptr) return false;
  const Bag& bag = qo_Role->BagAt(3);
  const int32_t used = std::clamp(qo_Role->BagLength[2], 0, kBagSlots);
  for (int32_t i = 0; i < used; ++i) {
    const BagSlot& slot = bag[static_cast<size_t>(i)];
    if (slot.item == 0 || slot.item != tool) continue;
    secondValue = slot.valueWord;
    grade = slot.uses;
    qo_Role->AimedItemValueWord = slot.valueWord;
    qo_Role->AimedItemUses = slot.uses;
    return true;
  }
  return false;
}

// Reads two bytes, low byte first: 39 30 in hex gives 12345. Missing bytes count as zero, so a
// short or empty text raises nothing.
uint16_t Tmav_HighLevelSkill::ReadWord(const std::string& bytes) {
  uint16_t value = 0;
  for (size_t i = 0; i < 2 && i < bytes.size(); ++i)
    value = static_cast<uint16_t>(value | static_cast<uint8_t>(bytes[i]) << (8 * i));
  return value;
}

int32_t Tmav_HighLevelSkill::ReadLong(const std::string& bytes) {
  // The bytes are gathered unsigned so that the fourth can fill the top bit; the cast at the end
  // then turns four FF bytes into -1.
  uint32_t value = 0;
  for (size_t i = 0; i < 4 && i < bytes.size(); ++i)
    value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << (8 * i);
  return static_cast<int32_t>(value);
}

int32_t Tmav_HighLevelSkill::DefinedItemRecord(uint16_t item) {
  if (ItemTableView.idMap == nullptr) return 0;
  const int32_t record = ItemTableView.idMap[item];
  // A record past either limit falls back to 0, the same answer as for an item table that is not
  // loaded, so callers cannot tell these cases from a real record 0.
  return record <= kLastItemRecord && record < ItemTableView.recordCount ? record : 0;
}

// Counts the slots with items 56000..56999: mode 1 needs at least 15 of them, mode 2 at least 20,
// and other modes answer false.
bool Tmav_HighLevelSkill::CountFragments(int32_t mode) {
  const int32_t count = SkillCountBagThree([](uint16_t item) { return item / 1000 == 56; });
  if (mode == 1) return count > 14;
  if (mode == 2) return count >= 20;
  return false;
}

int32_t Tmav_HighLevelSkill::CountBagItem(uint16_t item) {
  return SkillCountBagThree([item](uint16_t held) { return held == item; });
}

bool Tmav_HighLevelSkill::HasTwentyCollection() {
  // Twenty filled slots are enough; the items need not differ, as a repeated number counts once
  // per slot.
  return SkillCountBagThree([](uint16_t item) { return item >= 57001 && item <= 57499; }) >= 20;
}

// --- The work cycle.

void Tmav_HighLevelSkill::SetWorkState(uint8_t state) {
  WorkCycleState = state;
}

void Tmav_HighLevelSkill::StartWork(uint8_t kind, uint16_t target, uint16_t tool, uint16_t secondValue,
                                    uint8_t grade) {
  // Kept for ApplyWorkResult, which picks the notice of a fruitless work by this kind.
  CurrentWorkKind = kind;
  CurrentWorkTarget = target;
  // Work on the own area skips the busy state and the notice, yet its request is still sent below.
  if (kind != kSkillOwnAreaKind) {
    if (qo_Role != nullptr) qo_Role->WorkState = kSkillBusyWorking;
    PostTicker(GB("工作中... 自动做进阶技能启动"));
  }
  SkillSendUse(1, kind, target, tool, secondValue, grade);
}

// Sends the next step and touches no local state, so the kind and target noted by StartWork stay
// in force.
void Tmav_HighLevelSkill::ContinueWork(uint8_t kind, uint16_t target, uint16_t tool, uint16_t secondValue,
                                       uint8_t grade) {
  SkillSendUse(2, kind, target, tool, secondValue, grade);
}

// Undoes the local signs of a work, from the busy state to the cursor and the scene's flag.
// CurrentWorkKind is left alone, so a result arriving after the stop still finds its notice.
void Tmav_HighLevelSkill::StopWork(uint8_t kind, uint16_t target, uint16_t tool, uint16_t secondValue,
                                   uint8_t grade) {
  if (qo_Role != nullptr) qo_Role->WorkState = 0;
  SkillSendUse(3, kind, target, tool, secondValue, grade);
  WorkCycleState = kSkillIdleWork;
  State.flashSkill = 0;
  State.workingSkill = 0;
  if (qo_Cursor != nullptr) {
    qo_Cursor->SetKind(0);
    qo_Cursor->SetCarrying(false);
  }
  if (SceneServices != nullptr) SceneServices->ClearWorkFlag();
  PostTicker(GB("工作结束"));
}

// The body holds the item in bytes 0..1, the count in 2, the grade in 3, the kind in 4, the points
// in 5 and the experience in 6..9. A body shorter than 10 bytes still gives its item or notice but
// changes no skill.
void Tmav_HighLevelSkill::ApplyWorkResult(const std::string& body) {
  const uint16_t item = ReadWord(body);
  const uint8_t count = body.size() > 2 ? static_cast<uint8_t>(body[2]) : 0;
  if (count == 0) {
    if (CurrentWorkKind == 1) PostTicker(GB("好硬的木头,手都长水泡了..."));
    if (CurrentWorkKind == 2) PostTicker(GB("鱼都不吃饵,等到快睡着..."));
    if (CurrentWorkKind == 3) PostTicker(GB("好难挖,手都长水泡了..."));
  } else {
    // An item number beyond the definitions (a record above 30000) raises ERangeError before anything
    // changes; an id without a record takes record 0's name like every other.
    const int32_t record = ItemRecordOfNumber(item);
    PostTicker(CutToWholeCharacters(GB("得到 ") + ItemNameOfRecord(record), kSkillGainNoticeBytes));
    if (qo_Role != nullptr) qo_Role->ChangeItemCount(item, count, 0);
  }
  // The skill part: grade, kind, points and experience (10 bytes in all).
  if (body.size() < 10 || qo_Role == nullptr) return;
  // The kind follows the grade in the body, while SkillEntryIndex wants the kind first, hence byte
  // 4 before byte 3. This part also runs when the count was 0, so a fruitless work can still
  // change the skill.
  const int32_t i = SkillEntryIndex(static_cast<uint8_t>(body[4]), static_cast<uint8_t>(body[3]));
  if (i < 0) return;
  AdvancedSkillRecord& entry = qo_Role->AdvancedSkills[static_cast<size_t>(i)];
  entry.level = static_cast<uint8_t>(body[5]);
  entry.experience = ReadLong(body.substr(6, 4));
  // Stored one higher than the index because 0 means that nothing flashes, as StopWork sets it.
  State.flashSkill = static_cast<uint8_t>(i + 1);
  State.flashStart = FrameTick;
}

// --- The targeted tool use.

void Tmav_HighLevelSkill::TargetPersonWithTool() {
  TObject* hover = qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr;
  // The cast gives null for an empty hover as well as for an object that is no person, and
  // TargetPerson ignores null.
  TargetPerson(dynamic_cast<const Tqo_Man*>(hover));
}

void Tmav_HighLevelSkill::TargetPerson(const Tqo_Man* person) {
  if (person == nullptr) return;
  const bool own = person->IsOwnPerson();
  // A person in a team is refused unless it is the own role, which may be targeted in a team too.
  if (!own && person->Team != nullptr) {
    PostTicker(GB("对方在组队状态下,无法邀请"));
    return;
  }
  if (own) SelfRepairFlag = 1;
  RepairerFlag = 1;
  const Tqo_CommandForm* command = qo_CommandForm;
  if (qo_MsgSender == nullptr || command == nullptr) return;
  // The item number, value and grade come from the command form's pending item, so that must be
  // noted before a person is targeted.
  qo_MsgSender->SendHighSkillCmd11(static_cast<uint32_t>(person->Id()), command->pendingItemId,
                                   command->pendingItemValue, command->pendingItemGrade);
}

// --- lottery: a timed effect's entry is 9 bytes, its start tick the last four (little-endian).
namespace {
// An entry holds the item in bytes 0..1, the second value in 2..3, the grade in 4 and the tick in
// 5..8. Effects count from 1, so effect 3 starts at byte 18 and its tick at byte 23.
constexpr size_t kTimedEntrySize = 9;
constexpr size_t kTimedTickOffset = 5;
size_t TimedEntryStart(int32_t effect) {
  return static_cast<size_t>(effect - 1) * kTimedEntrySize;
}
}  // namespace

// An effect number out of range gives 0, which is also what a cleared entry reads as.
uint32_t Tmav_HighLevelSkill::TimedEffectTick(int32_t effect) {
  if (effect < 1 || effect > kTimedEffects) return 0;
  const size_t at = TimedEntryStart(effect) + kTimedTickOffset;
  uint32_t tick = 0;
  for (size_t i = 0; i < 4; ++i) tick |= static_cast<uint32_t>(TimedEntries[at + i]) << (8 * i);
  return tick;
}

// Rewrites the last four bytes of the entry alone, so the item, second value and grade of a
// running effect survive a new tick.
void Tmav_HighLevelSkill::SetTimedEffectTick(int32_t effect, uint32_t tick) {
  if (effect < 1 || effect > kTimedEffects) return;
  const size_t at = TimedEntryStart(effect) + kTimedTickOffset;
  for (size_t i = 0; i < 4; ++i) TimedEntries[at + i] = static_cast<uint8_t>(tick >> (8 * i));
}

// Wipes all nine bytes, the item as well as the tick, and leaves the neighbouring entries
// untouched.
void Tmav_HighLevelSkill::ClearTimedEffect(int32_t effect) {
  if (effect < 1 || effect > kTimedEffects) return;
  const size_t at = TimedEntryStart(effect);
  std::fill_n(TimedEntries.begin() + static_cast<std::ptrdiff_t>(at), kTimedEntrySize, uint8_t{0});
}

// Overwrites the whole entry, so starting an effect again replaces its earlier item and tick.
void Tmav_HighLevelSkill::StartTimedEffect(int32_t effect, uint16_t item, uint16_t secondValue, uint8_t grade,
                                           uint32_t tick) {
  if (effect < 1 || effect > kTimedEffects) return;
  const size_t at = TimedEntryStart(effect);
  // The low byte goes first, as in the tick: item 45201 is B091 in hex and is stored as 91 B0.
  TimedEntries[at] = static_cast<uint8_t>(item);
  TimedEntries[at + 1] = static_cast<uint8_t>(item >> 8);
  TimedEntries[at + 2] = static_cast<uint8_t>(secondValue);
  TimedEntries[at + 3] = static_cast<uint8_t>(secondValue >> 8);
  TimedEntries[at + 4] = grade;
  SetTimedEffectTick(effect, tick);
}
// --- end lottery
