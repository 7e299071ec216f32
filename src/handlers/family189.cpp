// Message 189, the advanced life skills, stalls and small values: the sub-code is the body's first byte;
// its row reads the rest. Its inline sub-codes are here, the advanced skills, work areas, repair and gold
// stove in advanced_skill_messages.cpp; the portable stalls, the confession board and the pass-code
// challenge in stall_messages.cpp. Sub-codes without a row (0, 18, 39, 40, 70, above 74) do nothing.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/npcs/npc.h"
#include "actors/npcs/npc_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/battle_state_updates.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "features/growth/lifeskills/radar_form.h"
#include "features/kit/normal_form.h"
#include "handlers/advanced_skill_routines.h"
#include "handlers/body_reader.h"
#include "handlers/event_probe_answers.h"
#include "handlers/receive_dispatcher.h"
#include "handlers/second_level_rows.h"
#include "hud/standard_dialogs.h"
#include "link/client_requests.h"
#include "link/msg_sender.h"
#include "services/amusement_services.h"
#include "services/npc_services.h"
#include "services/ticker.h"
#include "services/world_object_services.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr uint8_t kFamily189Type = 189;

// 4: the advanced-skill records, 8 bytes each, into the own role's 16 entries.
constexpr size_t kFamily189AdvancedSkillRecordBytes = 8;
// 69: the multi-layout form's pages of the inner pill and its strengthening; a strengthening value above
// 242 reads as 0.
constexpr int32_t kFamily189InnerPillPage = 3;
constexpr int32_t kFamily189StrengthenPage = 4;
constexpr uint8_t kFamily189LastStrengthening = 242;
// 67: the podium's statues on map 2800, first to third place by NPC object number, and their pictures by
// status (2, 1) or vacant.
constexpr int32_t kFamily189PodiumMap = 2800;
constexpr std::array<int32_t, 3> kFamily189PodiumStatues = {38, 39, 36};
constexpr std::array<uint16_t, 3> kFamily189PodiumHighPictures = {41388, 41389, 41390};
constexpr std::array<uint16_t, 3> kFamily189PodiumLowPictures = {41385, 41386, 41387};
constexpr uint16_t kFamily189PodiumVacantPicture = 41378;
// 73: the confession may be accepted after more than 1199 units of 75 s on line.
constexpr int32_t kFamily189ConfessionOnlineUnits = 1199;
constexpr uint8_t kFamily189ConfessionAccept = 1;
constexpr uint8_t kFamily189ConfessionRefuse = 2;
// 74: the role attribute the value goes to.
constexpr int32_t kFamily189ConditionCode53 = 53;

// Copies what the body still holds into a block of `size` bytes and zeroes the rest: a short body leaves
// no stale bytes behind.
void Family189CopyBlock(TBodyReader& reader, void* block, size_t size) {
  const std::string bytes = reader.Bytes(std::min(size, reader.Remaining()));
  std::memset(block, 0, size);
  std::memcpy(block, bytes.data(), bytes.size());
}

Tqo_Man* Family189Person(int32_t id) {
  if (qo_ManManager == nullptr) return nullptr;
  return qo_ManManager->GetMan(qo_ManManager->IndexOfId(id));
}

std::string Family189Message(std::initializer_list<uint8_t> head, int32_t id) {
  std::string message;
  for (const uint8_t b : head) message += static_cast<char>(b);
  return message + ProbeValueBytes(static_cast<uint32_t>(id));
}

// skillwin: a resource-area record (resource item, owner, area id, x, y, action; 13 bytes) of the own
// character for the area the prospecting radar guides to closes the radar; a cut last record is left to
// the placed objects.
void Family189CloseRadarOnOwnArea(const std::string& body) {
  constexpr size_t kFamily189AreaRecordBytes = 13;
  if (mav_Radar == nullptr || qo_Role == nullptr) return;
  TBodyReader records(body);
  while (records.Remaining() >= kFamily189AreaRecordBytes) {
    records.Word();
    const auto owner = static_cast<uint32_t>(records.Long());
    const uint16_t area = records.Word();
    records.Skip(5);
    if (owner == qo_Role->OwnId && mav_Radar != nullptr && area == mav_Radar->target)
      Tmav_Radar::CloseRadar();
  }
}

// --- 2: the work-area list.
void Family189ReadWorkAreaList(TBodyReader& reader) {
  const std::string body = reader.Rest();
  Family189CloseRadarOnOwnArea(body);
  if (WorldObjectServices != nullptr) WorldObjectServices->LoadWorkAreas(body);
}

