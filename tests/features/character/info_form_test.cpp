// The character windows: what their pages show for a fixture character (values, school rules in red,
// the status lines, advanced and third-tier skills), the page arrows, the merchant twin and the
// resistance question with its message.
#include "features/character/info_form.h"
#include "hud/sys_buttons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "actors/directories/faction_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "features/character/character_windows.h"
#include "features/character/wugon_form.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "items/attribute_weapons.h"
#include "items/item_table_services.h"
#include "login/new_role_form.h"
#include "services/list_window_services.h"
#include "services/scene_services.h"
#include "shell/live_command_world.h"
#include "support/catalogue_test.h"
#include "support/null_list_window_services.h"
#include "support/null_own_person_link.h"
#include "support/null_scene_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/picture_scroll_bar.h"

namespace {

// CharacterButtonTest gives this id to both the own role and the entry it adds to the player
// directory, so the two refer to one character.
constexpr uint32_t kInfoOwnId = 6001;

class InfoPersonFake : public TNullOwnPersonLink {
 public:
  std::string Name() override { return "hero"; }
  uint16_t SchoolId() override { return school; }
  uint16_t GuildId() override { return 0; }
  // School 0 stands for no school. The tests write this field and then call Refresh, because the
  // labels change only when the form reads the link again.
  uint16_t school = 0;
};

class InfoSceneFake : public TNullSceneServices {
 public:
  // The id is printed into the name, so a caption such as "npc77" proves which master id the form
  // looked up.
  std::string NpcName(int32_t npcId) override { return Format("npc%d", npcId); }
};

// The form is a member, so it is constructed before SetUp creates the role; role values reach its
// labels only through Refresh. The slots are declared after the objects they point at, so they are
// destroyed before those objects.
class InfoFormTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    CreateOwnRole(kInfoOwnId);
    form_.SetVisible(true);
  }
  void TearDown() override {
    FreeOwnRole();
    CatalogueTest::TearDown();
  }
  Tqo_Role& Role() { return *qo_Role; }
  // Copies the captions from top to bottom, so a whole status block can be compared with one
  // expected list, blank lines included.
  std::vector<std::string> StatusLines() const {
    std::vector<std::string> lines;
    for (const Tqo_FixedLabel* line : form_.statusLines) lines.push_back(line->caption);
    return lines;
  }

  InfoPersonFake person_;
  InfoSceneFake scene_;
  Tqo_FactionManager factions_;
  Tqo_OKCancelForm question_;
  Tqo_InfoForm form_;
  ScopedGlobal<Tqo_MsgSender> senderSlot_{qo_MsgSender, &sender_};
  ScopedGlobal<TOwnPersonLink> personSlot_{OwnPersonLink, &person_};
  ScopedGlobal<TSceneServices> sceneSlot_{SceneServices, &scene_};
  ScopedGlobal<Tqo_FactionManager> factionsSlot_{qo_FactionManager, &factions_};
  ScopedGlobal<Tqo_OKCancelForm> questionSlot_{qo_OKCancelForm, &question_};
};

