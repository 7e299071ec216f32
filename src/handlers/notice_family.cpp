// Message 93, the notice family: the reward bag (1), item effects refused, added, expired and refused in
// use (2), a refused move (3), the daily login state and reward (4), numbered notices (5, 7), a martial
// art's proficiency gain (6), kill tallies and rankings of a large battle (8), the coin exchange list and
// the mall catalogue (9), a sparring invitation (10), the sparring battle's end countdown (11) and a
// point card's recharge result (12). Other sub-codes and second bytes are ignored; nothing of a body is
// written to the log (a recharge result carries the card number).
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/arts/kf_manager.h"
#include "battle/battle_timers.h"
#include "battle/fight_state.h"
#include "common/common_data.h"
#include "common/day_login_table.h"
#include "common/effect_table.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/role_sync.h"
#include "common/timers.h"
#include "features/growth/day_login_form.h"
#include "features/lists/item_list_window.h"
#include "features/social/server_notices.h"
#include "handlers/battle_time_messages.h"
#include "handlers/message_handlers.h"
#include "handlers/receive_dispatcher.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "items/item_definition.h"
#include "items/item_table.h"
#include "services/commerce_services.h"
#include "services/hud_services.h"
#include "services/list_window_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"
#include "tools/effect_manager.h"
#include "ui/buttons.h"

