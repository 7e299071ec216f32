// The stable takes only whole horse records of a known kind, at most four, and hands out the shown one
// when the money pays its fee; the horse menu's two questions send the rename and discard messages.
#include "features/transport/horse_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "hud/standard_dialogs.h"
#include "services/actor_services.h"
#include "services/hud_services.h"
#include "support/catalogue_test.h"
#include "support/null_actor_services.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

// A record is 22 bytes: number, kind, name length, the name padded with zeros up to byte 17, and
// five fixed bytes. A name longer than 14 characters would be cut while its length byte still gave
// the full length.
std::string StableRecord(uint8_t number, uint8_t kind, const std::string& name = "Swift") {
  std::string record{static_cast<char>(number), static_cast<char>(kind), static_cast<char>(name.size())};
  record += name;
  record.resize(17, '\0');
  return record + std::string("\x20\x03\xE8\x03\x09", 5);
}

// One object stands in for both the HUD and the actor services; what is not overridden here falls
// to the null bases. Questions land in the same list as notices, marked "ask ", and the answer
// callback is kept for the test to call.
class StableNeighbours : public TNullHudServices, public TNullActorServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  void AskText(const std::string& prompt, TTextAnswerEvent answer) override {
    notices.push_back("ask " + prompt);
    textAnswer = std::move(answer);
  }
  int32_t OwnProfession() override { return profession; }
  std::vector<std::string> notices;
  TTextAnswerEvent textAnswer;
  int32_t profession = 0;
};

class HorseFormsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
  }
  void TearDown() override {
    // The forms are reached through globals, so they are freed here, while the manager and the
    // services still exist; the fixture's members go only after TearDown.
    FreeHorseForms();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }

  // Members are destroyed in reverse order, so the scopes below end before the objects they point
  // to.
  StableNeighbours neighbours;
  Tqo_MenuHandler manager;
  ScopedGlobal<THudServices> hudScope{HudServices, &neighbours};
  ScopedGlobal<TActorServices> actorScope{ActorServices, &neighbours};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST_F(HorseFormsTest, TheListIsCutIntoWholeRecordsOfKnownKindsAtMostFour) {
  std::string five;
  for (uint8_t n = 1; n <= 5; ++n) five += StableRecord(n, n);
  struct Case {
    std::string name;
    std::string body;
    int32_t count;
    std::vector<uint8_t> numbers;
  };
  // A body gives size / 22 whole records, at most 4: 43 bytes give 1, and 100 bytes give 4 with 12
  // left over and ignored. A skipped kind leaves no gap, so number 3 lands in slot 0.
  const std::vector<Case> cases = {
      {"one byte short of a record", five.substr(0, 21), 0, {}},
      {"one record", five.substr(0, 22), 1, {1}},
      {"a record and a part", five.substr(0, 43), 1, {1}},
      {"two records", five.substr(0, 44), 2, {1, 2}},
      {"four records and a part", five.substr(0, 100), 4, {1, 2, 3, 4}},
      {"five records", five, 4, {1, 2, 3, 4}},
      {"kinds outside 1..6 skipped", StableRecord(1, 0) + StableRecord(2, 7) + StableRecord(3, 6), 1, {3}},
  };
  Tqo_HorseForm stable;
  for (const Case& c : cases) {
    // Moved off 0 before each list, so that the check below proves the reset.
    stable.shownIndex = 3;
    stable.SetHorseList(c.body);
    ASSERT_EQ(stable.horseCount, c.count) << c.name;
    for (size_t i = 0; i < c.numbers.size(); ++i) EXPECT_EQ(stable.horses[i].number, c.numbers[i]) << c.name;
    EXPECT_EQ(stable.shownIndex, 0) << c.name;
    EXPECT_EQ(stable.lastIndex, c.count > 0 ? c.count - 1 : 0) << c.name;
  }
}

