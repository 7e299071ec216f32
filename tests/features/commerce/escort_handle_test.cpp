// The escort agency's handle: consigning bag pieces (selection order, count and fee questions, one message
// 61 per run of equal grades, a refused fee that leaves nothing behind), the job menus and job choice, the
// delivery of a carried job item, the valuables requirements and the end of each service kind.
#include "features/commerce/escort_fixture.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "ui/editor.h"

namespace {

class EscortHandleTest : public EscortTest {
 protected:
  // A consignment in progress with its window open.
  TVO_BodyGaurdHandle& StartConsigning() {
    TVO_BodyGaurdHandle& handle = MakeBodyGaurdHandle(kEscortConsignKind);
    handle.OpenConsignForm();
    EXPECT_NE(VO_BodyGaurdItemForm, nullptr);
    return handle;
  }
  void Pick(uint8_t mode, int32_t bag, int32_t slot) {
    const BagSlot& held = role.BagAt(bag)[static_cast<size_t>(slot)];
    EscortInputMode = mode;
    ASSERT_NE(VO_BodyGaurdHandle, nullptr);
    VO_BodyGaurdHandle->SelectItem(bag, held.item, held.uses, held.valueWord);
  }
  // The fee question answered yes and the receiver's name typed into the look-up input.
  void ConsignTo(const std::string& name) {
    ASSERT_TRUE(talk.answer);
    talk.answer(0);
    ASSERT_NE(Dox_TextInputForm, nullptr);
    const TTextAnswerEvent answer = Dox_TextInputForm->answer;
    Dox_TextInputForm->CloseAndFree();
    manager.FlushQueues();
    answer(0, true, name);
  }
  // The number input answered as the player types it (-1: no number).
  void Count(int32_t n) {
    input.plainEditor->SetText(n < 0 ? std::string() : Format("%d", n));
    input.Confirm();
  }
  static std::string FeeSpeech(int64_t total) {
    return GB("总共要") + Format("%lld", static_cast<long long>(total)) + GB("元") + GB("请问您愿意托镖吗?");
  }
};

TEST_F(EscortHandleTest, ARightClickTakesEveryMatchingPieceLowestGradeFirstAndSendsOneMessagePerGrade) {
  struct Case {
    int32_t count;
    std::string sent;
  };
  // 3D, name "Bob", item 100, second value 7, grade, count.
  const Case cases[] = {
      {2, "3D 03 42 6F 62 64 00 07 00 03 01 | 3D 03 42 6F 62 64 00 07 00 05 01"},
      {3, "3D 03 42 6F 62 64 00 07 00 03 01 | 3D 03 42 6F 62 64 00 07 00 05 02"},
      {1, "3D 03 42 6F 62 64 00 07 00 03 01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Put(1, 0, kEscortSword, 7, 5);
    Put(1, 1, kEscortJade, 7, 1);
    Put(1, 2, kEscortSword, 7, 3);
    Put(1, 3, kEscortSword, 8, 2);  // another second value
    Put(1, 4, kEscortSword, 7, 5);
    StartConsigning();
    Pick(2, 1, 0);
    EXPECT_EQ(EscortSelection.grades, (std::vector<uint8_t>{3, 5, 5}));
    EXPECT_EQ(VO_BodyGaurdHandle->ConsignCount, 3);
    Count(c.count);
    EXPECT_EQ(talk.speech, FeeSpeech(100 * c.count));
    EXPECT_EQ(talk.answers, (std::vector<std::string>{GB("是"), GB("否")}));
    EXPECT_EQ(VO_BodyGaurdItemForm, nullptr) << "the fee question closes the window";
    ConsignTo("Bob");
    EXPECT_EQ(SentHex(), c.sent);
    EXPECT_EQ(VO_BodyGaurdHandle, nullptr);
    EXPECT_EQ(EscortSelection.Size(), 0u);
    manager.FlushQueues();
  }
}

TEST_F(EscortHandleTest, TheFeeIsATwentiethOfThePriceAtLeastOneHundredAndOnePieceMustBeAffordable) {
  EXPECT_EQ(TVO_BodyGaurdHandle::FeePerPiece(kEscortSword), 100);
  EXPECT_EQ(TVO_BodyGaurdHandle::FeePerPiece(kEscortJade), 199);
  EXPECT_EQ(TVO_BodyGaurdHandle::FeePerPiece(kEscortCheap), 100);

  // The money covers one piece only: the question still comes, with the total of both.
  Put(2, 0, kEscortJade, 0, 4);
  Put(2, 1, kEscortJade, 0, 4);
  role.Money = 199;
  StartConsigning();
  Pick(2, 2, 0);
  Count(2);
  EXPECT_EQ(talk.speech, FeeSpeech(398));
  EXPECT_EQ(talk.calls.front(), "clear");
  EXPECT_NE(std::find(talk.calls.begin(), talk.calls.end(), "speaker 39009"), talk.calls.end());

  // Below one piece's fee: the notice, and the window stays for another choice.
  FreeBodyGaurdHandle();
  manager.FlushQueues();
  talk = EscortTalk{};
  role.Money = 198;
  StartConsigning();
  Pick(1, 2, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("您的钱不够喔")});
  EXPECT_FALSE(talk.shown);
  EXPECT_NE(VO_BodyGaurdItemForm, nullptr) << "the window stays";
}

TEST_F(EscortHandleTest, AnEntryLeftByARefusedFeeIsNeverSentWithTheNextItem) {
  Put(1, 0, kEscortJade, 0, 9);
  Put(1, 1, kEscortSword, 0, 2);
  role.Money = 150;
  StartConsigning();
  Pick(1, 1, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("您的钱不够喔")});
  Pick(1, 1, 1);
  EXPECT_EQ(EscortSelection.items, std::vector<uint16_t>{kEscortSword});
  ConsignTo("Bob");
  EXPECT_EQ(SentHex(), "3D 03 42 6F 62 64 00 00 00 02 01");
}