// --- 4: the advanced skills, entry 0, 1, 2, ...; a 17th record raises a range error.
void Family189ReadAdvancedSkills(TBodyReader& reader) {
  size_t entry = 0;
  ReadRecordsUntilEmpty(reader, [&entry](TBodyReader& records) {
    AdvancedSkillRecord record{};
    record.grade = records.Named("skill grade").Byte();
    record.kind = records.Named("skill kind").Byte();
    record.level = records.Named("skill points").Word();
    record.experience = records.Named("skill value").Long();
    if (entry >= static_cast<size_t>(Tqo_Role::kAdvancedSkills)) throw ERangeError("a 17th advanced skill");
    if (qo_Role != nullptr) qo_Role->AdvancedSkills[entry] = record;
    ++entry;
  });
  static_assert(sizeof(AdvancedSkillRecord) == kFamily189AdvancedSkillRecordBytes);
}

// --- 7: an advanced skill deleted.
void Family189ReadAdvancedSkillDeleted(TBodyReader& reader) {
  const uint8_t grade = reader.Named("skill grade").Byte();
  const uint8_t kind = reader.Named("skill kind").Byte();
  if (qo_Role != nullptr) qo_Role->DeleteAdvancedSkill(grade, kind);
}

// --- 20: battle-state (id, value) updates.
void Family189ReadBattleValueUpdates(TBodyReader& reader) {
  ApplyBattleValueUpdates(reader.RestView());
}

// --- 37: the 11 tool states, cleared first; a short body fills what it holds.
void Family189ReadToolStates(TBodyReader& reader) {
  if (qo_Role == nullptr) return;
  qo_Role->ToolStates = {};
  for (Tqo_Role::TToolState& tool : qo_Role->ToolStates) {
    if (reader.AtEnd()) break;
    std::array<uint8_t, 5> bytes{};
    Family189CopyBlock(reader, bytes.data(), bytes.size());
    tool.state = bytes[0];
    tool.value = ByteStringToLongInt(std::string_view(reinterpret_cast<const char*>(bytes.data()) + 1, 4));
  }
}

// --- 38: the fixed probe answer.
void Family189AnswerToolProbe(TBodyReader& /*reader*/) {
  Tqo_MsgSender::Queue(ToolProbeAnswer());
}

// --- 61: the offline practice setting.
void Family189ReadOfflinePracticeResult(TBodyReader& reader) {
  const uint8_t result = reader.Named("result").Byte();
  if (result == 1) PostTicker(GB("离线练功") + GB("设定成功"));
  if (result == 2) PostTicker(GB("离线练功") + GB("设定失败"));
}

// --- 62, 65, 71: single values of the own role.
void Family189ReadLabaPrizePending(TBodyReader& reader) {
  const uint8_t pending = reader.Named("prize pending").Byte();
  if (qo_Role != nullptr) qo_Role->LabaPrizePending = pending;
}

void Family189ReadServerValue(TBodyReader& reader) {
  const int32_t value = reader.Named("value").Long();
  if (qo_Role != nullptr) qo_Role->ServerValue = value;
}

void Family189ReadMoneyHouseLock(TBodyReader& reader) {
  const uint8_t locked = reader.Named("lock").Byte();
  if (qo_Role != nullptr) qo_Role->MoneyHouseLocked = locked;
  if (locked == 0) PostTicker(GB("钱庄已开锁"), 3);
  if (locked == 1) PostTicker(GB("钱庄已上锁"), 3);
}

// --- 66: a quiz question in a new multi-layout form.
void Family189ReadQuizQuestion(TBodyReader& reader) {
  const uint16_t number = reader.Named("question number").Word();
  const uint8_t doubled = reader.Named("doubled").Byte();
  const std::string text = reader.Rest();
  OpenQuizBox(number, doubled == 1, text);
}

// --- 67: the contest podium.
void Family189RefreshPodiumStatues(const Tqo_StageCtrl& stage) {
  if (qo_NPCManager == nullptr) return;
  for (size_t place = 0; place < kFamily189PodiumStatues.size(); ++place) {
    Tqo_NPC* statue = qo_NPCManager->FindByObject(kFamily189PodiumStatues[place]);
    if (statue == nullptr) continue;
    const uint8_t status = stage.Podium[place].status;
    statue->Definition.Figure = status == 2   ? kFamily189PodiumHighPictures[place]
                                : status == 1 ? kFamily189PodiumLowPictures[place]
                                              : kFamily189PodiumVacantPicture;
  }
}

void Family189ReadPodium(THandlerContext& ctx, TBodyReader& reader) {
  Family189CopyBlock(reader, ctx.stage.Podium.data(), sizeof(ctx.stage.Podium));
  for (Tqo_StageCtrl::TPodiumPlace& place : ctx.stage.Podium) {
    if (place.status != 0) continue;
    place.name.assign("");
    place.text.assign(GB("从缺"));
  }
  if (NpcOwnScene() == kFamily189PodiumMap) Family189RefreshPodiumStatues(ctx.stage);
}

