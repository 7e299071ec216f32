// The fight, team and person-targeted commands: each command's refusals and what it arms or sends, the
// target clicks with their battle requests and confirmations, sparring, affection distances, emotes, and
// the answers to the server's team and challenge questions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/format.h"
#include "hud/command_menu.h"
#include "support/command_family_world.h"

namespace {

// A person of the scene that fights, trades and bonds with the own person (id 5000).
TTargetPerson FightPerson(int32_t id) {
  // By default the person passes the target checks; a test then spoils the one field it is about.
  TTargetPerson person;
  person.id = id;
  // The own person's map as well: recruiting somebody on map 1001 is refused as being elsewhere.
  person.map = 1000;
  person.hasPlayerRecord = true;
  // With -1 here the attack click is dropped without a notice.
  person.fightTargetId = id;
  // May differ from the person's own id, as for a team member whose battle runs under the leader's
  // id; -1 means the person is not shown in battle.
  person.battleTargetId = id;
  person.partnerTargetId = id;
  return person;
}

TCommandTarget HoverPerson(const TTargetPerson& person) {
  TCommandTarget target;
  target.kind = TTargetKind::Person;
  target.person = person;
  return target;
}

// The school stays 0 unless a case is about an NPC of the own school, which the fight cursor
// leaves alone.
TCommandTarget HoverNpc(int32_t id, int32_t group, uint8_t kind, uint8_t school = 0) {
  TCommandTarget target;
  target.kind = TTargetKind::Npc;
  target.npc.id = id;
  target.npc.group = group;
  target.npc.kind = kind;
  target.npc.school = school;
  return target;
}

class FightCommandsTest : public CommandFamilyTest {};

// One command: the world as `setup` leaves it, then the notice, the effects and the bytes it ends in.
struct FightCommandCase {
  const char* name;
  // May be null, which leaves the world at its defaults; the loop has to test it, because calling
  // an empty std::function throws.
  std::function<void(TRecordingCommandWorld&)> setup;
  int32_t command;
  std::string notice;  // code page 936, empty for none
  // Compared as a whole, so an extra effect or a changed order fails the case.
  std::vector<std::string> journal;
  // Hex bytes of what was sent since the last look; several messages are joined by " | ".
  std::string sent;
};

TEST_F(FightCommandsTest, CommandsRefuseWithTheirNoticesOrArmTheirTarget) {
  const std::string kHall = GB("总坛内无法战斗");
  const std::string kHome = GB("玩家的家内无法战斗");
  // A row changes just what it is about. Where notice, journal and sent are all empty, the command
  // is refused silently, as for own id 150. Some rows sit on either side of a limit: ownY 2850 is
  // accepted as 150 inside the bottom edge, and 2851 is refused.
  const FightCommandCase cases[] = {
      {"fight armed", nullptr, 2000, "", {"arm 10"}, ""},
      {"fight from a guard id", [](auto& w) { w.ownId = 150; }, 2000, "", {}, ""},
      {"fight in the arena", [](auto& w) { w.sceneNumber = 2700; }, 2000, GB("比武场内只能切磋"), {}, ""},
      {"fight in prison", [](auto& w) { w.sceneNumber = 1802; }, 2000, GB("监狱内无法战斗"), {}, ""},
      {"fight at the contest", [](auto& w) { w.sceneNumber = 1755; }, 2000, GB("武林大会中无法PK"), {}, ""},
      {"fight at a hall entrance", [](auto& w) { w.sceneNumber = 9141; }, 2000, kHall, {}, ""},
      {"fight at home", [](auto& w) { w.sceneNumber = 23500; }, 2000, kHome, {}, ""},
      {"fight in a private-fight scene",
       [](auto& w) { w.sceneNumber = 1710; },
       2000,
       GB("此处不能私自战斗"),
       {},
       ""},
      {"fight where the scene says no",
       [](auto& w) { w.sceneNoticeKinds = {1}; },
       2000,
       "",
       {"scene notice 1"},
       ""},
      {"fight while busy", [](auto& w) { w.canStartFight = false; }, 2000, GB("目前无法攻击别人"), {}, ""},
      {"fight from the ghost ship", [](auto& w) { w.ghostShip = true; }, 2000, GB("幽灵船不能肉搏"), {}, ""},
      {"fight with a peace item and little experience",
       [](auto& w) {
         w.heldItems = {37714};
         // One below the limit of 300000000, so the item still binds.
         w.combatExperience = 299999999;
       },
       2000,
       GB("你身上有") + "item37714" + GB(" 无法攻击别人"),
       {},
       ""},
      {"a peace item no longer binds an experienced fighter",
       [](auto& w) {
         w.heldItems = {37714};
         // The limit itself already frees the fighter, so the rule is "less than", not "at most".
         w.combatExperience = 300000000;
       },
       2000,
       "",
       {"arm 10"},
       ""},
      {"challenge at a hall entrance is allowed",
       [](auto& w) { w.sceneNumber = 2885; },
       2003,
       "",
       {"arm 1"},
       ""},
      {"challenge inside a hall", [](auto& w) { w.sceneNumber = 9605; }, 2003, kHall, {}, ""},
      {"challenge at the contest",
       [](auto& w) { w.sceneNumber = 64; },
       2003,
       GB("武林大会中无法叫战"),
       {},
       ""},
      {"spar opens its choice", nullptr, 2004, "", {"open spar choice 0"}, ""},
      {"spar at the contest", [](auto& w) { w.sceneNumber = 1744; }, 2004, GB("武林大会中无法切磋"), {}, ""},
      {"join on several sides at the contest",
       [](auto& w) { w.sceneNumber = 64; },
       2005,
       GB("武林大会中无法交战"),
       {},
       ""},
      {"join at home", [](auto& w) { w.sceneNumber = 21003; }, 2006, kHome, {}, ""},
      {"join on several sides armed", nullptr, 2005, "", {"arm 31"}, ""},
      {"join from a reserved id", [](auto& w) { w.ownId = 71; }, 2006, "", {}, ""},
      {"watch in a hall from a high id", [](auto& w) { w.sceneNumber = 9711; }, 2007, kHall, {}, ""},
      {"watch in a hall from a low id",
       [](auto& w) {
         w.sceneNumber = 9711;
         // The own id is 5000 by default and is refused in this same scene; 400 is low enough to
         // be let in.
         w.ownId = 400;
       },
       2007,
       "",
       {"arm 12"},
       ""},
      {"watch in a restricted scene",
       [](auto& w) { w.sceneNumber = 6461; },
       2007,
       GB("此场景不能使用此指令"),
       {},
       ""},
      {"team while riding", [](auto& w) { w.riding = true; }, 2008, GB("骑马不可组队"), {}, ""},
      {"team at home with a team in the table",
       [](auto& w) {
         w.sceneNumber = 22001;
         // inTeam stays false, so the notice comes from the home scene and not from already having
         // a team.
         w.teamInSceneTable = true;
       },
       2008,
       GB("玩家的家无法组队"),
       {},
       ""},
      {"team while in one", [](auto& w) { w.inTeam = true; }, 2008, GB("无法组队"), {}, ""},
      {"team asks for a name", nullptr, 2008, "", {"ask text"}, ""},
      {"recruit without leading", nullptr, 2009, GB("你不是队长"), {}, ""},
      {"recruit armed", [](auto& w) { w.teamLeader = true; }, 2009, "", {"arm 6"}, ""},
      {"expel armed", [](auto& w) { w.teamLeader = true; }, 2010, "", {"arm 6"}, ""},
      {"leave as the leader disbands",
       [](auto& w) {
         // Both flags are needed: a leader who leaves sends 27, the same byte as the disband
         // command, while a plain member sends 29.
         w.inTeam = true;
         w.teamLeader = true;
       },
       2011,
       "",
       {},
       "27"},
      {"leave as a member", [](auto& w) { w.inTeam = true; }, 2011, "", {}, "29"},
      {"leave at a dice table", [](auto& w) { w.inTeam = w.diceTable = true; }, 2011, "", {}, ""},
      {"disband in dice mode",
       [](auto& w) {
         w.teamLeader = true;
         // The same leader sends 27 in the row after this one; mode 4 alone stops it, without a
         // notice.
         w.sceneMode = 4;
       },
       2012,
       "",
       {},
       ""},
      {"disband", [](auto& w) { w.teamLeader = true; }, 2012, "", {}, "27"},
      {"intimidate outside the school",
       [](auto& w) { w.schoolId = 31; },
       2013,
       GB("你不具备此项技能"),
       {},
       ""},
      {"intimidate with little stamina",
       [](auto& w) {
         // School 32 has the skill and school 31 does not; without it the school's refusal would
         // come first and hide the stamina check.
         w.schoolId = 32;
         w.stamina = 19;
       },
       2013,
       GB("精不足"),
       {},
       ""},
      {"intimidate with a fifth of the spirit",
       [](auto& w) {
         w.schoolId = 32;
         // The row calls 20 a fifth of the spirit, and it is still enough, so a refusal needs less
         // than that.
         w.spirit = 20;
       },
       2013,
       "",
       {"arm 6"},
       ""},
      {"intimidate at a hall entrance",
       [](auto& w) { w.sceneNumber = 2885; },
       2013,
       GB("总坛内无法威吓"),
       {},
       ""},
      {"catch in a special scene",
       [](auto& w) { w.sceneNumber = 1744; },
       2014,
       GB("特殊场景不能使用此指令"),
       {},
       ""},
      {"catch armed", nullptr, 2014, "", {"arm 10 public enemy"}, ""},
      {"set sail away from the coast", nullptr, 2021, "", {}, ""},
      {"set sail on the coast",
       [](auto& w) { w.sceneNumber = 9803; },
       2021,
       "",
       {"cursor shape cursor\\cur55_02.ani 49", "arm 49 set sail"},
       ""},
      {"beg outside the school", nullptr, 2015, GB("你不是") + "school26" + GB("弟子,无法乞讨"), {}, ""},
      {"beg",
       [](auto& w) { w.schoolId = 26; },
       2015,
       "",
       {"cursor shape cursor\\cur48_01.ani 45", "arm 45"},
       ""},
      {"alms outside the school", nullptr, 2020, GB("你不是") + "school10" + GB("弟子,无法化缘"), {}, ""},
      {"alms with little spirit",
       [](auto& w) {
         // Needed to get past the school check, whose refusal the row above expects.
         w.schoolId = 10;
         w.spirit = 10;
       },
       2020,
       GB("神不足"),
       {},
       ""},
      {"affection with a companion along",
       [](auto& w) { w.actionBlocker = true; },
       2027,
       GB("请勿携带非相关者"),
       {},
       ""},
      {"affection on a carriage",
       [](auto& w) { w.conveyance = 301; },
       2027,
       GB("目前状态，无法使用此指令"),
       {},
       ""},
      {"affection of a tired man", [](auto& w) { w.stamina = 49; }, 2027, GB("精不足,无法使用"), {}, ""},
      {"affection of a tired woman",
       [](auto& w) {
         // Sex 2 is checked on spirit, the default sex on stamina; 49 is too little for both.
         w.sex = 2;
         w.spirit = 49;
       },
       2027,
       GB("神不足,无法使用"),
       {},
       ""},
      {"affection while dazed", [](auto& w) { w.unconsciousness = 31; }, 2027, GB("昏迷中......"), {}, ""},
      {"affection at the left edge", [](auto& w) { w.ownX = 149; }, 2027, GB("此位置不行"), {}, ""},
      {"affection 150 inside the bottom edge", [](auto& w) { w.ownY = 2850; }, 2027, "", {}, "A3 0D"},
      {"affection 149 inside the bottom edge",
       [](auto& w) { w.ownY = 2851; },
       2027,
       GB("此位置不行"),
       {},
       ""},
      {"bond armed", nullptr, 3004, "", {"arm 7"}, ""},
      {"emote armed", nullptr, 4005, "", {"arm 7"}, ""},
      {"safe trade under the trade lock", [](auto& w) { w.tradeLock = true; }, 8004, "", {}, ""},
      {"safe trade switched off",
       [](auto& w) { w.safeTradeSwitch = false; },
       8004,
       GB("请先打开安全交易开关"),
       {},
       ""},
      {"safe trade armed", nullptr, 8004, "", {"arm 6"}, ""},
  };
  for (const FightCommandCase& c : cases) {
    // Drops whatever is still recorded, so the comparisons below see this case alone.
    world.TakeJournal();
    world.TakeNotices();
    if (c.setup) c.setup(world);
    // True means that the command belongs to this family, not that it succeeded: the refused rows
    // expect it too.
    EXPECT_TRUE(form.RunFightCommand(c.command)) << c.name;
    EXPECT_EQ(world.OnlyNotice(), c.notice) << c.name;
    EXPECT_EQ(world.TakeJournal(), c.journal) << c.name;
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    // Comes after the comparisons, since it wipes the world they read, and gives the next row the
    // defaults back.
    ResetWorld();
  }
}

TEST_F(FightCommandsTest, TheMenuHandsTheFamilysCommandsOverAndLeavesOthersAlone) {
  // Goes in through the menu's general entry, which must pass 2001 on to the fight family.
  form.RunCommand(2001);
  EXPECT_EQ(world.TakeJournal(), std::vector<std::string>{"arm 6"});
  // False tells the caller to handle the command itself, so nothing may have been done yet; the
  // empty journal at the end checks that.
  EXPECT_FALSE(form.RunFightCommand(2016)) << "the dice table is a general command";
  EXPECT_FALSE(form.RunFightCommand(3005)) << "cancelling a bond is a general command";
  EXPECT_FALSE(form.RunFightCommand(4023)) << "the silent emote button is a general command";
  EXPECT_TRUE(world.TakeJournal().empty());
}

TEST_F(FightCommandsTest, ACallForHelpWaitsMoreThan2000Ms) {
  world.battleRunning = true;
  world.nearbyIds = {10, 11};
  // Exactly 2000 ms have passed, which is still too early; one more makes 2001, and the call goes
  // out.
  form.lastHelpTick = world.now - 2000;
  form.RunFightCommand(2002);
  EXPECT_EQ(SentHex(), "");
  world.now += 1;
  form.RunFightCommand(2002);
  // The ids 10 and 11 follow as four bytes each, lowest byte first.
  EXPECT_EQ(SentHex(), "6D 02 0A 00 00 00 0B 00 00 00");
  EXPECT_EQ(form.lastHelpTick, world.now);
  EXPECT_EQ(world.TakeJournal(), std::vector<std::string>{"nearby 0 0 800 600"});

  world.inTeam = true;
  // Puts the wait well behind, so the refusal that follows is due to the team.
  world.now += 5000;
  form.RunFightCommand(2002);
  EXPECT_EQ(world.OnlyNotice(), GB("组队无法求救"));
  world.battleRunning = false;
  // inTeam is still true, yet the notice is about the missing battle: the battle check comes
  // before the team check.
  form.RunFightCommand(2002);
  EXPECT_EQ(world.OnlyNotice(), GB("非战斗中，不得执行本指令"));
}

// A click of the fight cursor (kind 10) or, with Ctrl, the attack cursor (kind 2): what it asks and the
// battle request it ends in.
struct AttackClickCase {
  const char* name;
  std::function<void(TRecordingCommandWorld&)> setup;
  std::string notice;
  std::vector<std::string> journal;
};

TEST_F(FightCommandsTest, AttackClicksByWhatLiesUnderThePointer) {
  const AttackClickCase cases[] = {
      {"nothing", nullptr, "", {}},
      {"a person with the fight cursor", [](auto& w) { w.hover = HoverPerson(FightPerson(6000)); }, "", {}},
      {"a person with the attack cursor",
       [](auto& w) {
         // Replaces the fight cursor set by the loop. The same person gives nothing with cursor
         // 10, but a question with cursor 2.
         w.cursorKind = 2;
         w.hover = HoverPerson(FightPerson(6000));
       },
       "",
       {"stop", "cancel carry", "confirm 6000"}},
      {"a person in scene 1801 is attacked without a question",
       [](auto& w) {
         w.cursorKind = 2;
         w.sceneNumber = 1801;
         w.hover = HoverPerson(FightPerson(6000));
         // Scene 1801 skips the question and goes straight to the battle, which looks the person
         // up by id in the scene; the hovered copy alone is not enough.
         w.persons[6000] = FightPerson(6000);
       },
       "",
       {"stop", "cancel carry", "battle 6000 kind 1 0 1 1 group 0"}},
      {"a person in an inn",
       [](auto& w) {
         w.cursorKind = 2;
         w.sceneNumber = 2823;
         w.hover = HoverPerson(FightPerson(6000));
       },
       GB("客栈内无法攻击"),
       {}},
      {"an escort with little experience",
       [](auto& w) {
         w.cursorKind = 2;
         TTargetPerson escort = FightPerson(6000);
         // Marks the person as an escort, for whom an experience limit of 100000 applies on top of
         // the usual checks.
         escort.escortCartKind = 6;
         w.hover = HoverPerson(escort);
       },
       GB("实战经验不足100000,无法劫镖"),
       {}},
      {"a protected person",
       [](auto& w) {
         w.cursorKind = 2;
         TTargetPerson guarded = FightPerson(6000);
         guarded.fightTargetId = -1;
         w.hover = HoverPerson(guarded);
       },
       "",
       {}},
      {"anything in the port",
       [](auto& w) {
         w.sceneNumber = 66;
         // The same NPC is attacked without trouble in the next row, so the notice can only come
         // from scene 66.
         w.hover = HoverNpc(20000, 7, 20);
       },
       GB("港口禁止战斗"),
       {}},
      {"a fightable NPC",
       [](auto& w) { w.hover = HoverNpc(20000, 7, 20); },
       "",
       {"cancel carry", "stop", "cancel carry", "battle 20000 kind 1 0 0 1 group 7"}},
      {"an NPC of a peaceful kind", [](auto& w) { w.hover = HoverNpc(20000, 7, 41); }, "", {}},
      {"an NPC below 10000", [](auto& w) { w.hover = HoverNpc(9999, 7, 20); }, "", {"cancel carry"}},
      {"an NPC of the own school with the fight cursor",
       [](auto& w) {
         w.schoolId = 4;
         w.hover = HoverNpc(20000, 7, 20, 4);
       },
       "",
       {}},
      {"an NPC of the own school with the attack cursor",
       [](auto& w) {
         w.schoolId = 4;
         // The attack cursor does not drop an NPC of the own school but asks first. The question
         // carries the NPC's group 7, not its id 20000.
         w.cursorKind = 2;
         w.hover = HoverNpc(20000, 7, 20, 4);
       },
       "",
       {"stop", "confirm 7"}},
      {"an escort cart",
       [](auto& w) {
         // Exactly the limit named in the escort notice, and it is enough.
         w.combatExperience = 100000;
         w.hover.kind = TTargetKind::Car;
         // A cart has no id of its own here; the question names the person stored with it.
         w.hover.person = FightPerson(6000);
       },
       "",
       {"stop", "cancel carry", "confirm 6000"}},
  };
  for (const AttackClickCase& c : cases) {
    ResetWorld();
    // Set between the reset and the setup, so that a case can still switch to cursor 2.
    world.cursorKind = 10;
    if (c.setup) c.setup(world);
    form.AttackTargetClicked();
    EXPECT_EQ(world.OnlyNotice(), c.notice) << c.name;
    EXPECT_EQ(world.TakeJournal(), c.journal) << c.name;
  }
}

TEST_F(FightCommandsTest, TheAttackAnswerChecksTheTargetAgain) {
  world.cursorKind = 2;
  world.hover = HoverPerson(FightPerson(6000));
  form.AttackTargetClicked();
  // Stops the test here if no question was asked; calling an empty answer below would throw.
  ASSERT_TRUE(world.confirmAnswer);
  EXPECT_EQ(world.prompts.back(), GB("PK其它玩家会有严重后果，确定要攻击吗？"));
  // Drops the effects of the click, so that what follows shows the answer alone.
  world.TakeJournal();

  // The person is still hovered but not in world.persons. The answer must look the target up
  // again, because time passes between question and answer.
  world.confirmAnswer(true);
  EXPECT_TRUE(world.TakeJournal().empty()) << "the target left the scene";
  TTargetPerson merchant = FightPerson(6000);
  merchant.firstRank = 140;
  world.persons[6000] = merchant;
  world.confirmAnswer(true);
  EXPECT_EQ(world.OnlyNotice(), GB("无法攻击商人"));
  world.persons[6000] = FightPerson(6000);
  // The target is acceptable again, so this refusal comes from the own potion timer.
  world.potionTimer = true;
  world.confirmAnswer(true);
  EXPECT_EQ(world.OnlyNotice(), GB("药效期间内，不得PK其他玩家"));
  world.potionTimer = false;
  // Everything would allow the attack now, so the empty journal is due to the "no" alone.
  world.confirmAnswer(false);
  EXPECT_TRUE(world.TakeJournal().empty());
  world.confirmAnswer(true);
  EXPECT_EQ(world.TakeJournal(),
            (std::vector<std::string>{"stop", "cancel carry", "battle 6000 kind 1 0 1 1 group 0"}));
}

TEST_F(FightCommandsTest, TheFightCursorKindChoosesTheBattleOfAClick) {
  TTargetPerson fighter = FightPerson(6000);
  fighter.battleTargetId = 6100;  // its team leader
  world.hover = HoverPerson(fighter);
  // The person is given both as hovered and as present in the scene, as a battle request may need
  // to find it again.
  world.persons[6000] = fighter;
  // These are the cursor kinds the commands arm: 6 by 2001, 31 by 2005, 12 by 2007 and 1 by 2003.
  // The first three act on the battle and so name its leader 6100; the challenge names the clicked
  // person 6000.
  const std::pair<int32_t, std::string> kinds[] = {
      {6, "battle 6100 kind 5 0 1 1 group 0"},
      {31, "battle 6100 kind 8 0 1 1 group 0"},
      {12, "battle 6100 kind 6 2 1 0 group 0"},
      {1, "battle 6000 kind 2 0 1 1 group 0"},
  };
  for (const auto& [kind, battle] : kinds) {
    world.cursorKind = kind;
    form.FightTargetClicked();
    const std::vector<std::string> journal = world.TakeJournal();
    // back() on an empty vector is undefined, so the test must stop here if nothing was recorded.
    ASSERT_FALSE(journal.empty()) << kind;
    EXPECT_EQ(journal.back(), battle) << kind;
  }
  fighter.battleTargetId = -1;
  // HoverPerson copies the person, so the change has to be hovered anew. world.persons still holds
  // 6100, which shows that the hovered copy decides.
  world.hover = HoverPerson(fighter);
  world.cursorKind = 6;
  form.FightTargetClicked();
  EXPECT_TRUE(world.TakeJournal().empty()) << "not shown in battle";
}

TEST_F(FightCommandsTest, SparRequestsByTeamSceneAndCard) {
  // 6000 is 0x1770, sent as four bytes with the lowest first.
  const std::string kTargetHex = "70 17 00 00";
  world.hover = HoverPerson(FightPerson(6000));
  world.cursorKind = 1;
  world.inTeam = world.teamLeader = true;
  world.teamMembers = 2;
  form.SparTargetClicked();
  EXPECT_EQ(SentHex(), "9B 17 " + kTargetHex);
  EXPECT_EQ(world.TakeJournal(),
            (std::vector<std::string>{"countdown 1 cancel at 100 without OK", "waiting for fight"}));

  // Still in a team and leading it, but a count of 0 does not fit, so no request goes out.
  world.teamMembers = 0;
  form.SparTargetClicked();
  EXPECT_EQ(world.OnlyNotice(), GB("人数不对"));

  // Leaves the team, so the ring scene below is tested as a single fighter.
  world.inTeam = world.teamLeader = false;
  world.sceneNumber = 2807;
  form.SparTargetClicked();
  EXPECT_EQ(SentHex(), "") << "the life-and-death ring needs its card";
  EXPECT_EQ(world.prompts.back(), GB("没有生死帖，无法进行生死擂台赛"));
  // The card has to lie in the third bag; with it the same click sends the ring's own request, 9B
  // 14.
  world.thirdBagItems = {37840};
  form.SparTargetClicked();
  EXPECT_EQ(SentHex(), "9B 14 " + kTargetHex);
  EXPECT_EQ(world.prompts.back(), GB("等待对方回应中，需扣除一张生死帖"));

  world.TakeJournal();
  // Cursor 105 asks for the other kind of sparring, with a message, spar mode and countdown of its
  // own, even though the ring scene and the card are still in place.
  world.cursorKind = 105;
  form.SparTargetClicked();
  EXPECT_EQ(SentHex(), "C1 07 01 " + kTargetHex);
  EXPECT_EQ(form.sparMode, 2);
  EXPECT_EQ(world.TakeJournal(), (std::vector<std::string>{"countdown 2 cancel at 70", "waiting for fight"}));

  TTargetPerson merchant = FightPerson(6000);
  // 11 counts as a merchant's rank just as 140 does in the attack test, so more than one value
  // must be covered.
  merchant.firstRank = 11;
  world.hover = HoverPerson(merchant);
  form.SparTargetClicked();
  EXPECT_EQ(world.OnlyNotice(), GB("无法与商人进行切磋"));
}

// Affection: the spouse must stand within 110 pixels and inside the circle (|dx| <= 85, |dy| <= 40).
TEST_F(FightCommandsTest, AffectionNeedsTheSpouseInsideTheCircle) {
  struct Place {
    int32_t dx;
    int32_t dy;
    std::string notice;
  };
  // The limits themselves are still inside: 85 and -40 pass together, while 41 down is one too
  // many. 110 passes the distance but not the circle. 111 fails both and gets the distance notice,
  // so the distance is checked first.
  const Place places[] = {
      {85, -40, GB("爱的讯息已送出，请耐心等候")},
      {0, 41, GB("对方要站在圈圈内")},
      {110, 0, GB("对方要站在圈圈内")},
      {0, 111, GB("距离太远")},
  };
  world.spouseId = 6000;
  // The own rank 0x00 and the spouse's 0x80 make the pair acceptable; with equal ranks the spouse
  // is refused further down.
  world.ownSecondRank = 0x00;
  for (const Place& place : places) {
    TTargetPerson spouse = FightPerson(6000);
    spouse.secondRank = 0x80;
    spouse.x = world.ownX + place.dx;
    spouse.y = world.ownY + place.dy;
    world.hover = HoverPerson(spouse);
    form.AffectionTargetClicked();
    EXPECT_EQ(world.OnlyNotice(), place.notice) << place.dx << " " << place.dy;
    const bool sent = place.dx == 85;
    EXPECT_EQ(SentHex(), sent ? "A3 09 70 17 00 00" : "A3 0B") << place.dx << " " << place.dy;
  }
  // The right id, but a default second rank, so this refusal is not about being the wrong person.
  TTargetPerson sameSex = FightPerson(6000);
  world.hover = HoverPerson(sameSex);
  form.AffectionTargetClicked();
  EXPECT_EQ(world.OnlyNotice(), GB("请选择适当人选"));
  // This person has the default rank too, yet the notice is about the spouse: that check comes
  // before the one on the rank.
  world.hover = HoverPerson(FightPerson(6001));
  form.AffectionTargetClicked();
  EXPECT_EQ(world.OnlyNotice(), GB("对方必须是自己的配偶"));
  EXPECT_EQ(SentHex(), "A3 0B | A3 0B") << "each refusal cancels the action";
}

TEST_F(FightCommandsTest, TargetClicksSendTheirMessages) {
  struct ClickCase {
    const char* name;
    std::function<void()> click;
    TCommandTarget hover;
    std::string sent;
    std::string notice;
  };
  TTargetPerson member = FightPerson(6000);
  // Expelling needs this flag; the same person without it is refused.
  member.ownTeamMember = true;
  TTargetPerson teamed = FightPerson(6000);
  // Makes the person somebody's team member already, which rules out recruiting.
  teamed.inTeam = true;
  TTargetPerson away = FightPerson(6000);
  away.map = 1001;
  const std::string kNotInTeam = GB("所选对象无法加入队伍");
  // Ids go out lowest byte first, so NPC 30000 (0x7530) is 30 75 00 00. Evaluating an NPC adds
  // 100000000 to its id: 20000 becomes 100020000, or 0x05F62F20, sent as 20 2F F6 05. Intimidating
  // sends the plain id and accepts 40000 but not 40001.
  const ClickCase cases[] = {
      {"evaluate a person", [&] { form.EvaluateTargetClicked(); }, HoverPerson(FightPerson(6000)),
       "66 70 17 00 00", ""},
      {"evaluate an NPC", [&] { form.EvaluateTargetClicked(); }, HoverNpc(20000, 7, 20), "66 20 2F F6 05",
       ""},
      {"intimidate an NPC", [&] { form.IntimidateTargetClicked(); }, HoverNpc(40000, 7, 20), "68 40 9C 00 00",
       ""},
      {"intimidate a high NPC", [&] { form.IntimidateTargetClicked(); }, HoverNpc(40001, 7, 20), "", ""},
      {"recruit", [&] { form.RecruitTargetClicked(); }, HoverPerson(FightPerson(6000)), "2C 70 17 00 00", ""},
      {"recruit a teamed person", [&] { form.RecruitTargetClicked(); }, HoverPerson(teamed), "", kNotInTeam},
      {"recruit on another map", [&] { form.RecruitTargetClicked(); }, HoverPerson(away), "", kNotInTeam},
      {"recruit a staff id", [&] { form.RecruitTargetClicked(); }, HoverPerson(FightPerson(300)), "",
       kNotInTeam},
      {"expel a member", [&] { form.ExpelTargetClicked(); }, HoverPerson(member), "28 70 17 00 00", ""},
      {"expel a stranger", [&] { form.ExpelTargetClicked(); }, HoverPerson(FightPerson(6000)), "",
       kNotInTeam},
      {"beg", [&] { form.BegTargetClicked(); }, HoverNpc(30000, 7, 50), "8F 30 75 00 00", ""},
      {"alms from a wrong kind", [&] { form.AlmsTargetClicked(); }, HoverNpc(30000, 7, 37), "",
       GB("你找错对象了")},
      {"alms", [&] { form.AlmsTargetClicked(); }, HoverNpc(30000, 7, 38), "9A 30 75 00 00", ""},
      {"safe trade", [&] { form.SafeTradeTargetClicked(); }, HoverPerson(FightPerson(6000)),
       "1C 01 01 70 17 00 00", ""},
      {"bond", [&] { form.BondTargetClicked(); }, HoverPerson(FightPerson(6000)), "90 01 70 17 00 00", ""},
  };
  for (const ClickCase& c : cases) {
    // The click reads the target from the world, so it has to be in place first. The world is not
    // reset between cases, since they differ only in target and handler.
    world.hover = c.hover;
    c.click();
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    EXPECT_EQ(world.OnlyNotice(), c.notice) << c.name;
  }
}

TEST_F(FightCommandsTest, AnEmoteGoesToTheTargetAndTheViewers) {
  world.nearbyIds = {7000};
  // Command 4024 is emote 24, the 18 in the message. It follows the target's id and comes before
  // the viewer 7000, sent as 58 1B 00 00.
  form.RunFightCommand(4024);
  ASSERT_TRUE(world.click);
  // The target is read when the click runs, not when the command is armed, so one armed click
  // serves both targets.
  world.hover = HoverPerson(FightPerson(6000));
  world.click();
  EXPECT_EQ(SentHex(), "11 70 17 00 00 18 58 1B 00 00");
  EXPECT_EQ(world.TakeJournal().back(), "emote 24 to 6000");

  // 5000 is the own id. The message still goes out, but the journal ends with the search for
  // viewers, as no emote is played locally.
  world.hover = HoverPerson(FightPerson(5000));
  world.click();
  EXPECT_EQ(SentHex(), "11 88 13 00 00 18 58 1B 00 00") << "no show towards oneself";
  EXPECT_EQ(world.TakeJournal().back(), "nearby 0 0 800 600");
}

TEST_F(FightCommandsTest, AGiftNeedsANearPersonAndAGiftOnThePointer) {
  TTargetPerson near = FightPerson(6000);
  // 109 is the largest distance allowed, as 110 is refused below; for affection 110 still counts
  // as near enough.
  near.x = world.ownX + 109;
  near.y = world.ownY;
  world.hover = HoverPerson(near);
  // 23046 is 0x5A06, the closing 06 5A of the message.
  world.carriedGift = 23046;
  form.GiftTargetClicked();
  EXPECT_EQ(SentHex(), "9B 33 70 17 00 00 06 5A");
  EXPECT_EQ(world.OnlyNotice(), GB("询问讯息已送出，请耐心等候"));
  near.x = world.ownX + 110;
  world.hover = HoverPerson(near);
  form.GiftTargetClicked();
  EXPECT_EQ(world.OnlyNotice(), GB("距离太远"));
  world.wearsGift = true;
  // Near again, so the refusal is not about distance; a gift already worn ends the carrying and
  // sends nothing.
  near.x = world.ownX;
  world.hover = HoverPerson(near);
  world.TakeJournal();
  form.GiftTargetClicked();
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(world.TakeJournal(), std::vector<std::string>{"cancel carry"});
}

TEST_F(FightCommandsTest, AnswersToTeamAndChallengeQuestions) {
  form.PartyInviteAnswered(false, 6000);
  EXPECT_EQ(SentHex(), "2D 00 70 17 00 00");
  // Accepting while riding is turned into a refusal: the bytes are those of a "no", with a notice
  // added.
  world.riding = true;
  form.PartyInviteAnswered(true, 6000);
  EXPECT_EQ(SentHex(), "2D 00 70 17 00 00");
  EXPECT_EQ(world.OnlyNotice(), GB("骑马不可组队"));
  world.riding = false;
  TTargetPerson fighting = FightPerson(6000);
  // Unlike riding, this sends no answer at all, not even a refusal.
  fighting.markedInFight = true;
  world.persons[6000] = fighting;
  form.PartyInviteAnswered(true, 6000);
  EXPECT_EQ(SentHex(), "");
  // With nobody found under the id there is no fight to object to, so the acceptance goes out.
  world.persons.clear();
  world.existingWindows = {TFamilyWindow::StudyWindow};
  form.PartyInviteAnswered(true, 6000);
  EXPECT_EQ(SentHex(), "2D 01 70 17 00 00");
  EXPECT_EQ(world.TakeJournal(), (std::vector<std::string>{"close study window", "finish effect"}));

  // Here "no" is 02, whereas the team answer uses 00.
  form.ChallengeAnswered(true, 6000);
  form.ChallengeAnswered(false, 6000);
  EXPECT_EQ(SentHex(), "31 01 70 17 00 00 | 31 02 70 17 00 00");

  form.RunFightCommand(2008);
  ASSERT_TRUE(world.textAnswer);
  // Set after the question was opened: the answer has to check the state again and not rely on
  // what held when the name was asked for.
  world.conveyance = 501;
  world.textAnswer(true, "ab");
  EXPECT_EQ(SentHex(), "");
  world.conveyance = 0;
  world.textAnswer(true, "ab");
  // The name follows the leading 26 as its plain characters, 61 62 for "ab".
  EXPECT_EQ(SentHex(), "26 61 62");
}

}  // namespace
