// Message 184's look changes and small state ends (16, 150, 170..173, 181), message 190's lifelong NPC
// school flag and timed state ends, message 199, the customer-service chat line, and the answer of the
// organisation merge password.
#include <algorithm>
#include <array>
#include <string>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/battle_director.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/kit/high_level_skill.h"
#include "handlers/body_reader.h"
#include "handlers/leisure_rows.h"
#include "handlers/message_handlers.h"
#include "handlers/receive_dispatcher.h"
#include "hud/command_menu.h"
#include "link/msg_sender.h"
#include "media/resource_root.h"
#include "platform/screen_cursors.h"
#include "scene/npc_data.h"
#include "scene/scene_ctrl.h"
#include "services/companion_services.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"
#include "ui/cursor.h"

namespace {

// A look record: a 32-bit person (or owner) id and a 16-bit look code.
constexpr size_t kLookRecordBytes = 6;
// Look codes that stand for the NPC 41087, whose figure they take.
constexpr std::array<uint16_t, 6> kLookAliasCodes = {40022, 41011, 41012, 41028, 41038, 41051};
constexpr uint16_t kLookAliasNpc = 41087;
// Codes up to 10000 are built-in figures; 5..13 are renumbered (index code - 5), the others stay.
constexpr uint16_t kLookBuiltInLast = 10000;
constexpr std::array<uint16_t, 9> kLookBuiltInFigures = {6, 7, 8, 128, 129, 130, 132, 133, 134};
// The flickering figures whose frames run from the tick the person takes them.
constexpr std::array<uint16_t, 3> kLookTimedFigures = {41107, 41109, 41111};
// In this map a person without a figure is shown with the map's own figure.
constexpr uint16_t kLookFigureMap = 3345;
constexpr uint16_t kLookFigureMapFigure = 10102;
// The guessing cursor: its file and slot, and how long it runs before the own person changes.
constexpr char kLookGuessCursor[] = "cursor\\cur40_02.ani";
constexpr int32_t kLookGuessCursorSlot = 103;
constexpr int32_t kLookGuessMs = 5000;
constexpr int32_t kLookTargetingKind = 11;
// The learning-point pills whose removal 184/172 tells.
constexpr uint16_t kLookLifePill = 28165;
constexpr uint16_t kLookBlessPill = 28201;
constexpr uint16_t kLookGreatBlessPill = 63555;
// The customer-service chat line's kind.
constexpr uint8_t kLookServiceChatKind = 7;
constexpr uint8_t kLookMergePassword = 5;
constexpr uint8_t kLookMergeRefusal = 6;

// The figure of a look code: the NPC aliases first, then the built-in figures, then the figure of the
// NPC record the code names (record 0's when the NPC data has none).
uint16_t LookFigureOf(uint16_t code) {
  if (std::find(kLookAliasCodes.begin(), kLookAliasCodes.end(), code) != kLookAliasCodes.end())
    code = kLookAliasNpc;
  if (code <= kLookBuiltInLast) {
    if (code >= 5 && code < 5 + kLookBuiltInFigures.size()) return kLookBuiltInFigures[code - 5];
    return code;
  }
  return NpcMainTable.Records[FindNpcRecord(code)].figure;
}

void SetOwnFigure(uint16_t figure) {
  if (qo_CommandForm == nullptr) return;
  qo_CommandForm->ownFigure = figure;
  qo_CommandForm->ownFigureChanged = 1;
}

// A person of the scene takes the figure; figure 0 gives it its own look again (but the map's figure in
// the map that has one).
void ApplyPersonFigure(Tqo_Man& person, uint16_t figure) {
  if (std::find(kLookTimedFigures.begin(), kLookTimedFigures.end(), figure) != kLookTimedFigures.end())
    person.FigureTick = FrameTick;
  if (figure == 0 && qo_SceneCtrl != nullptr && qo_SceneCtrl->SceneId == kLookFigureMap)
    figure = kLookFigureMapFigure;
  person.Transformed = figure != 0 ? 1 : 0;
  person.FigureId = figure;
}

// The own person guessed wrong: the guessing cursor runs, and when it ends the own person takes the
// figure kept as the stage controller's pending figure.
void StartGuessChange(THandlerContext& ctx, uint16_t figure) {
  ctx.stage.PendingFigure = figure;
  ScreenCursors().LoadSlot(kLookGuessCursorSlot, ResourceRoot + kLookGuessCursor);
  if (qo_Cursor == nullptr) return;
  qo_Cursor->StartTimedAction(kLookGuessMs, [ctx](int32_t /*elapsedMs*/) {
    if (Tqo_Man* own = OwnPersonOrNull()) {
      own->Transformed = 1;
      own->FigureId = static_cast<uint16_t>(ctx.stage.PendingFigure);
    }
    PostTicker(GB("猜错了"));
  });
}

// 16: the castration is done.
void HandleSelfCastration(TBodyReader& /*reader*/) {
  PostTicker(GB("自宫成功"));
  if (qo_Role != nullptr) qo_Role->SelfFlag = 1;
}

// 150: persons take other figures, record by record. Exactly one byte left after a record is that
// record's final flag; a record cut short ends the list unapplied.
void HandlePersonLooks(THandlerContext& ctx, TBodyReader& reader) {
  while (reader.Remaining() >= kLookRecordBytes) {
    const int32_t id = reader.Long();
    const uint16_t figure = LookFigureOf(reader.Word());
    const uint8_t finalFlag = reader.Remaining() == 1 ? reader.Byte() : 0;
    const bool own = IsOwnPersonId(id);
    if (own && finalFlag == 1) {
      StartGuessChange(ctx, figure);
      return;
    }
    if (own) SetOwnFigure(figure);
    if (Tqo_Man* person = qo_ManManager != nullptr ? qo_ManManager->FindMan(id) : nullptr)
      ApplyPersonFigure(*person, figure);
  }
}

// 181: children take other figures; the child actor's id is its owner's plus 30,000,000.
void HandleChildLooks(TBodyReader& reader) {
  while (reader.Remaining() >= kLookRecordBytes) {
    const int32_t ownerId = reader.Long();
    const uint16_t figure = LookFigureOf(reader.Word());
    if (IsOwnPersonId(ownerId)) SetOwnFigure(figure);
    if (CompanionServices != nullptr)
      CompanionServices->SetChildFigure(ownerId + Tqo_Man::kChildIdOffset, figure);
  }
}

// 170: the quick point removal ended.
void HandleQuickPointRemovalEnd(TBodyReader& /*reader*/) {
  if (qo_CommandForm != nullptr) qo_CommandForm->quickPointRemoval = 0;
  PostTicker(GB("你的快速消点状态 已经结束了"));
}

// 171: the targeting cursor of kind 11 starts.
void HandleTargetCursorStart(TBodyReader& /*reader*/) {
  if (qo_CommandForm != nullptr) qo_CommandForm->targetingTick = FrameTick;
  if (qo_Cursor == nullptr) return;
  qo_Cursor->SetKind(kLookTargetingKind);
  qo_Cursor->SetTargeting(true);
}

// 172: i32 learning points a pill removed, told by the pill last used.
void HandlePillPointsRemoved(THandlerContext& ctx, TBodyReader& reader) {
  const int32_t points = reader.Named("points").Long();
  const uint16_t pill = qo_CommandForm != nullptr ? qo_CommandForm->lastPointPill : 0;
  std::string text;
  if (pill == kLookLifePill) text = GB("你的生生造化丹消了");
  if (pill == kLookBlessPill) text = GB("你的神佑丹消了");
  if (pill == kLookGreatBlessPill) text = GB("你的特级神佑丹消了");
  if (!text.empty()) text += std::to_string(points) + GB("学点");
  ctx.stage.ShowMessage(text, nullptr);
}

// 173: i32 combatant, u16 number: the battle picture shows "+number" rising over the combatant.
void HandleBattleGainNumber(TBodyReader& reader) {
  const int32_t combatant = reader.Named("combatant").Long();
  const uint16_t number = reader.Named("number").Word();
  if (QM == nullptr) return;
  QM->GainCombatantId = combatant;
  QM->GainNumberText = std::to_string(number);
  QM->GainShown = 1;
  QM->GainStartTick = FrameTick;
}

constexpr TSubCodeRow kLookChangeRows[] = {
    {16, "HandleSelfCastration", 0, AfterSubCode<HandleSelfCastration>},
    {150, "HandlePersonLooks", 0, AfterSubCode<HandlePersonLooks>},
    {170, "HandleQuickPointRemovalEnd", 0, AfterSubCode<HandleQuickPointRemovalEnd>},
    {171, "HandleTargetCursorStart", 0, AfterSubCode<HandleTargetCursorStart>},
    {172, "HandlePillPointsRemoved", 0, AfterSubCode<HandlePillPointsRemoved>},
    {173, "HandleBattleGainNumber", 0, AfterSubCode<HandleBattleGainNumber>},
    {181, "HandleChildLooks", 0, AfterSubCode<HandleChildLooks>},
};

}  // namespace

