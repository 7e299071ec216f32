// The command menu lists' world while the shell has not set the live one (the lists alone in the unit
// tests): no teaching, no apprentices, no master, no guns, factions or removable items, and the windows
// the choices open do not open.
#pragma once

#include "features/lists/command_menu_lists.h"

class TCommandListsWithoutGame : public TCommandListWorld {
 public:
  bool TeachingSetUp() override { return false; }
  bool MasterSwitchOn() override { return false; }
  std::vector<TApprenticeEntry> Apprentices() override { return {}; }
  std::vector<TTeachableArt> TeachableArts() override { return {}; }
  bool SchoolTrainee() override { return false; }
  int32_t OwnMasterId() override { return 0; }
  bool StudyWindowOpen() override { return false; }
  bool HasSafeBox() override { return false; }
  std::vector<TGunEntry> Guns() override { return {}; }
  std::vector<TFactionEntry> Factions() override { return {}; }
  std::vector<TRemovableItem> RemovableItems() override { return {}; }
  void OpenTeachingWindow() override {}
  void OpenLearnRestriction(int32_t /*artId*/, const std::string& /*name*/) override {}
  void OpenGunLoading(int32_t /*row*/) override {}
  void OpenPorterStorage(int32_t /*target*/) override {}
  void OpenInlay(int32_t /*kind*/) override {}
};