namespace {

// An opening mark, a name and what follows, appended in order (a literal before a temporary string
// trips the release compiler's overlap warning).
std::string Joined(const char* open, const std::string& name, const std::string& rest) {
  std::string text(open);
  text += name;
  text += rest;
  return text;
}

constexpr uint8_t kRewardBagFamily = 1;
constexpr uint8_t kEffectFamily = 2;
constexpr uint8_t kMoveFamily = 3;
constexpr uint8_t kDailyLoginFamily = 4;
constexpr uint8_t kNumberedNotice = 5;
constexpr uint8_t kProficiencyGain = 6;
constexpr uint8_t kNoticeByKind = 7;
constexpr uint8_t kRankingFamily = 8;
constexpr uint8_t kSparringFamily = 10;
constexpr uint8_t kSparringEndFamily = 11;
constexpr uint8_t kRechargeResult = 12;

// Notices 20 (an item's effect still lasts, after the item's name), 21 (never shown) and 22 (after the
// sect's name when sent by kind); kind 4 of sub-code 7 carries nothing to show.
constexpr uint16_t kItemStillActiveNotice = 20;
constexpr uint16_t kSilentNotice = 21;
constexpr uint16_t kSectVictoryNotice = 22;
constexpr uint8_t kKindWithoutNotice = 4;

// An effect record of 2/2's add lists: id, announce flag, remaining milliseconds (64-bit), three values.
constexpr int32_t kAddedEffectBytes = 4 + 1 + 8 + 3 * 4;
constexpr int32_t kExpiredEffectBytes = 4;
// The byte the effect manager keeps beside each effect; the message does not carry one.
constexpr uint8_t kAddedEffectFlag = 0;

// Ranking records: entry byte, 32-bit value, then a text with a 2-byte length (persons) or a sect code.
constexpr int32_t kRankHeadBytes = 1 + 4;
constexpr int32_t kSectRankBytes = kRankHeadBytes + 1;
constexpr int32_t kRankEntries = 5;
constexpr uint32_t kMostRankValue = 65535;

constexpr int32_t kSparringSeconds = 60;
constexpr int32_t kSparringCancelLeft = 100;

// The fields after the first `skipped` bytes of the body, read as the shared reader reads them: a field
// past the end reads as 0 or the empty text.
TNetCommon_Read FieldsAfter(const std::string& body, size_t skipped) {
  TNetCommon_Read fields;
  fields.SetText(body.size() > skipped ? body.substr(skipped) : std::string(), 1);
  return fields;
}

// The name of the item with the id; `defined` says whether a definition has the id (else record 0,
// whose name is empty, answers). An id beyond 16 bits ends the message.
std::string NoticeItemName(int32_t id, bool* defined = nullptr) {
  const int32_t record = ItemIndexOfId(RangeChecked<uint16_t>(id));
  if (defined != nullptr) *defined = record != 0;
  return ItemRecord(record).Name.str();
}

const EffectTableRecord* NoticeEffect(int32_t id) {
  return EffectTable != nullptr ? EffectTable->FindEffect(id) : nullptr;
}

// The effect's name followed by the remark, or the remark alone when the effect table has no such effect.
std::string EffectRemark(int32_t effectId, const std::string& remark) {
  const EffectTableRecord* effect = NoticeEffect(effectId);
  return effect != nullptr ? effect->name.str() + remark : remark;
}

void PostUnlessEmpty(const std::string& text) {
  if (!text.empty()) PostTicker(text);
}

// --- 2/1: an effect refused, by status.
void EffectRefused(TNetCommon_Read& fields) {
  const uint8_t status = fields.ReadByte();
  const int32_t value = fields.ReadInteger();
  switch (status) {
    case 1:
    case 3:
      PostTicker(GB("效果添加失败"));
      break;
    case 2:
      PostTicker(GB("条件不足,无法添加效果"));
      break;
    case 4:
      PostTicker(EffectRemark(value, GB("效果内无法使用")));
      break;
    case 5:
      if (value != 0) PostTicker(Joined("<", NoticeItemName(value), ">" + GB("物品已使用")));
      break;
    default:
      break;
  }
}

// --- 2/2: effects added (list kinds 1, 2 and 4) or expired (3). Only whole records are read: a count
// beyond the body ends the list at its last whole record.
void EffectAdded(TNetCommon_Read& fields) {
  const int32_t id = fields.ReadInteger();
  const uint8_t announce = fields.ReadByte();
  const int64_t remainingMs = fields.ReadInt64();
  const int32_t value1 = fields.ReadInteger();
  const int32_t value2 = fields.ReadInteger();
  const int32_t value3 = fields.ReadInteger();
  const EffectTableRecord* effect = NoticeEffect(id);
  EnsureEffectManager().AddEffect(id, kAddedEffectFlag, remainingMs, 0, 0, value1, value2, value3, effect);
  if (effect == nullptr) {
    PostTicker(GB("效果添加成功"));
  } else if (remainingMs == 0) {
    PostUnlessEmpty(effect->notice.str());
  } else if (announce <= 1) {
    PostTicker(effect->notice.str() + GB(",剩余时间为") + TvoTime_New::MsToDurationText(false, remainingMs));
  }
}

void EffectExpired(TNetCommon_Read& fields) {
  const int32_t id = fields.ReadInteger();
  if (id == 0) return;
  EnsureEffectManager().RemoveEffect(id);
  PostTicker(EffectRemark(id, GB("效果到达使用时间")));
}

void EffectsChanged(TNetCommon_Read& fields) {
  const uint8_t kind = fields.ReadByte();
  const uint8_t count = fields.ReadByte();
  const bool added = kind == 1 || kind == 2 || kind == 4;
  if (!added && kind != 3) return;
  const int32_t recordBytes = added ? kAddedEffectBytes : kExpiredEffectBytes;
  for (uint8_t i = 0; i < count && fields.BytesLeft() >= recordBytes; ++i) {
    if (added) {
      EffectAdded(fields);
    } else {
      EffectExpired(fields);
    }
  }
}

// --- 2/3: an item or effect use refused. Only the code's low byte counts, as a signed value.
void UseRefused(TNetCommon_Read& fields) {
  const auto code = static_cast<int8_t>(fields.ReadWord() & 0xFF);
  const int32_t effectId = fields.ReadInteger();
  const int32_t third = fields.ReadInteger();  // the item id, or the hours of the online-time rules
  if (code >= 0) {
    EnsureEffectManager().ShowUsageRefusal(static_cast<uint8_t>(code), effectId, third);
    return;
  }
  if (code == -1 || code == -2) {
    const std::string& remark = code == -1 ? GB("]已使用") : GB("]使用期间，无法自修");
    if (third > 0) {
      PostTicker(Joined("[", NoticeItemName(third), remark));
    } else if (effectId > 0) {
      const EffectTableRecord* effect = NoticeEffect(effectId);
      PostTicker(effect != nullptr ? Joined("[", effect->name.str(), remark) : GB("无法使用"));
    }
    return;
  }
  if (third > 0) {
    PostTicker(NoticeItemName(third) + GB("无法使用"));
  } else if (effectId > 0) {
    PostTicker(EffectRemark(effectId, GB("效果添加失败")));
  }
}

void EffectFamily(uint8_t second, TNetCommon_Read& fields) {
  switch (second) {
    case 1:
      EffectRefused(fields);
      break;
    case 2:
      EffectsChanged(fields);
      break;
    case 3:
      UseRefused(fields);
      break;
    case 4:
      EnsureEffectManager().SetEffectBits(1, static_cast<uint32_t>(fields.ReadInteger()));
      break;
    default:
      break;
  }
}

// --- 3/2: a move refused, by reason.
void MoveRefused(TNetCommon_Read& fields) {
  static constexpr struct {
    uint8_t reason;
    const char* text;
  } kReasons[] = {{2, "移动失败"},
                  {3, "战斗中，不能移动"},
                  {4, "运镖中，不能移动"},
                  {5, "坐船中，不能移动"},
                  {6, "搭车中，不能移动"},
                  {10, "不是队长，不能移动"},
                  {11, "队友在战斗中，不能移动"},
                  {12, "队友在运镖中，不能移动"},
                  {13, "队友在坐船中，不能移动"},
                  {14, "队友在搭车中，不能移动"},
                  {15, "监狱中，不能移动"}};
  const uint8_t reason = fields.ReadByte();
  for (const auto& row : kReasons) {
    if (row.reason == reason) PostTicker(Utf8ToGb(row.text));
  }
}

// --- 4/1: the daily login state. The gift window opens once while the character plays, when the
// word's high byte (the reward taken) is 0; the free-PK consent box is offered once per run.
void DailyLoginState(THandlerContext& ctx, TNetCommon_Read& fields) {
  const uint16_t word = fields.ReadWord();
  const uint16_t second = fields.ReadWord();
  if (qo_Role != nullptr) {
    qo_Role->DailyLoginWord = word;
    qo_Role->LoginGiftValue = second;
    uint8_t day = 0;
    uint8_t taken = 0;
    TDayLoginItemTBManager::SplitWord(word, day, taken);
    if (taken == 0 && !qo_Role->DailyGiftOffered) OpenDayLogin();
    qo_Role->DailyGiftOffered = true;
  }
  ShowFreePkWarning(ctx);
}

void DailyLoginFamily(THandlerContext& ctx, uint8_t second, TNetCommon_Read& fields) {
  if (second == 1) {
    DailyLoginState(ctx, fields);
  } else if (second == 2) {
    const uint8_t result = fields.ReadByte();
    if (result == 0) PostTicker(GB("领取每日奖励成功"));
    if (result == 1) PostTicker(GB("领取每日奖励失败"));
  }
}

// --- 5 and 7: numbered notices. The parameters are cleared, then read in order; a sixth parameter ends
// the message.
void ReadNoticeParameters(TNetCommon_Read& fields) {
  ClearNoticeParameters();
  const uint8_t count = fields.ReadByte();
  for (size_t i = 0; i < count; ++i) {
    if (i >= kNoticeParameterCount) throw ERangeError();
    NoticeParameters[i].number = fields.ReadInteger();
    NoticeParameters[i].text = fields.ReadString16();
  }
}

void NumberedNotice(TNetCommon_Read& fields) {
  const uint16_t number = fields.ReadWord();
  ReadNoticeParameters(fields);
  if (number == kItemStillActiveNotice) {
    bool defined = false;
    const std::string name = NoticeItemName(NoticeParameters[0].number, &defined);
    if (defined) PostTicker(name + NoticeText(number));
  } else if (number != kSilentNotice) {
    PostUnlessEmpty(NoticeText(number));
  }
}

void NoticeByKind(THandlerContext& ctx, TNetCommon_Read& fields) {
  const uint8_t kind = fields.ReadByte();
  const uint16_t number = fields.ReadWord();
  if (kind == kKindWithoutNotice) return;
  ReadNoticeParameters(fields);
  std::string text = NoticeText(number);
  if (number == kSectVictoryNotice) {
    text = Joined("<", SectNameById(NoticeParameters[0].number), ">" + text);
  } else if (text.empty()) {
    return;
  }
  PostServerNotice(ctx, kind, text, 0, 0, 0);
}

// --- 6: a martial art's proficiency gain.
void ProficiencyGain(TNetCommon_Read& fields) {
  const int32_t artId = fields.ReadInteger();
  const int32_t gain = fields.ReadInteger();
  if (artId <= 0 || gain <= 0 || KFManager == nullptr) return;
  const std::string name = KFManager->ArtName(artId);
  if (!name.empty()) PostTicker(GB("武功<") + name + GB(">获得熟练度") + Format("%d", gain));
}

// --- 8: the own kill tally (1), the person ranking (2) and the sect ranking (3) of a large battle. A
// ranking record is read only when it lies whole in the body; an entry outside 1..5 or a value above
// 65535 ends the message.
bool PersonRankWhole(const TNetCommon_Read& fields) {
  if (fields.BytesLeft() < kRankHeadBytes + 2) return false;
  const uint16_t length = ByteStringToWordAt(fields.Text(), fields.Position() + kRankHeadBytes);
  return fields.BytesLeft() >= kRankHeadBytes + 2 + length;
}

// The entry number (1..5) and value of a ranking record.
size_t RankEntryIndex(uint8_t entry, uint32_t value) {
  if (entry < 1 || entry > kRankEntries || value > kMostRankValue) throw ERangeError();
  return entry - 1u;
}

void RankingFamily(uint8_t second, TNetCommon_Read& fields) {
  if (second == 1) {
    const uint16_t tally = fields.ReadWord();
    if (qo_Role != nullptr) qo_Role->PersonKillValue = tally;
    return;
  }
  if (second != 2 && second != 3) return;
  const uint8_t count = fields.ReadByte();
  for (uint8_t i = 0; i < count; ++i) {
    if (second == 2 ? !PersonRankWhole(fields) : fields.BytesLeft() < kSectRankBytes) break;
    const uint8_t entry = fields.ReadByte();
    const auto value = static_cast<uint32_t>(fields.ReadInteger());
    if (second == 2) {
      const std::string name = fields.ReadString16();
      const size_t index = RankEntryIndex(entry, value);
      if (qo_Role != nullptr) qo_Role->TitledValues[index] = {name, static_cast<uint16_t>(value)};
    } else {
      const uint8_t sectCode = fields.ReadByte();
      const size_t index = RankEntryIndex(entry, value);
      if (qo_Role != nullptr) qo_Role->SectRanking[index] = {sectCode, static_cast<uint16_t>(value)};
    }
  }
}

// --- 9/1: the coin exchange list replaces the stored one (through the capped reader), then shows.
void ReceiveCoinExchangeList(const std::string& rest) {
  StartMessageFields();
  TRole_SyncInfo spare;
  TRole_SyncInfo& sync = qo_Role != nullptr ? *qo_Role->SyncInfo : spare;
  sync.ReadExchangeList(rest);
  ShowCoinExchangeListLive();
}

// --- 10/1: a sparring invitation from a player the directory knows, asked for 60 seconds (the end of
// the countdown refuses); merchants are not asked.
void SparringInvitation(THandlerContext& ctx, TNetCommon_Read& fields) {
  const int32_t inviterId = fields.ReadInteger();
  bool known = false;
  const std::string name = PlayerNameOf(inviterId, &known);
  if (!known) return;
  const std::string text = name + GB("邀请你单人切磋") + GB("，需扣除一张比武帖");
  if (HudServices != nullptr) HudServices->ClearPendingCommand();
  const Tqo_Man* own = OwnPersonOrNull();
  if (own != nullptr && IsMerchantRank(own->GetProfession())) return;
  ctx.stage.SetWaitingForFight();
  if (Dox_OKCancelForm != nullptr) {
    Dox_OKCancelForm->AskWithCountdown(
        inviterId, text, [](bool ok, int32_t tag) { AnswerTicketDuelInvitation(tag, tag, ok); },
        kSparringSeconds);
    // A waiting box before may have hidden the OK button: an invitation is always answerable.
    Dox_OKCancelForm->okButton->SetVisible(true);
    Dox_OKCancelForm->cancelButton->left = kSparringCancelLeft;
  }
  if (ListWindowServices != nullptr) ListWindowServices->CloseListWindow();
}

// --- 11/1: the sparring battle's end countdown, while a battle runs.
void SparringEndCountdown(TNetCommon_Read& fields) {
  const uint8_t kind = fields.ReadByte();
  const int32_t seconds = fields.ReadInteger();
  if (QM_Fight != nullptr && QM_Fight->CountdownText != nullptr)
    QM_Fight->CountdownText->Start(kind, seconds);
}

// --- 12: a point card's recharge result.
void RechargeResult(THandlerContext& ctx, TNetCommon_Read& fields) {
  const uint8_t result = fields.ReadByte();
  const int32_t points = fields.ReadInteger();
  const std::string cardNumber = fields.ReadString16();
  ShowCardRechargeResult(ctx, result, points, cardNumber);
}

// --- mall
constexpr uint8_t kCatalogueFamily = 9;
constexpr uint8_t kMallCatalogue = 2;

// 9/2: the catalogue replaces the stored one (the own character remembers that it has arrived), then
// the mall opens with it.
void ReceiveMallCatalogue(const std::string& rest) {
  StartMessageFields();  // the catalogue reader reads through the shared reader
  if (qo_Role != nullptr) {
    qo_Role->SyncInfo->ReadMallCatalogue(rest);
  } else {
    TRole_SyncInfo().ReadMallCatalogue(rest);
  }
  if (CommerceServices != nullptr) CommerceServices->OpenMallWithCatalogue();
}
// --- end mall

constexpr uint8_t kExchangeCatalogue = 1;

void CatalogueFamily(uint8_t second, const std::string& body) {
  if (second == kExchangeCatalogue) ReceiveCoinExchangeList(body.substr(2));
  if (second == kMallCatalogue) ReceiveMallCatalogue(body.substr(2));  // mall
}

}  // namespace

