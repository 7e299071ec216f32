// The player's commands in battle: the check with its refusals, the preparation, the act on the
// clicked cell (the codes asked for and the notices shown), the leap radius, the own walk and the
// pending item given back to the own character's bags.
#include <gtest/gtest.h>

#include <functional>

#include "actors/own/own_role.h"
#include "battle/battle_command_acts.h"
#include "battle/battle_commands.h"
#include "battle/battle_director.h"
#include "battle/battle_grid.h"
#include "battle/battle_tick_fixture.h"
#include "battle/own_move.h"
#include "common/format.h"
#include "support/battle_field_fixture.h"
#include "support/item_table_fixture.h"
#include "support/null_fight_surroundings.h"

namespace {

// Stands in for the game around the battle: the commands read their facts from plain fields that a
// case can set, and what they send or press lands in vectors that the case can compare. A
// default-built object describes a rested character with full vigour and spirit, no mercenary, no
// movement art and no weapon, so a case states just what differs.
class CommandTestSurroundings : public TickTestSurroundings {
 public:
  OwnVitality OwnVigourAndSpirit() override { return vitality; }
  int32_t OwnMovementArt() override { return movementArt; }
  // The two levels must not share one field: the leap and escape cases need a movement level while
  // the poison and ultimate art cases need a skill level. With movementArt left at 0, art 0 is
  // answered with movementLevel.
  int32_t OwnSkillLevelOf(int32_t art) override { return art == movementArt ? movementLevel : skillLevel; }
  // The art number is ignored, so a case sets one class for whatever art the command asks about.
  // The force skill cases use the value as bits, the leap radius cases as a plain class number.
  int32_t ArtClassValue(int32_t /*artId*/) override { return artClass; }
  bool HalvedLeapMap() override { return halvedLeap; }
  void ResetArtShowCounters(int32_t fighterId) override { showResets.push_back(fighterId); }
  bool OwnHasMercenary() override { return mercenary; }
  bool IsSpecialBattleMode() override { return specialMode; }
  uint8_t CommandFormMode() override { return formMode; }
  void PressMainButton(int32_t button) override { buttons.push_back(button); }
  bool OwnWearsEscapeItem() override { return escapeItem; }
  int32_t OwnMaxInnerForce() override { return maxInnerForce; }
  int32_t SceneNumber() override { return map; }
  uint16_t OwnWeapon() override { return weapon; }
  void SetOwnMercenaryOrder(uint8_t order) override { orders.push_back(order); }
  // Keeps the length of the text rather than the text, and puts x before y, the reverse of the (y,
  // x) order used for cells. A click on row 6, column 7 with sub 45 and a five-byte text becomes
  // "45:5:7:6".
  void SendPetItemCmd(uint8_t sub, const std::string& text, int32_t x, int32_t y) override {
    petItems.push_back(Format("%d:%d:%d:%d", sub, static_cast<int32_t>(text.size()), x, y));
  }
  void AddShortcutItem(uint16_t item, uint16_t /*serial*/, uint8_t /*count*/) override {
    shortcut.push_back(item);
  }
  // An item that no case has entered in the map is answered with nullopt, which tells the caller
  // that the item is unknown instead of giving it empty facts.
  std::optional<ItemFacts> BattleItemFacts(uint16_t item) override {
    auto it = items.find(item);
    return it == items.end() ? std::nullopt : std::optional<ItemFacts>(it->second);
  }

  // Maxima of 100 let the limits be read as percentages: vigour 19 is refused for command 5, and
  // spirit 15 falls below the sixth that healing needs, 100 / 6 being about 16.7.
  OwnVitality vitality{.Vigour = 100, .MaxVigour = 100, .Spirit = 100, .MaxSpirit = 100};
  // The maximum inner force of 300 lies above the 250 that force sub-mode 4 asks for, so that
  // limit stays out of the way until a case lowers it.
  int32_t movementArt = 0, movementLevel = 0, skillLevel = 0, artClass = 0, maxInnerForce = 300, map = 0;
  std::vector<uint8_t> orders;
  bool halvedLeap = false, mercenary = false, specialMode = false, escapeItem = false;
  uint8_t formMode = 0;
  uint16_t weapon = 0;
  std::vector<int32_t> buttons;
  std::vector<std::string> petItems;
  std::vector<int32_t> showResets;
  std::vector<uint16_t> shortcut;
  std::map<uint16_t, ItemFacts> items;
};

// Puts the own fighter in slot 0 on cell (5, 5) and routes the battle's questions to the
// surroundings above. The tests call Fresh before each case, change a few fields, run one command
// function and then compare sent codes, notices, queued messages and the fighter's fields.
class CommandTest : public BattleTickFixture {
 protected:
  CommandTest() {
    // Twenty rows and columns, 0 to 19. With the fighter on (5, 5) a long range runs over the top
    // and left edges, which is why some expected mark counts are smaller than the full shape.
    fight->GridSize = 20;
    Human& own = Stand(1, 0, 5, 5, 1);
    own.Id = 1234;
    own.ActionGauge = 50;
    around.ownPersonId = 1234;
    around.innerForce = 100;
    // Set here and not in Fresh, so a case that raises the count leaves it raised for the cases
    // after it.
    fight->CampOneCount = 1;
  }

  // A fresh own fighter ready on cell (5, 5) and a command table whose commands have one option.
  void Fresh() {
    // Cases compare the complete list of codes and notices, so whatever the case before recorded
    // has to be gone before the next command runs.
    NextCase();
    Human& own = Stand(1, 0, 5, 5, 1);
    own.Id = 1234;
    // The gauge starts above 0 so that a command which ends the turn can be recognised by the
    // gauge dropping to 0.
    own.ActionGauge = 50;
    for (TableStructure& entry : fight->Commands) {
      entry.OptionCount = 1;
      // Options are counted from 1. The art number is built as option value times 100 plus a
      // variant, so 1001 shows up later as art 100100.
      entry.Options[1].Value = 1001;
    }
    fight->Selection = {};
    fight->CurrentOption = 1;
    // Armed means that a command is still to be chosen or completed. A successful preparation
    // clears it, and the click tests clear it by hand because ActOnCursorCell is called there
    // without a preparation.
    fight->CommandArmed = 1;
    fight->ViewMode = 0;
    fight->WarKind = 1;
    fight->BattleId = 0;
    fight->ChosenOption = 0;
    fight->ContinuousAction = fight->ContinuousArmed = 0;
    fight->TransformItemId = 0;
    fight->ReinforceUsed = {};
    // The occupancy grid outlives a case. An escape cell left behind by one row would let a later
    // escape from (5, 5) succeed.
    fight->OccupancyAt(5, 5).EscapeCell = 0;
    // Assigning over the object keeps its address, so the global pointer set by scopedMore stays
    // valid. The person number and inner force have to be written after this line, since the
    // assignment resets them too.
    more = CommandTestSurroundings{};
    more.ownPersonId = 1234;
    more.innerForce = 100;
  }

  // Drops the variant and value of every sent message, for the cases where just the sequence of
  // codes matters. The click test compares sends.sent itself because there the target cell is part
  // of the result.
  std::vector<uint8_t> Codes() const {
    std::vector<uint8_t> codes;
    for (const auto& [code, variant, value] : sends.sent) codes.push_back(code);
    return codes;
  }
  // Every notice is closed with a bar, so the joined string also fixes their number and order: one
  // notice gives "text|", none gives the empty string.
  std::string Notices() const {
    std::string all;
    for (const std::string& n : hud.notices) all += n + "|";
    return all;
  }

