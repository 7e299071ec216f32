// The server's simple event sub-codes: probe answers, own values, notices and the lists they open.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "battle/battle_director.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "handlers/event_deletion_notice.h"
#include "handlers/event_probe_answers.h"
#include "handlers/event_records.h"
#include "handlers/server_event_rows.h"
#include "hud/control_form.h"
#include "link/msg_sender.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "services/list_window_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"
#include "ui/window_manager.h"

namespace {

// The feature choice lists the event opens.
constexpr int32_t kPrizeChoiceListKind = 26;
constexpr int32_t kEventItemListKind = 13;
constexpr int32_t kEventRewardListKind = 16;
constexpr int32_t kEventExchangeListKind = 30;
// 22: the event battle groups 1..24 ask for opponent groups 12021..12026, four groups each, with a random
// tag below 99999.
constexpr uint8_t kLastEventBattleGroup = 24;
constexpr uint32_t kFirstEventOpponentGroup = 12021;
constexpr uint32_t kEventBattleTagRange = 99999;
// 82: the busy mark needs more than 1199 units of 75 s on line (a little under 25 hours); any other
// byte than 1 and 2 ends a pending use action with a right click (the right button held).
constexpr int32_t kBusyOnlineUnits = 1199;
constexpr TShiftState kBusyEndShift = 16;
// 111: the account points' chat line.
constexpr uint8_t kPointsChatKind = 12;
// The fixed blocks of 24 (the learnt-arts table) and 93 (the combatant value table).
constexpr size_t kLearntArtsBytes = sizeof(Tqo_Role::Arts);
// Like the learnt-arts size, this is taken from the field itself, so the copy can't run past its
// target.
constexpr size_t kCombatantValuesBytes = sizeof(Tqo_ControlForm::CombatantValues);
// Both blocks are copied byte for byte from the message, so the fields' sizes are part of the
// message format. Resizing either one stops the build here.
static_assert(kLearntArtsBytes == 450 && kCombatantValuesBytes == 80);

// The bytes are the whole message, the message code first. They are appended one at a time, so a
// zero byte is kept as data. Queue is a static member, so this works without testing qo_MsgSender.
void EventCodeQueue(std::initializer_list<uint8_t> bytes) {
  std::string message;
  for (const uint8_t b : bytes) message += static_cast<char>(b);
  Tqo_MsgSender::Queue(message);
}

// A ticker with entry `index` (1-based) of a result table; other indexes show nothing.
template <size_t N>
void EventCodeTableTicker(const std::array<const char*, N>& texts, uint32_t index) {
  // The tables hold UTF-8 literals and are converted only when shown. Both bounds are needed: 0
  // would otherwise wrap to a huge index in the subtraction.
  if (index >= 1 && index <= N) PostTicker(Utf8ToGb(texts[index - 1]));
}

// A fixed block copied over its target as far as the payload goes; the rest keeps its old bytes.
void EventCodeCopyBlock(TBodyReader& reader, void* target, size_t size) {
  // Asking for no more than what remains lets a short payload through: 100 bytes for the 450-byte
  // arts table replace the first 100 and leave 350 as they were. Bytes beyond the block's size
  // stay unread.
  const std::string block = reader.Bytes(std::min(size, reader.Remaining()));
  std::memcpy(target, block.data(), block.size());
}

void AnswerVerdict(TBodyReader& reader) {
  switch (reader.Byte()) {
    case 1:
      PostTicker(GB("答对了"));
      break;
    case 2:
      PostTicker(GB("答错了"));
      break;
    case 3:
      // Verdict 3 shows the player nothing; it is a probe that is answered at once.
      Tqo_MsgSender::Queue(VerdictProbeAnswer());
      break;
    default:
      break;
  }
}

void EventBattleRequest(TBodyReader& reader) {
  const uint8_t group = reader.Byte();
  // Group 0 must be turned away before the unsigned subtraction below, where it would wrap.
  if (group < 1 || group > kLastEventBattleGroup || qo_MsgSender == nullptr) return;
  // The integer division puts four groups on each opponent group: 1 to 4 give 12021, 5 to 8 give
  // 12022, and 24 gives 23 / 4 = 5, so 12026.
  const uint32_t opponents = kFirstEventOpponentGroup + (group - 1u) / 4u;
  qo_MsgSender->SendStartBattle(0, 1, 1, 0, 3, 0, 0, opponents, Random(kEventBattleTagRange), 0, 0);
}

// The entries go to one window only: the skill-point window when it exists, else the offline-study
// window. With neither there, the body is not read at all.
void ArtRequirements(TBodyReader& reader) {
  using Window = TGrowthServices::TArtRequirementWindow;
  if (GrowthServices == nullptr) return;
  Window window = Window::SkillPoints;
  if (!GrowthServices->ArtRequirementWindowExists(window)) {
    window = Window::OfflineStudy;
    if (!GrowthServices->ArtRequirementWindowExists(window)) return;
  }
  for (int32_t entry = 0; !reader.AtEnd(); ++entry) {
    // A record is 8 bytes: art id (2), level (2) and amount (4). Its place in the body is its
    // entry number in the window.
    const std::string bytes = ReadPaddedRecord(reader, 8);
    // Records past the window's last entry are still taken from the reader, so that the loop
    // reaches the end of the body, but they are not stored.
    if (entry >= TGrowthServices::kArtRequirementEntries) continue;
    TBodyReader record(bytes);
    TGrowthServices::TArtRequirement requirement;
    requirement.artId = record.Word();
    requirement.level = record.Word();
    requirement.amount = static_cast<uint32_t>(record.Long());
    GrowthServices->SetArtRequirement(window, entry, requirement);
  }
}

// The payload overwrites the table in its memory layout, from the first entry on. Without a role
// it is ignored.
void LearntArts(TBodyReader& reader) {
  if (qo_Role != nullptr) EventCodeCopyBlock(reader, qo_Role->Arts.data(), kLearntArtsBytes);
}

void BattleCarryValue(TBodyReader& reader) {
  // The value is read before the role is tested, so the body is consumed in the same way whether
  // or not a role exists. The handlers below that store a single value keep this order.
  const uint16_t value = reader.Word();
  if (qo_Role != nullptr) qo_Role->Events.BattleCarryValue = value;
}

void SpoilsGold(TBodyReader& reader) {
  const uint16_t value = reader.Word();
  if (qo_Role != nullptr) qo_Role->Events.SpoilsGold = value;
}

void ArenaMark(TBodyReader&) {
  if (qo_Role != nullptr) qo_Role->Events.ArenaMark = 1;
}

// The five special-skill (resistance) points and the counter that the exchange window, the character
// window and the confirmation box read.
void SpecialSkillPoints(TBodyReader& reader) {
  // Exactly five bytes are read, which with the sub-code gives the row's least length of 6. The
  // copy takes its size from this string.
  const std::string points = reader.Bytes(5);
  if (qo_Role != nullptr) std::memcpy(qo_Role->ResistancePoints.data(), points.data(), points.size());
}

void RemainingPoints(TBodyReader& reader) {
  const uint16_t value = reader.Word();
  if (qo_Role != nullptr) qo_Role->ResistancePointsLeft = value;
}

// The capacity is kept in the control form, not in the role, so a value that arrives while the
// form does not exist is lost.
void ArtCapacity(TBodyReader& reader) {
  const uint16_t capacity = reader.Word();
  if (qo_ControlForm != nullptr) qo_ControlForm->ArtCapacity = capacity;
}

void NoDropMode(THandlerContext& ctx, TBodyReader& reader) {
  // Only 1 and 2 switch the mode; any other byte leaves it as it was.
  const uint8_t mode = reader.Byte();
  if (mode == 1) ctx.stage.NoDropMode = true;
  if (mode == 2) ctx.stage.NoDropMode = false;
}

// The shared way to the feature choice lists. Some kinds get the message's remaining bytes, others
// open with an empty payload because their message brings no entries.
void EventCodeShowList(int32_t kind, const std::string& payload) {
  if (ListWindowServices != nullptr) ListWindowServices->ShowFeatureChoiceList(0, kind, payload);
}

void PrizeChoice(TBodyReader& reader) {
  // Only 1 opens the list, 2 and 3 tell why it stays closed, and other values are ignored without
  // a notice.
  switch (reader.Byte()) {
    case 1:
      EventCodeShowList(kPrizeChoiceListKind, {});
      break;
    case 2:
      PostTicker(GB("资格不符"));
      break;
    case 3:
      PostTicker(GB("已领过奖品.."));
      break;
    default:
      break;
  }
}

void AttributeResult(TBodyReader& reader) {
  static constexpr std::array<const char*, 12> kTexts = {
      "设定成功", "属性点数已满", "属性种类已满", "属性点数不足", "属性点数相斥", "合成失败",
      "野外1",    "野外2",        "野外3",        "野外4",        "京城外",       "西域"};
  // The byte is the 1-based place in the table: 1 shows the success text, 7 the first of the place
  // names and 12 the last entry. 0 and anything from 13 on show nothing.
  EventCodeTableTicker(kTexts, reader.Byte());
}

void BusyMark(THandlerContext& ctx, TBodyReader& reader) {
  const uint8_t mode = reader.Byte();
  if (mode == 1) {
    // The comparison is strict: 1199 units leave the mark alone, 1200 set it. A refused mark is
    // not reported and does not clear one that is already set.
    if (ctx.stage.OnlineTimeValue > kBusyOnlineUnits && qo_Role != nullptr) qo_Role->Events.BusyMark = 1;
  } else if (mode == 2) {
    // The probe is answered without touching the mark or a pending action.
    Tqo_MsgSender::Queue(BusyProbeAnswer());
  } else {
    // This branch takes every other byte, 0 included. The mark is cleared first, then the click is
    // handed to the menu handler as if the player had made it, even when no mark was set.
    if (qo_Role != nullptr) qo_Role->Events.BusyMark = 0;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->HandleActionClick(mbRight, kBusyEndShift, 0, 0);
  }
}

void SceneVariant(TBodyReader& reader) {
  const uint8_t mode = reader.Byte();
  // Mode 3 only sends a fixed three-byte answer and leaves the scene setting alone. Mode 2 and
  // values above 3 do nothing.
  if (mode == 3) return EventCodeQueue({49, 9, 5});
  // The mode byte itself is the stored value, so 0 switches the setting off and 1 switches it on.
  if ((mode == 0 || mode == 1) && QM != nullptr) QM->ScriptedOpening = mode;
}

// Works like the learnt-arts block: a payload shorter than 80 bytes updates only the first values.
void CombatantValues(TBodyReader& reader) {
  if (qo_ControlForm != nullptr)
    EventCodeCopyBlock(reader, qo_ControlForm->CombatantValues.data(), kCombatantValuesBytes);
}

void EventItemList(TBodyReader& reader) {
  // The rest of the body goes on unparsed, so the entries' layout is a matter for the list window,
  // as it is for the reward list.
  EventCodeShowList(kEventItemListKind, reader.Rest());
}

void EventRewardList(TBodyReader& reader) {
  EventCodeShowList(kEventRewardListKind, reader.Rest());
}

void EventExchangeList(TBodyReader&) {
  EventCodeShowList(kEventExchangeListKind, {});
}

void MallPurchaseResult(TBodyReader& reader) {
  // The order of the texts is the order of the result codes, starting at 1. Inserting a text in
  // the middle would shift the meaning of every later code.
  static constexpr std::array<const char*, 8> kTexts = {"购买成功",
                                                        "剩余点数不足,或商品已售完",
                                                        "该物品已超过单日购买上限",
                                                        "尚未开放",
                                                        "商城购买人数太拥挤了，请等待",
                                                        "点数不足",
                                                        "购买失败",
                                                        "物品信息有误"};
  EventCodeTableTicker(kTexts, reader.Byte());
}

void PointPurchaseResult(TBodyReader& reader) {
  static constexpr std::array<const char*, 4> kTexts = {"购买成功", "点数不足", "资格不符", "物品种类不对"};
  EventCodeTableTicker(kTexts, reader.Byte());
}

// Serves both the list (109) and the single change (110). A person who is not in the directory is
// skipped, and the value is not kept for later.
void SetLookByte(int32_t playerId, uint8_t look) {
  if (Tqo_Player* player = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(playerId) : nullptr)
    player->LookByte = look;
}

void LookBytes(TBodyReader& reader) {
  // The word is not used but has to be read, because the records begin after it.
  reader.Named("unused word").Word();
  while (!reader.AtEnd()) {
    // Each record is a person id (4) and a look byte (1). A body with 12 bytes after the sub-code
    // thus holds the word and two records: 2 + 2 * 5.
    const std::string bytes = ReadPaddedRecord(reader, 5);
    TBodyReader record(bytes);
    const int32_t id = record.Long();
    SetLookByte(id, record.Byte());
  }
}

void LookByte(TBodyReader& reader) {
  const int32_t id = reader.Long();
  SetLookByte(id, reader.Byte());
}

void AccountPoints(TBodyReader& reader) {
  // The points are treated as unsigned, in the role and in the text, so a value with the top bit
  // set shows as a large number and not as a negative one.
  const uint32_t points = static_cast<uint32_t>(reader.Long());
  if (qo_Role != nullptr) qo_Role->Events.Points = points;
  if (HudServices != nullptr) {
    // Only the number comes from the message; the text about the playing period is fixed.
    HudServices->AddChatLine(GB("系统讯息: 剩下点数:") + Format("%u", points) + GB("    可玩期限：永久免费"),
                             kPointsChatKind, -1, true);
  }
}

void ArtGained(TBodyReader& reader) {
  PostTicker(GB("获得武功:") + CatalogueArtName(reader.Word()));
}

// This is only a notice: neither the art nor the experience is entered in the role here.
void ArtExperience(TBodyReader& reader) {
  const uint16_t art = reader.Word();
  const uint32_t experience = static_cast<uint32_t>(reader.Long());
  PostTicker(GB("得到:") + CatalogueArtName(art) + "  " + GB("经验值:") + Format("%u", experience));
}

void MoneyHighUnits(THandlerContext& ctx, TBodyReader& reader) {
  ctx.stage.MoneyHighUnits = reader.Byte();
}

// The payload is one 8-byte floating-point value, which with the sub-code makes the row's least
// length of 9.
void DeletionNotice(TBodyReader& reader) {
  ShowDeletionNotice(reader.Double());
}

void PointExchangeResult(TBodyReader& reader) {
  static constexpr std::array<const char*, 3> kTexts = {"兑换成功！", "兑换点数不足", "物品信息有误"};
  // These codes start at 0, unlike those of the other result tables, so 1 is added: 0 shows the
  // first text and 2 the last. The sum is wider than a byte, so 255 becomes 256 and shows nothing
  // instead of wrapping to 0.
  EventCodeTableTicker(kTexts, reader.Byte() + 1u);
}

// This and the next three handlers read nothing from the body; its arrival alone triggers the
// answer.
void QueueMessage83(TBodyReader&) {
  EventCodeQueue({83, 20});
}
void QueueMessage18(TBodyReader&) {
  EventCodeQueue({18, 242});
}
void PresenceProbe(TBodyReader&) {
  Tqo_MsgSender::Queue(PresenceProbeAnswer());
}
void QueueMessage22(TBodyReader&) {
  // The 0 is a real second byte of the answer, so the message is two bytes long.
  EventCodeQueue({22, 0});
}

// Least lengths count the sub-code byte and the first field the routine needs.
constexpr TSubCodeRow kServerEventCodeRows[] = {
    {13, "answer verdict", 2, AfterSubCode<AnswerVerdict>},
    {22, "event battle group", 2, AfterSubCode<EventBattleRequest>},
    {23, "art requirements", 1, AfterSubCode<ArtRequirements>},
    {24, "learnt arts", 1, AfterSubCode<LearntArts>},
    {25, "battle carry value", 3, AfterSubCode<BattleCarryValue>},
    {26, "probe 83", 1, AfterSubCode<QueueMessage83>},
    {27, "probe 18", 1, AfterSubCode<QueueMessage18>},
    {28, "presence probe", 1, AfterSubCode<PresenceProbe>},
    {29, "probe 22", 1, AfterSubCode<QueueMessage22>},
    {39, "spoils gold", 3, AfterSubCode<SpoilsGold>},
    {42, "arena mark", 1, AfterSubCode<ArenaMark>},
    {43, "special skill points", 6, AfterSubCode<SpecialSkillPoints>},
    {44, "remaining points", 3, AfterSubCode<RemainingPoints>},
    {70, "art capacity", 3, AfterSubCode<ArtCapacity>},
    {71, "no-drop mode", 2, AfterSubCode<NoDropMode>},
    {72, "prize choice", 2, AfterSubCode<PrizeChoice>},
    {78, "attribute result", 2, AfterSubCode<AttributeResult>},
    {82, "busy mark", 2, AfterSubCode<BusyMark>},
    {91, "scene variant", 2, AfterSubCode<SceneVariant>},
    {93, "combatant values", 1, AfterSubCode<CombatantValues>},
    {94, "event item list", 1, AfterSubCode<EventItemList>},
    {95, "mall purchase result", 2, AfterSubCode<MallPurchaseResult>},
    {99, "point purchase result", 2, AfterSubCode<PointPurchaseResult>},
    {100, "event reward list", 1, AfterSubCode<EventRewardList>},
    {109, "look bytes", 3, AfterSubCode<LookBytes>},
    {110, "look byte", 6, AfterSubCode<LookByte>},
    {111, "account points", 5, AfterSubCode<AccountPoints>},
    {114, "event exchange list", 1, AfterSubCode<EventExchangeList>},
    {117, "art gained", 3, AfterSubCode<ArtGained>},
    {118, "art experience", 7, AfterSubCode<ArtExperience>},
    {121, "money high units", 2, AfterSubCode<MoneyHighUnits>},
    {123, "deletion notice", 9, AfterSubCode<DeletionNotice>},
    {125, "point exchange result", 2, AfterSubCode<PointExchangeResult>},
};

}  // namespace

// Gives a view of the constant table, not a copy; the table lives for the whole run, so the span
// may be kept.
std::span<const TSubCodeRow> ServerEventCodeRows() {
  return kServerEventCodeRows;
}
