// The pet window: the pet command's refusals and opening, the food list from bag 3 and its scrolling,
// feeding by the food table through the cells' right press, the attribute colour bands, and the buttons
// (scold, punish, abandon, rename, skills, growth points, pack, outing) with the window kept or
// released.
#include "features/companions/pet_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/dirty_words.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/companions/pet.h"
#include "features/companions/pet_pack.h"
#include "features/companions/pet_point_form.h"
#include "features/kit/companion_live.h"
#include "hud/command_menu.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "scene/scene_ctrl.h"
#include "services/companion_services.h"
#include "shell/live_command_world.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/null_companion_services.h"
#include "support/scoped_global.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

// Drives the pet window through the command, its buttons and its cells against a role, bag and
// follower built by the fixture. Results are read from the sent bytes, the ticker notices, the
// window manager's state and the calls logged by a fake companion service. The fixture starts with
// a pet at hand, so the command succeeds until a test changes something. SentHex() hands over what
// was sent since its last call, so a bare SentHex() drops the opening's message before the real
// check. Hiding after a button is checked after manager.FlushQueues(), while FreePetForm() removes
// windows at once.
constexpr int32_t kPetCommand = 2017;

// Stands in for the services that open the neighbouring windows: the two opening calls are logged
// in calls and build nothing, and bankOpen decides whether a pack window counts as open. The
// question about carried items goes to the live answer, so abandoning is tested against the real
// PetPack state.
class PetFormCompanions : public TNullCompanionServices {
 public:
  void OpenPetSkillWindow() override { calls.push_back("skills"); }
  void OpenPetPackWindow() override { calls.push_back("pack"); }
  bool PetBankPresent() override { return bankOpen; }
  // The live answer: any of the pack's bank entries in use.
  bool PetPackHoldsItems() override { return CompanionLive().PetPackHoldsItems(); }
  bool bankOpen = false;
  std::vector<std::string> calls;
};

class PetFormTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    // FrameTick is a global clock shared with other tests. It is saved here and put back in
    // TearDown(), and the fixed start of 50000 makes the tick values expected below reproducible.
    savedTick_ = FrameTick;
    FrameTick = 50000;
    InstallLiveCommandWorld();
    own = men.EnterScene(100, 100);
    ASSERT_NE(own, nullptr);
    own->Pet = &follower;
    follower.Figure = 20504;
    // CurrentPet counts from 1 while PetKinds and Pets count from 0, so pet 1 is described by
    // entry 0. A CurrentPet of 0 means that no pet is chosen.
    role.CurrentPet = 1;
    role.PetKinds[0] = 52001;
    TPetRecord& pet = role.Pets[0];
    pet.inUse = 1;
    pet.name = "AA";
    // A mood of 60 lies above the warning limit of 50, so opening adds no notice and tests can
    // compare the whole notice list.
    pet.mood = 60;
  }
  void TearDown() override {
    // The window is freed while the manager it is registered with still exists. The call also runs
    // after tests that have already released the window, so it has to accept that none is left.
    FreePetForm();
    manager.FlushQueues();
    // The follower is a member of the fixture, not of the man, so the link is cut before the scene
    // is left.
    own->Pet = nullptr;
    men.LeaveScene();
    // PetPack is a global that no scope restores; without this reset an item put into the bank by
    // one test would block abandoning in a later one.
    PetPack = TPetPackState{};
    FrameTick = savedTick_;
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // Bag 3 holds the items in its first slots (grade 7, value 1000 + slot).
  void Carry(const std::vector<uint16_t>& items) {
    // Slots past the new items keep their old content, and the shorter BagLength alone hides them.
    // The length array counts from 0, so bag 3 has its length at index 2. An empty list gives
    // length 0.
    for (size_t s = 0; s < items.size(); ++s)
      role.BagAt(3)[s] = BagSlot{items[s], 5, 7, 1, 0, static_cast<int32_t>(1000 + s)};
    role.BagLength[2] = static_cast<int32_t>(items.size());
  }
  // The pet command, past the own character's action rate limit.
  void PetCommand() {
    // Each command moves the clock on by 10 seconds, so the first opening in a test happens at
    // tick 60000.
    FrameTick += 10000;
    commands.RunCommand(kPetCommand);
  }
  Tfy_PetForm& OpenByCommand() {
    PetCommand();
    EXPECT_NE(fy_PetForm, nullptr);
    return *fy_PetForm;
  }
  std::vector<uint16_t> FoodItems(const Tfy_PetForm& form) {
    std::vector<uint16_t> items;
    for (const PetFoodEntry& food : form.foods) items.push_back(food.item);
    return items;
  }

  Tqo_Role role;
  TickerNotices notices;
  Tqo_MenuHandler manager;
  Tqo_ManManager men;
  Tqo_TextInputForm input;
  Tqo_OKCancelForm question;
  Tqo_MessageForm message;
  PetFormCompanions companions;
  Tqo_CommandForm commands;
  Tfy_Pet follower;
  Tqo_Man* own = nullptr;
  // Members are destroyed in reverse order, so these scopes end before the objects they point to.
  // A scope declared above its object would leave the global pointing at a destroyed one.
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_ManManager> menScope{qo_ManManager, &men};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  ScopedGlobal<Tqo_OKCancelForm> questionScope{qo_OKCancelForm, &question};
  ScopedGlobal<Tqo_MessageForm> messageScope{qo_MessageForm, &message};
  ScopedGlobal<TCompanionServices> companionScope{CompanionServices, &companions};

 private:
  uint32_t savedTick_ = 0;
};

