// Message 50's contest history pop-up and flash pictures: the pop-up opens in its large layout with a
// dated notice, a list of lines or an edition's results; flash pictures are added to and removed from
// persons, the own person hearing of the pictures it gains and loses. Both read leniently: missing
// fields are 0, a negative picture value ends the message.
#include <gtest/gtest.h>

#include <cmath>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "actors/persons/man.h"
#include "actors/persons/person_flash.h"
#include "battle/events/choice_pop.h"
#include "common/format.h"
#include "scene/flash_pics.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "support/family_body.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kHistoryGuest = 8001;

// A flash player that binds any picture while idle.
class HistoryFlashPlayer : public TPersonFlashPlayer {
 public:
  bool Start(int32_t id, int32_t seconds) override {
    if (bound_ != 0 && bound_ != id) return false;
    bound_ = id;
    seconds_ = seconds;
    return true;
  }
  void Reset() override { bound_ = 0; }
  bool IsRunning() const override { return bound_ != 0; }
  int32_t AnimationId() const override { return bound_; }
  void Draw(int32_t, int32_t, int32_t, int32_t) override {}
  int32_t seconds_ = 0;

 private:
  int32_t bound_ = 0;
};

std::unique_ptr<TPersonFlashPlayer> MakeHistoryFlashPlayer() {
  return std::make_unique<HistoryFlashPlayer>();
}

class ContestHistoryEventsTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    FreeContestHistoryPop();
    WorldHandlerTest::SetUp();
    h.TakeJournal();
    // The scene's catalogue and players give way to the test's: the catalogue knows pictures 7 ("moon")
    // and 8 ("sun"), the players bind any picture.
    savedCatalogue_ = FlashPicManager;
    FlashPicManager = &catalogue;
    savedMaker_ = MakePersonFlashPlayer;
    MakePersonFlashPlayer = &MakeHistoryFlashPlayer;
    for (auto& drawer : own->FlashDrawers) drawer = MakeHistoryFlashPlayer();
    std::string bytes(4, '\0');
    bytes[0] = 2;
    for (const auto& [id, name] : {std::pair{7, "moon"}, {8, "sun"}}) {
      TFlashDefinition definition{.id = id, .kind = 2};
      definition.displayName.assign(name);
      bytes.append(reinterpret_cast<const char*>(&definition), sizeof definition);
    }
    ASSERT_TRUE(
        catalogue.LoadDefinitionBytes({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}));
  }
  void TearDown() override {
    FlashPicManager = savedCatalogue_;
    MakePersonFlashPlayer = savedMaker_;
    WorldHandlerTest::TearDown();
    FreeContestHistoryPop();
  }
  std::vector<int32_t> Pictures(const Tqo_Man& person) const {
    std::vector<int32_t> ids;
    for (const auto& drawer : person.FlashDrawers) ids.push_back(drawer->AnimationId());
    return ids;
  }

  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  TFlashPicManager catalogue;

 private:
  TFlashPicManager* savedCatalogue_ = nullptr;
  TPersonFlashPlayerMaker savedMaker_ = nullptr;
};

