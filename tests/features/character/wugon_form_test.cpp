// The martial-arts window: arts sorted into categories by their catalogue kinds, the tab strip and art
// list arrows, the battle hot-key hints, the art choice (message 97) and the item services' hot keys.
#include "features/character/wugon_form.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "battle/battle_input.h"
#include "common/format.h"
#include "features/character/character_windows.h"
#include "hud/dialog_buttons.h"
#include "items/item_table_services.h"
#include "services/battle_services.h"
#include "support/catalogue_test.h"
#include "support/null_battle_services.h"
#include "support/null_own_person_link.h"
#include "ui/buttons.h"

namespace {

constexpr uint32_t kWugonOwnId = 5001;

class WugonCatalogueFake : public TNullBattleServices {
 public:
  // Derived from battleKind, so the two answers about the battle cannot contradict each other.
  bool InBattle() override { return battleKind != 0; }
  int32_t BattleKind() override { return battleKind; }
  std::string ArtName(uint16_t art) override { return Format("art%d", int32_t{art}); }
  bool ArtCatalogueEntry(uint16_t art, TArtCatalogueFacts& facts) override {
    const auto found = arts.find(art);
    // An art that was learnt with a null entry ends here; facts stays as the caller passed it.
    if (found == arts.end()) return false;
    facts = found->second;
    return true;
  }
  void CancelCommand() override { ++cancels; }

  std::map<uint16_t, TArtCatalogueFacts> arts;
  int32_t battleKind = 0;  // 0: no battle
  int32_t cancels = 0;
};

class WugonSchoolLink : public TNullOwnPersonLink {
 public:
  uint16_t SchoolId() override { return school; }
  uint16_t school = 0;
};

// Kind k stands for category k - 1, so kinds 2 and 5 lead to categories 1 and 4. Zero adds no
// category, which lets a test give just the kinds it needs.
TArtCatalogueFacts WugonKinds(uint8_t a, uint8_t b = 0, uint8_t c = 0, int32_t special = 0) {
  return TArtCatalogueFacts{.kinds = {a, b, c}, .category = 0, .specialKind = special, .selfMadeKind = 0};
}

class WugonFormTest : public CatalogueTest {
 protected:
  // The form is a member: it is constructed before these pointers are set and destroyed after
  // TearDown has cleared them. The role is freed while the battle services are still in place.
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    BattleServices = &catalogue_;
    CreateOwnRole(kWugonOwnId);
    OwnPersonLink = &school_;
  }
  void TearDown() override {
    OwnPersonLink = nullptr;
    FreeOwnRole();
    BattleServices = nullptr;
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }

  // Adds a learnt art at the level, with its catalogue entry (none: the catalogue does not know it).
  void Learn(uint16_t art, const TArtCatalogueFacts* facts, uint16_t level = 10) {
    Tqo_Role& role = *qo_Role;
    // Appends at the end, so the lists are expected in the order of the Learn calls. There is no
    // bounds check; a test must not learn more arts than Arts can hold.
    ArtRecord& record = role.Arts[role.ArtCount++];
    record.artId = art;
    record.level = level;
    if (facts != nullptr) catalogue_.arts[art] = *facts;
  }
  // Takes temporaries such as WugonKinds(1), whose address cannot be taken. A call with nullptr
  // still picks the pointer version above.
  void Learn(uint16_t art, TArtCatalogueFacts facts, uint16_t level = 10) { Learn(art, &facts, level); }
  // Only the role forgets. The catalogue entries stay, and learning an art again overwrites its
  // entry.
  void ForgetAll() {
    qo_Role->ArtCount = 0;
    qo_Role->Arts = {};
  }
  std::vector<uint16_t> Listed(int32_t category) const {
    const auto& list = form_.artLists[static_cast<size_t>(category)];
    // Only the first artCount entries of a list count; anything behind them is left out of the
    // copy.
    return {list.begin(), list.begin() + form_.artCount[static_cast<size_t>(category)]};
  }
  // Turns a category into its place among the shown ones, or -1 when it is not shown.
  int32_t PositionOf(int32_t category) const {
    for (int32_t p = 0; p < form_.shownCount; ++p)
      if (form_.shownCategories[static_cast<size_t>(p)] == category) return p;
    return -1;
  }
  void Select(int32_t category) {
    // The first rebuild fills the shown categories, without which the position cannot be looked
    // up; the second fills the rows for the new selection. The category must hold at least one
    // art, or the selection becomes -1.
    form_.RebuildArtLists();
    form_.selected = PositionOf(category);
    form_.RebuildArtLists();
  }
  // "1" for a marked shown row, "0" for an unmarked one, "-" for a hidden row.
  std::string Marks() const {
    std::string marks;
    for (const Tqo_WugonLabel* row : form_.rows) marks += !row->visible ? '-' : (row->marked ? '1' : '0');
    return marks;
  }