TEST_F(PetFormTest, ThePetCommandRefusesWithoutAPetAtHandAndOpensTheWindowModalOnce) {
  struct Case {
    const char* name;
    bool follows;
    uint8_t currentPet;
    uint8_t out;       // out on an errand
    uint8_t training;  // the pet's Away mark
    std::string notice;
  };
  const Case cases[] = {
      {"no following pet", false, 1, 0, 0, GB("目前无Q宝跟随,无法使用此指令")},
      {"no current pet", true, 0, 0, 0, GB("目前无Q宝跟随,无法使用此指令")},
      {"out", true, 1, 1, 0, GB("Q宝外出或修行去,无法使用此指令")},
      {"training", true, 1, 0, 1, GB("Q宝外出或修行去,无法使用此指令")},
  };
  // Every case sets all four conditions anew, so none inherits the state of the one before. A
  // refusal has to leave three traces: nothing sent, exactly one notice and no window created.
  for (const Case& c : cases) {
    own->Pet = c.follows ? &follower : nullptr;
    role.CurrentPet = c.currentPet;
    follower.Out = c.out;
    follower.Away = c.training;
    notices.texts.clear();
    PetCommand();
    EXPECT_EQ(SentHex(), "") << c.name;
    EXPECT_EQ(notices.texts, std::vector<std::string>{c.notice}) << c.name;
    EXPECT_EQ(fy_PetForm, nullptr) << c.name;
  }
  own->Pet = &follower;
  role.CurrentPet = 1;
  follower.Out = 0;
  follower.Away = 0;
  Tfy_PetForm& form = OpenByCommand();
  EXPECT_EQ(SentHex(), "97 19");
  EXPECT_TRUE(manager.IsRegistered(&form));
  EXPECT_TRUE(form.visible);
  EXPECT_TRUE(manager.modal && manager.modalWindow == &form);
  EXPECT_EQ(form.figure, 20504);
  EXPECT_EQ(form.pet.kind, 52001);
  EXPECT_EQ(form.pet.name, "AA");
  // Closed by the close box 250 ms after its press, opened again: the same window, its food row kept.
  form.firstFoodRow = 1;
  // The press starts the delay and a later Paint() carries out the close, hence the step of 251 ms
  // and the repaint before the queue is flushed.
  form.closeBox->MouseDown({}, 0, 0);
  FrameTick += 251;
  form.closeBox->Paint();
  manager.FlushQueues();
  EXPECT_FALSE(form.visible);
  EXPECT_FALSE(manager.modal);
  EXPECT_EQ(&OpenByCommand(), &form);
  EXPECT_EQ(form.firstFoodRow, 1);
  EXPECT_TRUE(form.visible && manager.modal);
}

TEST_F(PetFormTest, OpeningWarnsOfAPoorMoodBelowFifty) {
  // The two values sit on either side of the limit: 49 warns, 50 does not. The second round runs
  // the command while the window from the first is still open, which gives no notice of its own.
  for (const uint8_t mood : {uint8_t{49}, uint8_t{50}}) {
    role.Pets[0].mood = mood;
    notices.texts.clear();
    OpenByCommand();
    const std::vector<std::string> expected =
        mood < 50 ? std::vector<std::string>{GB("Q宝心情不好，无法用心帮你做事")}
                  : std::vector<std::string>{};
    EXPECT_EQ(notices.texts, expected) << int{mood};
  }
}

