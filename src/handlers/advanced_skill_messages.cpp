// Message 189's advanced life skills: the prospecting radar, work-area grants and workers, skill progress,
// restoring items, repairing between two players and the gold stove's rounds. The windows are the
// advanced-skill model's, reached through TGrowthServices. The repair window, which a repair request
// makes, is made by the messages that fill it when it is missing; a work area or gold stove window they
// only update is left alone while it does not exist.
#include <array>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/growth/lifeskills/gold_stove.h"
#include "features/growth/lifeskills/item_repair.h"
#include "features/kit/high_level_skill.h"
#include "handlers/advanced_skill_routines.h"
#include "items/item_table.h"
#include "services/growth_services.h"
#include "services/ticker.h"
#include "services/world_object_services.h"
#include "ui/cursor.h"

namespace {

// 8: vitality is attribute 22; below 40 the work stops.
constexpr int32_t kAdvancedVitalityCode = 22;
constexpr int32_t kAdvancedLeastWorkVitality = 40;
// 10: a restored item not found at grade 0 is looked for at grade 20.
constexpr uint8_t kAdvancedRestoreSecondGrade = 20;
// 12..15: the repair window's grids: the item to repair, the items it needs, the items given.
constexpr int32_t kAdvancedRepairItemGrid = 1;
constexpr int32_t kAdvancedRepairNeedGrid = 2;
constexpr int32_t kAdvancedRepairGivenGrid = 3;

struct TAdvancedSkillItem {
  uint16_t item;
  uint16_t secondValue;
  uint8_t state;
};

TAdvancedSkillItem AdvancedReadSkillItem(TBodyReader& reader) {
  TAdvancedSkillItem read{};
  read.item = reader.Named("item id").Word();
  read.secondValue = reader.Named("second value").Word();
  read.state = reader.Named("state").Byte();
  return read;
}

bool AdvancedSkillOwnRole(int32_t playerId) {
  return qo_Role != nullptr && static_cast<uint32_t>(playerId) == qo_Role->OwnId;
}

bool AdvancedRepairWindowOpen() {
  return GrowthServices != nullptr && GrowthServices->RepairWindowExists();
}

// The repair window to fill: made (and registered once) when missing; null without the growth services.
TGrowthServices* AdvancedRepairWindow() {
  if (GrowthServices != nullptr) GrowthServices->MakeRepairWindow();
  return GrowthServices;
}

// The repair ends: both flags cleared and the window closed (its modality ended, freed).
void AdvancedEndRepair() {
  ClearRepairFlags();
  if (AdvancedRepairWindowOpen()) GrowthServices->CloseRepairWindow();
}

void AdvancedCancelRepair() {
  PostTicker(GB("对方已取消要修复"));
  AdvancedEndRepair();
}

// A repair grid's item arriving with its result: 1 places it, any other result cancels the repair.
void AdvancedPlaceRepairItem(TBodyReader& reader, int32_t grid) {
  const TAdvancedSkillItem placed = AdvancedReadSkillItem(reader);
  const uint8_t result = reader.Named("result").Byte();
  if (result != 1) {
    AdvancedCancelRepair();
    return;
  }
  TGrowthServices* window = AdvancedRepairWindow();
  if (window == nullptr) return;
  window->AddRepairItem(grid, placed.item, placed.secondValue, placed.state);
  if (grid == kAdvancedRepairItemGrid) window->CopyRepairInformation(placed.item);
}

bool AdvancedGoldStoveOpen() {
  return GrowthServices != nullptr && GrowthServices->GoldStovePresent();
}

// The stove stops: its work start tick 0, the pointer's kind 0 and its targeting off.
void AdvancedStopStove() {
  if (AdvancedGoldStoveOpen()) GrowthServices->SetStoveWorkStart(0);
  if (qo_Cursor != nullptr) {
    qo_Cursor->cursorKind = 0;
    qo_Cursor->SetTargeting(false);
  }
}

}  // namespace

// 36: the least money for the next round with a servant: the stove's own floor of the chosen row.
int32_t StoveServantMoneyLimit(uint8_t servantLevel, uint8_t stoveKind) {
  return StoveServantMoneyFloor(servantLevel, stoveKind);
}

// --- Prospecting and work areas.
void HandleProspectResult(TBodyReader& reader) {
  const uint8_t code = reader.Named("prospect code").Byte();
  if (code == 1) {
    const uint8_t radarState = reader.Named("radar state").Byte();
    const uint8_t direction = reader.Named("direction").Byte();
    const uint16_t resource = reader.Named("resource id").Word();
    if (GrowthServices != nullptr)
      GrowthServices->ShowProspectRadar(FrameTick, radarState, resource, direction);
  } else if (code == 2) {
    PostTicker(GB("已经没有资源可探勘了"));
  } else if (code == 3) {
    PostTicker(GB("你目前的资源区已经有3个了 不能在探勘了"));
  }
}

void HandleRadarState(TBodyReader& reader) {
  const uint8_t radarState = reader.Named("radar state").Byte();
  if (GrowthServices != nullptr) GrowthServices->SetRadarState(radarState);
}

