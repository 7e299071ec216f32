// The combatant overlay and the labels over each combatant: the label rules (statuses, effects, life,
// visibility), the damage numbers, the charge bar, the hero item test, and the overlay's names, marks,
// gauges and numbers recorded from a canvas; one frame through the battle screen's step and the battle
// texts.
#include "battle/presentation/combatant_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "actors/persons/man_manager.h"
#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "battle/presentation/battle_pictures.h"
#include "battle/presentation/battle_screen_steps.h"
#include "common/format.h"
#include "media/glyph_files.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/resource_root.h"
#include "platform/colours16.h"
#include "platform/display_surfaces.h"
#include "services/shell_services.h"
#include "support/battle_sheet_writer.h"
#include "support/battle_test_director.h"
#include "support/bench_texts.h"
#include "support/null_shell_services.h"
#include "support/pictures.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"

namespace {

// One thing the overlay drew: what (a text kind, "keyed", "gauge0", a picture cell, "digit4", "effect6"),
// where, its text and colour.
struct OverlayDrawn {
  std::string what;
  int32_t x = 0, y = 0;
  std::string text;
  uint16_t colour = 0;
  // The defaulted comparison covers the five fields together, so an expected entry fails on a
  // wrong colour or place as well as on a wrong text. EXPECT_EQ on whole vectors and std::find
  // both rest on it.
  bool operator==(const OverlayDrawn&) const = default;
};
// GoogleTest finds this operator when an expectation fails and prints the entries with it. The
// colour goes out in hex, and the stream is set back to decimal so that later numbers are not
// printed in hex too.
std::ostream& operator<<(std::ostream& out, const OverlayDrawn& d) {
  return out << "{" << d.what << " " << d.x << "," << d.y << " \"" << d.text << "\" " << std::hex << d.colour
             << std::dec << "}";
}

// Stands in for the real canvas: a draw call becomes an OverlayDrawn entry, appended in call
// order. Arguments without a field of their own are folded into the name or the text, so one
// comparison still checks them.
class RecordingCanvas final : public TOverlayCanvas {
 public:
  void Text(int32_t kind, int32_t x, int32_t y, const std::string& text, uint16_t colour) override {
    drawn.push_back({"text" + std::to_string(kind), x, y, text, colour});
  }
  // Style, key colour and line height go into the name in decimal: style 0, key 0 and height 15
  // give "keyed0/0/15", and a key of 0x07E0 reads as 2016.
  void KeyedText(uint8_t style, int32_t x, int32_t y, const std::string& text, uint16_t colour, uint16_t key,
                 int32_t lineHeight) override {
    drawn.push_back(
        {"keyed" + std::to_string(style) + "/" + std::to_string(key) + "/" + std::to_string(lineHeight), x, y,
         text, colour});
  }
  // The maximum comes first among the arguments but last in the recorded text: maximum 150 and
  // value 120 are recorded as "120/150".
  void Gauge(int32_t maximum, int32_t kind, int32_t x, int32_t y, int32_t value) override {
    drawn.push_back(
        {"gauge" + std::to_string(kind), x, y, std::to_string(value) + "/" + std::to_string(maximum), 0});
  }
  // The name holds the picture, a plus sign when the cell is drawn additively, then row and
  // column, as in "Beast1+:0,0". The source rectangle becomes the text, so a test can look for a
  // cell by its size, as with "5,0 14x4".
  void Cell(std::string_view picture, int32_t row, int32_t column, int32_t sx, int32_t sy, int32_t w,
            int32_t h, int32_t x, int32_t y, bool additive) override {
    drawn.push_back({std::string(picture) + (additive ? "+" : "") + ":" + std::to_string(row) + "," +
                         std::to_string(column),
                     x, y, Format("%d,%d %dx%d", sx, sy, w, h), 0});
  }
  // The text holds the row in the digit picture, not the digit. Row 0 is the plus sign, row 1 the
  // minus sign and digit n stands in row n + 2, so a drawn 7 is recorded as "9".
  void Digit(int32_t colourIndex, int32_t row, int32_t x, int32_t y) override {
    drawn.push_back({"digit" + std::to_string(colourIndex), x, y, std::to_string(row), 0});
  }
  void EffectPicture(int32_t number, int32_t x, int32_t y) override {
    drawn.push_back({"effect" + std::to_string(number), x, y, "", 0});
  }
  // Animation is held at frame 0, so the recorded cells do not depend on the time at which a test
  // runs.
  int32_t Frame(std::string_view /*picture*/) override { return 0; }

  std::vector<OverlayDrawn> TakeAll() { return std::exchange(drawn, {}); }
  // The texts drawn (of any kind), in order.
  std::vector<std::string> Texts() const {
    // Plain and keyed texts are picked by the prefix of their name. Gauges, cells and digits also
    // fill the text field, with values or rows, and must stay out of this list.
    std::vector<std::string> out;
    for (const OverlayDrawn& d : drawn)
      if (d.what.rfind("text", 0) == 0 || d.what.rfind("keyed", 0) == 0) out.push_back(d.text);
    return out;
  }
  bool Has(const std::string& what) const {
    return std::any_of(drawn.begin(), drawn.end(), [&](const OverlayDrawn& d) { return d.what == what; });
  }
  // Compares the text field of entries of any kind, so it also finds gauge values such as "0/43"
  // and source rectangles such as "5,0 14x4". It needs the whole text: "Own" does not match a
  // longer name that begins with it.
  bool HasText(const std::string& text) const {
    return std::any_of(drawn.begin(), drawn.end(), [&](const OverlayDrawn& d) { return d.text == text; });
  }