TEST_F(ContestHistoryEventsTest, TheRankingAnswersShowTheNextMatchTheBestEightOrAnEditionsResults) {
  const double moment = 39512 + (14 * 3600 + 7 * 60 + 9) / 86400.0;
  ASSERT_TRUE(Send(50, TFamilyBody(86).Byte(1).Double(moment).Text("hello").Bytes()));
  ASSERT_NE(zeb_Pop_5, nullptr);
  Tzeb_Pop_5& pop = *zeb_Pop_5;
  EXPECT_TRUE(manager.IsRegistered(&pop));
  EXPECT_TRUE(pop.visible);
  EXPECT_EQ(pop.Purpose, 252);
  EXPECT_EQ(pop.ChoiceCount, 0);
  EXPECT_TRUE(pop.LargeLayout);
  EXPECT_EQ(pop.NextMatchText, "2008/3/5 , 14:07:09");
  EXPECT_EQ(pop.ResultLines, std::vector<std::string>{"hello"});

  ASSERT_TRUE(Send(50, TFamilyBody(86).Byte(3).Word(5).Word(4).Counted("A").Counted("B").Bytes()));
  EXPECT_EQ(pop.Purpose, 254);
  EXPECT_EQ(pop.HeldEditions, 5);
  EXPECT_EQ(pop.QueriedEdition, 4);
  EXPECT_EQ(pop.ResultLines,
            (std::vector<std::string>{GB("比赛已举办 ") + "5" + GB(" 届"),
                                      GB(" 第 ") + "4" + GB(" 届 比赛成绩"), "   1 A", "   2 B"}));

  // A list whose last record claims more than is left keeps what is there; an empty list shows none.
  ASSERT_TRUE(Send(50, TFamilyBody(86).Byte(2).Counted("one").Counted("").Byte(9).Text("tw").Bytes()));
  EXPECT_EQ(pop.Purpose, 253);
  EXPECT_EQ(pop.ResultLines, (std::vector<std::string>{"one", "", "tw"}));
  ASSERT_TRUE(Send(50, TFamilyBody(86).Byte(2).Bytes()));
  EXPECT_TRUE(pop.ResultLines.empty());

  // Kinds outside 1..3 name no display; a missing field reads as 0.
  ASSERT_TRUE(Send(50, TFamilyBody(86).Byte(7).Bytes()));
  EXPECT_EQ(pop.Purpose, 253);
  ASSERT_TRUE(Send(50, TFamilyBody(86).Byte(3).Byte(6).Bytes()));
  EXPECT_EQ(pop.HeldEditions, 0);
  EXPECT_EQ(pop.ResultLines.size(), 3u) << "the stray byte is read as a record";
  ASSERT_TRUE(Send(50, TFamilyBody(86).Byte(1).Text("abc").Bytes()));
  EXPECT_EQ(pop.NextMatchText, "1899/12/30 , 00:00:00");
  EXPECT_EQ(pop.ResultLines, std::vector<std::string>{"abc"});
  EXPECT_FALSE(Send(50, TFamilyBody(86).Bytes())) << "a body without its kind";
}

TEST_F(ContestHistoryEventsTest, ADateOutsideTheCalendarShowsNoTime) {
  for (double moment : {-1.0, 2958466.0, std::nan(""), 1e300}) {
    ASSERT_TRUE(Send(50, TFamilyBody(86).Byte(1).Double(moment).Text("x").Bytes()));
    EXPECT_EQ(zeb_Pop_5->NextMatchText, "") << moment;
  }
  ASSERT_TRUE(Send(50, TFamilyBody(86).Byte(1).Double(2958465.0).Text("x").Bytes()));
  EXPECT_EQ(zeb_Pop_5->NextMatchText, "9999/12/31 , 00:00:00");
}

// A ranking answer turns an open task question into the ranking display: its countdown ends.
TEST_F(ContestHistoryEventsTest, ARankingAnswerTakesOverAnOpenTaskQuestion) {
  OpenChoicePop(2, 3);
  ASSERT_TRUE(Send(50, TFamilyBody(86).Byte(2).Counted("a").Bytes()));
  EXPECT_EQ(zeb_Pop_5->Purpose, 253);
  EXPECT_FALSE(zeb_Pop_5->CheckTaskTimeOut(zeb_Pop_5->StartTick + 200000));
  EXPECT_TRUE(h.TakeQueued().empty());
  EXPECT_EQ(manager.WindowCount(), 1) << "one pop-up, made once";
}

// The NPCs' and guards' choices open the same pop-up through the feature key, in its small layout; it
// counts as open while it is shown.
TEST_F(ContestHistoryEventsTest, TheFeatureKeyOpensThePopUpWithItsCountAndPurpose) {
  TSpecialFunctionServices& features = FeatureSpecialFunctions();
  const int32_t key = static_cast<int32_t>(TFeatureWindow::Pop5);
  EXPECT_EQ(features.OwnFact(TOwnFact::WindowOpen, key), 0);
  features.OpenFeatureWindow(TFeatureWindow::Pop5, {3, 11});
  ASSERT_NE(zeb_Pop_5, nullptr);
  EXPECT_EQ(zeb_Pop_5->ChoiceCount, 3);
  EXPECT_EQ(zeb_Pop_5->Purpose, 11);
  EXPECT_FALSE(zeb_Pop_5->LargeLayout);
  EXPECT_EQ(features.OwnFact(TOwnFact::WindowOpen, key), 1);
  zeb_Pop_5->CloseWindow();
  EXPECT_EQ(features.OwnFact(TOwnFact::WindowOpen, key), 0);
}