void HandleNoticeFamilyMessage(THandlerContext& ctx, std::string& body) {
  if (body.empty()) return;
  const auto family = static_cast<uint8_t>(body[0]);
  const auto second = static_cast<uint8_t>(body.size() >= 2 ? body[1] : 0);
  // The fields after the second byte (sub-codes 2..4 and 8..11) and after the sub-code (5..7, 12).
  TNetCommon_Read afterSecond = FieldsAfter(body, 2);
  TNetCommon_Read afterFamily = FieldsAfter(body, 1);
  switch (family) {
    case kRewardBagFamily:
      if (RewardBagMessageHook) RewardBagMessageHook(body);
      break;
    case kEffectFamily:
      EffectFamily(second, afterSecond);
      break;
    case kMoveFamily:
      if (second == 2) MoveRefused(afterSecond);
      break;
    case kDailyLoginFamily:
      DailyLoginFamily(ctx, second, afterSecond);
      break;
    case kNumberedNotice:
      NumberedNotice(afterFamily);
      break;
    case kProficiencyGain:
      ProficiencyGain(afterFamily);
      break;
    case kNoticeByKind:
      NoticeByKind(ctx, afterFamily);
      break;
    case kRankingFamily:
      RankingFamily(second, afterSecond);
      break;
    case kCatalogueFamily:
      CatalogueFamily(second, body);
      break;
    case kSparringFamily:
      if (second == 1) SparringInvitation(ctx, afterSecond);
      break;
    case kSparringEndFamily:
      if (second == 1) SparringEndCountdown(afterSecond);
      break;
    case kRechargeResult:
      RechargeResult(ctx, afterFamily);
      break;
    default:
      break;
  }
}
