// Message 182, the self-made martial arts: the battle director's self-made values (0-2), the pages of
// self-made art records (3, 21-27) and single records (16), combined-art invitations, answers, test
// fights and results (5-8, 10, 11, 14), light previews and light editing (9, 12, 13), a new art learnt
// (15), the partner list (19), the sea-edit switch (20) and the check of the sets a character may create
// (18).
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "battle/self_made_arts.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "handlers/message_table.h"
#include "link/msg_sender.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr size_t kRecordBytes = sizeof(TSelfMadeArtRecord);
// Eight pages of records at most (page 0 with sub-code 3, pages 1 to 7 with 21 to 27).
constexpr size_t kFirstPageCode = 21;
constexpr size_t kLastPageCode = 27;
constexpr size_t kRecordCapacity = kSelfMadePageRecords * (kLastPageCode - kFirstPageCode + 2);
constexpr size_t kNameBytes = 14;
constexpr uint32_t kTestFightPlace = 11002;
constexpr uint32_t kRandomTagRange = 99999;
constexpr uint8_t kInviteSeconds = 30;
constexpr uint16_t kLightLearningCost = 10000;
constexpr uint16_t kNewArtLearningCost = 65200;
constexpr int32_t kLightEditingMode = 11;
constexpr int32_t kPracticeKind = 1;
constexpr uint8_t kPageBoyOptions = 0x16;

std::string IdAndByte(int32_t id, uint8_t value) {
  return Int32ToLeBytes(id) + std::string(1, static_cast<char>(value));
}

void SendCombo(uint8_t subCode, const std::string& fields) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendComboSkillRequest(subCode, fields);
}

bool SelfMadeWindowOpen() {
  return GrowthServices != nullptr && GrowthServices->SelfMadeWindowOpen();
}

void ClearRoleComboFlag() {
  if (qo_Role != nullptr) qo_Role->ComboArtFlag = 0;
}

// The learning points fall by the cost, not below 0; the three current energies (vitality, qi,
// spirit) take the value.
void SpendLearning(uint16_t cost, int64_t energies) {
  if (qo_Role == nullptr) return;
  Tqo_Role& role = *qo_Role;
  role.LearningPoints = role.LearningPoints > cost ? static_cast<uint16_t>(role.LearningPoints - cost) : 0;
  role.SetAttribute(22, energies);
  role.SetAttribute(24, energies);
  role.SetAttribute(26, energies);
}

TSelfMadeArtRecord ReadRecord(TBodyReader& reader) {
  TSelfMadeArtRecord record{};
  const std::string bytes = reader.Bytes(kRecordBytes);
  std::memcpy(&record, bytes.data(), kRecordBytes);
  return record;
}

// Stores the whole records of the reader from `first` on; the array becomes first + their number long.
// More than one page of records, or records past the last page, end the message before anything
// changes.
void StorePage(TBodyReader& reader, size_t first) {
  const size_t count = reader.Remaining() / kRecordBytes;
  if (count > kSelfMadePageRecords || first + count > kRecordCapacity) throw ERangeError();
  std::vector<TSelfMadeArtRecord>& records = SelfMadeArts.records;
  records.resize(first + count, TSelfMadeArtRecord{});
  for (size_t i = 0; i < count; ++i) records[first + i] = ReadRecord(reader);
}

// The requirement notices of a self-made set, by the failing requirement 1..6.
constexpr const char* kSetRequirementTexts[] = {"实战经验不足", "基本内功不足", "名声不足",
                                                "江湖历练不足", "悟性不足",     "学习点数不足"};
std::string SetRequirementNotice(int32_t failure) {
  if (failure < 1 || failure > 6) return {};
  return Utf8ToGb(kSetRequirementTexts[failure - 1]);
}

// The notices of a failed combined art by reason (sub-code 14): reasons 3 to 8 are the requirements of
// a set.
constexpr const char* kComboFailureTexts[] = {"精不足",
                                              "神不足",
                                              "内力不足",
                                              "没有此种类的武功",
                                              "对方在自创武功状态",
                                              "基本武功不符或等级不足",
                                              "线上同时创合体技人数过多"};
