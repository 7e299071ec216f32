// The own character's growth and partner messages: skills deleted (122), the attribute window of pills
// and transmigration with its results (176), the partner relation with its harmony and rapport (179),
// and the answer to a partner invitation.
#include <array>
#include <string>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "link/msg_sender.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "shell/game_set.h"
#include "shell/stage_ctrl.h"

namespace {

// Applies the server's replies on growth and partnership to the own role and tells the player
// through the ticker. Deletions change the role's records first and then notify the growth
// service. Pill codes either open the attribute window, with modes looked up in a table, or report
// a result and close it. A partner invitation leaves the inviter's id in the stage, where
// AnswerPartnerInvite finds it once the player has answered. The role, the services and the
// managers may be absent and are checked before use.
constexpr uint8_t kDeleteLifeSkills = 3;
constexpr uint8_t kDeleteArts = 2;
// The highest valid index, not a count: skills run from 0 to 10.
constexpr uint16_t kLastLifeSkill = 10;

void DeleteLifeSkills(TBodyReader& reader) {
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    // Both fields are read before the checks, so the record is consumed even when there is no
    // role.
    const uint16_t skill = r.Word();
    const uint8_t level = r.Byte();
    // Guards the index below. Records handled before a bad one keep their changes.
    if (skill > kLastLifeSkill) throw ERangeError();
    if (qo_Role == nullptr) return;
    LifeSkillRecord& record = qo_Role->LifeSkills[skill];
    // The level becomes whatever the message says, not necessarily 0; only the proficiency is
    // always reset.
    record.level = level;
    record.proficiency = 0;
  });
}

void DeleteArt(uint16_t artId) {
  if (qo_Role == nullptr) return;
  Tqo_Role& role = *qo_Role;
  for (ArtRecord& art : role.Arts) {
    if (art.artId != artId) continue;
    art = ArtRecord{};
    // The check keeps the count from going below 0. Only the first matching record is removed.
    if (role.ArtCount > 0) --role.ArtCount;
    break;
  }
  // Called after the loop, not inside it, so the records are not rearranged while being walked.
  role.CompactArtRecords();
  // Goes through every slot without stopping at a match, so no slot keeps an art that was deleted.
  for (uint16_t& equipped : role.EquippedArts) {
    if (equipped == artId) equipped = 0;
  }
}

// The window's mode and second mode value (-1: unchanged) of the codes that open it.
struct TPillWindowMode {
  uint8_t code;
  int32_t mode;
  int32_t secondMode;
};
constexpr int32_t kUnchanged = -1;
// Code 11, for example, opens the window with mode 6 and second mode 1. HandleAttributePill
// searches this table first, so a code added here no longer reaches the result branches below it.
constexpr TPillWindowMode kPillWindowModes[] = {
    {1, 1, kUnchanged},   {4, 2, kUnchanged},   {5, 5, 1},           {7, 3, 0},  {9, 4, 0},
    {11, 6, 1},           {13, 7, 1},           {15, 8, kUnchanged}, {17, 9, 1}, {19, 10, kUnchanged},
    {21, 11, kUnchanged}, {23, 12, kUnchanged},
};

const TPillWindowMode* PillWindowModeOf(uint8_t code) {
  for (const TPillWindowMode& entry : kPillWindowModes) {
    if (entry.code == code) return &entry;
  }
  // Null means the code does not open the window.
  return nullptr;
}

void CloseAttributeWindow() {
  if (GrowthServices != nullptr) GrowthServices->CloseAttributeWindow();
}

// The first notice of a pill result 1 by code (codes 6 to 24); empty: none.
std::string PillOverUsedNotice(uint8_t code) {
  switch (code) {
    case 6:
      return GB("吃红蛋的数量太多");
    case 8:
      return GB("一生最多吃10颗");
    case 10:
    case 12:
    case 14:
    case 18:
    case 20:
      return GB("使用超过次数");
    // Codes 16, 22 and 24 end here: their result 1 closes the window without a notice.
    default:
      return {};
  }
}

// The name of a person of the current scene; false when it is not there.
bool ScenePersonName(int32_t personId, std::string& name) {
  const Tqo_Man* person = qo_ManManager != nullptr ? qo_ManManager->FindMan(personId) : nullptr;
  if (person == nullptr) return false;
  name = person->GetName();
  return true;
}

// A notice of the person's name followed by the text; nothing when the person is not in the scene.
void PersonNotice(int32_t personId, const std::string& prefix, const std::string& text) {
  std::string name;
  // The prefix goes before the name: code 10 of the partner messages gives 指定, the name, then the
  // text.
  if (ScenePersonName(personId, name)) PostTicker(prefix + name + text);
}

}  // namespace

void HandleSkillDeleted(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t kind = reader.Byte();
  if (kind == kDeleteLifeSkills) {
    DeleteLifeSkills(reader);
  } else if (kind == kDeleteArts) {
    ReadRecordsUntilEmpty(reader, [](TBodyReader& r) { DeleteArt(r.Word()); });
  } else {
    // For other kinds the words are read and dropped; the completion notice below still follows.
    ReadRecordsUntilEmpty(reader, [](TBodyReader& r) { r.Word(); });
  }
  // Told only after all records are applied, so the role is already up to date. An ERangeError
  // from a bad skill index skips this and the notice.
  if (GrowthServices != nullptr) GrowthServices->SkillDeletionDone();
  PostTicker(GB("删除成功"));
}