TEST_F(EscortHandleTest, TheCountAnswer) {
  for (int32_t slot = 0; slot < 3; ++slot) Put(1, slot, kEscortSword);
  TVO_BodyGaurdHandle& handle = StartConsigning();
  // Nothing but modality for a count of 0 or a text that is no number.
  for (const int32_t count : {0, -1}) {
    Pick(2, 1, 0);
    Count(count);
    EXPECT_FALSE(talk.shown) << count;
    EXPECT_EQ(manager.modalWindow, VO_BodyGaurdItemForm);
  }
  // Cancel empties the selection.
  Pick(2, 1, 0);
  input.Cancel();
  EXPECT_EQ(EscortSelection.Size(), 0u);
  // More than the bags hold keeps what they hold.
  Pick(2, 1, 0);
  Count(9);
  EXPECT_EQ(handle.ConsignCount, 3);
  EXPECT_EQ(talk.speech, FeeSpeech(300));
}

TEST_F(EscortHandleTest, RefusalsAndCancellations) {
  Put(1, 0, kEscortBound);
  Put(1, 1, kEscortSword);
  StartConsigning();
  Pick(1, 1, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("此物品不可托送")});
  EXPECT_EQ(EscortSelection.Size(), 0u);
  EXPECT_FALSE(talk.shown);

  // The fee refused: the handle goes and the inventory opens again.
  Pick(1, 1, 1);
  talk.answer(1);
  EXPECT_EQ(VO_BodyGaurdHandle, nullptr);
  EXPECT_GE(talk.hidden, 1);

  // An empty name ends the service with its notice and sends nothing.
  StartConsigning();
  Pick(1, 1, 1);
  ConsignTo("");
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("姓名不可为空白")});
  EXPECT_EQ(VO_BodyGaurdHandle, nullptr);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(EscortHandleTest, JobMenusAskForJobsAndALineWithAWageTakesItsJob) {
  TVO_BodyGaurdHandle& handle = MakeBodyGaurdHandle(kEscortJobsKind);
  handle.OfferJobs();
  EXPECT_EQ(talk.answers.size(), 4u);
  EXPECT_EQ(talk.speech, GB("请问您要从事甚么类型的工作"));
  talk.answer(1);
  EXPECT_EQ(SentHex(), "40 03");
  EXPECT_EQ(handle.RequestedJobKind, 3);
  talk.answer(3);
  EXPECT_EQ(SentHex(), "") << "cancel";

  // The server's wages open the job window; a wage of 0 does nothing, another takes the job.
  handle.Jobs = {0, 800};
  handle.ShowJobList();
  ASSERT_NE(VO_BodyGaurdListCanSendForm, nullptr);
  EXPECT_EQ(VO_BodyGaurdListCanSendForm->list->lines[0], GB("报酬") + " 0 " + GB("元的工作"));
  EXPECT_EQ(manager.modalWindow, VO_BodyGaurdListCanSendForm);
  TVO_BodyGaurdListBox& list = *VO_BodyGaurdListCanSendForm->list;
  Click(list, 0);
  EXPECT_TRUE(Sent().empty());
  Click(list, 1);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(ToHex(sent[0].substr(0, 6)), "43 03 20 03 00 00");
  EXPECT_EQ(VO_BodyGaurdHandle, nullptr);
  EXPECT_EQ(VO_BodyGaurdListCanSendForm, nullptr);

  // Valuables: cart 6, guard 5, cancel discards the handle.
  MakeBodyGaurdHandle(kEscortJobsKind).OfferValuablesJobs();
  EXPECT_EQ(talk.answers.size(), 3u);
  talk.answer(0);
  EXPECT_EQ(SentHex(), "40 06");
  talk.answer(2);
  EXPECT_EQ(VO_BodyGaurdHandle, nullptr);
}