TEST_F(ContestHistoryEventsTest, FlashPicturesAreAddedAndRemovedAndTheOwnPersonIsTold) {
  Tqo_Man& guest = AddPerson(kHistoryGuest, "guest");
  const auto three = [](int32_t id, std::vector<std::pair<uint16_t, int64_t>> pictures) {
    TFamilyBody body(130);
    body.Byte(1).Long(id);
    for (const auto& [picture, value] : pictures) body.Word(picture).Long(value);
    return body.Bytes();
  };
  ASSERT_TRUE(Send(50, three(kHistoryGuest, {{7, 60}, {0, 5}, {9, 0}})));
  EXPECT_EQ(Pictures(guest), (std::vector<int32_t>{7, 9, 0}));
  EXPECT_TRUE(h.TakeJournal().empty()) << "mode 1 tells nobody";

  // Mode 2 for the own person is told with the catalogue's name; a picture unknown to it is not.
  ASSERT_TRUE(Send(50, TFamilyBody(130).Byte(2).Long(kWorldOwnId).Word(7).Long(30).Bytes()));
  ASSERT_TRUE(Send(50, TFamilyBody(130).Byte(2).Long(kWorldOwnId).Word(5).Long(30).Bytes()));
  ASSERT_TRUE(Send(50, TFamilyBody(130).Byte(4).Long(kWorldOwnId).Word(8).Long(0).Bytes()));
  EXPECT_EQ(Pictures(*own), (std::vector<int32_t>{7, 5, 8}));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("恭喜你！获得光影[") + "moon]"});
  // All three drawers show other pictures: nothing is added, nobody told.
  ASSERT_TRUE(Send(50, TFamilyBody(130).Byte(2).Long(kWorldOwnId).Word(8).Long(1).Bytes()));
  ASSERT_TRUE(Send(50, TFamilyBody(130).Byte(2).Long(kWorldOwnId).Word(6).Long(1).Bytes()));
  EXPECT_EQ(Pictures(*own), (std::vector<int32_t>{7, 5, 8}));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("恭喜你！获得光影[") + "sun]"})
      << "a picture already shown is taken again";

  ASSERT_TRUE(Send(50, TFamilyBody(130).Byte(3).Long(kWorldOwnId).Word(8).Bytes()));
  ASSERT_TRUE(Send(50, TFamilyBody(130).Byte(3).Long(kWorldOwnId).Word(9).Bytes()));
  EXPECT_EQ(Pictures(*own), (std::vector<int32_t>{7, 5, 0}));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("你已删除光影[") + "sun]"});
  ASSERT_TRUE(Send(50, TFamilyBody(130).Byte(3).Long(kHistoryGuest).Word(7).Bytes()));
  EXPECT_EQ(Pictures(guest), (std::vector<int32_t>{0, 9, 0}));
  EXPECT_TRUE(h.TakeJournal().empty()) << "only the own person is told";

  // A negative value ends the message after the pictures before it; a person not in the scene and
  // modes 0 and 5 change nothing; a cut body reads its missing value as 0.
  EXPECT_FALSE(Send(50, three(kHistoryGuest, {{3, 1}, {4, -1}, {6, 1}})));
  EXPECT_EQ(Pictures(guest), (std::vector<int32_t>{3, 9, 0}));
  ASSERT_TRUE(Send(50, three(9999, {{1, 1}})));
  ASSERT_TRUE(Send(50, TFamilyBody(130).Byte(0).Long(kHistoryGuest).Word(1).Long(1).Bytes()));
  ASSERT_TRUE(Send(50, TFamilyBody(130).Byte(5).Long(kHistoryGuest).Word(1).Long(1).Bytes()));
  EXPECT_EQ(Pictures(guest), (std::vector<int32_t>{3, 9, 0}));
  ASSERT_TRUE(Send(50, TFamilyBody(130).Byte(4).Long(kHistoryGuest).Word(2).Bytes()));
  EXPECT_EQ(Pictures(guest), (std::vector<int32_t>{3, 9, 2}));
  ASSERT_TRUE(Send(50, TFamilyBody(130).Bytes()));
}

}  // namespace
