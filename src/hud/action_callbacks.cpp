// The small action callbacks of the control panel's module and the exchange table they read.
#include "hud/action_callbacks.h"

#include "actors/directories/player_manager.h"
#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "hud/command_menu.h"
#include "hud/list_form.h"
#include "hud/note_form.h"
#include "hud/standard_dialogs.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "services/companion_services.h"
#include "services/hud_services.h"
#include "services/list_window_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/widget_text.h"

// Rows shorter than four are filled with zeros, and the readers stop at the first 0; a full row
// ends at the array's bound. The order of the rows matters, because ExchangeAnswer sends a number
// derived from the row's position, so inserting a row shifts the numbers of those after it.
const std::array<std::array<uint16_t, 4>, kExchangeRows> ExchangeItemRows = {{
    {45317, 45318, 45319, 45320},
    {45322, 45323, 45324},
    {45349, 45350},
    {45321, 45328},
    {45321, 45329},
    {45321, 45330},
    {45351, 45340},
    {45352, 45341},
    {45353, 45342},
    {45337, 45340},
    {45338, 45341},
    {45339, 45342},
    {45343, 45340},
    {45344, 45341},
    {45345, 45342},
    {45331, 45334},
    {45332, 45335},
    {45333, 45336},
    {45325, 45334, 45346},
    {45326, 45335, 45347},
    {45327, 45336, 45348},
    {45308, 45311, 45312},
    {45309, 45311, 45355},
    {45310, 45311, 45356},
    {45313, 45316, 45354},
    {45314, 45357, 45354},
    {45315, 45358, 45354},
}};

namespace {

constexpr int32_t kSparSeconds = 60;
constexpr int32_t kLifeAndDeathRing = 2807;
constexpr int32_t kSparNameInputKind = 2;
constexpr uint16_t kSparTitleColour = 0x001F;
constexpr uint16_t kSparLineColour = 0x0841;
constexpr int32_t kSparLineLeft = 25;
constexpr uint16_t kExchangeTicketItem = 58239;
constexpr uint8_t kExchangeMarker = 0xC8;

void Notice(const std::string& text) {
  if (qo_NoteForm != nullptr) qo_NoteForm->PostTickerNotice(text, 0);
}

int32_t CurrentScene() {
  // Scene 0 stands for no scene services, so SparWaitText then leaves out its extra cost.
  return SceneServices != nullptr ? SceneServices->SceneId() : 0;
}

std::string ItemName(uint16_t item) {
  return ItemDefinitionOfId(item).Name.str();
}

}  // namespace

std::string SparWaitText() {
  std::string text = GB("等待对方回应中");
  if (CurrentScene() == kLifeAndDeathRing) text += GB("，需扣除一张生死帖");
  return text;
}

// The tag decides which message SparWaitAnswer sends on a cancel, so it must fit the sub-code: 0
// goes with 20, 1 with 23. The invitation is sent and the waiting state set even when there is no
// box to show.
void StartSparWait(int32_t tag, const std::string& text, int32_t cancelLeft, uint8_t subCode,
                   int32_t partnerId) {
  if (Dox_OKCancelForm != nullptr) {
    Dox_OKCancelForm->countdownShown = true;
    Dox_OKCancelForm->AskWithCountdown(tag, text, SparWaitAnswer, kSparSeconds);
    // Done after the box is opened with its question; with OK hidden, Cancel is the button left,
    // moved to the place the caller gives.
    Dox_OKCancelForm->okButton->SetVisible(false);
    Dox_OKCancelForm->cancelButton->left = cancelLeft;
  }
  // The partner's id travels as four bytes, lowest first: 258 becomes 02 01 00 00.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendContestCmd(subCode, Int32ToLeBytes(partnerId));
  if (ShellServices != nullptr) ShellServices->SetWaitingForFight();
}