void HandleWorkAreaGrant(TBodyReader& reader) {
  const int32_t playerId = reader.Named("player id").Long();
  const uint8_t result = reader.Named("result").Byte();
  switch (result) {
    case 1: {
      const uint16_t areaId = reader.Named("work area id").Word();
      if (AdvancedSkillOwnRole(playerId)) {
        qo_Role->WorkAreaId = areaId;
        PostTicker(GB("你已被授权在此资源区工作"));
      } else {
        PostTicker(PlayerNameOf(playerId) + GB("已被授权使用此资源区"));
      }
      break;
    }
    case 2:
      PostTicker(GB("人数已满 授权失败"));
      break;
    case 3:
      PostTicker(GB("被授权人技能不足 授权失败"));
      break;
    case 4:
      PostTicker(GB("对方在别的资源区已被授权 一个人只能被授权一个工作区"));
      break;
    default:
      break;
  }
}

// 9: a work area's workers, only for a work area the placed-object manager holds. The area has four
// permit slots: further ids are ignored. The area becomes the one the permit window authorises for.
void HandleWorkAreaWorkers(TBodyReader& reader) {
  constexpr size_t kPermitSlots = 4;
  const uint16_t areaId = reader.Named("work area id").Word();
  std::vector<int32_t> workers;
  ReadRecordsUntilEmpty(reader,
                        [&workers](TBodyReader& ids) { workers.push_back(ids.Named("worker id").Long()); });
  if (WorldObjectServices == nullptr || !WorldObjectServices->WorkAreaExists(areaId)) return;
  if (workers.size() > kPermitSlots) workers.resize(kPermitSlots);
  Tmav_HighLevelSkill::PermitAreaId = areaId;
  WorldObjectServices->SetWorkAreaWorkers(areaId, workers);
  std::vector<std::string> names;
  for (const int32_t id : workers) {
    bool known = false;
    std::string name = PlayerNameOf(id, &known);
    if (known) names.push_back(std::move(name));
  }
  if (GrowthServices != nullptr) GrowthServices->ShowPermittedWorkers(names);
}

void HandleAdvancedWorkResult(TBodyReader& reader) {
  if (GrowthServices != nullptr) GrowthServices->ApplyWorkResult(reader.Rest());
}

void HandleWorkReward(TBodyReader& reader) {
  if (GrowthServices != nullptr) GrowthServices->ApplyWorkReward(reader.Rest());
}

// --- Skill progress.
void HandleAdvancedSkillProgress(TBodyReader& reader) {
  const uint8_t grade = reader.Named("skill grade").Byte();
  const uint8_t kind = reader.Named("skill kind").Byte();
  const uint8_t points = reader.Named("skill points").Byte();
  const int32_t value = reader.Named("skill value").Long();
  const uint16_t vitality = reader.Named("vitality").Word();
  if (qo_Role == nullptr) return;
  for (AdvancedSkillRecord& skill : qo_Role->AdvancedSkills) {
    if (skill.kind == 0 || skill.grade != grade || skill.kind != kind) continue;
    skill.experience = value;
    skill.level = points;
    break;
  }
  qo_Role->SetAttribute(kAdvancedVitalityCode, vitality);
  if (vitality < kAdvancedLeastWorkVitality) {
    Tmav_HighLevelSkill::State.actionStart = 0;
    PostTicker(GB("精不足 无法修炼"));
  }
  if (qo_Cursor != nullptr && qo_Cursor->cursorKind != 0) PostTicker(GB("进阶技能 修练中..."));
}

// --- Restoring: the chosen item leaves the bags, the returned ones come in, whatever the result.
void HandleRestoreResult(TBodyReader& reader) {
  const uint8_t result = reader.Named("result").Byte();
  PostTicker(result == 1 ? GB("还原成功") : GB("还原失败"));
  const int32_t chosen = Tmav_HighLevelSkill::ChosenRestoreEntry;
  const auto& entries = Tmav_HighLevelSkill::RestoreEntries;
  if (qo_Role != nullptr && chosen >= 0 && static_cast<size_t>(chosen) < entries.size()) {
    const TRestoreEntry& entry = entries[static_cast<size_t>(chosen)];
    if (!qo_Role->RemoveItem(entry.item, entry.attributeWord, 0, kSlotNormal))
      qo_Role->RemoveItem(entry.item, entry.attributeWord, kAdvancedRestoreSecondGrade, kSlotNormal);
  }
  ReadRecordsUntilEmpty(reader, [](TBodyReader& records) {
    const TAdvancedSkillItem returned = AdvancedReadSkillItem(records);
    if (qo_Role != nullptr) qo_Role->AddItem(returned.item, returned.secondValue, 0, returned.state);
  });
}

// --- Repairing between the own role and another player.
void HandleRepairRequest(TBodyReader& reader) {
  const int32_t playerId = reader.Named("player id").Long();
  reader.Named("repair value").Long();
  if (!AdvancedSkillOwnRole(playerId)) PostTicker(PlayerNameOf(playerId) + GB("要修复你的物品"));
  if (TGrowthServices* window = AdvancedRepairWindow()) window->ShowRepairWindow();
}

