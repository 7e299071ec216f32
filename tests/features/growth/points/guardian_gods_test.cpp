// The guardian god windows: the records of 169/186 and what they fill, the shown effect values and the
// experience bar, the god window's actions with their checks in order (a refusal keeps the window, an
// action that goes through closes it), the point window's caps and its confirmation, and the modality
// that yields to the shared question box.
#include "features/growth/points/guardian_gods.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/own/role_records.h"
#include "actors/persons/man.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "hud/standard_dialogs.h"
#include "items/item_pick_lists.h"
#include "login/new_role_form.h"
#include "services/list_window_services.h"
#include "support/item_table_fixture.h"
#include "support/null_list_window_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

// Writes each request for a choice list as one line, "skip kind payload", so an empty payload
// leaves a trailing space in the expected text.
class GodListRecorder : public TNullListWindowServices {
 public:
  void ShowFeatureChoiceList(int32_t skip, int32_t kind, const std::string& payload) override {
    lists.push_back(Format("%d %d %s", skip, kind, payload.c_str()));
  }
  std::vector<std::string> lists;
};

// One 24-byte record as the server sends it.
std::string GodRecordBytes(const GuardianGodRecord& record) {
  // The record's memory layout is the message layout, so a raw copy is enough. A field added to or
  // moved in the struct changes these bytes as well.
  std::string bytes(sizeof(record), '\0');
  std::memcpy(bytes.data(), &record, sizeof(record));
  return bytes;
}

// The values sit next to the limits the tests probe: piety 80 is just enough for possession, 8
// flowers leave room for one more offering, and a first effect of 60 can take nine further points.
GuardianGodRecord GodOfKind(uint8_t kind) {
  GuardianGodRecord god{};
  god.kind = kind;
  god.level = 4;
  god.effects = {60, 1, 2, 3, 4, 5};
  god.experience = 50;
  god.piety = 80;
  god.freePoints = 10;
  god.flowers = 8;
  return god;
}

class GuardianGodsTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1305);
    h.TakeQueued();
    // Set after the world has started. Place 2, which most tests use, is the god of kind 3.
    GuardianGodRecords = {GodOfKind(1), GodOfKind(3)};
  }
  void TearDown() override {
    if (Zeb_God_Angel != nullptr) Zeb_God_Angel->CloseForm();
    if (Zeb_God_Angel_Point != nullptr) Zeb_God_Angel_Point->CloseForm();
    manager.FlushQueues();
    // The records and the slots are globals that outlive the fixture, so they are emptied here to
    // keep one test's gods out of the next.
    GuardianGodRecords = {};
    GuardianSlots = {};
    WorldHandlerTest::TearDown();
  }
  // Places count from 1 and records from 0, so this is the god of place 2.
  GuardianGodRecord& God() { return GuardianGodRecords[1]; }
  // The god window of place 2 opened (again) as the statuette does; the action pressed.
  void Press(void (TZeb_God_Angel::*action)()) {
    // Opened anew for each press, because the action before it may have closed the window.
    OpenGuardianWindow(2);
    ASSERT_NE(Zeb_God_Angel, nullptr);
    (Zeb_God_Angel->*action)();
  }
  // True when the last press closed the window.
  bool Closed() {
    // Not a plain query: it flushes the queues, which is where a requested close takes effect.
    manager.FlushQueues();
    return Zeb_God_Angel == nullptr;
  }

  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  GodListRecorder listRecorder;
  ItemTableFixture items;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TListWindowServices> listScope{ListWindowServices, &listRecorder};
};

TEST_F(GuardianGodsTest, TheServerRecordsFillTheGodsTheListsAndTheRoleSlots) {
  GuardianGodRecord second = GodOfKind(5);
  second.boardingEnd = 2.5;
  second.possession = -7;
  // Byte 186 and then both 24-byte records in one body, in the order of their places.
  ASSERT_TRUE(Send(169, "\xBA" + GodRecordBytes(GodOfKind(2)) + GodRecordBytes(second)));
  EXPECT_EQ(GuardianGodRecords[1].kind, 5);
  EXPECT_EQ(GuardianGodRecords[1].possession, -7);
  EXPECT_EQ(GuardianGodRecords[0].effects[0], 60);
  EXPECT_EQ(qo_Role->GuardianGods[1].god, 5);
  // The boarding end of the record arrives as the value of the role's guardian slot.
  EXPECT_EQ(qo_Role->GuardianGods[1].value, 2.5);
  EXPECT_EQ(qo_Role->FlowerValues[0], 8);
  EXPECT_EQ(GuardianSlots[1].level, 4);
  EXPECT_EQ(GuardianSlots[1].devotion, 80);
  EXPECT_EQ(GuardianRows(true).at(1).text, GB("花  神") + "    4/10");
  // A body one byte short changes nothing.
  EXPECT_FALSE(Send(169, "\xBA" + GodRecordBytes(GodOfKind(6)) + GodRecordBytes(second).substr(1)));
  // The first record was complete in the short body, yet kind 2 stays and 6 is not taken, so the
  // length is checked before anything is copied.
  EXPECT_EQ(GuardianGodRecords[0].kind, 2);
}

