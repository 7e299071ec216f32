// The event clean-up: each step only when its window or mode is there, in its order, with the stall's
// close message always sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/organisations/flower_form.h"
#include "features/organisations/jail_list_form.h"
#include "features/organisations/sky_lantern_form.h"
#include "services/commerce_services.h"
#include "services/organisation_services.h"
#include "shell/event_window_closing.h"
#include "support/null_commerce_services.h"
#include "support/null_event_window_closing.h"
#include "support/null_organisation_services.h"
#include "support/scoped_global.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

// A scripted world for the clean-up: the yes/no questions all answer with one flag, and each
// action appends its own word to the log. The log therefore gives both which steps ran and in what
// order, while the plain questions leave no trace in it.
class RecordingClosingWorld : public TNullEventClosingWorld {
 public:
  bool OwnPersonWorkPending() override { return all; }
  void ResetOwnPersonWork() override { log.push_back("own work"); }
  bool PracticeWindowOpen() override { return all; }
  void ClosePracticeWindow() override { log.push_back("practice"); }
  bool AdvancedSkillWorking() override { return all; }
  void StopAdvancedSkillWork() override { log.push_back("skill work"); }
  bool PointerTargeting() override { return all; }
  void SendTargetingEnd() override { log.push_back("game command 6"); }
  void ResetPointer() override { log.push_back("pointer"); }
  bool PointerAimingGun() override { return all; }
  void CancelGunAiming() override { log.push_back("gun"); }
  void ClearCurrentWorkItem() override { log.push_back("work item"); }
  // This one both acts and answers, so it logs before returning: the word appears whatever the
  // answer is. Only the answer true leads to a further pointer reset.
  bool CloseGoldStove() override {
    log.push_back("stove?");
    return all;
  }
  void SendStallClose() override { log.push_back("stall 25"); }
  void CloseStallWindows() override { log.push_back("stall windows"); }
  void HideEventPopups() override { log.push_back("pop-ups"); }
  bool AuctionOpen() override { return all; }
  void CloseAuction() override { log.push_back("auction"); }

  // False stands for nothing open, which the second test relies on by leaving it unset.
  bool all = false;
  std::vector<std::string> log;
};

TEST(EventWindowClosing, EveryStepInOrderWhenEverythingIsOpen) {
  RecordingClosingWorld world;
  world.all = true;
  CloseWindowsForEvent(world);
  // "pointer" is expected twice, once after the targeting end and once after the stove has
  // answered true. Comparing the whole vector also catches a step that is missing, repeated or
  // moved.
  EXPECT_EQ(world.log, (std::vector<std::string>{"own work", "practice", "skill work", "game command 6",
                                                 "pointer", "gun", "work item", "stove?", "pointer",
                                                 "stall 25", "stall windows", "pop-ups", "auction"}));
}

TEST(EventWindowClosing, WithNothingOpenOnlyTheUnconditionalStepsRun) {
  RecordingClosingWorld world;
  CloseWindowsForEvent(world);
  // These five steps run without a question before them. The stove is still called but answers
  // false, so "stall 25" follows it directly instead of a second "pointer".
  EXPECT_EQ(world.log,
            (std::vector<std::string>{"work item", "stove?", "stall 25", "stall windows", "pop-ups"}));
}

// The running program's world closes the stall windows every time and leaves an open auction hall; gun
// aiming without a command window cancels nothing.
class ClosingCommerce : public TNullCommerceServices {
 public:
  void CloseStallWindows() override { log.push_back("stall windows"); }
  // Not logged, so the log holds only the actions taken and the flag alone decides whether "leave
  // auction" joins them.
  bool AuctionWindowExists() override { return auction; }
  void LeaveAuction() override { log.push_back("leave auction"); }
  bool auction = false;
  std::vector<std::string> log;
};

TEST(EventWindowClosing, TheLiveWorldClosesTheStallWindowsAndLeavesAnOpenAuction) {
  ClosingCommerce commerce;
  ScopedGlobal<TCommerceServices> commerceSet{CommerceServices, &commerce};
  Tqo_Cursor cursor;
  // Puts the pointer into gun aiming with no command window set up here, so the run has to get
  // past that step and still reach the stall windows.
  cursor.cursorKind = kGunAimingCursorKind;
  ScopedGlobal<Tqo_Cursor> cursorSet{qo_Cursor, &cursor};
  // Called without a world, the clean-up uses the live one, which finds the commerce object
  // through its global slot.
  CloseWindowsForEvent();
  EXPECT_EQ(commerce.log, std::vector<std::string>{"stall windows"});
  // Without this the second comparison would also see the first run's entry and find three words
  // instead of two.
  commerce.log.clear();
  commerce.auction = true;
  CloseWindowsForEvent();
  EXPECT_EQ(commerce.log, (std::vector<std::string>{"stall windows", "leave auction"}));
}

// The live pop-up step queues each organisation pop-up that shows for hiding, in its order, and leaves
// a hidden one alone.
class HidingOrganisations : public TNullOrganisationServices {
 public:
  // This and the mercenary window are hidden through the service, not through the window manager's
  // queue, so they are checked in a separate log.
  void HideFaceOffWindow() override { log.push_back("face-off"); }
  void HideMercenaryWindow() override { log.push_back("mercenary"); }
  std::vector<std::string> log;
};

TEST(EventWindowClosing, TheLiveWorldQueuesTheShowingPopUpsForHiding) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerSet{qo_MenuHandler, &manager};
  HidingOrganisations organisations;
  ScopedGlobal<TOrganisationServices> organisationSet{OrganisationServices, &organisations};
  Tfy_GiveFlowerForm flowers;
  flowers.SetVisible(true);
  Tfy_AirLightForm lantern;
  lantern.SetVisible(true);
  Tfy_PureListForm jailList;
  // The one hidden form of the three: it must be missing from the queue below.
  jailList.SetVisible(false);
  ScopedGlobal<Tfy_GiveFlowerForm> flowerSet{fy_GiveFlowerForm, &flowers};
  ScopedGlobal<Tfy_AirLightForm> lanternSet{fy_AirLightForm, &lantern};
  ScopedGlobal<Tfy_PureListForm> listSet{fy_PureListForm, &jailList};
  CloseWindowsForEvent();
  // The queue is compared by address and order: flowers first, then the lantern.
  EXPECT_EQ(manager.hideQueue, (std::vector<Tqo_GrBasic*>{&flowers, &lantern}));
  EXPECT_EQ(organisations.log, (std::vector<std::string>{"face-off", "mercenary"}));
}

}  // namespace