  std::vector<OverlayDrawn> drawn;
};

// Lies outside the range 90 to 400 in which the own id turns on the id labels, so the other tests
// see no "ID:" texts.
constexpr int32_t kOverlayOwnId = 5000;
constexpr uint16_t kMagenta = 0xF81F;

// A battle whose own fighter (camp 1, record 0) stands at screen (100, 200): anchor (230, 300).
class OverlayTest : public ::testing::Test {
 public:  // the table cases set the battle up through it
  // Gives a test a ready battle before its body runs. The table tests call Restart again between
  // cases to drop what a case has set.
  OverlayTest() { Restart(); }
  // A new battle of the own fighter alone, with the facts of the tests.
  void Restart() {
    fight_ = std::make_unique<TQM_Fight>();
    fight_->WarKind = 1;
    Human& own = fight_->CampOne[0];
    own.InUse = 1;
    own.Id = own.Number = kOverlayOwnId;
    own.Side = 1;
    own.Life = 120;
    own.MaxLife = 150;
    own.ScreenX = 100;
    own.ScreenY = 200;
    // Minus one stands for no owner. Zero would be a valid place in the combined list, that of the
    // own fighter itself, and would name the combatant after it.
    own.OwnerSlot = -1;
    own.Name.assign("Own");
    fight_->CampOneCount = 1;
    facts_ = TOverlayFacts{};
    facts_.ownPersonId = kOverlayOwnId;
    facts_.heroes = &heroes_;
    // Answers for the own number alone, so other combatants have no school label unless a test
    // replaces this callback.
    facts_.schoolName = [](int32_t number, int32_t) {
      return number == kOverlayOwnId ? std::string("School") : "";
    };
    // The answer shows which way the caller asked: a query for the own role gives "Guild" and the
    // id, one for somebody else gives an empty name, for which no label is expected.
    facts_.guildName = [](int32_t id, bool own) {
      return own ? "Guild" + std::to_string(id) : std::string();
    };
    facts_.npcName = [](int32_t n) { return "Npc" + std::to_string(n); };
    facts_.ticker = [this](const std::string& text) { tickers_.push_back(text); };
  }
  Human& Own() { return fight_->CampOne[0]; }
  // A further combatant: camp 1 slot `slot` for a person, else camp 2 slot `slot`.
  Human& Add(int32_t camp, int32_t slot, int32_t number) {
    Human& h =
        camp == 1 ? fight_->CampOne[static_cast<size_t>(slot)] : fight_->CampTwo[static_cast<size_t>(slot)];
    h.InUse = 1;
    h.Number = number;
    // A person's id equals its number, while the id of a camp-2 fighter is made from slot and
    // number. Tests that need the id therefore read it from the record.
    h.Id = camp == 1 ? number : NpcFighterId(slot, number);
    h.Side = 2;
    h.Life = 50;
    h.MaxLife = 80;
    h.ScreenX = 300;
    h.ScreenY = 200;
    h.OwnerSlot = -1;
    h.Name.assign(Format("N%d", number));
    uint8_t& count = camp == 1 ? fight_->CampOneCount : fight_->CampTwoCount;
    // The count is raised, not set, so adding a lower slot later does not cut off a higher one.
    // Adding slot 1 alone gives a count of 2 and leaves slot 0 in the range but not in use.
    count = std::max<uint8_t>(count, static_cast<uint8_t>(slot + 1));
    return h;
  }
  // The combined-list index of camp-2 slot `slot`.
  int32_t CampTwoIndex(int32_t slot) const { return fight_->CampOneCount + slot; }
  // Collects the combined list anew, so changes to the camp records reach the drawing, then draws
  // into an emptied canvas. The entries are returned as a copy and also stay in canvas_, where
  // Has, HasText and Texts can ask about the same frame.
  std::vector<OverlayDrawn> Overlay() {
    CollectFighters(*fight_);
    canvas_.drawn.clear();
    DrawCombatantOverlay(*fight_, facts_, canvas_, bonus_, stamps_);
    return canvas_.drawn;
  }
  // Clears the canvas as well as building the labels, so a check after Labels().DrawX() sees the
  // entries of that one call. To gather several labels, a test keeps the returned object, as the
  // visibility test does.
  TCombatantLabels Labels() {
    CollectFighters(*fight_);
    canvas_.drawn.clear();
    return TCombatantLabels(*fight_, facts_, canvas_);
  }
  // Hero numbers count from 1, so hero 14 uses record 13, and a hero of 0 must not be passed
  // because the index would wrap. The first value of the slot marks it as used; the item test
  // relies on a slot with 0 there being ignored.
  void GiveHero(Human& h, uint8_t hero, uint16_t item) {
    h.HeroNo = hero;
    heroes_[static_cast<size_t>(hero - 1)].Slots[5] = {1, item};
  }