TEST_F(HorseFormsTest, AListWithoutAWholeHorseIsToldAndOpensNothing) {
  for (const std::string& body : {std::string(), StableRecord(1, 2).substr(0, 21), StableRecord(1, 9)}) {
    neighbours.notices.clear();
    ShowStableList(body);
    EXPECT_EQ(neighbours.notices, std::vector<std::string>{GB("没有马匹可领")}) << body.size();
    EXPECT_TRUE(qo_HorseForm == nullptr || !qo_HorseForm->visible);
  }
  ShowStableList(StableRecord(7, 1) + StableRecord(8, 2, "Storm"));
  ASSERT_NE(qo_HorseForm, nullptr);
  EXPECT_TRUE(qo_HorseForm->visible);
  EXPECT_TRUE(manager.IsRegistered(qo_HorseForm));
  EXPECT_EQ(qo_HorseForm->PositionText(), "1/2");
  EXPECT_EQ(qo_HorseForm->horses[1].name.str(), "Storm");
}

TEST_F(HorseFormsTest, ArrowsStopAtTheEndsAndCollectPaysTheFee) {
  ShowStableList(StableRecord(7, 1) + StableRecord(8, 2));
  Tqo_HorseForm& stable = *qo_HorseForm;
  stable.PrevHorse();
  EXPECT_EQ(stable.PositionText(), "1/2");
  stable.NextHorse();
  stable.NextHorse();
  EXPECT_EQ(stable.PositionText(), "2/2");
  // The second kind's figure, six further for a rider of profession 7.
  EXPECT_EQ(stable.ShownFigure(), 20582);
  neighbours.profession = 7;
  EXPECT_EQ(stable.ShownFigure(), 20588);

  CreateOwnRole(4321);
  qo_Role->Money = 999;
  stable.Collect();
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(neighbours.notices.back(), GB("钱不够"));
  qo_Role->Money = 1000;
  stable.Collect();
  // The last byte is the number from the shown record, 8, not its index 1 or its kind 2. Money
  // equal to the fee is enough.
  EXPECT_EQ(SentHex(), "9F 06 08");
  FreeOwnRole();
}

TEST_F(HorseFormsTest, TheMenuKeepsItsEntryAndAsksBeforeSending) {
  Tqo_OKCancelForm question;
  ScopedGlobal<Tqo_OKCancelForm> questionScope(qo_OKCancelForm, &question);
  OpenHorseNameForm();
  Tqo_HorseNameForm& menu = *qo_HorseNameForm;
  EXPECT_TRUE(menu.visible);
  // Rename: the text box's answer goes out as typed; Cancel sends nothing.
  menu.Confirm();
  ASSERT_TRUE(neighbours.textAnswer);
  neighbours.textAnswer(0, false, "Bob");
  neighbours.textAnswer(0, true, "Bob");
  // Cancel and OK are both given before this check, so the single message shows that Cancel sent
  // nothing. The name goes out as its bare bytes, 42 6F 62, with no length.
  EXPECT_EQ(SentHex(), "9F 01 42 6F 62");
  // A click on the second entry keeps it for the next opening; OK then asks the discard question.
  menu.MouseDown({}, menu.left + 40 + 5, menu.top + 45 + 20 + 5);
  EXPECT_EQ(menu.selectedEntry, Tqo_HorseNameForm::kDiscard);
  menu.MouseDown({}, menu.left + 5, menu.top + 5);
  OpenHorseNameForm();
  EXPECT_EQ(&menu, qo_HorseNameForm);
  EXPECT_EQ(menu.selectedEntry, Tqo_HorseNameForm::kDiscard);
  menu.Confirm();
  question.Cancel();
  // SentHex gives only what was sent since its last call, so the rename is no longer in it.
  EXPECT_EQ(SentHex(), "");
  menu.Confirm();
  question.okButton->MouseDown({}, 0, 0);
  // The discard message ends after its sub-code 05 and names no horse.
  EXPECT_EQ(SentHex(), "9F 05");
}

}  // namespace
