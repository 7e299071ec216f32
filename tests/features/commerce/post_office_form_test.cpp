// The post office: its job items, the delivery, the job window that lives with the handle (registered once,
// not modal), the list that keeps earlier selections, and a job chosen ending the service.
#include "features/commerce/post_office_form.h"

#include "features/commerce/escort_fixture.h"

namespace {

using PostOfficeTest = EscortTest;

TEST_F(PostOfficeTest, PostJobItemsLieBetweenTheAgencysAndOnlyBagThreeIsSearched) {
  // Both sides of each edge are tried: 47073 to 47084 are post items and 47085 is not, while 47162
  // is the last of the upper group. Whatever isn't a post item here must belong to the agency.
  const std::pair<uint16_t, bool> cases[] = {{47072, false}, {47073, true}, {47084, true}, {47085, false},
                                             {47139, true},  {47146, true}, {47162, true}, {47163, false}};
  for (const auto& [item, post] : cases) {
    EXPECT_EQ(IsPostJobItem(item), post) << item;
    EXPECT_EQ(IsAgencyJobItem(item), !post) << item;
  }
  // The letter lies in bag 5, so the delivery finds nothing, gives the notice and ends the
  // service, clearing both globals.
  Put(5, 0, kEscortLetter);
  PostOfficeHandleOrMake().DeliverJobItem();
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("您的身上没有打工物品")});
  EXPECT_EQ(VO_PostOfficeHandle, nullptr);
  EXPECT_EQ(VO_PostOfficeWorkForm, nullptr);

  Put(3, 3, kEscortLetter, 0x0102, 7);
  PostOfficeHandleOrMake().DeliverJobItem();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Low bytes come first: 3A B8 is item 47162, 02 01 is the 0x0102 given to Put, and 07 is its
  // last argument. A delivery that succeeds keeps the handle.
  EXPECT_EQ(ToHex(sent[0].substr(0, 6)), "3C 3A B8 02 01 07");
  EXPECT_NE(VO_PostOfficeHandle, nullptr);
}

TEST_F(PostOfficeTest, TheJobWindowKeepsEarlierSelectionsAndAWageTakesTheJob) {
  TVO_PostOfficeHandle& post = PostOfficeHandleOrMake();
  ASSERT_NE(VO_PostOfficeWorkForm, nullptr);
  TVO_PostOfficeWorkForm& form = *VO_PostOfficeWorkForm;
  EXPECT_FALSE(manager.IsRegistered(&form)) << "made with the handle, registered with the jobs";
  post.Jobs = {0, 800, 1500};
  const int32_t windows = manager.WindowCount();
  post.ShowJobList();
  post.ShowJobList();
  EXPECT_EQ(manager.WindowCount(), windows + 1) << "a second list registers it once";
  EXPECT_TRUE(form.visible);
  EXPECT_EQ(manager.modalWindow, nullptr);
  EXPECT_EQ(form.list->lines, (std::vector<std::string>{GB("报酬") + " 0 " + GB("元的工作"),
                                                        GB("报酬") + " 800 " + GB("元的工作"),
                                                        GB("报酬") + "1500 " + GB("元的工作")}));
  TVO_BodyGaurdListBox& list = *form.list;
  Click(list, 0);
  EXPECT_TRUE(Sent().empty());
  RightClick(list, 0);
  Click(list, 0);
  EXPECT_EQ(SelectedLines(list), std::vector<int32_t>{0});
  Click(list, 2);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(ToHex(sent[0].substr(0, 6)), "43 01 DC 05 00 00");
  EXPECT_EQ(VO_PostOfficeHandle, nullptr);
  EXPECT_EQ(VO_PostOfficeWorkForm, nullptr);
  EXPECT_EQ(manager.WindowCount(), windows);
}

TEST_F(PostOfficeTest, AClickKeepsOtherSelectionsAndTheRightButtonLeavesTheAnchor) {
  TVO_PostOfficeHandle& post = PostOfficeHandleOrMake();
  // With every wage 0 no click can take a job, so the window stays open while selections are
  // tried.
  post.Jobs = {0, 0, 0};
  post.ShowJobList();
  TVO_BodyGaurdListBox& list = *VO_PostOfficeWorkForm->list;
  Click(list, 0);
  Click(list, 2);
  EXPECT_EQ(SelectedLines(list), (std::vector<int32_t>{0, 2}));
  RightClick(list, 2);
  EXPECT_EQ(SelectedLines(list), std::vector<int32_t>{0});
  EXPECT_EQ(list.anchor, 2);
  EXPECT_TRUE(Sent().empty());
  // The close box ends the service.
  VO_PostOfficeWorkForm->closeBox->onClick(nullptr, 0);
  EXPECT_EQ(VO_PostOfficeHandle, nullptr);
}

TEST_F(PostOfficeTest, JobsWhileAPostJobItemIsCarriedAreRefused) {
  // Bag 3 is the one searched, so ShowJobList finds the letter and leaves the window hidden.
  // Unlike a delivery without an item, this refusal keeps the handle.
  Put(3, 5, kEscortLetter);
  TVO_PostOfficeHandle& post = PostOfficeHandleOrMake();
  post.Jobs = {800};
  post.ShowJobList();
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("您的身上已经有打工物品")});
  EXPECT_FALSE(VO_PostOfficeWorkForm->visible);
  EXPECT_NE(VO_PostOfficeHandle, nullptr);
}

}  // namespace