TEST_F(GuardianGodsTest, EffectValuesAndTheExperienceBar) {
  // Each effect has its own scale. The samples fit 7 and 11 per point for effects 1 and 2, 0.4%
  // for effect 3 and 0.3% for 5 and 6: 255 * 0.3 = 76.5. Zero is shown as 0% without a decimal.
  const struct {
    int32_t effect;
    uint8_t value;
    const char* shown;
  } cases[] = {{1, 3, "21"}, {2, 3, "33"}, {3, 5, "2.0%"}, {4, 0, "0%"}, {5, 7, "2.1%"}, {6, 255, "76.5%"}};
  for (const auto& c : cases) EXPECT_EQ(GuardianEffectText(c.effect, c.value), c.shown) << c.effect;
  EXPECT_EQ(GuardianEffectName(6), GB("合成物品变２倍"));
  // 152 is the full width at 100 experience, so 50 fills half of it, 76.
  EXPECT_EQ(GuardianExperienceBar(100), 152);
  EXPECT_EQ(GuardianExperienceBar(50), 76);
  EXPECT_EQ(GuardianExperienceBar(255), 152) << "clamped to the bar";
  EXPECT_EQ(GuardianExperienceBar(0), 0);
}

TEST_F(GuardianGodsTest, WithoutAUsableGodNoActionDoesAnything) {
  // Both kinds count as no usable god. The window still opens for them, but its actions end
  // without a notice, a message or a close.
  for (const uint8_t kind : {uint8_t{249}, uint8_t{254}}) {
    God().kind = kind;
    for (auto action : {&TZeb_God_Angel::Follow, &TZeb_God_Angel::Possess, &TZeb_God_Angel::OpenPointWindow,
                        &TZeb_God_Angel::Offer}) {
      Press(action);
      EXPECT_FALSE(Closed());
    }
  }
  EXPECT_EQ(hud.TakeNotices(), "");
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(GuardianGodsTest, FollowDismissAndPossessionCheckTheOwnPersonsGodBytes) {
  // Byte 1 holds the kind of the god that follows. With 1 there, another god than the one of kind
  // 3 in the window is following, so Follow is refused for having a follower and Dismiss for being
  // the wrong god.
  own->DisplayBytes[1] = 1;
  Press(&TZeb_God_Angel::Follow);
  EXPECT_FALSE(Closed());
  Press(&TZeb_God_Angel::Dismiss);
  EXPECT_FALSE(Closed());
  EXPECT_EQ(hud.TakeNotices(), GB("已有守护神跟随中") + "|" + GB("非跟随之守护神") + "|");
  own->DisplayBytes[1] = 3;
  Press(&TZeb_God_Angel::Dismiss);
  EXPECT_TRUE(Closed());
  // Set by hand, because sending the dismissal does not clear the byte in this test. Follow needs
  // it to be 0.
  own->DisplayBytes[1] = 0;
  Press(&TZeb_God_Angel::Follow);
  EXPECT_TRUE(Closed());
  // The last byte is the place, 2, and not the god's kind, 3.
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"31 90 02", "31 8F 02"}));

  God().piety = 79;
  Press(&TZeb_God_Angel::Possess);
  EXPECT_FALSE(Closed());
  EXPECT_EQ(hud.TakeNotices(), GB("虔诚度不足，神力附体失败。") + "|");
  God().piety = 80;
  // Any possession value other than 0 blocks a new one. This refusal is silent, as are the two of
  // CancelPossession; the empty notices at the end confirm it.
  God().possession = 9;
  Press(&TZeb_God_Angel::Possess);
  EXPECT_FALSE(Closed()) << "already possessing";
  Press(&TZeb_God_Angel::CancelPossession);
  EXPECT_FALSE(Closed()) << "the own person's possessing god is another";
  // Byte 2 holds the kind of the possessing god. Ending a possession needs both this match and a
  // non-zero possession in the record; the next refusal keeps the match and clears the record.
  own->DisplayBytes[2] = 3;
  Press(&TZeb_God_Angel::CancelPossession);
  EXPECT_TRUE(Closed());
  God().possession = 0;
  Press(&TZeb_God_Angel::CancelPossession);
  EXPECT_FALSE(Closed()) << "no possession to end";
  Press(&TZeb_God_Angel::Possess);
  EXPECT_TRUE(Closed());
  // Ending a possession names no place, while starting one does.
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"31 92", "31 91 02"}));
  EXPECT_EQ(hud.TakeNotices(), "");
}