void PlaceMemoryChoice(TObject* /*sender*/, int32_t choice) {
  if (choice == 1) {
    // Without the companion services the place counts as one that cannot be remembered.
    if (CompanionServices == nullptr || !CompanionServices->CanRememberScene(CurrentScene())) {
      Notice(GB("无法记忆这个地点"));
      return;
    }
    if (qo_OKCancelForm != nullptr) {
      // The answer comes later, so the services are checked again inside the callback.
      qo_OKCancelForm->AskWithTag(1, GB("您想记忆这个地点吗？"), [](bool ok, int32_t tag) {
        if (CompanionServices != nullptr) CompanionServices->AnswerMemorisePlace(ok, tag);
      });
    }
  } else if (choice == 2) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendForceCmd(32, 0);
  }
}

void ShowSparChoiceList() {
  TDox_Form& form = ListForm();
  form.SetBounds(300, 200, 194, 133);
  form.FramePicture = "add009";
  form.Title = GB("请选择要切磋的方式");
  form.TitleColor = kSparTitleColour;
  form.LineColor = kSparLineColour;
  form.FixedLineLeft = kSparLineLeft;
  form.AddLine(GB("1.近距离切磋"));
  form.AddLine(GB("2.远距离切磋"));
  // Dox_Form is read when a row is chosen, not when the list is built. Rows count from 1 in the
  // order added, which is what SparChoice expects.
  form.OnChoose = [](int32_t row) { SparChoice(Dox_Form, row); };
  form.ShowInMode(1);
  ApplyListPitch(form, 30, 56);
}

// Choice 1 arms the pointer, and the next click picks the opponent. Choice 2 asks for a name and
// passes it to InviteSparByName. Other values do nothing.
void SparChoice(TObject* /*sender*/, int32_t choice) {
  if (choice == 1) {
    if (qo_Cursor != nullptr) qo_Cursor->SetKind(1);
    if (HudServices != nullptr) HudServices->SetSparMode(0);
    if (qo_Cursor != nullptr) {
      qo_Cursor->ArmClickAction([](TMouseButton, TShiftState) {
        if (HudServices != nullptr) HudServices->SparTargetClicked();
      });
    }
  } else if (choice == 2) {
    if (ListWindowServices != nullptr) {
      ListWindowServices->AskLookupText(
          kSparNameInputKind, GB("请输入对方姓名"),
          [](int32_t, bool ok, const std::string& name) { InviteSparByName(nullptr, ok, name); });
    }
  }
}

// Runs through the refusals one by one, each with its own notice, and sends the invitation only
// after the last has passed. The own party decides the form: with a party the own character must
// lead a team that has members.
void InviteSparByName(TObject* /*form*/, bool ok, const std::string& name) {
  if (!ok) return;
  if (name.empty()) {
    Notice(GB("姓名不可为空白"));
    return;
  }
  // A slot of -1 covers both an unknown name and a missing player directory, and both give the
  // same notice.
  const int32_t slot = qo_PlayerManager != nullptr ? qo_PlayerManager->IndexOfName(name) : -1;
  const Tqo_Player* player = slot >= 0 ? qo_PlayerManager->GetPlayer(slot) : nullptr;
  if (player == nullptr) {
    Notice(GB("输入名称错误或玩家不在线上"));
    return;
  }
  const int32_t partnerId = player->Id;
  const Tqo_Man* own = OwnPersonOrNull();
  if (own != nullptr && own->PersonId == partnerId) {
    Notice(GB("切磋对象不能是自己"));
    return;
  }
  // The rank is known only for a person found in the scene; for a partner elsewhere this check is
  // passed over.
  const int32_t sceneSlot = qo_ManManager != nullptr ? qo_ManManager->IndexOfId(partnerId) : -1;
  const Tqo_Man* partner = sceneSlot >= 0 ? qo_ManManager->GetMan(sceneSlot) : nullptr;
  if (partner != nullptr && IsMerchantRank(partner->GetFactionRank())) {
    Notice(GB("无法与商人进行切磋"));
    return;
  }
  const Tqo_Player* ownPlayer = own != nullptr ? own->Player() : nullptr;
  if (ownPlayer != nullptr && ownPlayer->PartyId != 0) {
    if (own->IsLeader == 0) {
      Notice(GB("你不是队长"));
      return;
    }
    if (own->Team == nullptr || own->Team->MemberCount == 0) {
      Notice(GB("人数不对"));
      return;
    }
    // A party's wait uses tag 1, so cancelling it sends 25 instead of 22.
    StartSparWait(1, GB("等待对方回应中"), 100, 23, partnerId);
    if (HudServices != nullptr) HudServices->ClearPendingCommand();
    return;
  }
  if (HudServices != nullptr) HudServices->ClearPendingCommand();
  StartSparWait(0, SparWaitText(), 70, 20, partnerId);
}