  CommandTestSurroundings more;
  // Declared after the object it points to. Members are destroyed in reverse order, so the global
  // is released before that object goes away.
  ScopedGlobal<TFightSurroundings> scopedMore{FightSurroundings, &more};
};

// Each row changes the fresh state and names the one answer expected from ValidateCommand. Rows
// that break two rules at once, or that lift a rule through the kind of battle, pin down the order
// of the checks, so moving a check inside that function can change a row's text without changing
// whether it is refused.
TEST_F(CommandTest, CheckRefusesWithTheRuleThatAppliesFirst) {
  struct Case {
    const char* name;
    uint8_t command;
    std::function<void(TQM_Fight&, CommandTestSurroundings&)> set;
    const char* notice;  // "" a silent refusal, nullptr allowed
  };
  const Case cases[] = {
      {"spectating", 2, [](TQM_Fight& f, auto&) { f.ViewMode = 6; }, "观战中无法使用"},
      {"transformed", 5, [](TQM_Fight& f, auto&) { f.TransformItemId = 58603; },
       "绝学泥偶效用仍在,不得使用此指令"},
      {"thrown item skips the states", 3,
       [](TQM_Fight& f, auto&) {
         // With a thrown item pending, Status[3] no longer counts. The same status refuses command
         // 2 in the paralysed row further down.
         f.CampOne[0].PendingItemId = 28267;
         f.CampOne[0].Status[3] = 1;
       },
       nullptr},
      {"kind 11 healer attacks", 3,
       [](TQM_Fight& f, auto&) {
         // Role 34 is stopped by its type before its inner force is looked at. Role 1 in the next
         // row passes the type check and fails on force instead.
         f.WarKind = 11;
         f.CampOne[0].RoleNo = 34;
       },
       "只有攻击型,防御型角色可以使用"},
      {"kind 11 fighter without force", 3,
       [](TQM_Fight& f, auto&) {
         f.WarKind = 11;
         f.CampOne[0].RoleNo = 1;
       },
       "内力不足,无法使用"},
      {"kind 11 fighter with force, no options needed", 3,
       [](TQM_Fight& f, auto&) {
         f.WarKind = 11;
         f.CampOne[0].RoleNo = 1;
         // Battles of kind 11 look at the fighter's own InnerForce and not at the 100 that the
         // surroundings report. That is why the row above is refused although the surroundings
         // still say 100.
         f.CampOne[0].InnerForce = 5;
         // An empty option list would normally bring the notice about the missing art; here the
         // role battle lets the command through without one.
         f.Commands[3].OptionCount = 0;
       },
       nullptr},
      {"kind 14 locked battle", 14, [](TQM_Fight& f, auto&) { f.WarKind = 14, f.BattleId = 211400; },
       nullptr},
      {"kind 14 battle bars attacks", 2, [](TQM_Fight& f, auto&) { f.WarKind = 14, f.BattleId = 211400; },
       ""},
      {"vigour 19 of 100", 5, [](auto&, CommandTestSurroundings& s) { s.vitality.Vigour = 19; },
       "精或神不足,无法使用"},
      {"healing needs a sixth", 6, [](auto&, CommandTestSurroundings& s) { s.vitality.Spirit = 15; },
       "精或神不足,无法使用"},
      {"bleeding rest", 9, [](TQM_Fight& f, auto&) { f.CampOne[0].Status[8] = 1; }, "流血状态无法使用"},
      {"no mercenary", 21, [](auto&, auto&) {}, "你没有携带佣兵"},
      {"reinforcement in force", 31, [](TQM_Fight& f, auto&) { f.ReinforceUsed[1] = 1; },
       "功效尚未结束无法使用"},
      {"no art chosen", 3, [](TQM_Fight& f, auto&) { f.Commands[3].OptionCount = 0; },
       "尚未勾选武功或手上武器不符"},
      {"no art chosen in a school contest", 4,
       [](TQM_Fight& f, auto&) {
         // In a contest of kind 10 the refusal carries an extra clause about the permitted arts.
         // The tiredness row below shows the same clause added to a text that otherwise appears
         // without it.
         f.WarKind = 10;
         f.Commands[4].OptionCount = 0;
       },
       "尚未勾选暗器武功,门派比武须用限用武功"},
      {"tired in a school contest", 5,
       [](TQM_Fight& f, CommandTestSurroundings& s) {
         f.WarKind = 10;
         s.vitality.Vigour = 19;
       },
       "精或神不足,无法使用,门派比武须用限用武功"},
      {"a role battle's missing option, dropped, takes the tiredness with it", 6,
       [](TQM_Fight& f, CommandTestSurroundings& s) {
         f.WarKind = 11;
         f.CampOne[0].RoleNo = 34;
         f.CampOne[0].InnerForce = 5;
         // Two rules are broken here, the missing option and, with vigour 15 of 100, the
         // tiredness. The result is still allowed: the checks keep one reason at a time, the later
         // one replaces the earlier, and kind 11 then drops the later one.
         f.Commands[6].OptionCount = 0;
         s.vitality.Vigour = 15;
       },
       nullptr},
      {"firearm needs no art", 3,
       [](TQM_Fight& f, auto&) {
         f.Commands[3].OptionCount = 0;
         // The weapon alone lifts the need for a chosen art. The row without an art above has the
         // same empty list and is refused.
         f.CampOne[0].WeaponId = 14905;
       },
       nullptr},
      {"no inner force", 17, [](auto&, CommandTestSurroundings& s) { s.innerForce = 0; },
       "内力不足,无法使用"},
      {"paralysed", 2, [](TQM_Fight& f, auto&) { f.CampOne[0].Status[3] = 1; }, "麻痹状态下无法使用"},
      {"paralysed under boost is silent", 2,
       [](TQM_Fight& f, CommandTestSurroundings& s) {
         // The boost takes away the text, not the refusal: the expected value is an empty string
         // and not nullptr, so the command must still come back as false.
         f.CampOne[0].Status[3] = 1;
         s.boost = true;
       },
       ""},
      {"injured and deviated: the last text", 3,
       [](TQM_Fight& f, auto&) {
         // Two states hold at once and a single notice is expected. The text belonging to
         // Status[4] wins over that of Status[2], whose own text can be seen in the injured rest
         // row.
         f.CampOne[0].Status[2] = 1;
         f.CampOne[0].Status[4] = 1;
       },
       "走火入魔状态无法使用"},
      {"fracture of 150 allows", 2, [](TQM_Fight& f, auto&) { f.CampOne[0].Status[23] = 150; }, nullptr},
      {"fracture above 150", 2, [](TQM_Fight& f, auto&) { f.CampOne[0].Status[23] = 151; },
       "骨折状态无法使用"},
      {"plain attack", 2, [](auto&, auto&) {}, nullptr},
      {"kind 5 roles skip the states", 2,
       [](TQM_Fight& f, auto&) {
         // The headquarters role, not the state, decides here: Status[3] is set and the command
         // passes all the same.
         f.WarKind = 5;
         f.CampOne[0].KindFiveRole = 2;
         f.CampOne[0].Status[3] = 1;
       },
       nullptr},
      {"hero battles skip the states", 2,
       [](TQM_Fight& f, auto&) {
         f.WarKind = 19;
         f.CampOne[0].Status[3] = 1;
       },
       nullptr},
      {"school contest scene bars hidden weapons", 4,
       [](TQM_Fight& f, CommandTestSurroundings& s) {
         f.WarKind = 10;
         // The fresh option list is filled, so this silent refusal comes from the scene number and
         // not from a missing art.
         s.map = 1717;
       },
       ""},
      {"kind 13 fighter heals", 6,
       [](TQM_Fight& f, auto&) {
         f.WarKind = 13;
         f.CampOne[0].RoleNo = 1;
       },
       "只有医疗型角色可以使用"},
      {"kind 13 healer throws", 4,
       [](TQM_Fight& f, auto&) {
         f.WarKind = 13;
         f.CampOne[0].RoleNo = 11;
       },
       "只有暗器型角色可以使用"},
      {"kind 13 needs inner force 10", 3,
       [](TQM_Fight& f, auto&) {
         f.WarKind = 13;
         f.CampOne[0].RoleNo = 1;
         // One below the limit of 10 for battles of kind 13. Kind 11 is content with 5, so the two
         // limits have to be kept apart.
         f.CampOne[0].InnerForce = 9;
       },
       "内力不足,无法使用"},
      {"kind 13 has no ultimate art", 27,
       [](TQM_Fight& f, auto&) {
         f.WarKind = 13;
         f.CampOne[0].RoleNo = 1;
         // Well above the limit of 10, so that the answer comes from the rule on command 27 and
         // not from a lack of force.
         f.CampOne[0].InnerForce = 50;
       },
       "无法使用绝学"},
      {"kind 13 automatic mode", 11,
       [](TQM_Fight& f, auto&) {
         f.WarKind = 13;
         f.CampOne[0].RoleNo = 1;
       },
       "无法于此战役中使用自动功能"},
      {"kind 11 automatic mode", 11, [](TQM_Fight& f, auto&) { f.WarKind = 11; },
       "无法于NPC比武大会中使用自动功能"},
      {"headquarters automatic mode", 11, [](TQM_Fight& f, auto&) { f.WarKind = 5; },
       "无法于总坛内使用自动功能"},
      {"kind 23 bars arrays silently", 16, [](TQM_Fight& f, auto&) { f.WarKind = 23; }, ""},
      {"kind 31 bars hidden weapons silently", 4, [](TQM_Fight& f, auto&) { f.WarKind = 31; }, ""},
      {"kind 26 allows commands off its no-go cells", 2, [](TQM_Fight& f, auto&) { f.WarKind = 26; },
       nullptr},
      {"safe row attack", 19,
       [](TQM_Fight& f, auto&) {
         // Row 95 counts as safe ground in battles of kind 15. The next rows stay on it and vary
         // the command, which changes the text or lifts the refusal.
         f.WarKind = 15;
         f.CampOne[0].CellY = 95;
       },
       "安全区域中无法攻击"},
      {"safe row array", 16,
       [](TQM_Fight& f, auto&) {
         f.WarKind = 15;
         f.CampOne[0].CellY = 95;
       },
       "安全区域内无法布阵"},
      {"safe row force sub-kind 5", 17,
       [](TQM_Fight& f, auto&) {
         f.WarKind = 15;
         f.CampOne[0].CellY = 95;
         // For command 17 the sub-kind in Selection[2] decides on safe ground: 5 counts as an
         // attack and is refused, 3 is allowed from the very same cell.
         f.Selection[2] = 5;
       },
       "安全区域中无法攻击"},
      {"safe row force sub-kind 3", 17,
       [](TQM_Fight& f, auto&) {
         f.WarKind = 15;
         f.CampOne[0].CellY = 95;
         f.Selection[2] = 3;
       },
       nullptr},
      {"tally holder dodges in a zone battle", 8,
       [](TQM_Fight& f, auto&) {
         f.WarKind = 15;
         f.CampOne[0].HoldsTally = 1;
       },
       "持有虎符无法闪躲"},
      {"siege needs no chosen art", 3,
       [](TQM_Fight& f, auto&) {
         f.WarKind = 15;
         // A siege battle accepts command 3 with no option at all, where an ordinary battle
         // answers with the notice about the missing art.
         f.Commands[3].OptionCount = 0;
       },
       nullptr},
      {"no ultimate art to miss", 27, [](TQM_Fight& f, auto&) { f.Commands[27].OptionCount = 0; }, nullptr},
      {"array already deployed", 16, [](TQM_Fight& f, auto&) { f.CampOne[0].ArrayId = 100101; },
       "布阵己经完成"},
      {"spare boost", 26, [](auto&, auto&) {}, ""},
      {"kill-count switch", 28, [](auto&, CommandTestSurroundings& s) { s.map = 1750; }, ""},
      {"leap needs inner force 5", 18, [](auto&, CommandTestSurroundings& s) { s.innerForce = 4; },
       "内力不足,无法使用"},
      {"unconscious", 16, [](TQM_Fight& f, auto&) { f.CampOne[0].Status[9] = 1; }, "昏迷状态下无法使用"},
      {"confused", 20, [](TQM_Fight& f, auto&) { f.CampOne[0].Status[10] = 1; }, "混乱状态下无法使用"},
      {"sealed leap", 18, [](TQM_Fight& f, auto&) { f.CampOne[0].Status[6] = 1; }, "封穴状态下无法使用"},
      {"injured rest", 9, [](TQM_Fight& f, auto&) { f.CampOne[0].Status[2] = 1; }, "内伤状态无法使用"},
      // The last rows leave fields that the fresh case keeps.
      {"decided headquarters", 12,
       [](TQM_Fight& f, auto&) {
         f.WarKind = 15;
         // Fresh does not clear OutcomeFixed, so an earlier place in the table would carry the
         // decided outcome into the kind 15 rows that follow.
         f.OutcomeFixed = 1;
       },
       "总坛攻防结束,胜败已定,无法使用此功能"},
      {"another of the side holds an array", 16,
       [](TQM_Fight& f, auto&) {
         f.FormationActive = 1;
         // The copy takes over the own fighter's fields, so slot 1 is a complete member of the
         // side, and the array number is then given to the copy alone. The own ArrayId stays
         // unset, which keeps this apart from the row where the array is already deployed.
         f.CampOne[1] = f.CampOne[0];
         f.CampOne[1].ArrayId = 5;
         f.CampOneCount = 2;
       },
       "此阵营己经有人布阵"},
  };
  for (const Case& c : cases) {
    Fresh();
    c.set(*fight, more);
    // Written after the case's own changes and into index 1 alone, so a sub-kind that the case put
    // in Selection[2] survives.
    fight->Selection[1] = c.command;
    const bool allowed = ValidateCommand(*fight);
    EXPECT_EQ(allowed, c.notice == nullptr) << c.name;
    // The null test must come first, as the pointer is read right after it. Allowed and silent
    // rows both expect no text. The expected texts are written in UTF-8 while the notices are held
    // in GB, hence the conversion, and the bar is the one that Notices adds.
    EXPECT_EQ(Notices(), c.notice == nullptr || *c.notice == 0 ? "" : Utf8ToGb(c.notice) + "|") << c.name;
  }
}

// For command 34 a false result does not mean that nothing happened: the check itself queues a
// message and then refuses, so no preparation follows. The last byte depends on the current form
// mode, 2 from mode 1 and 0 from mode 2.
TEST_F(CommandTest, KillCountAndPeaceCommandsActWhileRefused) {
  Fresh();
  fight->WarKind = 26;
  more.formMode = 1;
  fight->Selection[1] = 34;
  EXPECT_FALSE(ValidateCommand(*fight));
  // Stops the test before the element is read if nothing was queued.
  ASSERT_EQ(more.queued.size(), 1u);
  EXPECT_EQ(more.queued[0], std::string("\x31\x97\x02", 3));
  more.formMode = 2;
  EXPECT_FALSE(ValidateCommand(*fight));
  // The length is given explicitly because the message ends in a zero byte, which a plain C string
  // would cut off. The queue was not emptied, so the second message sits at index 1.
  EXPECT_EQ(more.queued[1], std::string("\x31\x97\x00", 3));
}

// Runs ExecuteCommand, which validates first and then finishes, refuses or prepares. A command
// that acts at once sends its code here; one that needs a target sends nothing yet and stays
// current until a cell is clicked.
TEST_F(CommandTest, PreparingACommandSendsOrShowsWhatItMust) {
  struct Case {
    const char* name;
    uint8_t command;
    std::function<void(TQM_Fight&, CommandTestSurroundings&)> set;
    std::vector<uint8_t> codes;
    const char* notice;
    // 0 when the command is finished or given up, otherwise the command that stays selected. That
    // includes the rest refused for low spirit, which shows its notice and yet remains 9.
    uint8_t currentAfter;
  };
  const Case cases[] = {
      {"firearm plain attack",
       2,
       [](TQM_Fight& f, auto&) { f.CampOne[0].WeaponId = 14903; },
       {},
       "火枪,无法用于(一般攻击)",
       0},
      {"charging", 3, [](TQM_Fight& f, auto&) { f.CampOne[0].ChargeState = 1; }, {}, "门技集气状态中..", 0},
      {"school points end the charge",
       7,
       [](TQM_Fight& f, auto&) {
         // The charge by itself stops command 3 in the row above. Here, with 50 school points and
         // command 7, code 222 goes out and no charging notice appears.
         f.CampOne[0].ChargeState = 1;
         f.CampOne[0].SchoolPoints = 50;
       },
       {222},
       "",
       0},
      {"guard", 7, [](auto&, auto&) {}, {222}, "", 0},
      {"rest with spirit 20 of 100",
       9,
       [](auto&, CommandTestSurroundings& s) { s.vitality.Spirit = 20; },
       {222},
       "",
       0},
      {"rest with spirit 10 of 100",
       9,
       [](auto&, CommandTestSurroundings& s) { s.vitality.Spirit = 10; },
       {},
       "精或神不足无法休息",
       9},
      {"escape off an escape cell", 10, [](auto&, auto&) {}, {}, "此处非逃离点", 0},
      {"escape with the escape item",
       10,
       [](auto&, CommandTestSurroundings& s) { s.escapeItem = true; },
       {249},
       "",
       0},
      {"escape on an escape cell",
       10,
       [](TQM_Fight& f, auto&) { f.OccupancyAt(5, 5).EscapeCell = 1; },
       {249},
       "",
       0},
      {"automatic mode", 11, [](auto&, auto&) {}, {222}, "自动功能开启", 0},
      {"special mode without the turn",
       7,
       [](auto&, CommandTestSurroundings& s) { s.specialMode = true; },
       {},
       "",
       0},
      {"special mode with the turn",
       7,
       [](TQM_Fight& f, CommandTestSurroundings& s) {
         s.specialMode = true;
         // In the special mode a full gauge is not enough: without this grant the same command
         // sends nothing and shows nothing.
         f.CampOne[0].TurnGranted = 1;
       },
       {222},
       "",
       0},
      {"three options open the list",
       3,
       [](TQM_Fight& f, auto&) { f.Commands[3].OptionCount = 3; },
       {},
       "",
       3},
      {"refused check", 2, [](TQM_Fight& f, auto&) { f.ViewMode = 6; }, {}, "观战中无法使用", 0},
      {"attack is prepared", 2, [](auto&, auto&) {}, {}, "", 2},
      {"hero battle ignores the bag", 12, [](TQM_Fight& f, auto&) { f.WarKind = 19; }, {}, "", 0},
  };
  for (const Case& c : cases) {
    Fresh();
    c.set(*fight, more);
    // ExecuteCommand takes its command from LastCommand, whereas ValidateCommand called directly
    // reads Selection[1]. That is why the two tables set different fields.
    fight->LastCommand = c.command;
    ExecuteCommand(*fight, 1);
    EXPECT_EQ(Codes(), c.codes) << c.name;
    EXPECT_EQ(Notices(), *c.notice ? Utf8ToGb(c.notice) + "|" : "") << c.name;
    EXPECT_EQ(fight->CurrentCommand(), c.currentAfter) << c.name;
  }
  // A command with three options only moves on to the option list.
  Fresh();
  fight->Commands[3].OptionCount = 3;
  fight->LastCommand = 3;
  ExecuteCommand(*fight, 1);
  // The selection moves from level 1 to level 2, and the command stays armed because nothing has
  // been prepared yet.
  EXPECT_EQ(fight->CurrentOption, 2);
  EXPECT_EQ(fight->CommandArmed, 1);
  // Resting and guarding take the stance and end the turn.
  Fresh();
  fight->LastCommand = 8;
  ExecuteCommand(*fight, 1);
  // The stance takes the number of the command itself, here 8, as a rest leaves stance 9.
  EXPECT_EQ(fight->CampOne[0].Stance, 8);
  EXPECT_EQ(fight->CampOne[0].ActionGauge, 0);
  // The panel commands press their main buttons; the bag compacts first and blocks the repeat.
  Fresh();
  // The four commands run on one state without a new Fresh, so the list shows a single press for
  // each, in order: 12 gives 2, 13 gives 0, 14 gives 4 and 15 gives 1.
  for (uint8_t command : {12, 13, 14, 15}) {
    fight->LastCommand = command;
    ExecuteCommand(*fight, 1);
  }
  EXPECT_EQ(more.buttons, (std::vector<int32_t>{2, 0, 4, 1}));
}

// SelectForceSkill reads the choice from ChosenOption. For command 17 sub-mode n needs bit n - 1
// of the art's class: sub-mode 2 passes with class 2, sub-mode 3 with 4 and sub-mode 4 with 8,
// while class 1 lacks sub-mode 2. Class 255 has every bit, and sub-mode 7 is still turned down.
TEST_F(CommandTest, ForceSkillsAndMercenaryOrdersFromTheOptionList) {
  struct Case {
    const char* name;
    uint8_t command, subMode;
    std::function<void(TQM_Fight&, CommandTestSurroundings&)> set;
    const char* notice;
    bool prepared;
  };
  const Case cases[] = {
      {"allowed sub-mode", 17, 2, [](auto&, CommandTestSurroundings& s) { s.artClass = 2; }, "", true},
      {"sub-mode the art lacks", 17, 2, [](auto&, CommandTestSurroundings& s) { s.artClass = 1; }, "", false},
      {"sub-mode 4 needs 250 inner force", 17, 4,
       [](auto&, CommandTestSurroundings& s) {
         s.artClass = 8;
         // The class allows sub-mode 4, so the maximum inner force is the one thing left to refuse
         // it.
         s.maxInnerForce = 249;
       },
       "最大内力须大于250", false},
      {"sealed points", 17, 3,
       [](TQM_Fight& f, CommandTestSurroundings& s) {
         // Class 4 grants sub-mode 3, which makes the sealed state the sole reason for the
         // refusal.
         s.artClass = 4;
         f.CampOne[0].Status[6] = 1;
       },
       "封穴状态下无法使用", false},
      {"beyond the list", 17, 7, [](auto&, CommandTestSurroundings& s) { s.artClass = 255; }, "", false},
      {"refused check", 17, 2, [](TQM_Fight& f, auto&) { f.ViewMode = 6; }, "观战中无法使用", false},
      {"special attack option", 3, 2, [](auto&, auto&) {}, "", true},
  };
  for (const Case& c : cases) {
    Fresh();
    fight->Commands[c.command].OptionCount = 7;
    // Differs from the 1001 in option 1, so the resulting art number reveals which option was
    // used.
    fight->Commands[c.command].Options[2].Value = 2002;
    fight->Selection[1] = c.command;
    fight->CurrentOption = 2;
    fight->ChosenOption = c.subMode;
    c.set(*fight, more);
    SelectForceSkill(*fight);
    EXPECT_EQ(Notices(), *c.notice ? Utf8ToGb(c.notice) + "|" : "") << c.name;
    // CommandArmed at 0 is the sign of a finished preparation. A refusal leaves it at the 1 that
    // Fresh wrote.
    EXPECT_EQ(fight->CommandArmed == 0, c.prepared) << c.name;
    if (c.prepared) {
      // Dividing by 100 cuts off the variant. Command 17 keeps the art of option 1, as the second
      // choice is its sub-mode, while command 3 takes the art of the option chosen in the list.
      EXPECT_EQ(fight->CampOne[0].ArtId / 100, c.command == 17 ? 1001 : 2002) << c.name;
    }
  }
  // Speaks of the last row, the special attack, which stays current and waits for its target. A
  // row added at the end of the table changes what is checked here.
  EXPECT_EQ(fight->CurrentCommand(), 3);
  // A choice beyond the list gives the command up.
  Fresh();
  fight->Commands[17].OptionCount = 7;
  fight->Selection[1] = 17;
  fight->ChosenOption = 7;
  SelectForceSkill(*fight);
  EXPECT_EQ(fight->CurrentCommand(), 0);
  EXPECT_EQ(fight->ReadyPrompt, 1);
  // Mercenary orders 1..8 give the order counted from 0 and end the turn.
  Fresh();
  // Without a mercenary the check refuses command 21 before the order is looked at.
  more.mercenary = true;
  fight->Commands[21].OptionCount = 10;
  fight->Selection[1] = 21;
  // Choice 3 is sent as order 2, since the list counts from 1 and the orders from 0.
  fight->ChosenOption = 3;
  SelectForceSkill(*fight);
  EXPECT_EQ(more.orders, std::vector<uint8_t>{2});
  EXPECT_EQ(fight->CampOne[0].ActionGauge, 0);
}

// Follows one firearm through three tries on the same state. The waiting time is checked before
// the rounds, so the first try reports the wait and the second, 3000 ms later, the missing rounds.
// The clock's Flag is set just by the try that succeeds.
TEST_F(CommandTest, FirearmSpecialAttackWaitsForItsClockAndRounds) {
  Fresh();
  Human& own = fight->CampOne[0];
  own.WeaponId = 14902;
  KTime* gun = fight->ReplaceExtraClockA(0);
  own.ExtraClockA = gun;
  // Stamping the clock with the present moment starts the wait now; moving the test clock forward
  // is what ends it.
  gun->Stamp = MillisecondsSinceStart64();
  gun->Count = 3;
  fight->LastCommand = 3;
  ExecuteCommand(*fight, 1);
  EXPECT_EQ(Notices(), GB("火枪准备中") + "|");
  clock.Advance(3000);
  hud.notices.clear();
  ExecuteCommand(*fight, 1);
  EXPECT_EQ(Notices(), GB("已无弹药,请装填..") + "|");
  EXPECT_EQ(gun->Flag, 0);
  own.WeaponId = 14910;  // a firearm that needs no rounds
  hud.notices.clear();
  ExecuteCommand(*fight, 1);
  EXPECT_EQ(Notices(), "");
  EXPECT_EQ(gun->Flag, 1);
  EXPECT_EQ(fight->CurrentCommand(), 3);
}

// The art number is the base times 100 plus a variant that depends on the art and on the level.
// For art 5508 at level 190 the variant lies in 7 to 9, so 550808 is a valid result; at level 200
// it lies in 4 to 6.
TEST_F(CommandTest, UltimateArtDrawsItsVariantByLevel) {
  struct Case {
    int32_t art, level, lowest, highest;
  };
  // Level 0 keeps the art's own number, except for 5529, whose variant follows no level.
  const Case cases[] = {
      {5508, 190, 7, 9}, {5508, 200, 4, 6}, {5501, 179, 1, 5}, {5501, 199, 11, 15}, {5529, 5, 1, 15},
      {5512, 300, 0, 0}, {5501, 0, 0, 0},   {5508, 0, 0, 0},   {5529, 0, 1, 15},
  };
  for (const Case& c : cases) {
    // The variant is drawn at random, so one run proves little. Twenty draws must all stay within
    // the bounds, though nothing demands that every value in between turns up.
    for (int32_t draw = 0; draw < 20; ++draw) {
      Fresh();
      more.skillLevel = c.level;
      fight->Commands[27].Options[1].Value = c.art;
      fight->LastCommand = 27;
      ExecuteCommand(*fight, 1);
      const int32_t variant = fight->CampOne[0].ArtId - c.art * 100;
      EXPECT_GE(variant, c.lowest) << c.art << "/" << c.level;
      EXPECT_LE(variant, c.highest) << c.art << "/" << c.level;
    }
  }
}

// In a siege, commands 3 and 4 queue a message during the preparation, before any cell is clicked.
// Both run on the same state, so the queue also shows their order.
TEST_F(CommandTest, SiegeCommandsQueueTheirLinkMessages) {
  Fresh();
  fight->WarKind = 15;
  fight->LastCommand = 3;
  ExecuteCommand(*fight, 1);
  fight->LastCommand = 4;
  ExecuteCommand(*fight, 1);
  ASSERT_EQ(more.queued.size(), 2u);
  EXPECT_EQ(more.queued[0], std::string("\x9B\x23\x05\x05", 4));
  EXPECT_EQ(more.queued[1], std::string("\x9B\x25", 2));
}

TEST_F(CommandTest, StanceCommandsTellTheServerOnlyForTheirWeapons) {
  // Commands 30..33 take their stance; a boosted weapon sends 49/115 and a special weapon 49/55, both
  // with the step 1..4.
  struct Case {
    uint8_t command;
    uint16_t weapon;
    // The last byte is the command less 29: command 30 gives 1, 31 gives 2 and 33 gives 4. Weapon
    // 11179 belongs to neither group, so the stance is taken and nothing is queued.
    std::vector<std::string> queued;
  };
  const Case cases[] = {
      {30, 11180, {std::string("\x31\x73\x01", 3)}},
      {33, 18124, {std::string("\x31\x73\x04", 3)}},
      {31, 15906, {std::string("\x31\x37\x02", 3)}},
      {32, 11179, {}},
  };
  for (const Case& c : cases) {
    Fresh();
    more.queued.clear();
    // The message depends on the weapon reported by the surroundings, not on the fighter's
    // WeaponId that the firearm cases set.
    more.weapon = c.weapon;
    fight->LastCommand = c.command;
    ExecuteCommand(*fight, 1);
    EXPECT_EQ(fight->CampOne[0].Stance, c.command) << c.weapon;
    EXPECT_EQ(more.queued, c.queued) << c.weapon;
  }
}

TEST_F(CommandTest, PreparedArtsAndAreasByKindAndItem) {
  // The art, its level, pattern, range and area, the stance, the cells marked for an attack and for a
  // move, the view, the codes and link messages, as each preparation leaves them.
  struct Case {
    const char* name;
    uint8_t command;
    std::function<void(TQM_Fight&, CommandTestSurroundings&)> set;
    // One line holds the whole result: c is the current command, st the stance, am and mm the
    // counts of attack and move marks, v the requested view shift. Sent codes follow as plain
    // numbers and queued messages as q with their length, so "q2" is one message of two bytes.
    const char* prepared;
    const char* notice;
  };
  const Case cases[] = {
      {"special attack from its option", 3, [](auto&, auto&) {},
       "c3 art100100 lv0 pat0 rng1 area1 st0 am5 mm0 v-19,-9", ""},
      {"hero battle art 8012", 3,
       [](TQM_Fight& f, auto&) {
         // The art is already on the fighter and is kept; the 1001 of the option list does not
         // replace it.
         f.WarKind = 19;
         f.CampOne[0].ArtId = 801201;
       },
       "c3 art801201 lv200 pat8 rng0 area1 st0 am1 mm0 v-19,-9", ""},
      {"headquarters first role", 3,
       [](TQM_Fight& f, auto&) {
         f.WarKind = 5;
         // Both headquarters roles get the same art, at level 10 with range 2 or level 300 with
         // range 8. The marks form a cross: 4 * 2 + 1 = 9 for the first. For the second, the arms
         // up and left end after 5 cells at the edge, so 5 + 5 + 8 + 8 + 1 = 27.
         f.CampOne[0].KindFiveRole = 1;
       },
       "c3 art100601 lv10 pat1 rng2 area2 st0 am9 mm0 v-19,-9", ""},
      {"headquarters second role", 3,
       [](TQM_Fight& f, auto&) {
         f.WarKind = 5;
         f.CampOne[0].KindFiveRole = 2;
       },
       "c3 art100601 lv300 pat1 rng8 area8 st0 am27 mm0 v-19,-9", ""},
      {"thrown item 28331", 3, [](TQM_Fight& f, auto&) { f.CampOne[0].PendingItemId = 28331; },
       "c3 art801001 lv0 pat8 rng2 area1 st0 am13 mm0 v-19,-9", ""},
      {"thrown item 30004", 3, [](TQM_Fight& f, auto&) { f.CampOne[0].PendingItemId = 30004; },
       "c3 art801001 lv0 pat5 rng8 area4 st0 am127 mm0 v-19,-9", ""},
      {"kind 11 throws art 3941 over its steps", 4,
       [](TQM_Fight& f, auto&) {
         f.WarKind = 11;
         f.CampOne[0].InnerForce = 5;
         // Battles of kind 11 need no piece in the bags, while the same command in an ordinary
         // battle ends with the notice of too few hidden weapons. The 105 marks are a diamond of
         // range 7, 2 * 7 * 8 + 1 = 113, less 8 cells beyond the top and left edges.
         f.Commands[4].Options[1].Value = 3941;
       },
       "c4 art394100 lv100 pat4 rng7 area0 st0 am105 mm0 v-19,-9", ""},
      {"kind 11 throws another art over its area", 4,
       [](TQM_Fight& f, auto&) {
         f.WarKind = 11;
         f.CampOne[0].InnerForce = 5;
       },
       "c4 art100100 lv100 pat4 rng7 area0 st0 am105 mm0 v-19,-9", ""},
      {"hidden weapon without one in the bags", 4, [](auto&, auto&) {},
       "c0 art0 lv0 pat0 rng0 area0 st0 am0 mm0 v0,0", "暗器数量不足"},
      {"poison", 5, [](auto&, CommandTestSurroundings& s) { s.skillLevel = 40; },
       "c5 art100100 lv40 pat0 rng6 area1 st0 am83 mm0 v-19,-9", ""},
      {"healing", 6, [](auto&, auto&) {}, "c6 art100100 lv0 pat0 rng1 area0 st0 am5 mm0 v-19,-9", ""},
      {"seal points", 19, [](auto&, auto&) {}, "c19 art100100 lv0 pat0 rng1 area0 st0 am5 mm0 v-19,-9", ""},
      {"seal points with a matchlock", 19, [](TQM_Fight& f, auto&) { f.CampOne[0].WeaponId = 14905; },
       "c19 art0 lv0 pat0 rng0 area0 st0 am0 mm0 v-19,-9", ""},
      {"tame", 20, [](auto&, auto&) {}, "c20 art389900 lv5 pat0 rng3 area0 st0 am25 mm0 v-19,-9", ""},
      {"leap", 18,
       [](auto&, CommandTestSurroundings& s) {
         s.movementArt = 1005;
         s.movementLevel = 50;
       },
       "c18 art0 lv0 pat0 rng0 area0 st0 am0 mm0 v0,0", ""},
      {"battle array", 16, [](auto&, auto&) {}, "c0 art0 lv0 pat0 rng0 area0 st0 am0 mm0 v0,0 231 236", ""},
      {"raise attack only refreshes", 22, [](auto&, auto&) {},
       "c22 art0 lv0 pat0 rng0 area0 st0 am0 mm0 v-19,-9", ""},
      {"rest in the arena of life and death", 9,
       [](TQM_Fight& f, CommandTestSurroundings& s) {
         f.WarKind = 12;
         f.ViewMode = 3;
         f.BattleId = 100;
         s.map = 2807;
       },
       "c9 art0 lv0 pat0 rng0 area0 st0 am0 mm0 v0,0", "生死擂台无法休息"},
      {"rest in kind 13 however tired", 9,
       [](TQM_Fight& f, CommandTestSurroundings& s) {
         f.WarKind = 13;
         f.CampOne[0].RoleNo = 1;
         // Spirit 10 of 100 stops a rest in an ordinary battle. Kind 13 leaves that limit out, so
         // the stance is taken and code 222 is sent.
         s.vitality.Spirit = 10;
       },
       "c0 art0 lv0 pat0 rng0 area0 st9 am0 mm0 v0,0 222", ""},
      {"escape from a flee cell of kind 13", 10,
       [](TQM_Fight& f, auto&) {
         f.WarKind = 13;
         f.BattleId = 1;
         // On this cell the escape goes out as a queued message of two bytes instead of code 249.
         // The next row, on cell (5, 5), gets the notice that this is no place to escape from.
         f.CampOne[0].CellY = 27;
         f.CampOne[0].CellX = 32;
       },
       "c0 art0 lv0 pat0 rng0 area0 st0 am0 mm0 v0,0 q2", ""},
      {"escape elsewhere in kind 13", 10, [](TQM_Fight& f, auto&) { f.WarKind = 13; },
       "c0 art0 lv0 pat0 rng0 area0 st0 am0 mm0 v0,0", "此处非逃离点"},
      {"escape off the exits of kind 23", 10, [](TQM_Fight& f, auto&) { f.WarKind = 23; },
       "c0 art0 lv0 pat0 rng0 area0 st0 am0 mm0 v0,0", "此处非逃离点"},
      {"escape with the movement art", 10,
       [](auto&, CommandTestSurroundings& s) {
         // The movement art and its level replace both the escape cell and the escape item:
         // neither is present here and 249 is sent.
         s.movementArt = 1005;
         s.movementLevel = 20;
       },
       "c0 art0 lv0 pat0 rng0 area0 st0 am0 mm0 v0,0 249", ""},
      // Last: the repeat stays armed.
      {"a repeat keeps the view", 22, [](TQM_Fight& f, auto&) { f.RepeatArmed = 1; },
       "c22 art0 lv0 pat0 rng0 area0 st0 am0 mm0 v0,0", ""},
  };
  LayBattleField(*fight, 19);
  for (const Case& c : cases) {
    Fresh();
    // Requests from an earlier row would otherwise pass for this row's own, and "v0,0" could not
    // show that the view was left alone.
    fight->ViewShiftRequest[2] = fight->ViewShiftRequest[3] = 0;
    // A fixed screen position gives the view shift one expected value, -19,-9, in every row that
    // asks for it.
    fight->CampOne[0].ScreenX = 300;
    fight->CampOne[0].ScreenY = 200;
    for (int32_t y = 0; y < 20; ++y)
      for (int32_t x = 0; x < 20; ++x) fight->CellAt(y, x).AttackMark = fight->CellAt(y, x).MoveMark = 0;
    // Runs after the marks are cleared and the position is set, so a case can still override any
    // of it.
    c.set(*fight, more);
    fight->LastCommand = c.command;
    ExecuteCommand(*fight, 1);
    const Human& own = fight->CampOne[0];
    int32_t attackMarks = 0, moveMarks = 0;
    for (int32_t y = 0; y < 20; ++y)
      for (int32_t x = 0; x < 20; ++x) {
        // Counts the marked cells. Poison with range 6 covers a diamond of 2 * 6 * 7 + 1 = 85
        // cells, of which the tips at row -1 and column -1 are off the grid, leaving 83.
        attackMarks += fight->CellAt(y, x).AttackMark != 0;
        moveMarks += fight->CellAt(y, x).MoveMark != 0;
      }
    std::string codes;
    for (uint8_t code : Codes()) codes += Format(" %d", code);
    for (const std::string& m : more.queued) codes += Format(" q%d", static_cast<int32_t>(m.size()));
    const std::string prepared =
        Format("c%d art%d lv%d pat%d rng%d area%d st%d am%d mm%d v%d,%d", fight->CurrentCommand(), own.ArtId,
               own.ArtLevel, own.AttackPattern, own.ArtRange, own.ArtArea, own.Stance, attackMarks, moveMarks,
               fight->ViewShiftRequest[2], fight->ViewShiftRequest[3]) +
        codes;
    EXPECT_EQ(prepared, c.prepared) << c.name;
    EXPECT_EQ(Notices(), *c.notice ? Utf8ToGb(c.notice) + "|" : "") << c.name;
  }
}

// A click needs a prepared command, the held left button and a mark on the cell. An attack mark
// sends 215 and leaves the target in the fighter's fields; a move mark sends 211 with row and
// column.
TEST_F(CommandTest, ClickOnAMarkedCellActsOrMoves) {
  struct Case {
    const char* name;
    uint8_t command;
    std::function<void(TQM_Fight&, CommandTestSurroundings&)> set;
    std::vector<std::tuple<uint8_t, uint8_t, int32_t>> sent;
    // Mostly the command number itself. Command 27 acts as 3, and a force skill appends its
    // sub-mode: 17 with sub-mode 3 becomes 17 * 10 + 3 = 173.
    uint8_t actionKind;
  };
  const Case cases[] = {
      {"attack mark", 2, [](TQM_Fight& f, auto&) { f.CellAt(6, 7).AttackMark = 1; }, {{215, 0, 0}}, 2},
      {"ultimate art acts as special",
       27,
       [](TQM_Fight& f, auto&) { f.CellAt(6, 7).AttackMark = 1; },
       {{215, 0, 0}},
       3},
      {"force skill with sub-mode",
       17,
       [](TQM_Fight& f, auto&) {
         f.CellAt(6, 7).AttackMark = 1;
         f.Selection[2] = 3;
       },
       {{215, 0, 0}},
       173},
      {"move mark", 1, [](TQM_Fight& f, auto&) { f.CellAt(6, 7).MoveMark = 1; }, {{211, 6, 7}}, 1},
      {"unmarked cell", 2, [](auto&, auto&) {}, {}, 0},
      {"confused",
       2,
       [](TQM_Fight& f, auto&) {
         f.CellAt(6, 7).AttackMark = 1;
         // The confusion is looked at again at the click, so a state that sets in after the
         // preparation still stops the action, even on a marked cell.
         f.CampOne[0].Status[10] = 1;
       },
       {},
       0},
      {"no left press",
       2,
       [](TQM_Fight& f, auto&) {
         f.CellAt(6, 7).AttackMark = 1;
         // ButtonHeld is still 1, so it is LastButton that tells another button from the left one.
         f.LastButton = 1;
       },
       {},
       0},
      {"pet item uses its own message",
       5,
       [](TQM_Fight& f, auto&) {
         f.CellAt(6, 7).AttackMark = 1;
         f.CampOne[0].PendingItemId = 58028;
       },
       {},
       5},
  };
  for (const Case& c : cases) {
    Fresh();
    // Fresh leaves the cells alone. A mark from the row before would turn the unmarked cell into a
    // valid target.
    fight->CellAt(6, 7) = BattleCell{};
    fight->CommandArmed = 0;
    fight->Selection[1] = c.command;
    fight->ButtonHeld = 1;
    fight->LastButton = 0;
    fight->CursorCellY = 6;
    fight->CursorCellX = 7;
    c.set(*fight, more);
    ActOnCursorCell(*fight);
    EXPECT_EQ(sends.sent, c.sent) << c.name;
    EXPECT_EQ(fight->CampOne[0].ActionKind, c.actionKind) << c.name;
    // An action told to the server with 215 starts the acting fighter's art show over.
    const bool told = !c.sent.empty() && std::get<0>(c.sent[0]) == 215;
    // The number is the Id given to the own fighter. Neither a move nor the pet item, which go out
    // by other messages, resets anything.
    EXPECT_EQ(more.showResets, told ? std::vector<int32_t>{1234} : std::vector<int32_t>{}) << c.name;
  }
  // The acting fighter aims at the cell, its turn ends and the pending item is spent.
  EXPECT_EQ(more.petItems, std::vector<std::string>{"45:5:7:6"});
  // Reads what the last row left behind, so the pet item row has to stay at the end of the table.
  EXPECT_EQ(fight->CampOne[0].PendingItemId, 0);
  EXPECT_EQ(fight->CampOne[0].ActionGauge, 0);
  // A move walks the own fighter onto the cell.
  Fresh();
  fight->CommandArmed = 0;
  fight->Selection[1] = 1;
  fight->ButtonHeld = 1;
  fight->CursorCellY = 6;
  fight->CursorCellX = 7;
  fight->CellAt(6, 7).MoveMark = 1;
  ActOnCursorCell(*fight);
  const Human& own = fight->CampOne[0];
  EXPECT_EQ(own.CellY, 6);
  EXPECT_EQ(own.CellX, 7);
  EXPECT_EQ(own.PrevCellY, 5);
  // Placed drops to 0 while the fighter is still walking, although its cell has already changed to
  // the target.
  EXPECT_EQ(own.Placed, 0);
  EXPECT_EQ(fight->PulseStep, 1);
  // A second click while the fighter walks sends nothing more for its own cell.
  sends.sent.clear();
  ActOnCursorCell(*fight);
  EXPECT_TRUE(sends.sent.empty());
}

// A marked cell would normally be walked to; on some maps certain cells swallow the click or ask
// for the gate instead. On map 17128 row 27 is blocked at columns 59 and 63, while column 64 and
// row 26 are free. The last row shows that the kind of battle matters too: kind 1 walks freely on
// map 17334.
TEST_F(CommandTest, MapCellBlocksIgnoreClicksOrAskForTheGate) {
  struct Case {
    uint8_t warKind;
    int32_t map, y, x;
    const char* outcome;  // "move", "ignored" or "gate"
  };
  const Case cases[] = {
      {19, 17128, 27, 59, "ignored"}, {19, 17128, 27, 63, "ignored"}, {19, 17128, 27, 64, "move"},
      {19, 17128, 26, 60, "move"},    {19, 17129, 88, 54, "ignored"}, {19, 17129, 88, 53, "move"},
      {19, 17339, 98, 10, "ignored"}, {19, 17339, 97, 10, "move"},    {19, 17000, 27, 60, "move"},
      {26, 17334, 81, 36, "gate"},    {26, 17334, 81, 87, "move"},    {26, 17334, 79, 87, "ignored"},
      {26, 17334, 80, 35, "move"},    {26, 17336, 20, 69, "gate"},    {26, 17336, 22, 36, "ignored"},
      {26, 17336, 21, 36, "move"},    {1, 17334, 81, 40, "move"},
  };
  for (const Case& c : cases) {
    Fresh();
    more.map = c.map;
    fight->WarKind = c.warKind;
    fight->CommandArmed = 0;
    fight->Selection[1] = 1;
    fight->ButtonHeld = 1;
    fight->CursorCellY = static_cast<uint8_t>(c.y);
    fight->CursorCellX = static_cast<uint8_t>(c.x);
    fight->CellAt(c.y, c.x).MoveMark = 1;
    ActOnCursorCell(*fight);
    // The cells survive Fresh, so the mark is taken away before the next row.
    fight->CellAt(c.y, c.x).MoveMark = 0;
    // A sent message can only be the move. Without one, the queue tells a click that was ignored
    // from one that asked for the gate.
    const std::string outcome = !sends.sent.empty() ? "move" : (more.queued.empty() ? "ignored" : "gate");
    EXPECT_EQ(outcome, c.outcome) << +c.warKind << " " << c.map << " " << c.y << "," << c.x;
    if (outcome == "gate") {
      EXPECT_EQ(more.queued[0], std::string("\x31\x98", 2));
    }
  }
}

// Arming is used up by the first action: the click stores the command and the cell, switches the
// repetition on and clears ContinuousArmed, so the next click does not record over it.
TEST_F(CommandTest, ContinuousActionIsRecordedOnce) {
  Fresh();
  fight->CommandArmed = 0;
  fight->Selection[1] = 2;
  fight->LastCommand = 2;
  fight->ButtonHeld = 1;
  fight->CursorCellY = 6;
  fight->CursorCellX = 7;
  fight->CellAt(6, 7).AttackMark = 1;
  fight->ContinuousArmed = 1;
  ActOnCursorCell(*fight);
  EXPECT_EQ(fight->ContinuousAction, 1);
  EXPECT_EQ(fight->ContinuousArmed, 0);
  EXPECT_EQ(fight->ContinuousCommands[0], 2);
  EXPECT_EQ(fight->ContinuousCellY, 6);
  EXPECT_EQ(Notices(), GB("连续动作开启") + "|");
}

// The radius depends on class, level and map. Class 0 goes from 1 to 2 between levels 30 and 31,
// class 5 from 6 at level 90 to 8 at level 100, and a halving map turns 6 into 3. Levels 0 and 601
// give class 4 no leap, and neither does the unknown class 6 at level 50.
TEST_F(CommandTest, LeapRadiusFollowsTheMovementArtClassAndLevel) {
  struct Case {
    int32_t artClass, level;
    bool halved;
    uint8_t radius;
  };
  const Case cases[] = {
      {5, 90, false, 6}, {5, 90, true, 3},   {5, 100, false, 8}, {0, 30, false, 1}, {0, 31, false, 2},
      {1, 76, false, 4}, {2, 1, false, 2},   {2, 1, true, 1},    {3, 75, false, 4}, {4, 61, false, 5},
      {4, 0, false, 0},  {4, 601, false, 0}, {6, 50, false, 0},  {0, 600, true, 1},
  };
  for (const Case& c : cases) {
    Fresh();
    more.movementArt = 1004;
    more.artClass = c.artClass;
    more.movementLevel = c.level;
    more.halvedLeap = c.halved;
    ComputeLeapRadius(*fight);
    EXPECT_EQ(fight->CampOne[0].LeapRadius, c.radius) << c.artClass << "/" << c.level << "/" << c.halved;
  }
  // A movement art beyond the catalogue's numbers counts as class 1.
  more.movementArt = 9999;
  // The last row left class 0 in the surroundings, which gives radius 1 at level 30. Getting 2 at
  // level 26 shows that the class reported there was not used.
  more.movementLevel = 26;
  more.halvedLeap = false;
  ComputeLeapRadius(*fight);
  EXPECT_EQ(fight->CampOne[0].LeapRadius, 2);
}

TEST_F(CommandTest, OwnWalkMovesTheFootprintAndProxyIsFollowed) {
  Fresh();
  // The starting cell must belong to the field and already carry the fighter's weight, so that the
  // move has something to take away.
  fight->OccupancyAt(5, 5).InField = 1;
  AddFootprintWeight(*fight, 1, 5, 0, 1, 5);
  fight->CellAt(8, 9).PointX = 500;
  fight->CellAt(8, 9).PointY = 300;
  StartOwnMove(*fight, 8, 9);
  const Human& own = fight->CampOne[0];
  EXPECT_EQ(fight->CellAt(5, 5).SideWeight[1], 0);
  EXPECT_EQ(fight->CellAt(8, 9).SideWeight[1], 99);
  // The fighter's picture is placed by its corner, 81 to the left of the cell's point and 91 above
  // it: 500 - 81 = 419 and 300 - 91 = 209.
  EXPECT_EQ(own.DestX, 500 - 81);
  EXPECT_EQ(own.DestY, 300 - 91);
  EXPECT_EQ(fight->CampOneChanged, 1);
  // A fighter still walking does not start again.
  StartOwnMove(*fight, 9, 9);
  EXPECT_EQ(own.CellY, 8);

  Human& proxy = Stand(2, 3, 10, 11, 1);
  proxy.Facing = 6;
  fight->CellAt(10, 11).PointX = 640;
  fight->CellAt(10, 11).PointY = 320;
  // Unlike StartOwnMove, this takes effect although the own fighter is still walking. Cell, facing
  // and screen position are taken over at once instead of through a walk.
  FollowProxy(*fight, 3);
  EXPECT_EQ(own.CellY, 10);
  EXPECT_EQ(own.CellX, 11);
  EXPECT_EQ(own.Facing, 6);
  EXPECT_EQ(own.ScreenX, 640 - 81);
  EXPECT_EQ(own.DestY, 320 - 91);
  // A slot outside the camp names no proxy.
  FollowProxy(*fight, -1);
  // One past the last slot. Together with -1 it covers both ends of the range, and the own cell
  // must stay where the proxy put it.
  FollowProxy(*fight, TQM_Fight::kCampSize);
  EXPECT_EQ(own.CellY, 10);
}

// The own character's bags behind the battle director's live surroundings.
class CommandBagTest : public CommandTest {
 protected:
  // Gives the item table the three items that the bag tests handle, as the bags and the hidden
  // weapon lookup work from the table's entries.
  CommandBagTest() {
    items.Add({.id = 16030, .kind = 19, .maxUses = 1});
    items.Add({.id = 16050, .kind = 6, .maxUses = 1});
    items.Add({.id = 16016, .kind = 6, .maxUses = 5});
  }
  ItemTableFixture items;
  std::unique_ptr<Tqo_Role> role = std::make_unique<Tqo_Role>();
  // Points the global character at the one owned by this fixture. It is declared after role so
  // that the global is released before the character is destroyed.
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, role.get()};
  TQM director;
  // A reference into director, which must therefore be declared first and live as long as it is
  // used.
  TFightSurroundings& plain = director.LiveSurroundings();
};