// Several values sit at the edge of their type. Money of 4000000000 is above the signed 32-bit
// maximum of 2147483647 and must print unsigned, while health, moral and proficiency must keep
// their minus sign.
TEST_F(InfoFormTest, PagesShowTheCharacterValues) {
  Tqo_Role& role = Role();
  role.Sex = 2;
  role.LoginBlock[4] = 3;
  role.LoginBlock[5] = 5;
  role.Energy = 50;
  role.MaxEnergy = 60;
  role.Health = -5;
  role.MaxHealth = 100;
  role.Money = 4000000000u;
  role.Fame = 3000000000u;
  role.CombatExperience = 5;
  // Each overflow unit counts for 2000000000, so 2 units and a remainder of 5 show as 2 *
  // 2000000000 + 5 = 4000000005.
  role.CombatExperienceOverflow = 2;
  role.GoodEvil = -7;
  role.PlayerMasterFlag = 1;
  role.MasterName = "teacher";
  role.PartnerName = "   ";
  role.SelfFlag = 1;
  role.AmusementCoins = 4294967295u;
  role.LifeSkills[10] = LifeSkillRecord{.level = 9, .proficiency = -3};
  role.ReadingArtLevel = 12;
  role.SecondSpecialExperience = 77;
  form_.Refresh();

  const struct {
    const Tqo_FixedLabel* label;
    std::string text;
  } rows[] = {
      {form_.nameLabel, "hero"},
      {form_.sexLabel, GB("女")},
      {form_.birthdayLabel, GB("3月5日")},
      {form_.energyLabel, "50/60"},
      {form_.healthLabel, "-5/100"},
      {form_.attributeLabels[2], "4000000000"},
      {form_.attributeLabels[10], "3000000000"},
      {form_.strengthLabels[4], "4000000005"},
      {form_.relationLabels[0], GB("无")},   // no spouse
      {form_.relationLabels[1], "teacher"},  // school 0: a player master
      {form_.relationLabels[2], GB("无")},   // school 0
      {form_.relationLabels[3], GB("无")},
      {form_.relationLabels[4], GB("无")},
      {form_.relationLabels[6], GB("无")},  // no organisation
      {form_.relationLabels[11], "-7"},
      {form_.partnerLabels[2], GB("无")},  // a partner name of blanks only
      {form_.partnerLabels[3], GB("有")},
      {form_.partnerLabels[4], "4294967295"},
      {form_.lifeLevels[10], "9"},
      {form_.lifeProficiencies[10], "-3"},
      {form_.basicLevels[15], "12"},
      {form_.basicProficiencies[16], "77"},
  };
  for (const auto& row : rows) EXPECT_EQ(row.label->caption, row.text) << row.text;
  // A sex byte other than 1 or 2 leaves the label as it was.
  role.Sex = 0;
  // The label still holds the text from the first Refresh, which ran with sex 2. That earlier call
  // is what makes the unchanged caption observable.
  form_.Refresh();
  EXPECT_EQ(form_.sexLabel->caption, GB("女"));
}

// The rows probe both sides of the limits. For school 10 an aura of 2000 is red and 1999 is not,
// PK 3 is red and 2 is not, and moral -300 is red and -299 is not. School 19 turns at aura 3001,
// PK 2 and moral -1. School 11 colours only the moral here, and school 0 colours nothing even at
// extreme values.
TEST_F(InfoFormTest, SchoolRulesColourTheirValues) {
  const struct {
    uint16_t school;
    int32_t aura;
    uint8_t pk;
    int16_t moral;
    bool auraRed, pkRed, moralRed;
  } rows[] = {
      {10, 2000, 0, 0, true, false, false},       {10, 1999, 2, -299, false, false, false},
      {10, 0, 3, -300, false, true, true},        {19, 3001, 2, -1, true, true, true},
      {19, 3000, 1, 0, false, false, false},      {11, 9999, 99, -100, false, false, true},
      {23, 0, 11, 0, false, true, false},         {25, 2001, 4, 0, true, true, false},
      {0, 99999, 99, -9999, false, false, false},
  };
  // One form serves all the rows, so Refresh has to take the red away as well as set it: the first
  // row leaves the aura red and the second expects it plain.
  for (const auto& row : rows) {
    person_.school = row.school;
    Role().KillingAura = row.aura;
    Role().PkValue = row.pk;
    Role().GoodEvil = row.moral;
    form_.Refresh();
    const auto red = [](const Tqo_FixedLabel* label) {
      return label->textColor == TCharacterWindow::kWarningColor;
    };
    EXPECT_EQ(red(form_.strengthLabels[2]), row.auraRed) << row.school << " " << row.aura;
    EXPECT_EQ(red(form_.relationLabels[9]), row.pkRed) << row.school << " " << int32_t{row.pk};
    EXPECT_EQ(red(form_.relationLabels[11]), row.moralRed) << row.school << " " << row.moral;
  }
}

TEST_F(InfoFormTest, SchoolAndMasterComeFromTheDirectories) {
  person_.school = 10;
  Role().Master = 77;
  Role().LifelongDisciple = 1;
  form_.Refresh();
  EXPECT_EQ(form_.relationLabels[1]->caption, "npc77");
  // The expected text is cut to 30 bytes, not 30 characters. A Chinese character takes two bytes
  // in the GB encoding, so a long school name with the disciple suffix can lose its end.
  const std::string school = factions_.FindFaction(10)->GetName() + GB("(终身弟子)");
  EXPECT_EQ(form_.relationLabels[2]->caption, school.substr(0, 30));
  EXPECT_EQ(form_.relationLabels[4]->caption, GB("佛法"));
  // A school the directory does not hold leaves the three labels as they were.
  person_.school = 650;
  form_.Refresh();
  EXPECT_EQ(form_.relationLabels[2]->caption, school.substr(0, 30));
  // The master label is not among those that keep their text: it falls back to "none" although the
  // role still holds master 77.
  EXPECT_EQ(form_.relationLabels[1]->caption, GB("无"));
}