void SparWaitAnswer(bool ok, int32_t tag) {
  // Only a refusal is reported; an OK sends nothing.
  if (ok || qo_MsgSender == nullptr) return;
  switch (tag) {
    case 0:
      qo_MsgSender->SendContestCmd(22, std::string());
      break;
    case 1:
      qo_MsgSender->SendContestCmd(25, std::string());
      break;
    case 2:
      qo_MsgSender->SendPlugInCmd7(2, 101);
      break;
    default:
      break;
  }
}

void WrongGuessAnswer() {
  if (Tqo_Man* own = OwnPersonOrNull()) {
    own->GuessMark = 1;
    // Without the shell services the value shown falls back to 0, while the mark is still set.
    own->GuessValue = ShellServices != nullptr ? ShellServices->CurrentGuessValue() : 0;
  }
  Notice(GB("猜错了"));
}

// The row counts from 0 here, but from 1 in ExchangeChoice. Items stand 20 apart, so the third is
// drawn at the window's top plus 160.
void PaintExchangeRow(Tqo_GrBasic* window, int32_t row) {
  if (window == nullptr || row < 0 || row >= kExchangeRows) return;
  int32_t line = 0;
  for (uint16_t item : ExchangeItemRows[static_cast<size_t>(row)]) {
    if (item == 0) break;
    // No background (transparent cells), cyan text.
    DrawWidgetText(0, window->left + 220, window->top + 120 + 20 * line, 1, 0x07FF, 0, 150, 20,
                   ItemName(item));
    ++line;
  }
}

// Choice 6 reads table row 5, names items 45321 and 45330 and asks with tag 8. Choices outside the
// table are ignored.
void ExchangeChoice(TObject* /*sender*/, int32_t row) {
  if (row < 1 || row > kExchangeRows) return;
  std::string names;
  bool first = true;
  for (uint16_t item : ExchangeItemRows[static_cast<size_t>(row - 1)]) {
    if (item == 0) break;
    // A comma between every two items, even where an item's name is empty.
    if (!first) names += ",";
    first = false;
    names += ItemName(item);
  }
  if (qo_OKCancelForm != nullptr) {
    qo_OKCancelForm->AskWithTag(row + 2, GB("确定要兑换") + names + "?", ExchangeAnswer);
  }
}

// Builds six bytes: the ticket item and a second value of 0, lowest byte first, then the marker
// and the tag. For tag 8 that is 7F E3 00 00 C8 08. The tag is already the row plus 2 and is sent
// unchanged.
void ExchangeAnswer(bool ok, int32_t tag) {
  if (!ok || qo_MsgSender == nullptr) return;
  std::string text = Int16ToLeBytes(kExchangeTicketItem) + Int16ToLeBytes(0);
  text += static_cast<char>(kExchangeMarker);
  text += static_cast<char>(static_cast<uint8_t>(tag));
  qo_MsgSender->SendUtilityCmd(18, text);
}

// The box's tag carries the bag slot, so whoever asks the question must pass the slot as its tag.
void UseBagThreeAnswer(bool ok, int32_t slot) {
  if (ok && qo_Role != nullptr) qo_Role->UseBagItem(3, slot, 0);
}
