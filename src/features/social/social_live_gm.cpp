// The game-master area's members of the family and friends service: the chat colour window.
#include "features/social/chat_settings.h"
#include "features/social/social_live.h"

void TSocialLive::OpenChatColourWindow() {
  OpenNoteColourWindow();
}