// Each row sets states on a new role and lists the four captions expected. The order is not that
// of the status codes: code 14, the item poison, comes before code 13, the poison level.
TEST_F(InfoFormTest, StatusLinesListTheStatesInTheirOrder) {
  const struct {
    const char* name;
    std::function<void(Tqo_Role&)> set;
    std::vector<std::string> lines;
  } rows[] = {
      {"nothing", [](Tqo_Role&) {}, {GB("无"), "", "", ""}},
      {"item poison before the poison level, after the plain states",
       [](Tqo_Role& role) {
         role.Status[13] = 7;
         role.Status[14] = 2;
         role.Status[1] = 1;
       },
       {GB("醉"), GB("中了物品毒 2 单"), GB("中毒程度 7"), ""}},
      {"pregnancy gives two entries, resistance texts come first",
       [](Tqo_Role& role) {
         // The start is a day number with the time as a fraction: day 39512 is 5 March 2008, and
         // 547 of 1440 minutes is 9 hours 7 minutes.
         role.PregnancyStart = 39512 + 547.0 / 1440;
         role.CommonPoisonResistText = GB("抗一般毒");
       },
       {GB("抗一般毒"), GB("怀孕中"), "(2008/3/5,09:07" + GB(",开始怀孕") + ")", ""}},
      {"only four entries show",
       [](Tqo_Role& role) {
         // Six states are set for four lines, so the last two entries of the list are dropped
         // without a sign.
         for (size_t code : {1, 2, 3, 5, 8, 21}) role.Status[code] = 1;
       },
       {GB("醉"), GB("内伤"), GB("麻痹"), GB("中毒")}},
      {"third-tier skills leave the status lines empty",
       [](Tqo_Role& role) {
         role.Status[1] = 1;
         role.ThirdTierSkills[2].level = 4;
       },
       {"", "", "", ""}},
  };
  for (const auto& row : rows) {
    // A new role clears the states of the row before, but the form stays the same, so Refresh must
    // also blank the lines that the former row had filled.
    FreeOwnRole();
    CreateOwnRole(kInfoOwnId);
    row.set(Role());
    form_.Refresh();
    EXPECT_EQ(StatusLines(), row.lines) << row.name;
  }
  // These checks read the form as the last row of the table left it, so the third-tier row has to
  // stay last. Its skill 2 has level 4 and gets a name; skill 0 has level 0 and stays blank.
  EXPECT_EQ(form_.lastPage, 10);
  EXPECT_EQ(form_.thirdNames[2]->caption, GB("织布"));
  EXPECT_EQ(form_.thirdLevels[2]->caption, "4");
  EXPECT_EQ(form_.thirdNames[0]->caption, "");
}

// Each list gives the page after each press. From page 5, "next" goes straight to 8 without
// advanced skills, through 6 with three of them, and through 6 and 7 with twelve; "previous" skips
// the same pages. Page 10 is reachable only with a third-tier skill, and a press at either end
// leaves the page as it is.
TEST_F(InfoFormTest, ArrowsSkipThePagesTheCharacterHasNot) {
  const struct {
    const char* name;
    int32_t advancedSkills;
    bool thirdTier;
    int32_t startPage;
    const char* presses;  // N next, P previous
    std::vector<int32_t> pages;
  } rows[] = {
      {"no advanced skills", 0, false, 5, "NP", {8, 5}},
      {"one list of advanced skills", 3, false, 5, "NNPP", {6, 8, 6, 5}},
      {"both lists", 12, false, 5, "NNNP", {6, 7, 8, 7}},
      {"last page without third-tier skills", 0, false, 9, "NP", {9, 8}},
      {"last page with third-tier skills", 0, true, 9, "NN", {10, 10}},
      {"first page", 0, false, 1, "PP", {0, 0}},
      {"resistance page", 0, false, 3, "N", {4}},
  };
  for (const auto& row : rows) {
    FreeOwnRole();
    CreateOwnRole(kInfoOwnId);
    // A kind other than 0 is what fills a record here; the level and experience stay at their
    // defaults, so the page count cannot depend on them.
    for (int32_t i = 0; i < row.advancedSkills; ++i) Role().AdvancedSkills[static_cast<size_t>(i)].kind = 1;
    if (row.thirdTier) Role().ThirdTierSkills[0].level = 1;
    // The start page is written directly, without presses. Refresh then has to work out the last
    // page from the role before the arrows are used.
    form_.currentPage = row.startPage;
    form_.Refresh();
    std::vector<int32_t> pages;
    for (const char* press = row.presses; *press != '\0'; ++press) {
      if (*press == 'N')
        form_.NextPage();
      else
        form_.PrevPage();
      pages.push_back(form_.currentPage);
    }
    EXPECT_EQ(pages, row.pages) << row.name;
    EXPECT_EQ(form_.prevButton->visible, form_.currentPage != 0) << row.name;
    EXPECT_EQ(form_.nextButton->visible, form_.currentPage != form_.lastPage) << row.name;
    // Only the current page's labels are shown.
    EXPECT_TRUE(form_.groups[static_cast<size_t>(form_.currentPage)].front()->visible) << row.name;
    // Page 0 serves as the hidden sample, or page 1 when page 0 is the current one.
    EXPECT_FALSE(form_.groups[form_.currentPage == 0 ? 1 : 0].front()->visible) << row.name;
    // Only the row "resistance page" ends on page 4, so it alone checks that the bar appears; the
    // other rows check that it is hidden.
    EXPECT_EQ(form_.scrollBar->upButton->visible, form_.currentPage == 4) << row.name;  // page 4's bar
  }
}

