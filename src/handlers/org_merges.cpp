// Message 133 (an organisation was dissolved) and message 173's organisation merges: the question to
// the leader of the absorbed side with its password or refusal, the notices of the outcome, the
// directory changes and the rank list.
#include "handlers/org_merges.h"

#include <string>

#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "handlers/body_reader.h"
#include "handlers/receive_dispatcher.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "services/organisation_services.h"
#include "services/ticker.h"
#include "shell/game_set.h"
#include "shell/stage_ctrl.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t kMergeRefusal = 6;

std::string MergeOrgName(uint16_t orgId) {
  const Tqo_Organization* org = qo_OrgManager != nullptr ? qo_OrgManager->FindOrganization(orgId) : nullptr;
  return org != nullptr ? org->GetName() : std::string();
}

// The organisation leaves the directory: its record goes, and its members belong to `newId` (0: none).
void DropOrganisation(uint16_t orgId, uint16_t newId) {
  if (qo_OrgManager != nullptr) qo_OrgManager->RemoveRecord(orgId);
  if (qo_PlayerManager == nullptr) return;
  if (newId == 0) {
    qo_PlayerManager->ClearOrgId(orgId);
  } else {
    qo_PlayerManager->ChangeOrgId(orgId, newId);
  }
}

// 11: member count, the asking leader's id and the organisation's name. Asked only while the org-merge
// switch is on; a question still open is replaced, and so is the leader a refusal names.
void AskMerge(THandlerContext& ctx, TBodyReader& reader) {
  if (qo_GameSet != nullptr && qo_GameSet->OrgMergeSwitch == 0) return;
  const uint16_t members = reader.Named("member count").Word();
  const int32_t leaderId = reader.Named("leader id").Long();
  if (leaderId < 0) throw ERangeError("a merge leader's id below 0");
  const std::string orgName = reader.Rest();
  ctx.stage.PendingMergePartner = leaderId;
  const std::string question = orgName + GB("组织") + "(" + GB("人数") + ":" + Format("%u", members) +
                               GB("人") + ")" + GB("的") + GB("帮主") + PlayerNameOf(leaderId) +
                               GB("询问你是否愿意合并组织?(合并后你的组织会消失!!!)");
  if (qo_OKCancelForm == nullptr) return;
  if (qo_OKCancelForm->visible && qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, qo_OKCancelForm);
  qo_OKCancelForm->AskWithTag(0, question, [ctx](bool ok, int32_t) { OnOrgMergeAnswer(ctx, ok); });
}

}  // namespace

void HandleFamily133(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t dissolverId = reader.Named("dissolver id").Long();
  const uint16_t orgId = reader.Named("organisation id").Word();
  const std::string orgName = reader.Rest();
  const std::string dissolver = PlayerNameOf(dissolverId);
  DropOrganisation(orgId, 0);
  PostTicker(dissolver + GB("解散") + GB("了") + orgName + GB("组织"), 0);
}

void HandleOrgMerge(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  const uint8_t subCode = reader.Named("sub-code").Byte();
  switch (subCode) {
    case 11:
      AskMerge(ctx, reader);
      break;
    case 12: {
      const uint16_t members = reader.Named("member count").Word();
      PostTicker(GB("你的组织与") + reader.Rest() + "(" + GB("人数") + ":" + Format("%u", members) +
                     GB("人") + ")" + GB("组织") + GB("合并"),
                 0);
      break;
    }
    case 13:
      PostTicker(GB("双方组织合并后的人数超过最大上限,合并失败!"), 0);
      break;
    case 14:
      PostTicker(GB("对方帮主不在线上,无法合并组织"), 0);
      break;
    case 15:
      PostTicker(reader.Rest() + GB("组织") + GB("拒绝与你们合并"), 0);
      break;
    case 17: {
      const uint16_t absorbing = reader.Named("absorbing id").Word();
      const uint16_t absorbed = reader.Named("absorbed id").Word();
      const std::string absorbingName = MergeOrgName(absorbing);
      const std::string absorbedName = MergeOrgName(absorbed);
      DropOrganisation(absorbed, absorbing);
      PostTicker(absorbingName + GB("组织") + GB("合并") + GB("了") + absorbedName + GB("组织"), 0);
      break;
    }
    default:
      break;
  }
}

void ShowOrgRankList(std::string_view rest) {
  if (OrganisationServices != nullptr) OrganisationServices->HandleOrgDiplomacyNotice(std::string(rest));
}

void OnOrgMergeAnswer(THandlerContext ctx, bool ok) {
  if (qo_MsgSender == nullptr) return;
  if (!ok) {
    qo_MsgSender->SendOrgMergeCmd(kMergeRefusal, static_cast<uint32_t>(ctx.stage.PendingMergePartner),
                                  std::string());
    return;
  }
  if (qo_TextInputForm == nullptr) return;
  // The password is typed into the masked editor, which is wiped before the answer runs: the shared
  // editor that other questions read never holds it.
  qo_TextInputForm->AskMaskedText(GB("欲合并组织请输入密码"), [ctx](bool typed, const std::string& password) {
    AnswerOrgMergePassword(ctx.stage.PendingMergePartner, typed, password);
  });
}