TEST_F(EscortHandleTest, ACarriedJobItemIsFoundInBagThreeThenBagFivePastEmptySlots) {
  TVO_BodyGaurdHandle& handle = MakeBodyGaurdHandle(kEscortDeliverKind);
  handle.DeliverJobItem();
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("您的身上没有打工物品")});
  EXPECT_EQ(VO_BodyGaurdHandle, nullptr);

  Put(3, 0, kEscortLetter);  // a post job item is not the agency's
  Put(5, 4, kEscortParcel, 9, 2);
  MakeBodyGaurdHandle(kEscortDeliverKind).DeliverJobItem();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(ToHex(sent[0].substr(0, 6)), "41 99 B7 09 00 02");
  // A delivery's handle is not ended by Finish; a window opened beside it still closes by its close box.
  VO_BodyGaurdHandle->Finish();
  EXPECT_NE(VO_BodyGaurdHandle, nullptr);
  VO_BodyGaurdHandle->OpenConsignForm();
  ASSERT_NE(VO_BodyGaurdItemForm, nullptr);
  VO_BodyGaurdItemForm->closeBox->onClick(nullptr, 0);
  EXPECT_EQ(VO_BodyGaurdItemForm, nullptr);
  EXPECT_NE(VO_BodyGaurdHandle, nullptr);

  // The job menu refuses while a job item is carried and ends the service.
  MakeBodyGaurdHandle(kEscortJobsKind).OfferJobs();
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("您的身上已经有打工物品")});
  EXPECT_EQ(VO_BodyGaurdHandle, nullptr);
  EXPECT_FALSE(talk.shown);
}