  std::unique_ptr<TQM_Fight> fight_ = std::make_unique<TQM_Fight>();
  TOverlayFacts facts_;
  THeroRecords heroes_{};
  RecordingCanvas canvas_;
  int32_t bonusPerson_ = 0;
  std::string bonusText_;
  uint8_t bonusOn_ = 0, bonusStep_ = 0;
  uint32_t bonusStamp_ = 0;
  // Built on the five members above, so a test sets the label through them and reads back what the
  // overlay changed, such as the step and the switch.
  TBonusLabel bonus_{bonusPerson_, bonusText_, bonusOn_, bonusStamp_, bonusStep_};
  std::array<uint32_t, 7> stamps_{};
  std::vector<std::string> tickers_;
};

// --- The labels.

TEST_F(OverlayTest, StatusLinesShowFiveInTableOrderAndTheGraveWoundTakesItsLineWithoutText) {
  Human& h = Own();
  // Six statuses are set for five lines, so the last in table order must be dropped. The lines
  // start 38 above the anchor and lie 17 apart: 262, 279, 296, 313, 330. A line is centred by
  // moving 4 pixels left per byte, so a two-character name of 4 bytes starts at 214.
  for (int32_t s : {1, 2, 3, 4, 5, 6}) h.Status[static_cast<size_t>(s)] = 1;
  Labels().DrawStatusLabels(0, 230, 300);
  EXPECT_EQ(canvas_.drawn, (std::vector<OverlayDrawn>{{"text1", 222, 262, GB("醉"), kColourGreen},
                                                      {"text1", 214, 279, GB("内伤"), kColourGreen},
                                                      {"text1", 214, 296, GB("麻痹"), kColourGreen},
                                                      {"text1", 198, 313, GB("走火入魔"), kColourGreen},
                                                      {"text1", 214, 330, GB("中毒"), kColourGreen}}));

  h.Status.fill(0);
  // 251 lies just past the highest graded value, so this status has no text but still takes a
  // line. With the first line at 270, the next text stands at 304, two steps of 17 down, instead
  // of at 287.
  h.Status[23] = 251;
  h.Status[24] = 1;
  h.Status[13] = 2;
  facts_.itemPoisonGrade = 3;
  fight_->WarKind = 5;  // lines from y - 30
  Labels().DrawStatusLabels(0, 230, 300);
  EXPECT_EQ(canvas_.drawn,
            (std::vector<OverlayDrawn>{{"text1", 190, 270, GB("中物品毒") + "3" + GB("等"), kColourGreen},
                                       {"text1", 214, 304, GB("呕血"), kColourGreen}}))
      << "status 23 with 251 left line 1 empty";

  h.Status.fill(0);
  struct Grade {
    int16_t counter;
    std::string text;
  };
  // The values stand at the edges of the grades: 1 to 50 give the lightest wound and 51 starts the
  // next, while 250 still has the third text. A negative counter counts as no status and draws
  // nothing.
  for (const Grade& g : {Grade{1, GB("重创「轻伤」")}, Grade{50, GB("重创「轻伤」")},
                         Grade{51, GB("重创「重伤」")}, Grade{250, GB("重创「骨折」")}, Grade{-1, ""}}) {
    h.Status[23] = g.counter;
    Labels().DrawStatusLabels(0, 230, 300);
    EXPECT_EQ(canvas_.Texts(), g.text.empty() ? std::vector<std::string>{} : std::vector<std::string>{g.text})
        << g.counter;
  }
  fight_->WarKind = 19;
  Labels().DrawStatusLabels(0, 230, 300);
  EXPECT_TRUE(canvas_.drawn.empty()) << "kind 19 shows effects instead";
}

TEST_F(OverlayTest, EffectLabelsOfKind19ShowTheListedEffectsOfAVisibleCombatant) {
  fight_->WarKind = 19;
  Human& h = Own();
  // Four flags are set but three labels are expected: an effect outside the label table is passed
  // over and, unlike the grave wound among the statuses, leaves no empty line.
  for (int32_t e : {3, 7, 36, 47}) h.EffectFlags[static_cast<size_t>(e)] = 1;
  Labels().DrawEffectLabels(0, 230, 300);
  EXPECT_EQ(canvas_.drawn,
            (std::vector<OverlayDrawn>{{"text1", 214, 262, GB("无敌"), kColourGreen},
                                       {"text1", 198, 279, GB("本身隐形"), kColourGreen},
                                       {"text1", 166, 296, GB("中毒后持续扣内力"), kColourGreen}}));
  h.HiddenNpc = 1;
  Labels().DrawEffectLabels(0, 230, 300);
  EXPECT_TRUE(canvas_.drawn.empty()) << "hidden, and the own fighter does not see hidden ones";
  fight_->SeeHidden = 1;
  Labels().DrawEffectLabels(0, 230, 300);
  EXPECT_EQ(canvas_.drawn.size(), 3u);
  // Seeing hidden combatants is still on here, so the empty result shows that invisibility is a
  // separate condition which that ability does not lift.
  h.Invisible = 1;
  Labels().DrawEffectLabels(0, 230, 300);
  EXPECT_TRUE(canvas_.drawn.empty());
}

TEST_F(OverlayTest, AnInvisibleOpponentShowsNoLabelsButTheOwnRoleAndASeeingFighterDo) {
  Human& other = Add(1, 1, 6000);
  other.Invisible = 1;
  other.Status[1] = 1;
  facts_.schoolName = [](int32_t, int32_t) { return std::string("School"); };
  facts_.guildName = [](int32_t, bool) { return std::string("Guild"); };
  // Draws the four kinds of label into one canvas and counts the entries. With one status set, a
  // combatant that may be seen gives exactly 4, one each for school, guild, status and life.
  const auto all = [&](int32_t index) {
    TCombatantLabels labels = Labels();
    labels.DrawSchoolLabel(index, 230, 300);
    labels.DrawGuildLabel(index, 230, 300);
    labels.DrawStatusLabels(index, 230, 300);
    labels.DrawLifeLabel(index, 230, 300);
    return canvas_.drawn.size();
  };
  EXPECT_EQ(all(1), 0u);
  // Uses the second invisibility field, while the opponent above has the first. The own fighter
  // still gets its labels, because the rule makes an exception for the own role.
  Own().Invisible2 = 1;
  Own().Status[1] = 1;
  EXPECT_EQ(all(0), 4u) << "the own role sees itself";
  fight_->SeeInvisible = 1;
  EXPECT_EQ(all(1), 4u);
}

TEST_F(OverlayTest, LifeLabelTextPositionAndCompanionByCombatant) {
  struct Case {
    const char* name;
    int32_t camp, number;
    std::vector<OverlayDrawn> drawn;
    std::function<void(Human&)> set = [](Human&) {};
    uint8_t kind = 1;
  };
  // The usual place is 55 above the anchor, moved left by 4 pixels per byte: "50/80" has 5 bytes
  // and starts at 210, "120/150" has 7 and starts at 202. The linked NPC shows 80 - 50 = 30 as its
  // first number. The companion's line has a fixed place of its own at 212, 280.
  const Case cases[] = {
      {"a seven-byte text 28 pixels left",
       1,
       6000,
       {{"text1", 202, 245, "120/150", kColourRed}},
       [](Human& h) {
         h.Life = 120;
         h.MaxLife = 150;
       }},
      {"NPC 38700: nothing, not even the companion",
       2,
       38700,
       {},
       [](Human& h) {
         h.CompanionNo = 5;
         h.CompanionLife = 9;
       }},
      {"60236 linked: the life it lost",
       2,
       60236,
       {{"text1", 210, 245, "30/80", kColourRed}},
       [](Human& h) { h.LinkValue = 1; }},
      {"44010: the words", 2, 44010, {{"text1", 162, 245, GB("生命值/最大生命值"), kColourRed}}},
      {"tower 60330: left and higher", 2, 60330, {{"text1", 162, 225, "50/80", kColourRed}}},
      {"hidden NPC unseen: only the companion",
       2,
       7000,
       {{"text1", 212, 280, "Life:77", kColourYellow}},
       [](Human& h) {
         h.HiddenNpc = 1;
         h.CompanionNo = 5;
         h.CompanionLife = 77;
       }},
      {"side 1 of kind 5 sits 10 lower",
       1,
       6000,
       {{"text1", 210, 255, "50/80", kColourRed}},
       [](Human& h) { h.Side = 1; },
       5},
      {"kind 19, another player with a mask item: none", 1, 6000, {}, nullptr, 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fight_->WarKind = c.kind;
    Human& h = Add(c.camp, 1, c.number);
    // The last case passes a null function in place of the default that does nothing, and calling
    // an empty std::function would throw.
    if (c.set) c.set(h);
    if (c.kind == 19) GiveHero(h, 2, 4222);
    const int32_t index = c.camp == 1 ? 1 : CampTwoIndex(1);
    Labels().DrawLifeLabel(index, 230, 300);
    EXPECT_EQ(canvas_.drawn, c.drawn);
    // Empties the slot, so settings such as the companion or the mask hero do not leak into the
    // next case. The camp-1 count stays as it is, which CampTwoIndex takes into account.
    h = Human{};
    if (c.camp == 2) fight_->CampTwoCount = 0;
  }
}

TEST_F(OverlayTest, GuildAndSchoolLabelsAreWithheldInTheirBattleKinds) {
  Labels().DrawGuildLabel(0, 230, 300);
  EXPECT_EQ(canvas_.drawn, (std::vector<OverlayDrawn>{{"text1", 194, 192, "Guild5000", kMagenta}}))
      << "the own fighter's guild is the own role's";
  Labels().DrawSchoolLabel(0, 230, 300);
  EXPECT_EQ(canvas_.drawn, (std::vector<OverlayDrawn>{{"text1", 206, 153, "School", kColourGreen}}));
  // The school is withheld in kind 13 too, while the guild loop below covers 19 and 26.
  for (uint8_t kind : {13, 19, 26}) {
    fight_->WarKind = kind;
    Labels().DrawSchoolLabel(0, 230, 300);
    EXPECT_TRUE(canvas_.drawn.empty()) << int{kind};
  }
  for (uint8_t kind : {19, 26}) {
    fight_->WarKind = kind;
    Labels().DrawGuildLabel(0, 230, 300);
    EXPECT_TRUE(canvas_.drawn.empty()) << int{kind};
  }
  Add(1, 1, 6000);
  fight_->WarKind = 1;
  Labels().DrawGuildLabel(1, 230, 300);
  EXPECT_TRUE(canvas_.drawn.empty()) << "a guild that is not known";
  // The text mixes two combatants: the life of index 1, which is 50, over the maximum of its owner
  // at index 0, which is 150. Its own maximum of 80 does not appear.
  Labels().DrawLifeOfOwner(1, 0, 230, 300);
  EXPECT_EQ(canvas_.drawn, (std::vector<OverlayDrawn>{{"text1", 206, 245, "50/150", kColourRed}}));
  Labels().DrawLifeOfOwner(1, 7, 230, 300);
  Labels().DrawLifeOfOwner(1, -1, 230, 300);
  Labels().DrawLifeOfOwner(1, 500, 230, 300);
  EXPECT_TRUE(canvas_.drawn.empty()) << "an owner off the list is none";
}

// --- Damage numbers, the charge bar and the hero items.

TEST(DamageNumberTest, KindsColoursAndSettings) {
  struct Case {
    const char* name;
    int32_t kind;
    const char* text;  // null: none
    int32_t colour;
    bool shown, pictures;
    std::vector<OverlayDrawn> drawn;
  };
  // Builds the entry for one glyph of a number, with the style, key, line height and row that the
  // glyph cases share. Glyph numbers are drawn a character at a time, 10 pixels apart, so a text
  // of two characters needs two entries.
  const auto keyed = [](int32_t x, const std::string& t, uint16_t c) {
    return OverlayDrawn{"keyed0/0/15", x, 50, t, c};
  };
  // Kinds 0 and 100 draw a number, kind 1 a single sign and kind 2 the word for a miss. In kind 1
  // the text's content does not matter: a null text means plus and a present one minus. Picture
  // digits lie 15 pixels apart, and "12" becomes rows 3 and 4.
  const Case cases[] = {
      {"kind 0 with pictures",
       0,
       "12",
       4,
       true,
       true,
       {{"digit4", 115, 50, "3", 0}, {"digit4", 130, 50, "4", 0}}},
      {"kind 0 drops the minus", 0, "-7", 3, true, true, {{"digit3", 115, 50, "9", 0}}},
      {"kind 100 keeps @ as the minus",
       100,
       "@5",
       12,
       true,
       true,
       {{"digit12", 115, 50, "1", 0}, {"digit12", 130, 50, "7", 0}}},
      {"kind 0 in glyphs, red",
       0,
       "12",
       4,
       true,
       false,
       {keyed(119, "1", kColourRed), keyed(129, "2", kColourRed)}},
      {"kind 0 in glyphs, green shifts 8 more",
       0,
       "-12",
       3,
       true,
       false,
       {keyed(123, "1", kColourGreen), keyed(133, "2", kColourGreen)}},
      {"kind 100 in glyphs writes @ as -",
       100,
       "@1",
       5,
       true,
       false,
       {keyed(119, "-", kColourYellow), keyed(129, "1", kColourYellow)}},
      {"kind 1 plus, pictures", 1, nullptr, 3, true, true, {{"digit3", 100, 50, "0", 0}}},
      {"kind 1 minus, pictures", 1, "x", 3, true, true, {{"digit3", 100, 50, "1", 0}}},
      {"kind 1 plus in glyphs moves 26", 1, nullptr, 9, true, false, {keyed(126, "+", kColourGreen)}},
      {"kind 1 minus in glyphs", 1, "x", 6, true, false, {keyed(100, "-", kColourBlue)}},
      {"kind 2 miss", 2, nullptr, 13, true, true, {keyed(100, GB("未命中"), kColourWhite)}},
      {"kind 2 miss in glyphs moves 4 left",
       2,
       nullptr,
       13,
       true,
       false,
       {keyed(96, GB("未命中"), kColourWhite)}},
      {"colour 0 is black", 1, "x", 0, true, false, {keyed(100, "-", 0)}},
      {"colour 15 is black", 1, "x", 15, true, false, {keyed(100, "-", 0)}},
      {"numbers off", 0, "12", 4, false, true, {}},
      {"numbers off, miss", 2, nullptr, 13, false, false, {}},
      {"another kind draws nothing", 3, "12", 4, true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TOverlayFacts facts;
    facts.showDamageNumbers = c.shown;
    facts.pictureDigits = c.pictures;
    RecordingCanvas canvas;
    const std::string text = c.text != nullptr ? c.text : "";
    // The text is passed by pointer, and null is a meaning of its own, not the same as an empty
    // string. The table's null must therefore reach the function as null and not as the empty
    // local text.
    DrawDamageNumber(facts, canvas, 100, 50, c.kind, c.text != nullptr ? &text : nullptr, c.colour);
    EXPECT_EQ(canvas.drawn, c.drawn);
  }
  struct Colour {
    int32_t index;
    uint16_t colour;
  };
  for (const Colour& c : {Colour{3, kColourGreen}, Colour{9, kColourGreen}, Colour{4, kColourRed},
                          Colour{7, kColourRed}, Colour{14, kColourRed}, Colour{5, kColourYellow},
                          Colour{8, kColourYellow}, Colour{6, kColourBlue}, Colour{10, kColourBlue},
                          Colour{11, kColourWhite}, Colour{13, kColourWhite}, Colour{1, 0}, Colour{-1, 0}})
    EXPECT_EQ(DamageColour(c.index), c.colour) << c.index;
}

TEST(ChargeBarTest, WidthBySecondsAndTheSecondsRoundHalvesToEven) {
  struct Width {
    int32_t seconds, width;
  };
  // The width is 5 plus 7 a second and stops growing at 5 seconds: 4 seconds give 33, 5 give 40
  // and 9 still give 40. Negative seconds are not raised to zero, so -1 gives -2.
  for (const Width& w : {Width{0, 5}, Width{1, 12}, Width{4, 33}, Width{5, 40}, Width{9, 40}, Width{-1, -2}})
    EXPECT_EQ(ChargeBarWidth(w.seconds), w.width) << w.seconds;
  EXPECT_EQ(TQM::ChargeBarWidth(3), 26);
  struct Seconds {
    uint64_t ms;
    int32_t seconds;
  };
  // A half goes to the even neighbour: 500 ms gives 0, 1500 and 2500 both give 2, and 3500 gives
  // 4. Rounding halves upwards would change the results for 500 and 2500.
  for (const Seconds& s : {Seconds{0, 0}, Seconds{499, 0}, Seconds{500, 0}, Seconds{501, 1}, Seconds{1500, 2},
                           Seconds{2500, 2}, Seconds{3500, 4}, Seconds{4499, 4}})
    EXPECT_EQ(ChargeSeconds(s.ms), s.seconds) << s.ms;
}

TEST_F(OverlayTest, HeroCarriesItemOnlyInKind19AndOnlyForHeroesOfTheRecords) {
  Human& h = Add(1, 1, 6000);
  GiveHero(h, 14, 4167);
  heroes_[0].Slots[2] = {0, 4222};  // an unused slot
  CollectFighters(*fight_);
  fight_->WarKind = 19;
  EXPECT_TRUE(HeroCarriesItem(*fight_, &heroes_, 1, 4167));
  EXPECT_FALSE(HeroCarriesItem(*fight_, &heroes_, 1, 4222));
  // From here the test edits the entry of the combined list itself. Collecting again would bring
  // back the hero number from the camp record.
  fight_->Fighters[1].HeroNo = 1;
  EXPECT_FALSE(HeroCarriesItem(*fight_, &heroes_, 1, 4222)) << "the slot is not used";
  // The records serve heroes 1 to 14 and are found by number minus one, so 0, 15 and 255 must be
  // turned away before the lookup.
  for (uint8_t hero : {0, 15, 255}) {
    fight_->Fighters[1].HeroNo = hero;
    EXPECT_FALSE(HeroCarriesItem(*fight_, &heroes_, 1, 4167)) << int{hero};
  }
  fight_->Fighters[1].HeroNo = 14;
  // Indexes off either end of the list and a missing record table count as not carrying the item,
  // so callers may pass them.
  EXPECT_FALSE(HeroCarriesItem(*fight_, &heroes_, -1, 4167));
  EXPECT_FALSE(HeroCarriesItem(*fight_, &heroes_, 500, 4167));
  EXPECT_FALSE(HeroCarriesItem(*fight_, nullptr, 1, 4167));
  fight_->WarKind = 18;
  EXPECT_FALSE(HeroCarriesItem(*fight_, &heroes_, 1, 4167));
}

// --- The overlay.

TEST_F(OverlayTest, AnOrdinaryFighterGetsItsNameGaugeAndLifeBar) {
  // The own fighter's name lies 131 above the anchor and 12 pixels left of it for its 3 bytes.
  // Entries are compared in drawing order: name, then gauge 0, then the life bar.
  EXPECT_EQ(Overlay(), (std::vector<OverlayDrawn>{{"text1", 218, 169, "Own", kColourYellow},
                                                  {"gauge0", 230, 300, "0/43", 0},
                                                  {"gauge1", 230, 300, "120/150", 0}}));
  fight_->NoOverlay = 1;
  EXPECT_TRUE(Overlay().empty());
  fight_->NoOverlay = 0;
  Own().ScreenX = 1000;
  EXPECT_TRUE(Overlay().empty()) << "off the screen window";
  // The anchor lies at x = -200 + 130 = -70, which is still inside the window although left of the
  // screen, so the name starts at -82. The leap of 40 lifts it from 169 to 129.
  Own().ScreenX = -200;
  Own().JumpKind = 1;
  Own().JumpHeight = 40;
  EXPECT_EQ(Overlay().front(), (OverlayDrawn{"text1", -82, 129, "Own", kColourYellow}))
      << "raised by its leap";
}

TEST_F(OverlayTest, GameMasterIdsShowIdsOnlyFrom90To400) {
  struct Case {
    int32_t ownId;
    bool ids;
  };
  // Both ends of the range count. The Id alone is changed while the Number stays 5000, so it is
  // the Id that decides.
  for (const Case& c : {Case{89, false}, Case{90, true}, Case{400, true}, Case{401, false}}) {
    Own().Id = c.ownId;
    Overlay();
    EXPECT_EQ(canvas_.HasText("ID:" + std::to_string(c.ownId)), c.ids) << c.ownId;
  }
}

TEST_F(OverlayTest, TheIdFilterKeepsLabelsAndBarsToItsCombatant) {
  Human& other = Add(1, 1, 6000);
  // Draws a new frame at each call and counts both gauge kinds, two for a combatant. HasText
  // afterwards looks at the frame of the last call.
  const auto gauges = [&] {
    int32_t n = 0;
    for (const OverlayDrawn& d : Overlay()) n += d.what == "gauge0" || d.what == "gauge1" ? 1 : 0;
    return n;
  };
  // The value 1 means that the filter is off, not that the combatant with id 1 is wanted, so both
  // combatants keep their two gauges.
  fight_->IdFilter = 1;
  EXPECT_EQ(gauges(), 4) << "1: no filter";
  fight_->IdFilter = other.Id;
  EXPECT_EQ(gauges(), 2);
  EXPECT_FALSE(canvas_.HasText("Own"));
  EXPECT_TRUE(canvas_.HasText("N6000"));
}

TEST_F(OverlayTest, PetsAndSummonsAreNamedAfterTheirOwner) {
  Human& pet = Add(2, 0, 45030);
  pet.OwnerSlot = 0;
  Human& summon = Add(2, 1, 38520);
  // OwnerSlot is an index into the combined list, where 0 is the own fighter. This NPC shows the
  // owner's bare name, while the pet above adds a word of its own to it.
  summon.OwnerSlot = 0;
  Human& lost = Add(2, 2, 44001);
  lost.OwnerSlot = 499;  // off the list: no owner
  Overlay();
  EXPECT_TRUE(canvas_.HasText("Own" + GB("的") + GB("小鬼")));
  EXPECT_TRUE(canvas_.HasText("N44001")) << "no owner: its own name";
  const std::vector<std::string> texts = canvas_.Texts();
  // Counts exact matches, so the pet's longer name is left out although it begins with the same
  // word.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Own"), 2) << "the own fighter and the summon";
}

TEST_F(OverlayTest, ATeamNumberBeyondItsTableGivesNoTeamLabel) {
  struct Case {
    uint8_t kind, teamNo;
    std::string label;
  };
  // Team numbers start at 1, and the length of the name table depends on the kind: 36 has a name
  // in kind 11 but none in kind 13, which ends at 23. Zero and numbers past the end leave just the
  // fighter's name.
  const Case cases[] = {{11, 1, GB("天魁星")}, {11, 36, GB("天巧星")},     {11, 0, ""},  {11, 37, ""},
                        {11, 255, ""},         {13, 23, GB("第二十三营")}, {13, 24, ""}, {13, 36, ""}};
  facts_.guildName = nullptr;
  for (const Case& c : cases) {
    fight_->WarKind = c.kind;
    Own().RoleNo = c.teamNo;
    // The comma runs the overlay for its drawing and then takes the texts from the canvas it has
    // just filled.
    const std::vector<std::string> texts = (Overlay(), canvas_.Texts());
    const std::vector<std::string> expected =
        c.label.empty() ? std::vector<std::string>{"Own"} : std::vector<std::string>{c.label, "Own"};
    EXPECT_EQ(texts, expected) << int{c.kind} << " " << int{c.teamNo};
  }
}

TEST_F(OverlayTest, AHalvedHitShowsItsTwoHalvesOneAboveTheOther) {
  Own().HpDeltaTimer = 1;
  Own().HpDeltaTrail[0] = 7;
  // This hit kind splits the 7 into 3 and 4, so no point is lost to the halving. They appear as
  // rows 5 and 6, the second 25 pixels lower.
  Own().HitKind = 20;
  Overlay();
  std::vector<OverlayDrawn> digits;
  for (const OverlayDrawn& d : canvas_.drawn)
    if (d.what == "digit4") digits.push_back(d);
  EXPECT_EQ(digits, (std::vector<OverlayDrawn>{{"digit4", 218, 235, "5", 0}, {"digit4", 218, 260, "6", 0}}))
      << "3 at row 0, 4 below it";
  Own().HitKind = 0;
  // A negative change is a gain and is drawn in green with a plus sign: -12 becomes rows 0, 3 and
  // 4 at x 200, 215 and 230. The older 7 stays a red number of its own beside it.
  Own().HpDeltaTrail[1] = -12;
  Overlay();
  std::vector<OverlayDrawn> numbers;
  for (const OverlayDrawn& d : canvas_.drawn)
    if (d.what.rfind("digit", 0) == 0) numbers.push_back(d);
  EXPECT_EQ(numbers, (std::vector<OverlayDrawn>{{"digit4", 215, 235, "9", 0},
                                                {"digit3", 200, 232, "0", 0},
                                                {"digit3", 215, 232, "3", 0},
                                                {"digit3", 230, 232, "4", 0}}));
}

TEST_F(OverlayTest, RisingNumbersClearAtTimer28InEveryCampOneRecord) {
  // The number is still drawn in the frame that clears it. One timer at 28 also ends the other
  // fighter's number, though that one stands at 3, so the timers do not run out independently.
  Own().RiseTimers[1] = 28;
  Own().RiseValues[1] = 5;
  Human& other = Add(1, 1, 6000);
  other.RiseTimers[1] = 3;
  other.RiseValues[1] = 9;
  Overlay();
  EXPECT_TRUE(canvas_.Has("digit12"));
  EXPECT_EQ(Own().RiseTimers[1], 0);
  EXPECT_EQ(other.RiseTimers[1], 0) << "the present camp-1 records are cleared too";
  EXPECT_EQ(other.RiseValues[1], 0);
  // The counter's text is drawn in this same frame even with a value of 0, and the timer is
  // cleared along with it.
  Own().CounterTimer = 30;
  Own().CounterValue = 0;
  Overlay();
  EXPECT_TRUE(canvas_.HasText(GB("反击")));
  EXPECT_EQ(Own().CounterTimer, 0) << "past 29 the counter display ends";
}

TEST_F(OverlayTest, AMaskedKind19PlayerIsHiddenFromOthersAndSeesItsNameButNoArrow) {
  fight_->WarKind = 19;
  Human& other = Add(1, 1, 6000);
  other.Selected = 1;
  // The two fighters carry different items. 4222 takes the opponent's name and gauge away, while
  // 4167 leaves the own fighter both but no arrow, though both are selected.
  GiveHero(other, 3, 4222);
  Own().Selected = 1;
  GiveHero(Own(), 4, 4167);
  Overlay();
  EXPECT_FALSE(canvas_.HasText("N6000"));
  EXPECT_TRUE(canvas_.HasText("Own"));
  int32_t gauges = 0, arrows = 0;
  for (const OverlayDrawn& d : canvas_.drawn) {
    gauges += d.what == "gauge0" ? 1 : 0;
    arrows += d.what.rfind("arrow1", 0) == 0 ? 1 : 0;
  }
  EXPECT_EQ(gauges, 1) << "only the own gauge";
  EXPECT_EQ(arrows, 0);
}

// Marks and texts of some battle kinds, each found where it belongs among what the overlay drew.
TEST_F(OverlayTest, MarksAndTextsOfTheirBattleKindsStandInTheirPlaces) {
  struct Case {
    const char* name;
    std::function<void(OverlayTest&)> set;
    std::vector<OverlayDrawn> present;
    std::vector<std::string> absent;
  };
  // The entries in present may stand anywhere in the frame, and the strings in absent must not be
  // the text of an entry of any kind. The setters get the fixture as an argument because the table
  // is built before the cases run.
  const Case cases[] = {
      {"kind 26 masks the name under the directory's title",
       [](OverlayTest& t) {
         t.fight_->WarKind = 26;
         t.facts_.directoryTitle = [](int32_t) { return std::optional<std::string>("Hero"); };
       },
       {{"text1", 206, 149, "[Hero]", kColourYellow}, {"text1", 206, 169, GB("蒙面人"), kColourYellow}},
       {"Own"}},
      {"kind 13's kill count in the headquarters battles",
       [](OverlayTest& t) {
         t.fight_->WarKind = 13;
         t.fight_->BattleId = 9605;
         t.Own().KillsLeft = 7;
       },
       {{"keyed0/2016/200", 186, 136, GB("剩余人斩量:") + "7", kColourBlue},
        {"Beast1+:0,0", 212, 225, "0,0 36x36", 0}},
       {}},
      {"a side-1 guardian of kind 11",
       [](OverlayTest& t) {
         t.fight_->WarKind = 11;
         t.fight_->GuardianIds = {kOverlayOwnId, 0};
       },
       {{"text1", 198, 113, GB("守 护 神"), kColourRed}, {"Tiger:0,0", 214, 134, "0,0 33x29", 0}},
       {}},
      {"a large NPC's labels sit 30 lower",
       [](OverlayTest& t) {
         // Moved to the own fighter's screen place, so its name can be compared with that of 40022
         // below: 219 for this NPC against 169 for that one.
         Human& h = t.Add(2, 0, 40010);
         h.ScreenX = 100;
       },
       {{"text1", 206, 219, "N40010", kColourOrange}},
       {}},
      {"a large NPC before a cell of weight 99 sits 10 higher",
       [](OverlayTest& t) {
         Human& h = t.Add(2, 0, 40010);
         h.ScreenX = 100;
         h.CellX = 3;
         h.CellY = 4;
         // The weight is set two columns to the right of the NPC's cell, in the same row. It
         // brings the name up from 219 to 179.
         t.fight_->CellAt(5, 4).SideWeight[1] = 99;
       },
       {{"text1", 206, 179, "N40010", kColourOrange}},
       {}},
      {"NPC 40022 is not large",
       [](OverlayTest& t) { t.Add(2, 0, 40022).ScreenX = 100; },
       {{"text1", 206, 169, "N40022", kColourOrange}},
       {}},
      {"the own firearm's charge bar grows 7 pixels a second since its last shot",
       [](OverlayTest& t) {
         // The last shot lies 3500 - 1000 = 2500 ms back, which rounds to 2 seconds and a width of
         // 5 + 2 * 7 = 19. The first 5 pixels of the picture are skipped, so the cell is drawn
         // from source x 5 with a width of 14.
         t.Own().WeaponId = 14905;
         t.fight_->ReplaceExtraClockA(0)->Stamp = 1000;
         t.facts_.nowMs64 = 3500;
       },
       {{"TalkWin2:0,0", 212, 192, "5,0 14x4", 0}},
       {}},
      {"the charge bar shows while the id filter keeps another combatant",
       [](OverlayTest& t) {
         t.Own().WeaponId = 14905;
         t.fight_->ReplaceExtraClockA(0)->Stamp = 1000;
         t.facts_.nowMs64 = 3500;
         // No combatant has this id, so the own gauge "0/43" disappears. The charge bar stands
         // apart from the filter and must remain.
         t.fight_->IdFilter = 6000;
       },
       {{"TalkWin2:0,0", 212, 192, "5,0 14x4", 0}},
       {"0/43"}},
      {"no charge bar without a firearm",
       [](OverlayTest& t) {
         t.Own().WeaponId = 14912;
         t.fight_->ReplaceExtraClockA(0)->Stamp = 1000;
         t.facts_.nowMs64 = 3500;
       },
       {},
       {"5,0 14x4"}},
      {"head effects 6 and 3",
       [](OverlayTest& t) {
         t.Own().EffectKind = 6;
         Human& h = t.Add(1, 1, 6000);
         h.EffectKind = 3;
         // The lift raises the effect by its own amount: without one the picture lies 67 above the
         // anchor, at 233, and with 10 it lies at 223.
         h.EffectLift = 10;
       },
       {{"effect6", 200, 233, "", 0}, {"effect3", 400, 223, "", 0}},
       {}},
      {"floating texts by colour code",
       [](OverlayTest& t) {
         auto& f = t.Own().FloatTexts;
         // The text's own position is used directly, not one measured from the combatant's anchor.
         // Colour 1 is drawn plainly at 10, 20, the codes 40 and 36 are keyed and lie 30 further
         // left and up, and colour 0 draws nothing.
         const auto text = [&f](size_t i, const char* s, uint8_t colour) {
           f[i].Text.assign(s);
           f[i].X = 10;
           f[i].Y = 20;
           f[i].Colour = colour;
         };
         text(0, "a", 1);
         text(1, "b", 0);
         text(2, "c", 40);
         text(3, "d", 36);
       },
       {{"text1", 10, 20, "a", kColourRed},
        {"keyed1/2016/15", -20, -10, "c", kColourWhite},
        {"keyed1/2016/15", -20, -10, "d", kColourGreen}},
       {"b"}},
      {"a kill-list scene names an NPC's title after its art",
       [](OverlayTest& t) {
         t.facts_.sceneNumber = 1751;
         Human& h = t.Add(2, 0, 7000);
         h.ShowTitle = 1;
         h.Title.assign("Old");
         // The title shown is looked up from this number, so the stored "Old" must not appear. The
         // own fighter has a title as well, and it is left out of this scene.
         h.TitleNo = 430512;
         h.TitleX = 40;
         h.TitleY = 50;
         t.Own().ShowTitle = 1;
         t.Own().Title.assign("Mine");
         t.Own().TitleNo = 850000;
       },
       {{"text1", 40, 50, GB("醉八仙"), kColourRed}},
       {"Old", "Mine"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OverlayTest& t = *this;
    c.set(t);
    const std::vector<OverlayDrawn> drawn = Overlay();
    for (const OverlayDrawn& d : c.present)
      EXPECT_NE(std::find(drawn.begin(), drawn.end(), d), drawn.end()) << d;
    for (const std::string& text : c.absent) EXPECT_FALSE(canvas_.HasText(text)) << text;
    // Undoes the case by building a new battle and new facts, since a setter may have changed the
    // kind, the filter, a callback or added combatants.
    Restart();
  }
}

TEST_F(OverlayTest, WinAndLossMarksBlinkAndFollowTheResultCode) {
  Human& other = Add(1, 1, 6000);
  // Reduces a frame to its win and loss marks in drawing order, own fighter first, so the order
  // within the expected lists matters.
  const auto marks = [&] {
    std::vector<std::string> out;
    for (const OverlayDrawn& d : Overlay())
      if (d.text == GB("胜") || d.text == GB("负")) out.push_back(d.text == GB("胜") ? "win" : "loss");
    return out;
  };
  struct Case {
    uint16_t code;
    int32_t counter;
    std::vector<std::string> marks;  // own, other
  };
  // The marks are lit at clock values 0, 4 and 7 and dark at 5 and 6, which makes them blink. Code
  // 1 marks the own fighter alone, and 101 marks neither while both have life left.
  const Case cases[] = {{22, 0, {"win", "loss"}},
                        {222, 4, {"win", "loss"}},
                        {11, 7, {"loss", "win"}},
                        {1, 0, {"loss"}},
                        {101, 0, {}},
                        {22, 5, {}},
                        {22, 6, {}},
                        {0, 0, {}}};
  for (const Case& c : cases) {
    fight_->ResultCode = c.code;
    fight_->AnimClock = c.counter;
    EXPECT_EQ(marks(), c.marks) << c.code << " at " << c.counter;
  }
  // A life of 1 counts as fallen here, so the opponent gets a loss mark under a code that gave
  // none before.
  other.Life = 1;
  fight_->ResultCode = 101;
  fight_->AnimClock = 0;
  EXPECT_EQ(marks(), (std::vector<std::string>{"loss"})) << "a fallen combatant lost";
}

TEST_F(OverlayTest, TheBonusLabelRisesAndEndsAfterStep24) {
  bonusOn_ = 1;
  bonusPerson_ = kOverlayOwnId;
  bonusText_ = "50";
  bonusStamp_ = 0;
  // A step needs more than 200 ms since the stamp, and 201 - 0 is just enough. The label is drawn
  // once more in this frame while the step goes to 25 and the switch turns off.
  facts_.nowMs = 201;
  bonusStep_ = 24;
  Overlay();
  EXPECT_NE(std::find(canvas_.drawn.begin(), canvas_.drawn.end(),
                      OverlayDrawn{"text4", 212, 130, "+50", kColourWhite}),
            canvas_.drawn.end());
  EXPECT_EQ(bonusStep_, 25);
  EXPECT_EQ(bonusOn_, 0);
  Overlay();
  EXPECT_FALSE(canvas_.HasText("+50"));
  bonusOn_ = 1;
  bonusStep_ = 3;
  facts_.nowMs = 200;
  Overlay();
  EXPECT_EQ(bonusStep_, 3) << "within 200 ms the label stands";
  EXPECT_EQ(bonusOn_, 1);
}

TEST_F(OverlayTest, Kind28EffectsEndWithATickerNoticeAfter30Seconds) {
  fight_->WarKind = 28;
  // At 31001 this stamp is 30001 ms old, just past the limit, while the one at 20000 is 11001 ms
  // old and stays. The stamps left at 0 mean that the effect is not running, so they give no
  // notice.
  stamps_[1] = 1000;
  stamps_[6] = 20000;
  facts_.nowMs = 31001;
  Overlay();
  EXPECT_EQ(tickers_, (std::vector<std::string>{GB("无敌") + GB("效果结束")}));
  EXPECT_EQ(stamps_[1], 0u);
  EXPECT_EQ(stamps_[6], 20000u);
}

// The running game's facts: the two settings, and glyph numbers while the digit pictures are not loaded.
TEST(OverlayGameFactsTest, TheDamageSettingsAndTheDigitPictures) {
  // The two settings are plain fields, so the test can change them between calls. GameOverlayFacts
  // asks for them anew at each call.
  struct Shell final : TNullShellServices {
    bool ShowDamageNumbersOn() override { return shown; }
    bool PictureDigitsOn() override { return pictures; }
    bool shown = true, pictures = true;
  } shell;
  // The globals are borrowed for the length of the test. The objects are declared before their
  // slots, so the slots are put back while the objects still exist.
  ScopedGlobal<TShellServices> shellSlot{ShellServices, &shell};
  Tqo_ManManager persons;
  ScopedGlobal<Tqo_ManManager> personsSlot{qo_ManManager, &persons};
  EXPECT_TRUE(GameOverlayFacts().showDamageNumbers);
  EXPECT_FALSE(GameOverlayFacts().pictureDigits) << "no digit pictures loaded";
  // Entry 0 stays empty and the pictures still count as loaded, so that entry is not part of the
  // condition. Picture digits need both the loaded pictures and the setting.
  for (size_t i = 1; i < persons.DigitPictures.size(); ++i)
    persons.DigitPictures[i] = std::make_unique<Tqo_Mem8bit>();
  EXPECT_TRUE(GameOverlayFacts().pictureDigits);
  shell.shown = false;
  shell.pictures = false;
  EXPECT_FALSE(GameOverlayFacts().showDamageNumbers);
  EXPECT_FALSE(GameOverlayFacts().pictureDigits);
}

// --- One frame through the battle screen's step and the battle texts (glyphs of noise): an opponent's
//     labels without and with the details of Ctrl.

class OverlayFrameTest : public OverlayTest {
 protected:
  // The resource root must point at the scratch directory before the sheets are used, so that
  // pictures are read from those written here.
  void SetUp() override {
    ResourceRoot = dir_.Path();
    WriteBattleSheets(dir_, {{"Chip2", 1000, 20, 0x0101}, {"arrow1", 162, 56, 0x3333}});
    MakeBattleSurfaces();
    picture_.SetSize(800, 600);
    texts_ = std::make_unique<BenchTextRenderer>(ddraw_);
  }
  // The text renderer goes first, while the surfaces and globals it was made with are still in
  // place. The globals are put back afterwards, so later tests find the values from before this
  // fixture.
  void TearDown() override {
    texts_.reset();
    GlyphChineseType = savedGlyphType_;
    FreeBattlePictureStore();
    ResourceRoot = savedRoot_;
    BattleScreenSteps = savedSteps_;
  }
  // Paints the whole picture in one colour first, so the second checksum does not depend on what
  // the first frame left. The step receives the battle alone: the fixture's facts_ and canvas_
  // play no part, and the drawing goes to the global frame canvas.
  void Frame() {
    for (int32_t i = 0; i < 800 * 600; ++i) picture_.pixels[i] = 0x0842;
    CollectFighters(*fight_);
    BattleScreenSteps.CombatantOverlay(*fight_);
  }

  ScratchDir dir_;
  std::string savedRoot_ = ResourceRoot;
  int16_t savedGlyphType_ = GlyphChineseType;
  // Must be declared before director_, whose construction installs the steps. Members are
  // initialised in order of declaration, so this copy holds the steps as they were before.
  TBattleScreenSteps savedSteps_ = BattleScreenSteps;
  ScopedBattleDirector director_;
  TDirectDraw ddraw_;
  std::unique_ptr<BenchTextRenderer> texts_;
  // Must stay ahead of canvasSlot_, which puts its address into FrameCanvas. Members are destroyed
  // in reverse order, so the global is put back before the picture goes away.
  Tqo_PlainPic picture_;
  ScopedGlobal<Tqo_PlainPic> canvasSlot_{FrameCanvas, &picture_};
};

TEST_F(OverlayFrameTest, AnOpponentsLabelsWithoutAndWithDetails) {
  ASSERT_TRUE(BattleScreenSteps.CombatantOverlay) << "the director installs the overlay";
  Human& other = Add(1, 1, 6000);
  other.Status[2] = 1;
  other.Status[23] = 60;
  other.Selected = 1;
  Frame();
  EXPECT_TRUE(PictureChecksumIs(picture_, 0xbfb13bae9bdc963f, "combatant_overlay_plain"));
  // The battle and the opponent stay as they were, so the two checksums differ by what the details
  // add to the frame.
  fight_->ShowDetails = 1;
  Frame();
  EXPECT_TRUE(PictureChecksumIs(picture_, 0x3ed2a112e7e3b782, "combatant_overlay_details"));
}

}  // namespace
