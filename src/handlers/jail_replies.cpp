// Message 175, the jail and public-enemy family: the prisoner list of a jail (sub-code 1), the result of a
// rescue (2), the answer to a public-enemy seizure (3), the rescued player's notice (4) and a person's
// rank bytes (5).
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/persons/name_plate_tables.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/ranges.h"
#include "common/text_utils.h"
#include "features/organisations/jail_list_form.h"
#include "features/organisations/map_actions.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "handlers/message_table.h"
#include "handlers/receive_dispatcher.h"
#include "link/msg_sender.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr uint8_t kJailFamily = 175;
constexpr size_t kPrisonerRecordBytes = 8;

// The player directory's name of an id; empty when the directory does not know it.
// 1: two bytes passed over, then 8-byte records (id, jailed-until) to the end; trailing bytes of a
// record cut short are ignored. An empty list hides the window and says that nobody is in jail; a
// negative id or time ends the message with the records before it kept, the window not shown again.
void PrisonerList(TBodyReader& reader) {
  Tfy_PureListForm& window = JailListWindow();
  const size_t rest = reader.Remaining();
  const size_t count = rest > 2 ? (rest - 2) / kPrisonerRecordBytes : 0;
  if (count == 0) {
    window.Close();
    PostTicker(GB("目前无任何人在监狱里..."), 0);
    return;
  }
  reader.Skip(2);
  window.prisoners.assign(count, TPrisonerEntry{});
  for (TPrisonerEntry& entry : window.prisoners) {
    entry.id = reader.Named("prisoner id").Long();
    entry.jailedUntil = reader.Named("jailed until").Long();
    if (entry.id < 0 || entry.jailedUntil < 0) throw ERangeError("a prisoner's id or time below 0");
    entry.name = CutToWholeCharacters(PlayerNameOf(entry.id), Tfy_PureListForm::kNameBytes);
  }
  window.ShowInMode(window.mode);
}

// 2: two bytes passed over, the prisoner's id and the result byte. The name falls back on the one the
// player chose in the jail window; the window's jail is asked for again so that it shows who is left.
void RescueResult(TBodyReader& reader) {
  reader.Skip(2);
  const int32_t id = reader.Named("prisoner id").Long();
  const uint8_t result = reader.Named("result").Byte();
  std::string name = PlayerNameOf(id);
  const bool known = qo_PlayerManager != nullptr && qo_PlayerManager->FindPlayer(id) != nullptr;
  if (!known) name = fy_PureListForm != nullptr ? fy_PureListForm->chosenName : std::string();
  switch (result) {
    case 1:
      PostTicker(GB("救人成功_") + name + GB("已被传送至岑一苇处(游戏记录点)"), 0);
      break;
    case 2:
      PostTicker(GB("银两不足，救人失败！"), 0);
      break;
    case 3:
      PostTicker(name + GB("不在线上") + GB("，") + GB("救人") + GB("失败") + GB("！"), 0);
      break;
    default:
      // An unknown result posts an empty notice.
      PostTicker(std::string(), 0);
      break;
  }
  if (fy_PureListForm != nullptr && qo_MsgSender != nullptr)
    qo_MsgSender->SendJailChoice(static_cast<uint16_t>(fy_PureListForm->jailCode));
}

// 3: four bytes passed over, then byte 1 when the clicked player is the own school's public enemy: the
// fight starts; otherwise a member of a school 10..41 is told that the player is not its enemy.
void PublicEnemyAnswer(THandlerContext& ctx, TBodyReader& reader) {
  reader.Skip(4);
  if (reader.Named("enemy flag").Byte() == 1) {
    StartPublicEnemyFight();
    return;
  }
  const uint16_t school = qo_Role != nullptr ? qo_Role->GetFactionId() : 0;
  // The schools 10..41 name themselves from the built-in school names.
  if (Within(school, kFirstBuiltInSchool, kLastBuiltInSchool))
    ctx.stage.ShowMessage(GB("该玩家非") + BuiltInSchoolName(school) + GB("公敌"), nullptr);
}

// 4: the rescuer's id; a rescuer the player directory does not know shows nothing.
void RescuedNotice(THandlerContext& ctx, TBodyReader& reader) {
  const int32_t id = reader.Named("rescuer id").Long();
  const Tqo_Player* rescuer = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(id) : nullptr;
  if (rescuer == nullptr) return;
  ctx.stage.ShowMessage(
      GB("你被") + rescuer->GetName() + GB("搭救出来了") + GB("，") + GB("好好谢谢他吧") + GB("。"), nullptr);
}

// 5: a person's id and its rank bytes A (the second rank byte) and B (the first); the own role keeps
// copies of both.
void RankBytes(TBodyReader& reader) {
  const int32_t id = reader.Named("person id").Long();
  const uint8_t second = reader.Named("second rank").Byte();
  const uint8_t first = reader.Named("first rank").Byte();
  if (Tqo_Man* man = qo_ManManager != nullptr ? qo_ManManager->FindMan(id) : nullptr) {
    man->SetProfession(second);
    man->SetFactionRank(first);
  }
  if (qo_Role != nullptr && static_cast<uint32_t>(id) == qo_Role->OwnId) {
    qo_Role->FactionRank = first;
    qo_Role->Profession = second;
  }
}

constexpr TSubCodeRow kJailRows[] = {
    {1, "PrisonerList", 0, AfterSubCode<PrisonerList>},
    {2, "RescueResult", 0, AfterSubCode<RescueResult>},
    {3, "PublicEnemyAnswer", 0, AfterSubCode<PublicEnemyAnswer>},
    {4, "RescuedNotice", 0, AfterSubCode<RescuedNotice>},
    {5, "RankBytes", 0, AfterSubCode<RankBytes>},
};

}  // namespace

void HandleFamily175(THandlerContext& ctx, std::string& body) {
  // An empty body ends here: the sub-code's read raises, and the message's guard logs it.
  DispatchSubCode(ctx, kJailFamily, TBodyReader(body).Named("sub-code").Byte(), kJailRows, body);
}