TEST_F(EscortHandleTest, ValuablesRequirementsAreCheckedInOrder) {
  struct Case {
    const char* name;
    uint32_t combat, fame, world;
    uint16_t firstMarker, secondMarker;
    const char* notice;  // none: the menu is offered
  };
  const Case cases[] = {
      {"combat", 99999, 100, 100, 0, 0, "实战经验不足100000,无法运送贵重镖"},
      {"fame", 100000, 99, 0, 0, 0, "名声不足100,无法运送贵重镖"},
      {"world", 4000000000u, 100, 99, 0, 0, "江湖历练不足100,无法运送贵重镖"},
      {"spent marker first", 100000, 100, 100, kValuablesSpentMarker, kValuablesCartMarker,
       "目前没有贵重镖可供运送..."},
      {"cart marker first", 100000, 100, 100, kValuablesCartMarker, kValuablesSpentMarker, nullptr},
      {"no marker", 100000, 100, 100, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const int32_t bag : {3, 5}) {
      role.BagAt(bag).fill(BagSlot{});
      role.BagLength[static_cast<size_t>(bag - 1)] = 0;
    }
    role.CombatExperience = c.combat;
    role.Fame = c.fame;
    role.WorldExperience = c.world;
    if (c.firstMarker != 0) {
      Put(3, 2, c.firstMarker);
      Put(5, 0, c.secondMarker);
    }
    talk = EscortTalk{};
    StartEscortValuables();
    if (c.notice == nullptr) {
      EXPECT_TRUE(Notices().empty());
      EXPECT_EQ(talk.answers.size(), 3u);
    } else {
      EXPECT_EQ(Notices(), std::vector<std::string>{Utf8ToGb(c.notice)});
      EXPECT_FALSE(talk.shown);
    }
  }
  EXPECT_EQ(TVO_BodyGaurdHandle::CompareFame(100), 1);
  EXPECT_EQ(TVO_BodyGaurdHandle::CompareFame(99), 2);
  EXPECT_EQ(TVO_BodyGaurdHandle::CompareFame(-1), 2);
}

TEST_F(EscortHandleTest, TheResultNoticesReachTheHandlesThroughTheCommerceService) {
  TCommerceServices& live = CommerceLive();
  EXPECT_FALSE(live.EscortHandleExists());
  MakeBodyGaurdHandle(kEscortCollectKind);
  EXPECT_EQ(VO_BodyGaurdHandle->JobState, -1);
  live.SetEscortJobState(2);
  EXPECT_EQ(VO_BodyGaurdHandle->JobState, 2);
  live.FreeEscortHandle();
  EXPECT_EQ(VO_BodyGaurdHandle, nullptr);
  MakePostOfficeHandle();
  EXPECT_TRUE(live.PostOfficeHandleExists());
  live.FreePostOfficeHandle();
  EXPECT_EQ(VO_PostOfficeHandle, nullptr);
  EXPECT_EQ(VO_PostOfficeWorkForm, nullptr);
}

TEST_F(EscortHandleTest, TheScenesActionsOpenTheServices) {
  TSpecialFunctionServices& functions = FeatureSpecialFunctions();
  functions.OpenFeatureWindow(TFeatureWindow::EscortConsign, {});
  ASSERT_NE(VO_BodyGaurdHandle, nullptr);
  EXPECT_EQ(VO_BodyGaurdHandle->ServiceKind, kEscortConsignKind);
  EXPECT_NE(VO_BodyGaurdItemForm, nullptr);
  VO_BodyGaurdItemForm->closeBox->onClick(nullptr, 0);
  EXPECT_EQ(VO_BodyGaurdHandle, nullptr);
  EXPECT_EQ(VO_BodyGaurdItemForm, nullptr);

  functions.OpenFeatureWindow(TFeatureWindow::EscortConsignedToMe, {});
  EXPECT_EQ(SentHex(), "3E");
  EXPECT_EQ(VO_BodyGaurdHandle->ServiceKind, kEscortCollectKind);
  FreeBodyGaurdHandle();
  functions.OpenFeatureWindow(TFeatureWindow::EscortJobKind, {});
  EXPECT_EQ(talk.answers.size(), 4u);
  FreeBodyGaurdHandle();
  functions.OpenFeatureWindow(TFeatureWindow::EscortReport, {});
  functions.OpenFeatureWindow(TFeatureWindow::EscortValuables, {});
  EXPECT_EQ(Notices(),
            (std::vector<std::string>{GB("您的身上没有打工物品"), GB("实战经验不足100000,无法运送贵重镖")}));

  Put(3, 0, kEscortLetter);
  functions.OpenFeatureWindow(TFeatureWindow::PostOffice, {});
  TVO_PostOfficeHandle* post = VO_PostOfficeHandle;
  ASSERT_NE(post, nullptr);
  functions.OpenFeatureWindow(TFeatureWindow::PostOfficeReport, {});
  EXPECT_EQ(VO_PostOfficeHandle, post) << "the handle made by the post action is kept";
  EXPECT_EQ(Sent().size(), 1u);
}

}  // namespace