void HandleAttributePill(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t code = reader.Byte();
  if (const TPillWindowMode* opening = PillWindowModeOf(code)) {
    std::array<uint8_t, 7> values{};
    for (uint8_t& value : values) value = reader.Byte();
    if (GrowthServices != nullptr)
      GrowthServices->OpenAttributeWindow(values, opening->mode, opening->secondMode);
    return;
  }
  if (code == 2 || code == 3) {
    const uint8_t result = reader.Byte();
    if (result == 1) PostTicker(code == 2 ? GB("您已经使用过脱胎换骨丹") : GB("您已经使用过易筋洗髓丹"));
    if (result == 2) PostTicker(GB("您所设定的属性值不符合规定"));
    if (result == 3) PostTicker(GB("设定属性成功"));
    // For codes 2 and 3 an unknown result leaves the window open, whereas the even codes from 6 to
    // 24 close it on any result.
    if (result >= 1 && result <= 3) CloseAttributeWindow();
    return;
  }
  if (code >= 6 && code <= 24 && code % 2 == 0) {
    const uint8_t result = reader.Byte();
    if (result == 1) {
      const std::string notice = PillOverUsedNotice(code);
      if (!notice.empty()) PostTicker(notice);
    }
    if (result == 2) PostTicker(GB("您所设定的属性值不符合规定"));
    if (result == 3) PostTicker(GB("设定属性成功"));
    CloseAttributeWindow();
    return;
  }
  if (code == 25) {
    switch (reader.Byte()) {
      case 1:
        PostTicker(GB("已使用过完美属性丹"));
        break;
      case 2:
        PostTicker(GB("已拥有基本武功，无法使用此物品"));
        break;
      case 3:
        PostTicker(GB("初始属性错误，不能使用"));
        break;
      case 4:
        PostTicker(GB("已佩戴用于属性的装备，无法使用此物品"));
        break;
      default:
        break;
    }
    // Also reached for a reason without a notice.
    CloseAttributeWindow();
  }
}

void HandlePartnerMessage(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  switch (reader.Byte()) {
    case 1: {
      // With the switch off the invitation is dropped unanswered, and the stored inviter id stays
      // as it was.
      if (qo_GameSet == nullptr || qo_GameSet->PartnerInviteSwitch == 0) return;
      ctx.stage.PartnerInviterId = reader.Long();
      std::string name;
      // An inviter outside the current scene has no name to show, so no question is asked and no
      // answer goes out.
      if (!ScenePersonName(ctx.stage.PartnerInviterId, name) || HudServices == nullptr) return;
      // The answer comes through a callback, so it holds its own copy of the context rather than a
      // reference to this call's parameter. It is mutable because AnswerPartnerInvite takes the
      // context by non-const reference.
      HudServices->AskWithTag(0, name + GB("想要邀你成为合体对象"),
                              [ctx](bool ok, int32_t tag) mutable { AnswerPartnerInvite(ctx, ok, tag); });
      return;
    }
    case 2:
      PersonNotice(reader.Long(), std::string(), GB("对你使用感情培养指令"));
      return;
    case 3:
      PersonNotice(reader.Long(), std::string(), GB("与你取消合体关系"));
      return;
    case 4:
      PostTicker(GB("使用感情培养指令成功"));
      return;
    case 5:
      PostTicker(GB("合体对象不在线上"));
      return;
    case 6:
      PostTicker(GB("配合度不足"));
      return;
    case 7:
      PostTicker(GB("您没有合体对象"));
      return;
    case 8:
      PersonNotice(reader.Long(), std::string(), GB("已有其他合体对象"));
      return;
    case 9: {
      const int32_t partner = reader.Long();
      // Stored even if the partner is not in the scene; only the notice depends on that.
      if (qo_Role != nullptr) qo_Role->PartnerId = partner;
      PersonNotice(partner, std::string(), GB("与您成为合体对象"));
      return;
    }
    case 10:
      PersonNotice(reader.Long(), GB("指定"), GB("成为合体对象失败"));
      return;
    case 11: {
      const int32_t partner = reader.Long();
      // Thrown before the role is touched, so a negative id changes nothing.
      if (partner < 0) throw ERangeError();
      const uint8_t harmony = reader.Byte();
      const uint8_t rapport = reader.Byte();
      if (qo_Role != nullptr) qo_Role->PartnerId = partner;
      PostTicker(GB("目前的配合度:") + Format("%u", harmony) + " " + GB("目前默契值:") +
                 Format("%u", rapport));
      if (qo_Role != nullptr) {
        qo_Role->Teamwork = harmony;
        qo_Role->Rapport = rapport;
      }
      return;
    }
    case 12: {
      const uint8_t harmony = reader.Byte();
      PostTicker(GB("目前的配合度:") + Format("%u", harmony));
      // Updates the harmony alone; the rapport from an earlier code 11 stays.
      if (qo_Role != nullptr) qo_Role->Teamwork = harmony;
      return;
    }
    default:
      return;
  }
}

void AnswerPartnerInvite(THandlerContext& ctx, bool ok, int32_t /*tag*/) {
  // Sends 1 for yes and 2 for no, using the id stored with the invitation rather than the tag. The
  // role's PartnerId is not set here but by codes 9 and 11.
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendMergeAnswer(static_cast<uint32_t>(ctx.stage.PartnerInviterId), ok ? 1 : 2);
}
