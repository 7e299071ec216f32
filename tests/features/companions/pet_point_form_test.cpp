// The growth-point window: the values read at opening, the plus and minus buttons within the points and
// the maximum, OK sending only the changes (and storing the points left) and Cancel sending nothing.
#include "features/companions/pet_point_form.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "support/catalogue_test.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

using TPresses = std::vector<std::pair<Tfy_PetPointForm::TAttribute, int>>;  // +1 plus, -1 minus

// Drives one growth-point window against a role with a single pet, from opening to the bytes that
// leave through sender_. SetUp gives the pet four different attribute values, so a mixed-up
// attribute shows in the results, and registers the form with the manager. The tests then open the
// form, press its buttons, and compare its fields, the pet record and the sent hex. Closing
// happens in two steps: modality ends with the click, while hiding waits for FlushQueues.
class PetPointFormTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    // The pet number counts from 1, so 1 selects Pets[0] and 0 means no current pet.
    role.CurrentPet = 1;
    TPetRecord& pet = role.Pets[0];
    pet.inUse = 1;
    pet.learning = 10;
    pet.strength = 20;
    pet.stamina = 30;
    pet.speed = 40;
    pet.growthPoints = 3;
    manager.AddWindow(&form);
  }
  void TearDown() override {
    manager.RemoveWindow(&form);
    // The queue is flushed while qo_MsgSender is still set and the form still exists.
    manager.FlushQueues();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // The sign of the step picks the plus or minus array and the attribute indexes it. The handler
  // is called directly with the button as its own sender, so no hit testing or screen position is
  // involved.
  void Press(const TPresses& presses) {
    for (const auto& [attribute, step] : presses) {
      Tqo_Button* button = (step > 0 ? form.plusButtons : form.minusButtons)[attribute];
      button->onPress(button, {}, 0);
    }
  }

  Tqo_Role role;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  // Declared last and so destroyed first, while the role and manager globals are still in place.
  Tfy_PetPointForm form;
};

TEST_F(PetPointFormTest, OpeningReadsTheCurrentPetAndShowsTheWindowModal) {
  form.Open();
  EXPECT_EQ(form.points, 3);
  EXPECT_EQ(form.read, (std::array<uint8_t, 4>{10, 20, 30, 40}));
  EXPECT_EQ(form.newValues, form.read);
  EXPECT_EQ(form.maximum, (std::array<uint8_t, 4>{200, 200, 200, 200}));
  EXPECT_TRUE(form.visible && manager.modal && manager.modalWindow == &form);
  // Without a current pet everything is 0.
  role.CurrentPet = 0;
  form.Open();
  EXPECT_EQ(form.points, 0);
  EXPECT_EQ(form.read, (std::array<uint8_t, 4>{}));
}

TEST_F(PetPointFormTest, ThePointsAreSharedOutAndSentAsChanges) {
  using A = Tfy_PetPointForm;
  struct Case {
    const char* name;
    TPresses presses;
    uint8_t pointsLeft;
    std::string sent;
  };
  // After 97 12 the message holds pairs of attribute code and points added, with codes 1 to 4 for
  // learning, strength, stamina and speed. Plus learning, plus speed, minus learning leaves only
  // speed raised by one, hence 04 01 with two points left.
  const Case cases[] = {
      {"three points on learning, a fourth press changes nothing",
       {{A::Learning, 1}, {A::Learning, 1}, {A::Learning, 1}, {A::Learning, 1}},
       0,
       "97 12 01 03"},
      {"plus learning and speed, minus learning",
       {{A::Learning, 1}, {A::Speed, 1}, {A::Learning, -1}},
       2,
       "97 12 04 01"},
      {"minus below the value read changes nothing", {{A::Strength, -1}, {A::Stamina, 1}}, 2, "97 12 03 01"},
      {"every attribute in code order",
       {{A::Speed, 1}, {A::Strength, 1}, {A::Learning, 1}},
       0,
       "97 12 01 01 02 01 04 01"},
      {"no change sends nothing", {{A::Stamina, 1}, {A::Stamina, -1}}, 3, ""},
  };
  for (const Case& c : cases) {
    // OK stores the points left in the pet, so each case has to start again from 3.
    role.Pets[0].growthPoints = 3;
    form.Open();
    Press(c.presses);
    EXPECT_EQ(form.points, c.pointsLeft) << c.name;
    form.OkClick();
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    EXPECT_EQ(role.Pets[0].growthPoints, c.pointsLeft) << c.name << ": the points left are the pet's at once";
    EXPECT_FALSE(manager.modal) << c.name;
    manager.FlushQueues();
    EXPECT_FALSE(form.visible) << c.name;
  }
}

TEST_F(PetPointFormTest, AnAttributeAtTheMaximumCannotBeRaised) {
  role.Pets[0].learning = 199;
  form.Open();
  // The first press takes 199 to 200; the second is refused and costs nothing, so one of the three
  // points is spent.
  Press({{Tfy_PetPointForm::Learning, 1}, {Tfy_PetPointForm::Learning, 1}});
  EXPECT_EQ(form.newValues[0], 200);
  EXPECT_EQ(form.points, 2);
}

TEST_F(PetPointFormTest, CancelSendsNothingAndKeepsThePetsPoints) {
  form.Open();
  Press({{Tfy_PetPointForm::Speed, 1}, {Tfy_PetPointForm::Speed, 1}});
  form.CancelClick();
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(role.Pets[0].growthPoints, 3);
  EXPECT_FALSE(manager.modal);
  // Opened again, the values are read anew.
  form.Open();
  EXPECT_EQ(form.points, 3);
  EXPECT_EQ(form.newValues[3], 40);
}

}  // namespace
