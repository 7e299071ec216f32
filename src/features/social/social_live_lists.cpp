// The name lists' members of the family and friends service: the name-list window's existence, its
// opening on a list (the command menu's ignore and friend lists, the server's refuse list) and the
// server's answers to the refuse-list requests.
#include "features/social/social_live.h"
#include "features/social/stop_listen.h"

bool TSocialLive::NameListWindowExists() {
  return Dox_StopListen != nullptr;
}

void TSocialLive::OpenNameList(int32_t list, const std::string& text) {
  if (list < TDox_StopListen::kIgnoreList || list > TDox_StopListen::kRefuseList) return;
  if (TDox_StopListen* window = OpenStopListen()) window->OpenList(static_cast<uint8_t>(list), text);
}

void TSocialLive::UpdateNameList(const std::string& text) {
  if (Dox_StopListen != nullptr) Dox_StopListen->ApplyServerReply(text);
}