TEST_F(CommandBagTest, PendingFirearmItemGoesBackIntoTheBagsBatchTimes) {
  Fresh();
  Human& own = fight->CampOne[0];
  own.PendingItemId = 16030;
  own.PendingItemKind = 19;
  own.PendingItemSerial = 3;
  own.PendingItemCount = 1;
  // The batch says how often the item is put back, and the count how many pieces go each time. Two
  // batches of an item with a single use end up in two slots.
  own.PendingItemBatch = 2;
  {
    // The live surroundings reach the real bags, which the recording ones do not. The inner braces
    // bring the recording ones back before the second half of the test.
    ScopedGlobal<TFightSurroundings> defaults{FightSurroundings, &plain};
    ReturnPendingItem(*fight);
  }
  EXPECT_EQ(role->CountItemSlots(16030), 2);
  // Clearing the item after it is returned keeps a second call from handing it out again.
  EXPECT_EQ(own.PendingItemId, 0);
  EXPECT_EQ(own.PendingItemBatch, 0);
  // A fighter in the middle of an action keeps its item.
  own.PendingItemId = 16030;
  own.PendingItemKind = 19;
  own.PendingItemBatch = 1;
  // A non-zero ActionKind marks an action in progress that may still use the item, so the call
  // must leave it in place.
  own.ActionKind = 2;
  ReturnPendingItem(*fight);
  EXPECT_EQ(own.PendingItemId, 16030);
}