TEST_F(PetFormTest, TheFoodListTakesThePetFoodsOfBagThreeInOrderAndCountsItsRows) {
  // 54000 and 54018 lie just outside the accepted items, 12000 is no pet food and 0 is an empty
  // slot; all four are skipped without leaving gaps. The second food, 54017, comes from slot 2 and
  // so carries the value 1000 + 2 = 1002.
  Carry({54003, 12000, 54017, 0, 54001, 54018, 54000, 54002});
  Tfy_PetForm& form = OpenByCommand();
  EXPECT_EQ(FoodItems(form), (std::vector<uint16_t>{54003, 54017, 54001, 54002}));
  EXPECT_EQ(form.foods[1].secondValue, 5);
  EXPECT_EQ(form.foods[1].grade, 7);
  EXPECT_EQ(form.foods[1].value, 1002);
  // Rows: n div 4 + 2, one more for a part row; the grid scrolls once more than three rows exist.
  struct Case {
    size_t foods;
    int32_t rows;
    int32_t lastFirstRow;
  };
  // Worked through for 5 foods: 5 div 4 + 2 = 3, plus one for the part row, gives 4 rows. With
  // three rows in view the last first row is 4 - 3 = 1. For 9 foods it is 5 - 3 = 2.
  for (const Case& c : {Case{0, 2, 0}, Case{4, 3, 0}, Case{5, 4, 1}, Case{9, 5, 2}}) {
    Carry(std::vector<uint16_t>(c.foods, 54001));
    // FillFoodList() keeps the first row, so it is set back by hand before each case.
    form.firstFoodRow = 0;
    form.FillFoodList();
    EXPECT_EQ(form.foodRows, c.rows) << c.foods;
    // Five steps are more than any case allows, so the result shows the stop at the last row and
    // not the number of presses.
    for (int i = 0; i < 5; ++i) form.FoodScrollDown();
    EXPECT_EQ(form.firstFoodRow, c.lastFirstRow) << c.foods;
    EXPECT_EQ(form.foodThumb->top, c.lastFirstRow == 0 ? 250 : 308) << c.foods;
    form.FoodScrollUp();
    EXPECT_EQ(form.firstFoodRow, std::max(c.lastFirstRow - 1, 0)) << c.foods;
  }
  // At most 350 foods are listed.
  Carry(std::vector<uint16_t>(400, 54001));
  form.FillFoodList();
  EXPECT_EQ(form.foods.size(), 350u);
}

TEST_F(PetFormTest, TheFoodThumbAndThePageThumbFollowEachOther) {
  Carry(std::vector<uint16_t>(9, 54001));  // 5 rows: first rows 0..2
  Tfy_PetForm& form = OpenByCommand();
  form.FoodScrollDown();
  // The thumb travels 58 pixels, from 250 to 308. Row 1 of the 2 possible steps puts it halfway,
  // at 250 + 29 = 279.
  EXPECT_EQ(form.foodThumb->top, 250 + 58 * 1 / 2);
  // SetTop() moves the thumb alone; FoodThumbMoved() then turns its position back into a row, so
  // the two calls together imitate a drag.
  form.foodThumb->SetTop(308);
  form.FoodThumbMoved();
  EXPECT_EQ(form.firstFoodRow, 2);
  form.foodThumb->SetTop(250);
  form.FoodThumbMoved();
  EXPECT_EQ(form.firstFoodRow, 0);
  // One page: the arrows stay on page 1 and the thumb at its left end.
  form.NextPage();
  EXPECT_EQ(form.page, 1);
  form.PreviousPage();
  EXPECT_EQ(form.page, 1);
  EXPECT_EQ(form.pageThumb->left, 293);
  form.pageThumb->SetLeft(448);
  form.PageThumbMoved();
  EXPECT_EQ(form.page, 1);
}