std::string ComboFailureNotice(uint8_t reason) {
  if (reason == 1) return GB("被邀请人条件不符");
  if (reason >= 3 && reason <= 8) return SetRequirementNotice(reason - 2);
  if (reason >= 9 && reason <= 15) return Utf8ToGb(kComboFailureTexts[reason - 9]);
  return {};
}

}  // namespace

void CloseSelfMadeObjects(THandlerContext& /*ctx*/) {
  if (GrowthServices == nullptr) return;
  if (GrowthServices->SelfMadeWindowOpen()) GrowthServices->CloseSelfMadeWindow();
  GrowthServices->CloseLightWindow();
  if (GrowthServices->LightEditorExists()) GrowthServices->EndLightPreview();
}

namespace {

// 0: byte value 0.
void StoreValue0(TBodyReader& reader) {
  SelfMadeDirector.value0 = 0;
  SelfMadeDirector.value0 = reader.Byte();
}

// 1: flag numbers, one byte each, until the body ends.
void StoreFlags(TBodyReader& reader) {
  SelfMadeDirector.flags.fill(false);
  while (!reader.AtEnd()) {
    const uint8_t flag = reader.Byte();
    if (flag >= SelfMadeDirector.flags.size()) throw ERangeError();
    SelfMadeDirector.flags[flag] = true;
  }
}

// 2: u16 value 2.
void StoreValue2(TBodyReader& reader) {
  SelfMadeDirector.value2 = 0;
  SelfMadeDirector.value2 = reader.Word();
}

// 3: the first page of the self-made arts; a practice interrupted by the link resumes with it.
void StoreFirstPage(THandlerContext& ctx, TBodyReader& reader) {
  StorePage(reader, 0);
  ctx.stage.SelfMadeArtCount = static_cast<int32_t>(SelfMadeArts.records.size());
  const bool practiceOpen = GrowthServices != nullptr && GrowthServices->PracticeWindow() != nullptr;
  if (ctx.stage.PendingAction.kind != kPracticeKind || practiceOpen) return;
  if (GrowthServices != nullptr) {
    GrowthServices->OpenPracticeArtList(ctx.stage.PendingAction.drillListOffset,
                                        ctx.stage.PendingAction.drillClickX,
                                        ctx.stage.PendingAction.drillClickY);
  }
  if (ActorServices != nullptr) ActorServices->SetWorkState(1);
  if ((ctx.stage.PendingAction.optionBits & kPageBoyOptions) != 0) HirePageBoy(ctx);
}

// 4: byte result of a general self-made art.
void GeneralArtResult(TBodyReader& reader) {
  PostTicker(reader.Byte() == 1 ? GB("自创一般武学成功") : GB("自创一般武学失败"));
}

// 5: i32 partner, byte kept target: a combination-art invitation.
void ComboInvitation(THandlerContext& ctx, TBodyReader& reader) {
  const int32_t partner = reader.Long();
  const uint8_t kept = reader.Byte();
  if (SelfMadeWindowOpen()) {
    SendCombo(6, IdAndByte(partner, 2));
    return;
  }
  if (HudServices != nullptr) HudServices->SetCommandPendingTarget(kept);
  bool known = false;
  const std::string name = PlayerNameOf(partner, &known);
  if (!known || HudServices == nullptr) return;
  HudServices->AskWithCountdown(
      partner, name + GB("想要邀你共创合体技武功"),
      [ctx](bool ok, int32_t tag) mutable { ctx.stage.AnswerComboArtInvitation(ok, tag); }, kInviteSeconds);
}

// 6: i32 partner, byte answer to the own invitation.
void ComboInvitationAnswer(TBodyReader& reader) {
  const int32_t partner = reader.Long();
  const uint8_t answer = reader.Byte();
  ClearRoleComboFlag();
  bool known = false;
  const std::string name = PlayerNameOf(partner, &known);
  if (!known) return;
  if (answer != 1) {
    if (HudServices != nullptr) HudServices->SetCommandPendingTarget(0);
    PostTicker(name + GB("不答应跟你共创合体技"));
    return;
  }
  if (HudServices != nullptr) HudServices->SetComboPartnerId(partner);
  if (qo_MsgSender != nullptr) {
    qo_MsgSender->SendStartBattle(static_cast<uint32_t>(partner), 1, 0, 1, 9, 2, 6, kTestFightPlace,
                                  Random(kRandomTagRange), 0, 0);
  }
  // The scene waits for the test fight as for any battle it asked for.
  if (SceneServices != nullptr) SceneServices->SetWaitingFlag();
}

// 7: byte step, byte result of the self-challenge.
void SelfChallengeResult(TBodyReader& reader) {
  const uint8_t step = reader.Byte();
  const uint8_t result = reader.Byte();
  if (step == 1 && result == 1) {
    if (GrowthServices != nullptr) GrowthServices->SelfMadeNextStep();
  } else if (step == 1 && result == 2) {
    PostTicker(GB("自我挑战失败"));
    if (SelfMadeWindowOpen()) GrowthServices->CloseSelfMadeWindow();
    SendCombo(10, std::string());
  } else if (step == 2) {
    // The eight bytes from byte 4 begin with the person's id.
    const std::string eight = std::string(reader.RestView().substr(0, 8));
    const int32_t person = reader.Long();
    if (eight.size() < 8) throw EReadError();
    const bool own = qo_Role != nullptr && person == static_cast<int32_t>(qo_Role->OwnId);
    if (result == 1) {
      if (GrowthServices != nullptr) GrowthServices->ShowSelfMadeFight(own ? 1 : 2, eight);
    } else if (result == 2) {
      if (own) {
        PostTicker(GB("对方自我挑战失败"));
      } else {
        PostTicker(GB("自我挑战失败"));
        SendCombo(10, std::string());
      }
      // Only a lost combined fight forgets the partner: the light preview of a combined art still
      // sends to him after both fights are won.
      if (HudServices != nullptr) HudServices->SetComboPartnerId(0);
    }
  }
}

// 8: the self-challenge record.
void ShowChallengeRecord(TBodyReader& reader) {
  if (SelfMadeWindowOpen()) GrowthServices->ShowSelfMadeRecord(reader.Rest());
}

// 9: the first and second person's ids, lights 1..4 and the sound number (1..120; others start
// nothing). The first person's client hides its light window and previews unless a preview runs; the
// partner's hides the creation window and previews, restarting an open preview with the new lights.
void LightPattern(TBodyReader& reader) {
  const auto first = static_cast<uint32_t>(reader.Long());
  const auto second = static_cast<uint32_t>(reader.Long());
  std::array<int32_t, 4> lights{};
  for (int32_t& light : lights) light = reader.Byte();
  const std::string sound = LightPictureName(reader.Byte());
  if (sound.empty() || GrowthServices == nullptr) return;
  const bool own = qo_Role != nullptr && first == qo_Role->OwnId;
  if (own) {
    if (GrowthServices->LightWindowOpen()) GrowthServices->HideLightWindow();
    if (!GrowthServices->LightEditorExists())
      GrowthServices->StartLightPreview(first, second, lights, sound, 1);
    return;
  }
  if (GrowthServices->SelfMadeWindowOpen()) GrowthServices->HideSelfMadeWindow();
  GrowthServices->StartLightPreview(first, second, lights, sound,
                                    GrowthServices->LightEditorExists() ? 2 : 1);
}

// 10: byte result of the combination art.
void ComboArtResult(THandlerContext& ctx, TBodyReader& reader) {
  const uint8_t result = reader.Byte();
  ClearRoleComboFlag();
  PostTicker(result == 1 ? GB("自创合体技成功") : GB("自创合体技失败"));
  CloseSelfMadeObjects(ctx);
}

// 11: byte reason the combination art was cancelled.
void ComboArtCancelled(THandlerContext& ctx, TBodyReader& reader) {
  const uint8_t reason = reader.Byte();
  ClearRoleComboFlag();
  if (reason == 1) PostTicker(GB("自创者取消，自创武功失败"));
  if (reason == 2) PostTicker(GB("对方离线，自创武功失败"));
  CloseSelfMadeObjects(ctx);
}

// 12: byte 1 when the own character may edit the light.
void LightWindowAllowed(TBodyReader& reader) {
  if (reader.Byte() != 1) {
    PostTicker(GB("非创始者"));
    return;
  }
  if (GrowthServices != nullptr) GrowthServices->OpenLightWindow();
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->SceneMode = kLightEditingMode;
}

// 13: byte result of a light change.
void LightChangeResult(TBodyReader& reader) {
  if (reader.Byte() != 1) {
    PostTicker(GB("修改光影失败"));
    return;
  }
  PostTicker(GB("修改光影成功"));
  SpendLearning(kLightLearningCost, 0);
}

// 14: byte reason the combination art failed.
void ComboArtFailed(TBodyReader& reader) {
  const uint8_t reason = reader.Byte();
  ClearRoleComboFlag();
  const std::string notice = ComboFailureNotice(reason);
  if (!notice.empty()) PostTicker(notice);
  if (reason >= 3 && reason <= 14 && HudServices != nullptr && HudServices->ComboInviteFlag()) {
    if (SelfMadeWindowOpen()) {
      HudServices->AskWithTag(0, GB("请邀请合体技对象"), [](bool ok, int32_t /*tag*/) {
        if (GrowthServices != nullptr) GrowthServices->SelfMadeInviteAnswered(ok);
      });
    }
    HudServices->ClearComboInviteFlag();
  }
}

// 15: u16 art, u16 level of a newly learnt art.
void NewArtLearned(TBodyReader& reader) {
  const uint16_t art = reader.Word();
  const uint16_t level = reader.Word();
  if (qo_Role != nullptr) qo_Role->SetArtRecord(art, level, 0);
  SpendLearning(kNewArtLearningCost, 1);
}

// 16: one self-made art record, replacing the one of its number or added.
void StoreArtRecord(THandlerContext& ctx, TBodyReader& reader) {
  TSelfMadeArtRecord record{};
  record.artNumber = reader.Word();
  record.a = reader.Byte();
  record.b = reader.Byte();
  for (uint8_t& value : record.c) value = reader.Byte();
  record.d = reader.Byte();
  record.name.assign(reader.RestView().substr(0, kNameBytes));
  std::vector<TSelfMadeArtRecord>& records = SelfMadeArts.records;
  for (TSelfMadeArtRecord& held : records) {
    if (held.artNumber != record.artNumber) continue;
    held = record;
    return;
  }
  if (records.size() >= kRecordCapacity) throw ERangeError();
  records.push_back(record);
  ctx.stage.SelfMadeArtCount = static_cast<int32_t>(records.size());
}

// 17: the scene waits no more for the test fight it asked for.
void EndTestFightWait(TBodyReader& /*reader*/) {
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->BattleWait = 0;
}

// 18: byte sets held: the next set opens when its requirements are met.
void CheckNewSet(TBodyReader& reader) {
  const uint8_t held = reader.Byte();
  if (held >= 3) {
    PostTicker(GB("自创武功套数已满，每个人最多3套"));
    return;
  }
  // The sets are checked in order up to the first that fails; `allowed` is the number of sets passed
  // before it (3 when none fails), and fewer sets held than that open the next set: a character who
  // fails set 2 may make only his first set.
  int32_t allowed = 3;
  int32_t failure = 0;
  for (int32_t set = 1; set <= 3; ++set) {
    failure = HudServices != nullptr ? HudServices->CheckSelfMadeSet(set) : 0;
    if (failure != 0) {
      allowed = set - 1;
      break;
    }
  }
  if (held < allowed) {
    if (GrowthServices != nullptr) GrowthServices->OpenSelfMadeWindow(1, 0, held + 1);
    return;
  }
  const std::string notice = SetRequirementNotice(failure);
  if (!notice.empty()) PostTicker(notice);
}

// 19: combination partners (i32 id, u16, u16) until the body ends.
void StoreComboPartners(TBodyReader& reader) {
  while (!reader.AtEnd()) {
    TComboPartnerEntry entry{};
    entry.partnerId = reader.Long();
    entry.first = reader.Word();
    entry.second = reader.Word();
    if (SelfMadeArts.partners.size() >= kComboPartnerLimit) throw ERangeError();
    SelfMadeArts.partners.push_back(entry);
  }
}

// 20: byte 1 switches the sea edit on.
void SeaEditSwitch(TBodyReader& reader) {
  const bool on = reader.Byte() == 1;
  if (HudServices != nullptr) HudServices->SetSeaEditFlag(on);
  if (on && SeaServices != nullptr && SeaServices->SeaZoneEditOpen()) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendHallCmd(3, std::string());
    SeaServices->CloseSeaZoneEdit();
  }
}