TEST_F(CommandBagTest, HiddenWeaponComesFromTheBagsOrIsRefused) {
  Fresh();
  // Needed for the whole test, because the pieces are looked up in the character's own bags.
  ScopedGlobal<TFightSurroundings> defaults{FightSurroundings, &plain};
  EXPECT_FALSE(PrepareHiddenWeapon(*fight, 2509));
  EXPECT_EQ(Notices(), GB("暗器数量不足") + "|");
  // The throwing knives of art 3941 count the pieces in their slot.
  ASSERT_TRUE(role->AddItem(16050, 7, 12, 0));
  // Removes the shortage notice, so that the success below can be recognised by an empty list.
  hud.notices.clear();
  EXPECT_TRUE(PrepareHiddenWeapon(*fight, 3941));
  const Human& own = fight->CampOne[0];
  // Finding the piece makes it the pending item, with the serial 7 and the 12 pieces of its slot,
  // ready for the throw or for ReturnPendingItem.
  EXPECT_EQ(own.PendingItemId, 16050);
  EXPECT_EQ(own.PendingItemSerial, 7);
  EXPECT_EQ(own.PendingItemCount, 12);
  EXPECT_EQ(Notices(), "");
  // Without the piece art 3942 is refused as a mismatch.
  EXPECT_FALSE(PrepareHiddenWeapon(*fight, 3942));
  // The bags do hold a hidden weapon, just not the one for this art, and the text differs from the
  // shortage shown for art 2509 with empty bags.
  EXPECT_EQ(Notices(), GB("武术搭配暗器种类不符") + "|");
}

}  // namespace