TEST_F(GuardianGodsTest, OfferingsNeedTheirItemsAndAtMostNineFlowers) {
  items.Add({.id = 44091, .kind = 20});
  items.Add({.id = 37185, .kind = 20});
  Press(&TZeb_God_Angel::Offer);
  EXPECT_FALSE(Closed());
  Press(&TZeb_God_Angel::OfferFlowers);
  EXPECT_FALSE(Closed());
  // The bag still has no flowers, yet the notice is the one about the count, so the limit is
  // checked before the items.
  God().flowers = 9;
  Press(&TZeb_God_Angel::OfferFlowers);
  EXPECT_FALSE(Closed());
  EXPECT_EQ(hud.TakeNotices(),
            GB("无物品可供奉") + "|" + GB("无物品可供花") + "|" + GB("已超过供奉次数") + "|");
  EXPECT_TRUE(listRecorder.lists.empty());

  ASSERT_TRUE(qo_Role->AddItem(44091, 0, 1, kSlotNormal));
  ASSERT_TRUE(qo_Role->AddItem(37185, 0, 1, kSlotNormal));
  Press(&TZeb_God_Angel::Offer);
  EXPECT_TRUE(Closed());
  // Back to 8, the highest count that still allows an offering.
  God().flowers = 8;
  Press(&TZeb_God_Angel::OfferFlowers);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(listRecorder.lists, (std::vector<std::string>{"0 32 ", "0 33 "}));
  // Place 2 is remembered on the role because the list request itself does not name the god.
  EXPECT_EQ(qo_Role->OfferingSlot, 2) << "the lists send for the current god";
}

TEST_F(GuardianGodsTest, PointsStopBelowSixtyNineAndAreSentAfterTheQuestion) {
  Press(&TZeb_God_Angel::OpenPointWindow);
  EXPECT_TRUE(Closed()) << "the god window makes way";
  ASSERT_NE(Zeb_God_Angel_Point, nullptr);
  TZeb_God_Angel_Point& points = *Zeb_God_Angel_Point;
  EXPECT_TRUE(points.visible && manager.modalWindow == &points);
  EXPECT_EQ(points.freePoints, 10);
  // Ten presses against a base of 60: nine are placed and the tenth, at 60 + 9 = 69, brings the
  // notice.
  for (int32_t i = 0; i < 10; ++i) points.plusButtons[0]->MouseDown({}, 0, 0);
  EXPECT_EQ(points.points[0], 9) << "60 + 8 still takes one more, 60 + 9 none";
  EXPECT_EQ(hud.TakeNotices(), GB("已达投点上限..") + "|");
  // Nine of the ten free points are gone, so one of these five tries lands and the other four
  // change nothing.
  for (int32_t i = 0; i < 5; ++i) points.AddPoint(6);
  EXPECT_EQ(points.points[5], 1) << "no free points left";
  points.RemovePoint(6);
  // The second removal finds 0 and does nothing, so the free points end at 1 and not 2.
  points.RemovePoint(6);
  EXPECT_EQ(points.points[5], 0);
  EXPECT_EQ(points.freePoints, 1);

  points.Confirm();
  EXPECT_FALSE(points.visible) << "hidden behind the question";
  EXPECT_EQ(question.text, GB("确定点数分配？"));
  question.Cancel();
  // Cancelling brings back the same window with its nine placed points, ready to be confirmed
  // again.
  EXPECT_TRUE(points.visible);
  EXPECT_EQ(points.points[0], 9);
  points.okButton->MouseDown({}, 0, 0);
  question.Confirm();
  // After 31 93 come the place and then one byte for each of the six effects, holding the points
  // added and not the new totals.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"31 93 02 09 00 00 00 00 00"});
  manager.FlushQueues();
  EXPECT_EQ(Zeb_God_Angel_Point, nullptr);

  // Nothing placed: closed without a question.
  Press(&TZeb_God_Angel::OpenPointWindow);
  manager.FlushQueues();
  // Added and taken back, so the sum placed is zero and Confirm has nothing to ask about.
  Zeb_God_Angel_Point->AddPoint(2);
  Zeb_God_Angel_Point->RemovePoint(2);
  Zeb_God_Angel_Point->Confirm();
  manager.FlushQueues();
  EXPECT_EQ(Zeb_God_Angel_Point, nullptr);
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(GuardianGodsTest, TheGodWindowTakesTheModalityBackExceptFromTheQuestionBox) {
  OpenGuardianWindow(2);
  TZeb_God_Angel& window = *Zeb_God_Angel;
  // Takes the modality away by hand; the next paint pass is what claims it again.
  manager.SetModal(false, &window);
  window.PaintAndHitTest(manager);
  EXPECT_EQ(manager.modalWindow, &window);
  // Opens the shared box with an answer handler that does nothing, since just the hand-over of the
  // modality matters here. The window gives way while the box is open and takes over at the first
  // paint after it closes.
  question.AskWithTag(0, "?", [](bool, int32_t) {});
  window.PaintAndHitTest(manager);
  EXPECT_EQ(manager.modalWindow, &question);
  question.Cancel();
  window.PaintAndHitTest(manager);
  EXPECT_EQ(manager.modalWindow, &window);
}

}  // namespace