// --- 68: code exchange results for the own role.
void Family189ReadCodeExchange(TBodyReader& reader) {
  const uint8_t kind = reader.Named("exchange kind").Byte();
  const int32_t roleId = reader.Named("role id").Long();
  if (qo_Role == nullptr || static_cast<uint32_t>(roleId) != qo_Role->OwnId) return;
  if (kind == 3) {
    reader.Named("exchange head").Skip(6);
    const int32_t amount = reader.Named("amount").Long();
    PostTicker(GB("获得晶贝") + Format("%d", amount));
  } else if (kind == 2) {
    reader.Named("exchange values").Skip(6);
    reader.Named("exchange text").ShortText();
    reader.Named("exchange values").Skip(8);
    const uint8_t result = reader.Named("result").Byte();
    if (result == 0) PostTicker(GB("兑换失败！"));
    if (result == 1) PostTicker(GB("兑换成功！"));
    if (result == 2) PostTicker(GB(" 验证码错误！ 请至集珍阁手机WAP网页进行确认。"));
  }
}

// --- 69: the inner pill, by its action byte.
void Family189RedrawInnerPill() {
  if (NpcServices == nullptr) return;
  const int32_t layout = NpcServices->ShowingFormLayout();
  if (layout == kFamily189InnerPillPage || layout == kFamily189StrengthenPage)
    NpcServices->RebuildFormPage(layout);
}

void Family189ReadInnerPillMarks(TBodyReader& reader) {
  ReadRecordsUntilEmpty(reader, [](TBodyReader& records) {
    const int32_t id = records.Named("person id").Long();
    const uint8_t mark = records.Named("mark").Byte();
    const uint8_t on = records.Named("on").Byte();
    if (mark >= Tqo_Man::kInnerPillMarks) throw ERangeError("inner-pill mark " + std::to_string(mark));
    if (Tqo_Man* person = Family189Person(id)) person->InnerPillMarks[mark] = on != 0 ? 1 : 0;
  });
}

void Family189ReadInnerPill(THandlerContext& ctx, TBodyReader& reader) {
  Tqo_StageCtrl::TInnerPill& pill = ctx.stage.InnerPill;
  const uint8_t action = reader.Named("pill action").Byte();
  switch (action) {
    case 1: {
      const uint8_t result = reader.Named("result").Byte();
      if (result == 1) PostTicker(GB("获得一颗五行内丹"));
      if (result == 2) PostTicker(GB("选择失败"));
      break;
    }
    case 2:
      Family189CopyBlock(reader, &pill, sizeof(pill));
      Family189RedrawInnerPill();
      break;
    case 3:
      pill.level = reader.Named("pill level").Word();
      // The effect follows the new level only while the window shows; closed, it keeps the effect the
      // last state record brought.
      if (NpcServices != nullptr && NpcServices->ShowingFormLayout() != 0)
        pill.attackBonus = static_cast<uint8_t>(pill.level / 100 * 6 + 5);
      Family189RedrawInnerPill();
      break;
    case 4:
      pill.value = reader.Named("pill value").Long();
      Family189RedrawInnerPill();
      break;
    case 5:
      Family189ReadInnerPillMarks(reader);
      break;
    case 6:
      if (reader.Named("result").Byte() == 1) {
        PostTicker(GB("转换成功"));
        Tqo_MsgSender::Queue(NormalWindowItemsRequest());
      } else {
        PostTicker(GB("转换失败"));
      }
      break;
    case 7:
      ReadRecordsUntilEmpty(reader, [](TBodyReader& ids) {
        if (Tqo_Man* person = Family189Person(ids.Named("person id").Long())) person->InnerPillMarks[0] = 1;
      });
      break;
    case 8: {
      const uint8_t result = reader.Named("result").Byte();
      PostTicker(result == 1 ? GB("强化成功") : GB("强化失败"));
      const uint8_t strengthening = reader.Named("strengthening").Byte();
      pill.strengthening = strengthening > kFamily189LastStrengthening ? 0 : strengthening;
      if (NpcServices != nullptr && NpcServices->ShowingFormLayout() != 0)
        NpcServices->RebuildFormPage(kFamily189StrengthenPage);
      break;
    }
    default:
      break;
  }
}

// --- 72: the slot machine's bonus prize.
void Family189ReadSlotMachineBonus(TBodyReader& reader) {
  const uint16_t item = reader.Named("prize item").Word();
  if (AmusementServices != nullptr) AmusementServices->SetSlotMachinePrize(item);
  PostTicker(GB("恭喜获得") + "\"" + GB("拉霸加码送") + "\"" + GB("一次机会"));
}

// --- 73: a confession, asked when the own role has been on line long enough, refused at once otherwise.
void Family189AnswerConfession(bool accepted, int32_t personId) {
  Tqo_MsgSender::Queue(Family189Message(
      {49, 179, 2, accepted ? kFamily189ConfessionAccept : kFamily189ConfessionRefuse}, personId));
}