// Progress is not capped at 100: experience 500 at level 3 gives 102 %. A record with neither
// level nor experience leaves both fields blank.
TEST_F(InfoFormTest, AdvancedSkillRows) {
  Tqo_Role& role = Role();
  role.AdvancedSkills[0] = AdvancedSkillRecord{.grade = 2, .kind = 7, .level = 3, .experience = 500};
  role.AdvancedSkills[1] = AdvancedSkillRecord{.grade = 0, .kind = 1, .level = 0, .experience = 0};
  // The largest experience guards the percentage against overflow, since 2147483647 * 100 does not
  // fit in 32 bits. The expected figure is 2147483647 * 100 / 160 with the fraction dropped,
  // 1342177279.
  role.AdvancedSkills[2] = AdvancedSkillRecord{
      .grade = 3, .kind = 0, .level = 0, .experience = std::numeric_limits<int32_t>::max()};
  form_.Refresh();
  EXPECT_EQ(form_.advancedNames[0][0]->caption, GB("(月)打铁"));
  EXPECT_EQ(form_.advancedLevels[0][0]->caption, "3");
  EXPECT_EQ(form_.advancedProgress[0][0]->caption, "102 %");
  EXPECT_EQ(form_.advancedNames[0][1]->caption, GB("伐木"));
  EXPECT_EQ(form_.advancedLevels[0][1]->caption, "");
  EXPECT_EQ(form_.advancedProgress[0][1]->caption, "");
  EXPECT_EQ(form_.advancedNames[0][2]->caption, "");  // kind 0: no name, and no grade either
  EXPECT_EQ(form_.advancedProgress[0][2]->caption, "1342177279 %");
}

TEST_F(InfoFormTest, ResistanceButtonAsksBeforeSending) {
  // Buttons count from 1 and the points from 0, so the points at index 2 belong to button 3. The
  // message carries the button's number, 03.
  Role().ResistancePoints[2] = 4;
  form_.ResistanceButtonClicked(1);  // no points: no question
  EXPECT_FALSE(question_.visible);
  form_.ResistanceButtonClicked(3);
  EXPECT_EQ(question_.text, GB("确定扣除「抗麻痹」属性的点数"));
  // The message is built by the confirmation, not by the click. The click on button 1, which has
  // no points, leaves no question to confirm.
  question_.Confirm();
  EXPECT_EQ(SentHex(), "31 1D 03");
}

class InfoFeatureLists : public TNullListWindowServices {
 public:
  // Each call is kept as one line of skip, kind and payload, so a test can compare both the
  // arguments and the number of calls.
  void ShowFeatureChoiceList(int32_t skip, int32_t kind, const std::string& payload) override {
    calls.push_back(Format("%d %d %s", skip, kind, payload.c_str()));
  }
  std::vector<std::string> calls;
};