  WugonCatalogueFake catalogue_;
  WugonSchoolLink school_;
  TickerNotices notices_;
  Tqo_WugonForm form_;
};

TEST_F(WugonFormTest, ArtsGoToTheCategoriesOfTheirKinds) {
  // The repeated kind is not merged, so 1001 stands twice in list 1.
  Learn(1001, WugonKinds(2, 2, 5));                   // twice in category 1, once in 4
  TArtCatalogueFacts selfMade = WugonKinds(9, 9, 9);  // a self-made art's own kind bytes are not used
  // Self-made kind 3 gives category 2, and the art is listed in 13 as well.
  selfMade.selfMadeKind = 3;
  Learn(10001, selfMade);
  TArtCatalogueFacts unique = WugonKinds(1);
  unique.category = 1;  // unique arts keep out of their kinds' categories
  Learn(5507, unique);
  // Kind 6 would mean category 5, but this art and 3001 appear only in 15. Art 3002, with special
  // kind 4, appears in both.
  Learn(2203, WugonKinds(6));            // not an inner art, but special by its number
  Learn(3001, WugonKinds(6, 0, 0, 3));   // special kind 3: not an inner art
  Learn(3002, WugonKinds(6, 16, 0, 4));  // kind 16 adds nothing
  Learn(4000, nullptr);                  // unknown to the catalogue
  Learn(9999, WugonKinds(1, 1, 1));      // neither a catalogue nor a self-made number: no kinds
  form_.RebuildArtLists();

  // Categories without an entry here must be empty. The seven entries are also the seven shown
  // categories checked at the end.
  const std::map<int32_t, std::vector<uint16_t>> expected = {
      {1, {1001, 1001}},        {2, {10001}}, {4, {1001}}, {5, {3002}}, {13, {10001}},
      {15, {2203, 3001, 3002}}, {16, {5507}}};
  for (int32_t category = 0; category < Tqo_WugonForm::kCategories; ++category) {
    const auto found = expected.find(category);
    EXPECT_EQ(Listed(category), found == expected.end() ? std::vector<uint16_t>{} : found->second)
        << "category " << category;
  }
  EXPECT_EQ(form_.shownCount, 7);
}

TEST_F(WugonFormTest, NothingShowsWithoutKnownArts) {
  for (const bool learnUnknown : {false, true}) {
    ForgetAll();
    if (learnUnknown) Learn(4000, nullptr);
    // With the window itself visible, hidden tabs, rows and arrows can only come from the empty
    // lists.
    form_.SetVisible(true);
    form_.RebuildArtLists();
    EXPECT_EQ(form_.shownCount, 0) << learnUnknown;
    EXPECT_EQ(form_.currentBackground, form_.emptyPicture);
    for (const Tqo_CardButton* tab : form_.tabs) EXPECT_FALSE(tab->visible);
    for (const Tqo_WugonLabel* row : form_.rows) EXPECT_FALSE(row->visible);
    for (const Tqo_Button* arrow : {form_.tabStripUp, form_.tabStripDown, form_.prevCategory,
                                    form_.nextCategory, form_.artListUp, form_.artListDown})
      EXPECT_FALSE(arrow->visible);
    // A click on a row must also be harmless while no category is shown.
    form_.ArtClicked(0);
    EXPECT_EQ(SentHex(), "");
  }
}