// kFirstPageCode..kLastPageCode: the later pages of the self-made arts.
void StoreLaterPage(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  const uint8_t subCode = reader.Byte();
  StorePage(reader, kSelfMadePageRecords * (subCode - kFirstPageCode + 1));
  ctx.stage.SelfMadeArtCount = static_cast<int32_t>(SelfMadeArts.records.size());
}

constexpr TSubCodeRow kSelfMadeRows[] = {
    {0, "StoreValue0", 0, AfterSubCode<StoreValue0>},
    {1, "StoreFlags", 0, AfterSubCode<StoreFlags>},
    {2, "StoreValue2", 0, AfterSubCode<StoreValue2>},
    {3, "StoreFirstPage", 0, AfterSubCode<StoreFirstPage>},
    {4, "GeneralArtResult", 0, AfterSubCode<GeneralArtResult>},
    {5, "ComboInvitation", 0, AfterSubCode<ComboInvitation>},
    {6, "ComboInvitationAnswer", 0, AfterSubCode<ComboInvitationAnswer>},
    {7, "SelfChallengeResult", 0, AfterSubCode<SelfChallengeResult>},
    {8, "ShowChallengeRecord", 0, AfterSubCode<ShowChallengeRecord>},
    {9, "LightPattern", 0, AfterSubCode<LightPattern>},
    {10, "ComboArtResult", 0, AfterSubCode<ComboArtResult>},
    {11, "ComboArtCancelled", 0, AfterSubCode<ComboArtCancelled>},
    {12, "LightWindowAllowed", 0, AfterSubCode<LightWindowAllowed>},
    {13, "LightChangeResult", 0, AfterSubCode<LightChangeResult>},
    {14, "ComboArtFailed", 0, AfterSubCode<ComboArtFailed>},
    {15, "NewArtLearned", 0, AfterSubCode<NewArtLearned>},
    {16, "StoreArtRecord", 0, AfterSubCode<StoreArtRecord>},
    {17, "EndTestFightWait", 0, AfterSubCode<EndTestFightWait>},
    {18, "CheckNewSet", 0, AfterSubCode<CheckNewSet>},
    {19, "StoreComboPartners", 0, AfterSubCode<StoreComboPartners>},
    {20, "SeaEditSwitch", 0, AfterSubCode<SeaEditSwitch>},
    {kFirstPageCode, "StoreLaterPage", 0, StoreLaterPage, kLastPageCode},
};

}  // namespace

void HandleSelfMadeArts(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  const uint8_t subCode = reader.Byte();
  SelfMadeDirector.subCode = subCode;
  DispatchSubCode(ctx, 182, subCode, kSelfMadeRows, body);
}