TEST_F(InfoFormTest, WeaponPageShowsThePlusButtonForTheWieldedRecordWithPoints) {
  InfoFeatureLists lists;
  ScopedGlobal<TListWindowServices> listsSlot(ListWindowServices, &lists);
  // The weapon records are a global, so they are copied here and put back at the end. The checks
  // between are EXPECTs, which carry on after a failure; a failing ASSERT would return before the
  // records are restored.
  const TAttributeWeaponsA saved = AttributeWeaponsA;
  AttributeWeaponsA = {};
  AttributeWeaponsA.records[0] = AttributeWeaponRecordA{.Serial = 300, .Points = 5, .Proficiency = 70};
  // Two records share serial 812, and the earlier one decides. It has no points, so the button
  // stays hidden although the later record has 9.
  AttributeWeaponsA.records[2] = AttributeWeaponRecordA{.Serial = 812, .Points = 0, .Proficiency = 90};
  AttributeWeaponsA.records[3] = AttributeWeaponRecordA{.Serial = 812, .Points = 9, .Proficiency = 10};
  struct Case {
    std::string name;
    uint16_t item, serial;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"attribute weapon with points", 15906, 300, true},
      {"the first record of the serial has no points", 15901, 812, false},
      {"no record of the serial", 15903, 301, false},
      {"not an attribute weapon", 15907, 300, false},
  };
  for (const Case& c : cases) {
    Role().EquipAt(6) = EquipSlot{c.item, c.serial, 1, 0};
    // Hidden before each paint, so a button left visible by the case before cannot pass for a
    // result of this one.
    WeaponAttributeButton->SetVisible(false);
    form_.PaintWeaponAttributeRows();
    EXPECT_EQ(WeaponAttributeButton->visible, c.shown) << c.name;
    // Finding the record and showing the button are separate matters: for serial 812 a record is
    // found, yet its zero points keep the button away.
    EXPECT_EQ(WieldedAttributeRecord(Role()) != nullptr, c.item <= 15906 && c.serial != 301) << c.name;
  }
  // Without a school the button sits 17 pixels lower.
  EXPECT_EQ(WeaponAttributeButton->top, 307);
  // The last case had no attribute weapon, so the first weapon is wielded and painted again. The
  // paint stores the serial in the button's tag, and the click passes it on as the payload "300".
  Role().EquipAt(6) = EquipSlot{15906, 300, 1, 0};
  form_.PaintWeaponAttributeRows();
  EXPECT_EQ(WeaponAttributeButton->tag, 300);
  WeaponAttributeButton->MouseDown({}, 0, 0);
  EXPECT_EQ(lists.calls, std::vector<std::string>{"0 6 300"});
  AttributeWeaponsA = saved;
}

TEST_F(InfoFormTest, DatesOutsideTheCalendarShowNothing) {
  EXPECT_EQ(FormatSheetDateTime(39512 + 547.0 / 1440), "2008/3/5,09:07");
  // Day 0 is 30 December 1899, which makes day 2 the first of January 1900. Days before that are
  // negative.
  EXPECT_EQ(FormatSheetDateTime(2), "1900/1/1,00:00");
  EXPECT_EQ(FormatSheetDateTime(-329018), "0999/3/5,00:00");  // the year always has four digits
  // The last two values lie one day outside the years 1 to 9999: 2958466 would be 1 January 10000,
  // and -693594 the day before 1 January of year 1. NaN and 1e300 fit no integer day, so they must
  // be turned away before any conversion, which C++ leaves undefined for them.
  for (const double odd : {std::nan(""), 1e300, -1e300, 2958466.0, -693594.0})
    EXPECT_EQ(FormatSheetDateTime(odd), "") << odd;
}

class MerchantWindowTest : public InfoFormTest {
 protected:
  // As a member of the derived fixture it is constructed after the base's slots, so the globals
  // already point at the fakes; the role still comes later, in SetUp.
  Tqo_InfoForm2 merchant_;
};

TEST_F(MerchantWindowTest, OneStatusLineShowsTheLastEntry) {
  // Both states produce an entry, and the poison level comes after the drunk state, so the single
  // line shows the poison level.
  Role().Status[1] = 1;
  Role().Status[13] = 9;
  Role().CommonPoisonResistText = GB("抗一般毒");  // the merchant window takes no anti-poison entries
  Role().PracticePoints = 321;
  Role().CommerceLevel = 5;
  merchant_.SetVisible(true);
  merchant_.Refresh();
  EXPECT_EQ(merchant_.statusLine->caption, GB("中毒程度 9"));
  EXPECT_EQ(merchant_.practiceLabel->caption, "321");
  EXPECT_EQ(merchant_.tradeLevels[1]->caption, "5");
  for (const Tqo_FixedLabel* label : merchant_.orgLabels) EXPECT_EQ(label->caption, GB("无"));
  // The steps form one walk, each starting where the one before ended. The pages run from 0 to 3,
  // and the fourth press of "next" checks that page 3 does not move on.
  const struct {
    char press;
    int32_t page;
    bool prev, next;
  } steps[] = {{'N', 1, true, true}, {'N', 2, true, true}, {'N', 3, true, false}, {'N', 3, true, false},
               {'P', 2, true, true}, {'P', 1, true, true}, {'P', 0, false, true}};
  EXPECT_FALSE(merchant_.prevButton->visible);
  for (const auto& step : steps) {
    if (step.press == 'N')
      merchant_.NextPage();
    else
      merchant_.PrevPage();
    EXPECT_EQ(merchant_.currentPage, step.page);
    EXPECT_EQ(merchant_.prevButton->visible, step.prev) << step.page;
    EXPECT_EQ(merchant_.nextButton->visible, step.next) << step.page;
  }
}

