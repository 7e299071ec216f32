// The live quick-action world's no-drop switch follows the stage controller's drop lock, which the server
// sets and clears; while it is on, a drop from the quick-action menu sends nothing.
#include <gtest/gtest.h>

#include "features/growth/quick_actions_live.h"
#include "services/shell_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"

namespace {

class DropLock : public TNullShellServices {
 public:
  bool DropLocked() override { return locked; }
  bool locked = false;
};

TEST(QuickActionsLiveTest, TheNoDropSwitchIsTheStagesDropLock) {
  SetQuickActionWorld(nullptr);
  {
    ScopedGlobal<TShellServices> none{ShellServices, nullptr};
    EXPECT_FALSE(QuickActionWorld().NoDropSwitch());
  }
  DropLock stage;
  ScopedGlobal<TShellServices> shell{ShellServices, &stage};
  EXPECT_FALSE(QuickActionWorld().NoDropSwitch());
  stage.locked = true;
  EXPECT_TRUE(QuickActionWorld().NoDropSwitch());
}

}  // namespace
