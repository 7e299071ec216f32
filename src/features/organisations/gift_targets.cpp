// The recipients, messages and announcements of the sky-lantern and give-flowers windows.
#include "features/organisations/gift_targets.h"

#include <utility>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "common/text_utils.h"
#include "link/msg_sender.h"
#include "login/stage_hooks.h"
#include "services/hud_services.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t kGiftChatKind = 14;

}  // namespace

std::optional<TGiftRecipient> PersonUnderPointer() {
  // dynamic_cast of a null pointer yields null, so a missing window manager, nothing hovered and a
  // hovered object that is no Tqo_Man all end in the one test below.
  const auto* man =
      dynamic_cast<const Tqo_Man*>(qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr);
  if (man == nullptr || man->Id() <= 0) return std::nullopt;
  return TGiftRecipient{man->Id(), man->GetName()};
}

std::optional<TGiftRecipient> DirectoryPlayerNamed(const std::string& name) {
  if (qo_PlayerManager == nullptr) return std::nullopt;
  const Tqo_Player* player = qo_PlayerManager->GetPlayer(qo_PlayerManager->IndexOfName(name));
  if (player == nullptr || player->Id <= 0) return std::nullopt;
  // The result carries the name as the caller wrote it, not as the directory spells it; only the
  // id comes from the directory.
  return TGiftRecipient{player->Id, name};
}

void ArmGiftPointer(std::function<void()> click) {
  if (qo_Cursor == nullptr) return;
  qo_Cursor->SetKind(kGiftPointerKind);
  // The action is moved into the stored lambda, which drops the button and shift state; an empty
  // one is accepted and the click then runs nothing.
  qo_Cursor->ArmClickAction([click = std::move(click)](TMouseButton, TShiftState) {
    if (click) click();
  });
}

void ResetGiftPointer() {
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
}

std::string JoinTrimmedLines(const std::vector<std::string>& lines) {
  std::string text;
  // The last line gets its blank too, and an empty line still adds one: " ab " and "" give "ab"
  // and two blanks.
  for (const std::string& line : lines) text += TrimBlanks(line) + ' ';
  return text;
}

void SendGiftChat(uint8_t channel, const std::string& line) {
  if (qo_MsgSender == nullptr) return;
  // Without the hook the link block is one zero byte, not an empty string.
  const std::string links = StageHooks.chatPrefix ? StageHooks.chatPrefix() : std::string(1, '\0');
  qo_MsgSender->SendChannelChat(channel, links, line);
}

void AddGiftChatLine(const std::string& text) {
  if (HudServices != nullptr) HudServices->AddChatLine(text, kGiftChatKind, -1, true);
}

std::string OwnGiftName() {
  return qo_Role != nullptr ? qo_Role->GetOwnName() : std::string();
}
