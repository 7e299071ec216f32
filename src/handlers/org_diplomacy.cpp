// Messages 173 and 152, the organisations as a whole: diplomacy between organisations (declarations of
// war, calls for help, peace offers and alliances, the answers to them, the news window and the lists),
// and the mail the leader sends to every member.
#include <string>

#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "handlers/org_merges.h"
#include "hud/bird_button.h"
#include "hud/command_menu.h"
#include "scene/scene_ctrl.h"
#include "services/gm_tool_services.h"
#include "services/hud_services.h"
#include "services/list_window_services.h"
#include "services/organisation_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

// The diplomacy state of the command window: the own proposal awaits its answer, or a message came.
constexpr uint8_t kAwaitingAnswer = 1;
constexpr uint8_t kAnswerCame = 2;
constexpr int32_t kDiplomacyListKind = 14;

// The own organisation's name from the directory; empty when it is not there.
std::string OwnOrgName() {
  const Tqo_Man* own = OwnPersonOrNull();
  const Tqo_Player* player = own != nullptr ? own->Player() : nullptr;
  if (player == nullptr || qo_OrgManager == nullptr) return {};
  const Tqo_Organization* org = qo_OrgManager->FindOrganization(player->OrgId);
  return org != nullptr ? org->GetName() : std::string();
}

// Sub-codes 1, 2, 3 and 8 ask whether the proposal of the other organisation is accepted; the question
// kind goes back with the answer.
void AskDiplomacy(const std::string& question, int32_t kind) {
  if (HudServices == nullptr) return;
  HudServices->AskWithTag(kind, question, [](bool ok, int32_t tag) {
    if (qo_CommandForm != nullptr) qo_CommandForm->DiplomacyAnswered(ok, tag);
  });
}

// Sub-codes 4 to 7: the answer to a proposal, told from the side that proposed.
void TellAnswer(uint8_t subCode, const std::string& name, const std::string& answer, bool awaiting) {
  static const char* const kOwnProposal[] = {"我方宣战", "我方求援", "我方谈和", "和我方结盟"};
  static const char* const kTheirProposal[] = {"宣战", "求援", "谈和", "结盟"};
  const size_t i = subCode - 4u;
  if (awaiting) {
    PostTicker(name + answer + Utf8ToGb(kOwnProposal[i]));
  } else {
    PostTicker(GB("我方") + answer + name + Utf8ToGb(kTheirProposal[i]));
  }
}

}  // namespace

void HandleOrgDiplomacyMessage(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  const uint8_t subCode = reader.Byte();
  if (subCode == 10) {
    if (OrganisationServices != nullptr) OrganisationServices->OpenOrgsNews(reader.Rest());
    return;
  }
  if ((subCode >= 11 && subCode <= 15) || subCode == 17) {
    HandleOrgMerge(ctx, body);
    return;
  }
  if (subCode == 16) {
    if (qo_SceneCtrl != nullptr && qo_SceneCtrl->FeatureListPending != 0) {
      if (ListWindowServices != nullptr)
        ListWindowServices->ShowFeatureChoiceList(0, kDiplomacyListKind, reader.Rest());
      qo_SceneCtrl->FeatureListPending = 0;
    } else {
      ShowOrgRankList(reader.RestView());
    }
    return;
  }
  const bool carriesAnswer = (subCode >= 4 && subCode <= 7) || subCode > 17;
  std::string answer;
  if (carriesAnswer) answer = reader.Byte() == 1 ? GB("接受") : GB("不接受");
  const std::string name = reader.Rest();
  uint8_t* state = qo_CommandForm != nullptr ? &qo_CommandForm->ownSideDiplomacyFlag : nullptr;
  if (qo_CommandForm != nullptr) qo_CommandForm->diplomacyOrgName = name;
  const bool awaiting = state != nullptr && *state == kAwaitingAnswer;
  switch (subCode) {
    case 1:
      AskDiplomacy(name + GB("向我方宣战，是否接受？"), 1);
      break;
    case 2:
      AskDiplomacy(name + GB("向我方求援，是否接受？"), 2);
      break;
    case 3:
      AskDiplomacy(name + GB("向我方谈和，是否接受？"), 3);
      break;
    case 8:
      AskDiplomacy(name + GB("向我方要求结盟，是否接受？"), 4);
      break;
    case 4:
    case 5:
    case 6:
    case 7:
      TellAnswer(subCode, name, answer, awaiting);
      break;
    case 9:
      PostTicker(name + GB("与") + OwnOrgName() + GB("解除同盟"));
      break;
    default:
      break;
  }
  if (awaiting) *state = kAnswerCame;
}

void HandleOrgMassMail(THandlerContext& /*ctx*/, std::string& body) {
  if (body.empty()) return;
  TBodyReader reader(body);
  const uint8_t result = reader.Byte();
  const std::string amount = std::to_string(reader.Long());
  switch (result) {
    case 1:
      if (GmToolServices != nullptr) GmToolServices->OpenOrgMailWindow();
      if (qo_BirdButton != nullptr) qo_BirdButton->mailWindowState = Tqo_BirdButton::kMailBeingWritten;
      PostTicker(GB("寄信给全组织人员，共需花费：") + amount);
      break;
    case 2:
      PostTicker(GB("组织里的钱不够，需花费：") + amount);
      if (qo_BirdButton != nullptr && qo_BirdButton->mailWindowState == Tqo_BirdButton::kMailBeingWritten) {
        qo_BirdButton->mailWindowState = Tqo_BirdButton::kNoMailWindow;
      }
      break;
    case 3:
      PostTicker(GB("已经成功寄给") + amount + GB("人"));
      break;
    default:
      break;
  }
}