TEST_F(PetFormTest, ARightClickFeedsTheFoodThePetEatsAndEndsTheModality) {
  // The foods come in bag order; pet kind 52001 eats 54001 but not 54002.
  Carry({54002, 54001});
  Tfy_PetForm& form = OpenByCommand();
  SentHex();
  form.foodCells[0]->RightMouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(notices.texts.back(), GB("你喂错饲料啦...."));
  EXPECT_FALSE(manager.modal);
  // A wrong food has ended the modality as well, so the window is opened again to make the second
  // check meaningful. Open() itself sends nothing: the 97 19 seen earlier belongs to the command.
  form.Open();
  form.foodCells[1]->RightMouseDown({}, 0, 0);
  // The item number follows the two command bytes with its low byte first: 54001 is D2F1 in
  // hexadecimal and goes out as F1 D2.
  EXPECT_EQ(SentHex(), "97 0D F1 D2");
  EXPECT_FALSE(manager.modal);
  // An empty cell sends nothing.
  form.foodCells[2]->RightMouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(PetFormTest, TheFoodTableSaysWhichKindsEatWhichFood) {
  struct Case {
    uint16_t food;
    int32_t kind;
    std::string sent;  // empty: refused
  };
  // The rows probe the edges of the table, such as 54006, which kind 52012 eats and 52011 refuses.
  // Food 54013 is accepted even for kind 0. Two foods use other messages: 54009 goes out under 97
  // 0F with its item number, 54010 as a bare 97 0E.
  const Case cases[] = {
      {54001, 52019, "97 0D F1 D2"},
      {54011, 52003, "97 0D FB D2"},
      {54013, 0, "97 0D FD D2"},
      {54002, 52002, "97 0D F2 D2"},
      {54002, 52009, "97 0D F2 D2"},
      {54002, 52001, ""},
      {54006, 52012, "97 0D F6 D2"},
      {54006, 52011, ""},
      {54008, 52001, "97 0D F8 D2"},
      {54015, 52018, "97 0D FF D2"},
      {54016, 52019, "97 0D 00 D3"},
      {54017, 52014, "97 0D 01 D3"},
      {54017, 52015, ""},
      {54009, 52005, "97 0F F9 D2"},
      {54010, 52007, "97 0E"},
  };
  Carry({});
  Tfy_PetForm& form = OpenByCommand();
  SentHex();
  for (const Case& c : cases) {
    // Only the role is changed here, without ReadCurrentPet(), so feeding has to judge by the
    // role's present kind. Clearing the list first makes the added food index 0.
    role.PetKinds[0] = c.kind;
    form.ClearFoodList();
    form.AddFood(c.food, 0, 0, 0);
    notices.texts.clear();
    form.FeedFood(0);
    EXPECT_EQ(SentHex(), c.sent) << c.food << " for " << c.kind;
    // A refused food gives one notice and an accepted one gives none, so the two outcomes can't be
    // confused.
    EXPECT_EQ(notices.texts.size(), c.sent.empty() ? 1u : 0u) << c.food << " for " << c.kind;
  }
}

TEST_F(PetFormTest, FoodsBeyondTheListOrTheFirst256CannotBeFed) {
  Carry(std::vector<uint16_t>(300, 54001));
  Tfy_PetForm& form = OpenByCommand();
  SentHex();
  // Indexes 256 and 299 do exist in the list of 300, yet they are ignored just like -1 and 300.
  // Unlike a wrong food, such an index gives no notice. The last one that can be fed is 255.
  for (const int32_t index : {-1, 256, 299, 300}) form.FeedFood(index);
  EXPECT_EQ(SentHex(), "");
  EXPECT_TRUE(notices.texts.empty());
  form.FeedFood(255);
  EXPECT_EQ(SentHex(), "97 0D F1 D2");
  // The list shrinks below the first row: the cells show nothing until the player scrolls up.
  form.firstFoodRow = 60;
  Carry({54001});
  form.FillFoodList();
  EXPECT_EQ(form.firstFoodRow, 60);
  TPetCellEntry entry;
  EXPECT_FALSE(form.PetCellEntry(*form.foodCells[0], entry));
  form.foodCells[0]->RightMouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(PetFormTest, TheItemRemovalRefillsTheFoodsOfAnExistingWindow) {
  // The fake gives way to the live services, since this test needs the real RefreshPetItems(). The
  // fake is put back at the end for the teardown.
  CompanionServices = nullptr;
  InstallCompanionServices();
  Carry({54001, 54002});
  Tfy_PetForm& form = OpenByCommand();
  // The window's list is a copy of the bag, so changing the bag leaves it stale until the refresh
  // fills it again.
  Carry({54002});
  CompanionServices->RefreshPetItems();
  EXPECT_EQ(FoodItems(form), std::vector<uint16_t>{54002});
  CompanionServices = &companions;
}

TEST_F(PetFormTest, AttributeColoursFollowTheirBands) {
  struct Case {
    const char* label;
    uint8_t value;
    uint16_t colour;
  };
  // The colours are 16-bit values: F800 red, FFE0 yellow, FFFF white. Tameness and fullness turn
  // red when low, fatigue when high: 121 is still white, 122 to 181 yellow and 182 red.
  const Case cases[] = {
      {"驯服度", 40, 0xF800},  {"驯服度", 41, 0xFFE0},  {"驯服度", 50, 0xFFE0},  {"驯服度", 51, 0xFFFF},
      {"饱食度", 30, 0xF800},  {"饱食度", 31, 0xFFE0},  {"饱食度", 51, 0xFFFF},  {"疲劳值", 121, 0xFFFF},
      {"疲劳值", 122, 0xFFE0}, {"疲劳值", 181, 0xFFE0}, {"疲劳值", 182, 0xF800},
  };
  for (const Case& c : cases) {
    TPetFormCopy pet;
    pet.tameness = c.value;
    pet.fullness = c.value;
    pet.fatigue = c.value;
    const std::string label = Utf8ToGb(c.label);
    // Without this flag a label missing from the lines would skip every check and the case would
    // pass unnoticed.
    bool found = false;
    for (const TPetAttributeLine& line : PetAttributeLines(pet)) {
      if (line.label != label) continue;
      found = true;
      EXPECT_EQ(line.colour, c.colour) << c.label << " " << int{c.value};
      EXPECT_EQ(line.value, Format("%d", c.value));
    }
    EXPECT_TRUE(found) << c.label;
  }
  // Emotion and state texts; the growth points stand further right; label widths by characters.
  struct Mood {
    uint8_t emotion;
    uint8_t sick;
    std::string emotionText;
    uint16_t emotionColour;
    std::string state;
    uint16_t stateColour;
  };
  for (const Mood& m :
       {Mood{0, 0, GB("正常"), 0xFFFF, GB("正常"), 0xFFFF},
        Mood{2, 1, GB("高兴"), 0xFFFF, GB("生病"), 0xF800},
        Mood{3, 0, GB("愤怒"), 0xF800, GB("正常"), 0xFFFF},
        Mood{4, 0, GB("伤心"), 0xFFE0, GB("正常"), 0xFFFF}, Mood{1, 0, "", 0xFFFF, GB("正常"), 0xFFFF}}) {
    TPetFormCopy pet;
    pet.emotion = m.emotion;
    pet.sickness = m.sick;
    pet.growthPoints = 7;
    const std::vector<TPetAttributeLine> lines = PetAttributeLines(pet);
    // The checks below reach up to index 10, so a shorter list has to stop the test here.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[8].value, m.emotionText) << int{m.emotion};
    EXPECT_EQ(lines[8].colour, m.emotionColour) << int{m.emotion};
    EXPECT_EQ(lines[9].value, m.state);
    EXPECT_EQ(lines[9].colour, m.stateColour);
    EXPECT_EQ(lines[10].valueX, 360);
    EXPECT_EQ(lines[10].value, "7");
    EXPECT_EQ(lines[10].labelWrap, 96);
    EXPECT_EQ(lines[0].labelWrap, 72);
    EXPECT_EQ(lines[5].labelWrap, 48);
    EXPECT_EQ(lines[5].valueX, 340);
  }
}

TEST_F(PetFormTest, ASickPetIgnoresScoldingAndPunishment) {
  Tfy_PetForm& form = OpenByCommand();
  SentHex();
  form.ScoldClick();
  form.PunishClick();
  EXPECT_EQ(SentHex(), "97 11 | 97 10");
  role.Pets[0].sickness = 1;
  // Brings the new sickness from the role into the window's own copy of the pet before the buttons
  // are pressed again.
  form.ReadCurrentPet();
  form.ScoldClick();
  form.PunishClick();
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(notices.texts, (std::vector<std::string>{GB("生病的Q宝,对你的责骂毫无反应"),
                                                     GB("生病的Q宝,对你的处罚毫无反应")}));
  // Feeding still sends.
  form.AddFood(54001, 0, 0, 0);
  form.FeedFood(0);
  EXPECT_EQ(SentHex(), "97 0D F1 D2");
}

TEST_F(PetFormTest, AbandoningAsksFirstAndIsRefusedWhileThePetCarriesMoneyOrItems) {
  role.CurrentPet = 2;
  role.PetKinds[1] = 52001;
  role.Pets[1] = role.Pets[0];
  role.Pets[1].name = "AB" + GB("小狗小狗");
  Tfy_PetForm& form = OpenByCommand();
  SentHex();
  // Money is set after the opening and without ReadCurrentPet(), so the refusal has to come from
  // the role's present value.
  role.Pets[1].money = 5;
  form.AbandonClick();
  // The money goes back to 0 before the second press, which leaves the single bank entry as the
  // only reason to refuse.
  PetPack.bankPages[3][24].item = 40001;
  role.Pets[1].money = 0;
  form.AbandonClick();
  EXPECT_EQ(notices.texts, std::vector<std::string>(2, GB("目前Q宝还有金钱或物品,无法抛弃")));
  EXPECT_FALSE(question.visible);
  PetPack.bankPages[3][24].item = 0;
  form.AbandonClick();
  EXPECT_EQ(question.text, GB("确定要抛弃") + "AB" + GB("小狗小狗"));
  question.Cancel();
  EXPECT_EQ(SentHex(), "");
  form.Open();
  form.AbandonClick();
  question.Confirm();
  // The last byte is the pet's number counted from 1, here pet 2, whose data lies in entry 1.
  EXPECT_EQ(SentHex(), "97 0C 02");
  manager.FlushQueues();
  EXPECT_FALSE(form.visible);
  EXPECT_FALSE(manager.modal);
  EXPECT_EQ(fy_PetForm, &form) << "abandoning hides the window and keeps it";
}

TEST_F(PetFormTest, RenamingChecksTheNameAndAsksAgain) {
  Tfy_PetForm& form = OpenByCommand();
  SentHex();
  struct Case {
    const char* name;
    std::string typed;
    std::string sent;
    std::string askedAgain;
  };
  // The limit counts GB bytes, not characters: five letters, two Chinese characters of two bytes
  // and one more letter make 5 + 4 + 1 = 10, which just fits. Eleven plain letters do not.
  const Case cases[] = {
      {"ten bytes", "ABCDE" + GB("小狗") + "F", "97 08 41 42 43 44 45 " + ToHex(GB("小狗")) + " 46", ""},
      {"eleven bytes", "ABCDEFGHIJK", "", GB("名称最长五个中文字(十个英文字)!请输入新的名字")},
      {"empty", "", "", GB("名字不可为空白!请输入新的名字")},
  };
  for (const Case& c : cases) {
    form.RenameClick();
    EXPECT_EQ(input.text, GB("请输入新的名字")) << c.name;
    ASSERT_TRUE(input.textAnswer) << c.name;
    // Asking again stores a new answer in the input window. Called in place, the function would be
    // replaced while it is still running, so a copy is called.
    const TTextAnswer answer = input.textAnswer;  // the answer may ask again
    answer(true, c.typed);
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    if (!c.askedAgain.empty()) {
      EXPECT_EQ(input.text, c.askedAgain) << c.name;
    }
  }
  form.RenameClick();
  // The first argument says whether the player confirmed; on false even a valid name is dropped.
  input.textAnswer(false, "Nice");
  EXPECT_EQ(SentHex(), "");
  // A forbidden word shows the message box and does not ask again.
  DGL_DirtyWord filter;
  filter.AddWord("Bad");
  // Declared after the filter, so the scope ends first and the global never points at a destroyed
  // filter.
  ScopedGlobal<DGL_DirtyWord> filterScope{DirtyWordFilter, &filter};
  form.RenameClick();
  const TTextAnswer answer = input.textAnswer;
  answer(true, "BadDog");
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(message.text, GB("请输入正确名称"));
  // The prompt is still the first one, which shows that no second question replaced it.
  EXPECT_EQ(input.text, GB("请输入新的名字"));
}

TEST_F(PetFormTest, SkillsNeedALearntSkillAndReleaseTheWindow) {
  role.Pets[0].name = GB("小狗小狗小狗");
  Tfy_PetForm& form = OpenByCommand();
  form.SkillsClick();
  // The name and the text cut to 24 bytes of whole characters.
  EXPECT_EQ(message.text, GB("小狗小狗小") + GB("未学会任何技能"));
  EXPECT_EQ(fy_PetForm, &form);
  EXPECT_TRUE(companions.calls.empty());
  role.Pets[0].skillValues[5] = 1;  // a finding proficiency
  form.ReadCurrentPet();
  form.SkillsClick();
  EXPECT_EQ(companions.calls, std::vector<std::string>{"skills"});
  EXPECT_EQ(fy_PetForm, nullptr);
  // The window has left the manager but is not yet freed, so its address may still be used. After
  // the flush below, form refers to a dead object.
  EXPECT_FALSE(manager.IsRegistered(&form));
  manager.FlushQueues();  // frees the window
  // The next command makes a new window, reset.
  Tfy_PetForm& again = OpenByCommand();
  // The new window is recognised by its state and not by its address, since the allocator may hand
  // out the same memory again.
  EXPECT_EQ(again.firstFoodRow, 0);
  EXPECT_TRUE(again.visible && manager.modal);
}

TEST_F(PetFormTest, ThePackButtonOpensThePackWindowOnlyWhenNoneIsOpen) {
  Tfy_PetForm& form = OpenByCommand();
  // With a pack window already open the press does nothing at all: no call is logged and the pet
  // window stays.
  companions.bankOpen = true;
  form.PetBankClick();
  EXPECT_TRUE(companions.calls.empty());
  EXPECT_EQ(fy_PetForm, &form);
  companions.bankOpen = false;
  form.PetBankClick();
  EXPECT_EQ(companions.calls, std::vector<std::string>{"pack"});
  EXPECT_EQ(fy_PetForm, nullptr);
  manager.FlushQueues();
}

TEST_F(PetFormTest, TheOutingSendsThePetOutAndReleasesTheWindowWithItsGrowthPointWindow) {
  Tqo_SceneCtrl sceneCtrl;
  ScopedGlobal<Tqo_SceneCtrl> sceneScope{qo_SceneCtrl, &sceneCtrl};
  // A starting value other than 0 makes it visible that the outing clears the time spent.
  follower.ErrandTimeSpent = 900;
  Tfy_PetForm& form = OpenByCommand();
  form.GrowthPointsClick();
  // The growth point window is made on the first press and kept in pointForm, so a second press
  // after a cancel has to show the same object.
  Tfy_PetPointForm* points = form.pointForm;
  ASSERT_NE(points, nullptr);
  EXPECT_TRUE(manager.IsRegistered(points));
  EXPECT_TRUE(points->visible && manager.modalWindow == points);
  points->CancelClick();
  form.GrowthPointsClick();
  EXPECT_EQ(form.pointForm, points) << "kept by the pet window";
  points->CancelClick();
  manager.FlushQueues();
  SentHex();
  FrameTick = 61000;
  form.PetOutingClick();
  EXPECT_EQ(SentHex(), "97 23");
  EXPECT_EQ(sceneCtrl.PetErrandTick, 61000u);
  EXPECT_EQ(follower.Wandering, 1);
  EXPECT_EQ(follower.ErrandTimeSpent, 0);
  EXPECT_EQ(fy_PetForm, nullptr);
  // Both windows are checked before the flush, while their addresses are still valid. Releasing
  // the pet window has to take the growth point window out of the manager too.
  EXPECT_FALSE(manager.IsRegistered(&form));
  EXPECT_FALSE(manager.IsRegistered(points));
  manager.FlushQueues();
}

TEST_F(PetFormTest, AtTheWorldsEndThePetWindowGoesWithItsGrowthPointWindow) {
  Tfy_PetForm& form = OpenByCommand();
  form.GrowthPointsClick();
  ASSERT_NE(form.pointForm, nullptr);
  EXPECT_EQ(manager.WindowCount(), 2);
  // No flush follows: both windows must be gone from the manager when this call returns.
  // TearDown() then calls it a second time with no window left.
  FreePetForm();
  EXPECT_EQ(fy_PetForm, nullptr);
  EXPECT_EQ(manager.WindowCount(), 0);
}

}  // namespace
