// The command menu's close-range emote: played once when its target comes near, towards the target, with
// the persons of the map view as its viewers.
#include <gtest/gtest.h>

#include "hud/command_menu.h"
#include "support/command_family_world.h"

namespace {

class CommandMenuEmoteTest : public CommandFamilyTest {};

TEST_F(CommandMenuEmoteTest, PendingEmoteIsPlayedOnceTowardsItsTarget) {
  world.viewLeft = 100;
  world.viewTop = 50;
  world.nearbyIds = {7001, 7002};
  form.nearEmoteTargetId = 7001;
  form.nearEmotePending = true;
  form.PlayPendingEmote();
  EXPECT_EQ(world.TakeJournal(), (std::vector<std::string>{"nearby 100 50 900 650", "emote 27 to 7001"}));
  EXPECT_EQ(SentHex(), "11 59 1B 00 00 1B 59 1B 00 00 5A 1B 00 00");
  EXPECT_FALSE(form.nearEmotePending);
  EXPECT_TRUE(form.emoteDone);
}

}  // namespace