void Family189ReadConfessionRequest(THandlerContext& ctx, TBodyReader& reader) {
  const int32_t personId = reader.Named("person id").Long();
  Tqo_Man* person = Family189Person(personId);
  if (person == nullptr) return;
  if (ctx.stage.OnlineTimeValue > kFamily189ConfessionOnlineUnits) {
    if (qo_OKCancelForm == nullptr) return;
    qo_OKCancelForm->AskWithTag(personId, GB("是否接受") + PlayerNameOf(personId) + GB("告白"),
                                [](bool ok, int32_t tag) { Family189AnswerConfession(ok, tag); });
  } else {
    Family189AnswerConfession(false, personId);
    PostTicker(GB("上线时数不足"));
  }
}

// --- 74: the role attribute of condition code 53.
void Family189ReadConditionValue(TBodyReader& reader) {
  const uint16_t value = reader.Named("value").Word();
  if (qo_Role != nullptr) qo_Role->SetAttributeOfCode(kFamily189ConditionCode53, value);
}

constexpr TSubCodeRow kFamily189Rows[] = {
    {1, "prospect result", 2, AfterSubCode<HandleProspectResult>},
    {2, "work areas", 1, AfterSubCode<Family189ReadWorkAreaList>},
    {3, "work area grant", 6, AfterSubCode<HandleWorkAreaGrant>},
    {4, "advanced skills", 1, AfterSubCode<Family189ReadAdvancedSkills>},
    {5, "radar state", 2, AfterSubCode<HandleRadarState>},
    {6, "work result", 1, AfterSubCode<HandleAdvancedWorkResult>},
    {7, "advanced skill deleted", 3, AfterSubCode<Family189ReadAdvancedSkillDeleted>},
    {8, "advanced skill progress", 10, AfterSubCode<HandleAdvancedSkillProgress>},
    {9, "work area workers", 3, AfterSubCode<HandleWorkAreaWorkers>},
    {10, "restore result", 2, AfterSubCode<HandleRestoreResult>},
    {11, "repair request", 9, AfterSubCode<HandleRepairRequest>},
    {12, "repair item placed", 7, AfterSubCode<HandleRepairItemPlaced>},
    {13, "repair need added", 7, AfterSubCode<HandleRepairNeedAdded>},
    {14, "repair need removed", 6, AfterSubCode<HandleRepairNeedRemoved>},
    {15, "repair given changed", 8, AfterSubCode<HandleRepairGivenChanged>},
    {16, "repair fee", 5, AfterSubCode<HandleRepairFee>},
    {17, "repair answer", 6, AfterSubCode<HandleRepairAnswer>},
    {19, "work reward", 1, AfterSubCode<HandleWorkReward>},
    {20, "battle value updates", 1, AfterSubCode<Family189ReadBattleValueUpdates>},
    {34, "stove settings", 8, AfterSubCode<HandleStoveSettings>},
    {35, "stove start", 1, AfterSubCode<HandleStoveStart>},
    {36, "stove result", 7, AfterSubCode<HandleStoveResult>},
    {37, "tool states", 1, AfterSubCode<Family189ReadToolStates>},
    {38, "tool probe", 1, AfterSubCode<Family189AnswerToolProbe>},
    {61, "offline practice", 2, AfterSubCode<Family189ReadOfflinePracticeResult>},
    {62, "slot prize pending", 2, AfterSubCode<Family189ReadLabaPrizePending>},
    {65, "server value", 5, AfterSubCode<Family189ReadServerValue>},
    {66, "quiz question", 4, AfterSubCode<Family189ReadQuizQuestion>},
    {67, "contest podium", 1, AfterSubCode<Family189ReadPodium>},
    {68, "code exchange", 6, AfterSubCode<Family189ReadCodeExchange>},
    {69, "inner pill", 2, AfterSubCode<Family189ReadInnerPill>},
    {71, "money house lock", 2, AfterSubCode<Family189ReadMoneyHouseLock>},
    {72, "slot machine bonus", 3, AfterSubCode<Family189ReadSlotMachineBonus>},
    {73, "confession request", 5, AfterSubCode<Family189ReadConfessionRequest>},
    {74, "condition value", 3, AfterSubCode<Family189ReadConditionValue>},
};

}  // namespace

std::span<const TSubCodeRow> Family189Rows() {
  return kFamily189Rows;
}

void HandleFamily189(THandlerContext& ctx, std::string& body) {
  const uint8_t subCode = TBodyReader(body).Named("sub-code").Byte();
  if (const TSubCodeRow* row = FindSubCodeRowAmong({Family189Rows(), StallRows()}, subCode)) {
    RunSubCodeRow(ctx, kFamily189Type, subCode, *row, body);
  }
}