TEST_F(WugonFormTest, ArtClicksChooseOrTakeOutTheArt) {
  for (uint16_t art : {1101, 1102, 1103}) Learn(art, WugonKinds(1));
  // Without any kind it still reaches category 15, through its number alone.
  Learn(2203, WugonKinds(0));
  TArtCatalogueFacts unique = WugonKinds(0);
  unique.category = 1;
  Learn(5500, unique);
  Learn(5506, unique);
  // These slots decide the marks after each rebuild. A click changes the marks and sends a message
  // but leaves the slots alone, so every row of the table starts again from the same marks.
  qo_Role->EquippedArts[0] = 1102;
  qo_Role->EquippedArts[11] = 5500;
  qo_Role->EquippedArts[3] = 5506;

  struct Row {
    const char* name;
    int32_t category;
    int32_t row;
    int32_t battleKind;
    uint16_t school;
    const char* sent;
    const char* notice;
    const char* marks;
  };
  // The message is 61, the slot, then the art with its low byte first: 1103 is 0x044F and goes out
  // as 4F 04. Art 0 empties the slot, as in 61 0B 00 00 for slot 11. The special art shows a mark
  // although no slot holds it.
  const Row rows[] = {
      {"the equipped art goes out of its slot", 0, 1, 0, 0, "61 00 00 00", "", "000--"},
      {"another art is chosen and takes the mark", 0, 2, 0, 0, "61 00 4F 04", "", "001--"},
      {"a marked unique art leaves the slot of its table", 16, 0, 0, 0, "61 0B 00 00", "", "01---"},
      {"unique art 5506 has no slot: only its mark goes", 16, 1, 0, 0, "", "", "10---"},
      {"special arts are only shown", 15, 0, 0, 0, "", "", "1----"},
      {"no change during a self-made art trial", 0, 2, 9, 0, "", "自创武功时不能换武功", "010--"},
      {"a school contest refuses another school's art", 0, 2, 10, 19, "", "门派竞技不可用此武功", "010--"},
      {"a school contest lets a school without art rules choose", 0, 2, 10, 0, "61 00 4F 04", "", "001--"},
  };
  for (const Row& row : rows) {
    // The category is selected outside battle and without a school; the row's own conditions are
    // set just before the click, so only the click is tested under them.
    catalogue_.battleKind = 0;
    school_.school = 0;
    Select(row.category);
    catalogue_.battleKind = row.battleKind;
    school_.school = row.school;
    notices_.texts.clear();
    form_.ArtClicked(row.row);
    EXPECT_EQ(SentHex(), row.sent) << row.name;
    EXPECT_EQ(notices_.texts,
              *row.notice ? std::vector<std::string>{Utf8ToGb(row.notice)} : std::vector<std::string>{})
        << row.name;
    EXPECT_EQ(Marks(), row.marks) << row.name;
  }
}

TEST_F(WugonFormTest, TabStripScrollsAndStaysOnTheListWhenCategoriesShrink) {
  // Kinds 1 to 12 fill categories 0 to 11, so here a position in the strip equals its category.
  for (uint8_t kind = 1; kind <= 12; ++kind) Learn(static_cast<uint16_t>(1000 + kind), WugonKinds(kind));
  form_.SetVisible(true);
  form_.RebuildArtLists();
  EXPECT_FALSE(form_.tabStripUp->visible);
  EXPECT_TRUE(form_.tabStripDown->visible);
  form_.TabStripDown();
  form_.TabStripDown();
  // Twelve categories less ten tabs leave two steps, and the down arrow goes at the last one.
  EXPECT_EQ(form_.firstTab, 2);
  EXPECT_TRUE(form_.tabStripUp->visible);
  EXPECT_FALSE(form_.tabStripDown->visible);
  EXPECT_EQ(form_.tabs[0]->hint, GB("剑法"));
  // Tab index plus firstTab gives the position: 9 + 2 is 11.
  form_.TabClicked(9);
  EXPECT_EQ(form_.SelectedCategory(), 11);
  form_.TabClicked(2);  // position 4

  // Seven categories go: the selection stays, and no tab shows a position past the list.
  ForgetAll();
  for (uint8_t kind = 1; kind <= 5; ++kind) Learn(static_cast<uint16_t>(1000 + kind), WugonKinds(kind));
  form_.RebuildArtLists();
  EXPECT_EQ(form_.selected, 4);
  // Five categories fit into the ten tabs, so the strip has to go back from 2 to 0; otherwise its
  // last tabs would point past the list.
  EXPECT_EQ(form_.firstTab, 0);
  EXPECT_FALSE(form_.tabStripUp->visible);
  EXPECT_FALSE(form_.tabStripDown->visible);
  for (int32_t i = 0; i < Tqo_WugonForm::kTabs; ++i)
    EXPECT_EQ(form_.tabs[static_cast<size_t>(i)]->visible, i < 5);
  EXPECT_EQ(form_.tabs[4]->hint, GB("棍法"));
}