std::span<const TSubCodeRow> LookChangeRows() {
  return kLookChangeRows;
}

void HandleLifelongNpcSchool(uint8_t subCode, std::string_view rest) {
  if (subCode == 20) {
    TBodyReader reader(rest);
    const uint8_t result = reader.Named("result").Byte();
    if (result == 1) {
      if (qo_Role != nullptr) qo_Role->LifelongDisciple = 1;
      PostTicker(GB("设定终身NPC门派成功"));
    } else if (result == 2) {
      PostTicker(GB("设定终身NPC门派失败"));
    }
    return;
  }
  if (qo_Role != nullptr) qo_Role->LifelongDisciple = subCode == 21 ? 1 : 0;
}

void HandleTimedStateEnd(uint8_t subCode) {
  switch (subCode) {
    case 27:
      Tmav_HighLevelSkill::BreadFullness = 0;
      PostTicker(GB("法国面包饱食度时效已过"));
      break;
    case 28:
      Tmav_HighLevelSkill::WaterFullness = 0;
      PostTicker(GB("矿泉水饮水度时效已过"));
      break;
    default:
      Tmav_HighLevelSkill::ProficiencyDoubling = 0;
      PostTicker(GB("你的熟练度加倍加成状态 已经结束了"));
      break;
  }
}

// 199: a byte not used, the i32 speaker number (0: the system), the line's text.
void HandleFamily199(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  reader.Named("unused byte").Byte();
  const int32_t speaker = reader.Named("speaker").Long();
  const std::string text = reader.Rest();
  const std::string line =
      speaker != 0 ? GB("<客>") + std::to_string(speaker) + ": " + text : GB("<客>系统: ") + text;
  if (HudServices != nullptr) HudServices->AddChatLine(line, kLookServiceChatKind, speaker, true);
}

void AnswerOrgMergePassword(int32_t leaderId, bool ok, const std::string& password) {
  if (qo_MsgSender == nullptr) return;
  const auto leader = static_cast<uint32_t>(leaderId);
  if (ok) {
    qo_MsgSender->SendOrgMergeCmd(kLookMergePassword, leader, password);
  } else {
    qo_MsgSender->SendOrgMergeCmd(kLookMergeRefusal, leader, std::string());
  }
}
