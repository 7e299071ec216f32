// The command menu's close-range emote, played when its target comes near the own person.
#include "hud/command_menu.h"
#include "link/msg_sender.h"

namespace {
constexpr uint8_t kNearEmote = 27;
}  // namespace

void Tqo_CommandForm::PlayPendingEmote() {
  TCommandWorld& world = CommandWorld();
  const int32_t left = world.ViewLeft();
  const int32_t top = world.ViewTop();
  std::vector<uint32_t> ids;
  for (const int32_t id : world.NearbyIds(left, top, left + 800, top + 600)) {
    if (ids.size() >= 255) break;
    ids.push_back(static_cast<uint32_t>(id));
  }
  world.ShowOwnEmote(kNearEmote, nearEmoteTargetId);
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendEmote(static_cast<uint32_t>(nearEmoteTargetId), kNearEmote, ids);
  nearEmotePending = false;
  emoteDone = true;
}