class InfoOwnPersonLink : public TNullOwnPersonLink {
 public:
  Tqo_Man* Person() override { return person; }
  // Null until SetUp stores the person that the man manager returned. The tests change the rank
  // through this pointer, and the client code reads the same object.
  Tqo_Man* person = nullptr;
};

class CharacterButtonTest : public CatalogueTest {
 protected:
  // The role, the person and the player entry come first, so the windows and buttons are created
  // with an own character in place.
  void SetUp() override {
    CatalogueTest::SetUp();
    CreateOwnRole(kInfoOwnId);
    link_.person = men_.EnterScene(100, 100);
    players_.AddPlayer(static_cast<int32_t>(kInfoOwnId));
    CreateCharacterWindows();
    CreateSysButtons();
    // The main buttons read the own character's rank through the running client's command world.
    InstallLiveCommandWorld();
  }
  // Undone in reverse: the command world goes first, then the buttons, the windows they open and
  // the role those windows show.
  void TearDown() override {
    SetLiveCommandWorld(nullptr);
    FreeSysButtons();
    FreeCharacterWindows();
    FreeOwnRole();
    men_.LeaveScene();
    CatalogueTest::TearDown();
  }

  Tqo_ManManager men_;
  Tqo_PlayerManager players_;
  InfoOwnPersonLink link_;
  TickerNotices notices_;
  ScopedGlobal<Tqo_ManManager> menSlot_{qo_ManManager, &men_};
  ScopedGlobal<Tqo_PlayerManager> playersSlot_{qo_PlayerManager, &players_};
  ScopedGlobal<TOwnPersonLink> linkSlot_{OwnPersonLink, &link_};
  ScopedGlobal<TItemServices> itemsSlot_{ItemServices, &ItemTableServices()};
};

// The ranks stand on the edges of the two merchant ranges: 11 to 18, and the same range moved up
// by 127, 138 to 145. Ranks 10, 19 and 137 are the neighbours that must still get the ordinary
// windows.
TEST_F(CharacterButtonTest, MerchantsGetTheirOwnWindowAndNoMartialArts) {
  const struct {
    uint8_t rank;
    bool merchant;
  } rows[] = {{0, false},  {10, false},  {11, true},  {18, true},
              {19, false}, {137, false}, {138, true}, {145, true}};
  for (const auto& row : rows) {
    link_.person->SetFactionRank(row.rank);
    for (Tqo_GrBasic* window : std::initializer_list<Tqo_GrBasic*>{qo_InfoForm, qo_InfoForm2, qo_WugonForm})
      window->SetVisible(false);
    notices_.texts.clear();
    // Button 1 opens the character window and button 0 the martial arts. This order matters for
    // the last check of the loop, which needs the character window open before the martial arts
    // are asked for.
    qo_SysButtons[1]->MouseDown(TShiftState{}, 0, 0);
    EXPECT_EQ(qo_InfoForm->visible, !row.merchant) << int32_t{row.rank};
    EXPECT_EQ(qo_InfoForm2->visible, row.merchant) << int32_t{row.rank};
    qo_SysButtons[0]->MouseDown(TShiftState{}, 0, 0);
    EXPECT_EQ(qo_WugonForm->visible, !row.merchant) << int32_t{row.rank};
    // The whole list is compared after both clicks, so a merchant gets exactly one notice, and the
    // character window adds none.
    EXPECT_EQ(notices_.texts,
              row.merchant ? std::vector<std::string>{GB("商人,不能使用此指令")} : std::vector<std::string>{})
        << int32_t{row.rank};
    // Opening the martial arts hides the character window.
    EXPECT_FALSE(qo_InfoForm->visible && qo_WugonForm->visible);
  }
}

}  // namespace
