// The team news' directory values reach the school and guild directories through the map view's side
// of the actor services.
#include <gtest/gtest.h>

#include "actors/directories/faction_manager.h"
#include "actors/directories/org_manager.h"
#include "actors/persons/walk_requests.h"
#include "actors/view/map_view_services.h"
#include "support/scoped_global.h"

namespace {

TEST(MapViewDirectories, TopGuildSchoolLockAndOpenFlagsReachTheDirectories) {
  Tqo_FactionManager schools;
  Tqo_OrgManager guilds;
  ScopedGlobal<Tqo_FactionManager> schoolSlot(qo_FactionManager, &schools);
  ScopedGlobal<Tqo_OrgManager> guildSlot(qo_OrgManager, &guilds);
  TPersonWalkServices services;
  services.SetTopGuildId(77);
  EXPECT_EQ(guilds.TopGuildId, 77);
  services.SetSchoolsSwitch(true);
  EXPECT_EQ(schools.SchoolLock, 1);
  services.SetSchoolsSwitch(false);
  EXPECT_EQ(schools.SchoolLock, 0);
  services.SetSchoolSwitch(15, true);  // the fourth listed school
  EXPECT_TRUE(schools.SchoolEntryOpen(4));
  EXPECT_FALSE(schools.SchoolEntryOpen(3));
  services.SetSchoolSwitch(15, false);
  EXPECT_FALSE(schools.SchoolEntryOpen(4));
}

}  // namespace
