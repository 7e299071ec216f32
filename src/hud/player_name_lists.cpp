// Placeholder until the lists of this group are built.
#include "hud/server_choice_lists.h"

bool ShowPlayerNameList(int32_t, int32_t, const std::string&) {
  return false;
}