void HandleRepairItemPlaced(TBodyReader& reader) {
  AdvancedPlaceRepairItem(reader, kAdvancedRepairItemGrid);
}

void HandleRepairNeedAdded(TBodyReader& reader) {
  AdvancedPlaceRepairItem(reader, kAdvancedRepairNeedGrid);
}

void HandleRepairNeedRemoved(TBodyReader& reader) {
  const TAdvancedSkillItem removed = AdvancedReadSkillItem(reader);
  if (TGrowthServices* window = AdvancedRepairWindow())
    window->RemoveRepairItem(kAdvancedRepairNeedGrid, removed.item, removed.secondValue, removed.state);
}

void HandleRepairGivenChanged(TBodyReader& reader) {
  const uint8_t action = reader.Named("action").Byte();
  const TAdvancedSkillItem given = AdvancedReadSkillItem(reader);
  const uint8_t result = reader.Named("result").Byte();
  if (result != 1) {
    AdvancedCancelRepair();
    return;
  }
  TGrowthServices* window = AdvancedRepairWindow();
  if (window == nullptr) return;
  if (action == 1)
    window->AddRepairItem(kAdvancedRepairGivenGrid, given.item, given.secondValue, given.state);
  if (action == 2)
    window->RemoveRepairItem(kAdvancedRepairGivenGrid, given.item, given.secondValue, given.state);
}

void HandleRepairFee(TBodyReader& reader) {
  const int32_t fee = reader.Named("fee").Long();
  if (TGrowthServices* window = AdvancedRepairWindow()) window->ShowRepairFee(fee);
}

void HandleRepairAnswer(TBodyReader& reader) {
  const int32_t playerId = reader.Named("player id").Long();
  const uint8_t answer = reader.Named("answer").Byte();
  const bool repairer = Tmav_HighLevelSkill::RepairerFlag != 0;
  switch (answer) {
    case 1:
      if (repairer) {
        PostTicker(GB("对方已同意要你修复"));
      } else {
        PostTicker(GB("对方已同意要修复"));
        ClearRepairFlags();
      }
      break;
    case 2:
      if (!repairer)
        PostTicker(GB("对方已取消要修复"));
      else if (!AdvancedSkillOwnRole(playerId))
        PostTicker(GB("对方已拒绝要你修复"));
      AdvancedEndRepair();
      break;
    case 3:
      if (!AdvancedSkillOwnRole(playerId)) PostTicker(GB("对方断线 停止修复"));
      AdvancedEndRepair();
      break;
    default:
      break;
  }
}

// --- The gold stove.
void HandleStoveSettings(TBodyReader& reader) {
  const uint8_t kind = reader.Named("stove kind").Byte();
  const uint16_t value16 = reader.Named("stove value").Word();
  const int32_t value32 = reader.Named("stove value").Long();
  if (qo_Role == nullptr) return;
  qo_Role->StoveKind = kind;
  qo_Role->StoveValue16 = value16;
  qo_Role->StoveValue32 = value32;
}

void HandleStoveStart(TBodyReader& /*reader*/) {
  if (AdvancedGoldStoveOpen()) GrowthServices->SetStoveWorkStart(FrameTick);
}

// 36: a composed round: the items come in; the next round starts while rounds are left (a servant's
// rounds while the money lasts), else the stove stops; the result is told.
void HandleStoveResult(TBodyReader& reader) {
  const TAdvancedSkillItem made = AdvancedReadSkillItem(reader);
  const uint8_t count = reader.Named("count").Byte();
  if (qo_Role != nullptr && made.item != 0)
    qo_Role->AddItems(made.item, made.secondValue, 0, made.state, count);
  if (Tmav_HighLevelSkill::StoveServant != 0) {
    const uint8_t stoveKind = qo_Role != nullptr ? qo_Role->StoveKind : 0;
    const int64_t money = qo_Role != nullptr ? qo_Role->Money : 0;
    if (money < StoveServantMoneyLimit(Tmav_HighLevelSkill::StoveServantLevel, stoveKind)) {
      AdvancedStopStove();
      PostTicker(GB("雇用仆人状态下 金钱不足"));
      return;
    }
  } else if (Tmav_HighLevelSkill::StoveRounds > 0) {
    // Rounds at 0 stay at 0: a count below 0 would read as rounds left and never stop the stove.
    --Tmav_HighLevelSkill::StoveRounds;
  }
  if (Tmav_HighLevelSkill::StoveRounds != 0) {
    if (AdvancedGoldStoveOpen()) GrowthServices->StartNextStoveRound();
  } else {
    AdvancedStopStove();
  }
  PostTicker(made.item != 0 ? GB("得到") + ItemDefinitionOfId(made.item).Name.str() : GB("合成失败"));
  if (AdvancedGoldStoveOpen()) GrowthServices->SetStoveResultFlag();
}