TEST_F(WugonFormTest, ArtListArrowsFollowTheScroll) {
  for (uint16_t art = 1; art <= 5; ++art) Learn(static_cast<uint16_t>(1100 + art), WugonKinds(1));
  form_.SetVisible(true);
  form_.RebuildArtLists();
  EXPECT_FALSE(form_.artListUp->visible);
  EXPECT_FALSE(form_.artListDown->visible);

  // Five arts just fill the five rows; the sixth is the first that needs scrolling.
  Learn(1106, WugonKinds(1));
  form_.RebuildArtLists();
  EXPECT_FALSE(form_.artListUp->visible);
  EXPECT_TRUE(form_.artListDown->visible);
  form_.ArtListDown();
  EXPECT_TRUE(form_.artListUp->visible);
  EXPECT_FALSE(form_.artListDown->visible);
  form_.ArtListDown();  // already at the end
  EXPECT_EQ(form_.scrollOffset[0], 1);
  // Row 4 at offset 1 shows the art at index 5, which is 1106, with the default level 10 of Learn.
  EXPECT_EQ(form_.rows[4]->caption, "art1106 10" + GB("级"));
}

TEST_F(WugonFormTest, BareHandsShowTheHotKeysOfTheFightingArtsInBattle) {
  for (uint16_t art = 1; art <= 6; ++art) Learn(static_cast<uint16_t>(1200 + art), WugonKinds(12));
  Select(11);
  // Outside battle the same rows carry no hint.
  for (const Tqo_WugonLabel* row : form_.rows) EXPECT_EQ(row->hint, "");
  catalogue_.battleKind = 1;
  form_.RebuildArtLists();
  for (int32_t r = 0; r < Tqo_WugonForm::kRows; ++r)
    EXPECT_EQ(form_.rows[static_cast<size_t>(r)]->hint, Format("Ctrl+F%d", r + 1));
  form_.ArtListDown();
  // The key belongs to the art and not to the row: row 4 plus offset 1 is the sixth art.
  EXPECT_EQ(form_.rows[4]->hint, "Ctrl+F6");
  form_.CloseClicked();
  // Closing during a battle also cancels the pending command, exactly once.
  EXPECT_EQ(catalogue_.cancels, 1);
}

TEST_F(WugonFormTest, ItemServicesReachTheHudWindow) {
  // The services work on the window behind the global qo_WugonForm, which is created here; the
  // fixture's own form_ plays no part.
  CreateCharacterWindows();
  TArtCatalogueFacts unique = WugonKinds(0);
  unique.category = 1;
  Learn(5500, unique);
  Learn(5522, unique);
  TItemServices& services = ItemTableServices();
  services.RebuildArtLists();
  EXPECT_EQ(services.ArtHotKey(0), 5500);
  EXPECT_EQ(services.ArtHotKey(1), 5522);
  // Two unique arts give the valid indexes 0 and 1. An index past the end or below zero yields 0.
  EXPECT_EQ(services.ArtHotKey(2), 0);
  EXPECT_EQ(services.ArtHotKey(-1), 0);
  FreeCharacterWindows();
  EXPECT_EQ(qo_WugonForm, nullptr);
  // The services outlive the window and must answer 0 once it is gone.
  EXPECT_EQ(services.ArtHotKey(0), 0);
}

}  // namespace
