// The organisation, school and social commands: each command's rank and membership refusals and what it
// asks or sends, the shared request tick, the dissolve password typed masked, and the answers for
// diplomacy, school management, names and marriage.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "common/dirty_words.h"
#include "common/format.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "support/command_family_world.h"
#include "support/given_record.h"
#include "support/scoped_global.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

// The tests run a social command or hand an answer straight to the form, then compare the notice,
// the journal and the exact bytes sent. A command that needs input leaves its callback in the
// recording world as textAnswer, numberAnswer or confirmAnswer, and the test plays the user by
// calling it. Reading the records empties them. The request tick lives on the form and not in the
// world, so it has to be set or cleared separately. Two tests leave the recording world aside and
// exercise the real text box and the live command world.
class SocialCommandsTest : public CommandFamilyTest {};

struct SocialCommandCase {
  const char* name;
  std::function<void(TRecordingCommandWorld&)> setup;
  int32_t command;
  std::string notice;
  std::vector<std::string> journal;
  // Compared in full, with a bar between messages, so an empty text demands that nothing was sent.
  std::string sent;
};

// A member (organisation 12) of the given rank.
void SocialMember(TRecordingCommandWorld& world, int32_t rank) {
  world.orgId = 12;
  // Rank 1 is the leader and higher numbers stand lower; the rows below use 5 for a plain member.
  world.orgRank = rank;
}

TEST_F(SocialCommandsTest, CommandsRefuseByRankAndMembershipOrAskAndSend) {
  const std::string kNotLeader = GB("非帮主");
  const std::string kNotJoined = GB("你未加入组织");
  // Limits are tested from both sides where they matter, as with fame 19 and 20. Some requests
  // send two messages, shown as two groups of bytes. The hall goods request carries the map number
  // low byte first: 9705 is E9 25.
  const SocialCommandCase cases[] = {
      {"recommend with little fame", [](auto& w) { w.fame = 19; }, 5000, GB("名声要20以上才能推举"), {}, ""},
      {"recommend", [](auto& w) { w.fame = 20; }, 5000, "", {"ask text"}, ""},
      {"recommend from a reserved id",
       [](auto& w) {
         w.ownId = 200;
         // Fame is sufficient here, so the silence can come only from the reserved id.
         w.fame = 20;
       },
       5000,
       "",
       {},
       ""},
      {"found a second time", [](auto& w) { SocialMember(w, 1); }, 5001, GB("你已经创立过"), {}, ""},
      {"found with a small recommendation",
       [](auto& w) {
         w.fame = 150;
         // The notice ends with what is still lacking: founding takes 30, and 30 - 25 = 5.
         w.recommendValue = 25;
       },
       5001,
       GB("举荐值尚少") + "5",
       {},
       ""},
      {"rules by an officer", [](auto& w) { SocialMember(w, 2); }, 5002, GB("第一位阶才能订立"), {}, ""},
      {"rules", [](auto& w) { SocialMember(w, 1); }, 5002, "", {}, "24 05 02 | 51 03"},
      {"rules while their window is open",
       [](auto& w) {
         SocialMember(w, 1);
         // An open window stops the command before it requests the rules again.
         w.existingWindows = {TFamilyWindow::OrgRules};
       },
       5002,
       "",
       {},
       ""},
      {"abdicate as an officer",
       [](auto& w) { SocialMember(w, 3); },
       5003,
       GB("组织位阶是帮主才能让位"),
       {},
       ""},
      {"war as an officer", [](auto& w) { SocialMember(w, 2); }, 5004, kNotLeader, {}, ""},
      {"war", [](auto& w) { SocialMember(w, 1); }, 5004, "", {"ask text"}, ""},
      {"alliance in a history box",
       [](auto& w) { SocialMember(w, 1); },
       5007,
       "",
       {"ask history text 1"},
       ""},
      {"alliance while the history box is open",
       [](auto& w) {
         SocialMember(w, 1);
         // Both diplomacy questions use the one history box, so a second is not asked while it is
         // open.
         w.existingWindows = {TFamilyWindow::HistoryTextBox};
       },
       5008,
       "",
       {},
       ""},
      {"ranks", [](auto& w) { SocialMember(w, 1); }, 5009, "", {"open org rank 2"}, ""},
      {"titles", [](auto& w) { SocialMember(w, 1); }, 5012, "", {"open org rank 1"}, ""},
      {"withdraw money", [](auto& w) { SocialMember(w, 1); }, 5010, "", {"ask number 0"}, ""},
      {"mail everyone", [](auto& w) { SocialMember(w, 1); }, 5011, "", {"confirm 0"}, ""},
      {"recruit as a member", [](auto& w) { SocialMember(w, 5); }, 5013, GB("无权招收帮众"), {}, ""},
      {"expel as an officer", [](auto& w) { SocialMember(w, 4); }, 5014, "", {"open expel gang 0"}, ""},
      {"donate outside", nullptr, 5015, GB("你不是组织成员"), {}, ""},
      {"leave as the leader", [](auto& w) { SocialMember(w, 1); }, 5016, GB("帮主不能脱离组织"), {}, ""},
      {"leave outside", nullptr, 5016, kNotJoined, {}, ""},
      {"leave", [](auto& w) { SocialMember(w, 3); }, 5016, "", {}, "51 01"},
      {"depose after 9599 units",
       [](auto& w) { w.onlineTime = 9599; },
       5017,
       GB("上线时间未满200小时..."),
       {},
       ""},
      {"depose after 9600 units",
       [](auto& w) {
         // The refusal speaks of 200 hours, and 9600 / 200 gives 48 units to the hour, or 75
         // seconds for each unit.
         w.onlineTime = 9600;
         SocialMember(w, 2);
       },
       5017,
       "",
       {"confirm 0"},
       ""},
      {"depose as the leader",
       [](auto& w) {
         // With the online time met, the refusal has to come from the leader's rank.
         w.onlineTime = 9600;
         SocialMember(w, 1);
       },
       5017,
       GB("帮主无罢免权"),
       {},
       ""},
      {"withdraw a deposal", [](auto& w) { SocialMember(w, 2); }, 5018, "", {}, "52 02"},
      {"online members", [](auto& w) { SocialMember(w, 5); }, 5019, "", {}, "51 04"},
      {"member list as a member",
       [](auto& w) { SocialMember(w, 5); },
       5020,
       GB("你在组织里的位阶不够,无法使用此指令"),
       {},
       ""},
      {"member list", [](auto& w) { SocialMember(w, 4); }, 5020, "", {}, "4F 07"},
      {"officers", [](auto& w) { SocialMember(w, 5); }, 5021, "", {}, "24 05 01 | 51 02"},
      {"news", [](auto& w) { SocialMember(w, 5); }, 5022, "", {}, "8C"},
      {"donate goods", [](auto& w) { SocialMember(w, 5); }, 5023, "", {}, "93 01"},
      {"arrange as a third rank", [](auto& w) { SocialMember(w, 3); }, 5024, GB("二阶以上才能布置"), {}, ""},
      {"arrange outside the hall",
       [](auto& w) { SocialMember(w, 2); },
       5024,
       GB("必须在总坛内才可布置"),
       {},
       ""},
      {"arrange",
       [](auto& w) {
         SocialMember(w, 2);
         // Scene mode 6 counts as being inside the hall; the row above has the same rank without
         // it and is refused.
         w.sceneMode = 6;
       },
       5024,
       "",
       {"cursor shape cursor\\cur40_02.ani 65", "targeting 65", "arrange mode"},
       ""},
      {"hall goods outside", nullptr, 5025, GB("在总坛内才能查询"), {}, ""},
      {"hall goods at the entrance",
       [](auto& w) { w.ownMap = 2885; },
       5025,
       "",
       {"open hall depot 0"},
       "A6 06"},
      {"hall goods in a hall", [](auto& w) { w.ownMap = 9705; }, 5025, "", {}, "93 06 E9 25"},
      {"merge as an officer", [](auto& w) { SocialMember(w, 2); }, 5026, GB("非帮主无法使用此指令"), {}, ""},
      {"merge", [](auto& w) { SocialMember(w, 1); }, 5026, "", {"open merge input 2"}, ""},
      {"dissolve outside", nullptr, 5027, GB("你不属于任何组织,无法使用此功能"), {}, ""},
      {"dissolve", [](auto& w) { SocialMember(w, 1); }, 5027, "", {"ask masked text"}, ""},
      {"purchase without a hall",
       [](auto& w) { SocialMember(w, 1); },
       5028,
       GB("未拥有总坛,或未升级,不能使用此指令"),
       {},
       ""},
      {"purchase in a hall not upgraded",
       [](auto& w) {
         SocialMember(w, 1);
         // A hall that exists but is not upgraded ends the command silently, while having no hall
         // at all gives a notice.
         w.headquartersIndex = 3;
       },
       5028,
       "",
       {},
       ""},
      {"purchase",
       [](auto& w) {
         SocialMember(w, 1);
         w.headquartersIndex = 3;
         w.headquartersUpgraded = true;
       },
       5028,
       "",
       {"open purchase amount 0"},
       ""},
      {"leave the school outside one", nullptr, 8000, GB("你不属于任何门派"), {}, ""},
      {"leave the school as its head",
       [](auto& w) {
         w.schoolId = 3;
         // Both values are needed: membership gets past the first refusal, and leading the school
         // then meets the second.
         w.leadsSchool = true;
       },
       8000,
       GB("掌门人不能叛派"),
       {},
       ""},
      {"leave the school", [](auto& w) { w.schoolId = 3; }, 8000, "", {"open grave action 2"}, ""},
      {"nickname", nullptr, 8001, "", {"ask text"}, ""},
      {"authorise", nullptr, 8005, "", {"ask text"}, ""},
  };
  for (const SocialCommandCase& c : cases) {
    if (c.setup) c.setup(world);
    EXPECT_TRUE(form.RunSocialCommand(c.command)) << c.name;
    EXPECT_EQ(world.OnlyNotice(), c.notice) << c.name;
    EXPECT_EQ(world.TakeJournal(), c.journal) << c.name;
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    ResetWorld();
    // ResetWorld does not touch the form. A tick left by one row would make the next organisation
    // request come too soon and be dropped.
    form.lastOrganisationRequestTick = 0;
  }
}

// The questions whose answers belong to the organisation directory: each command's answer reaches its own
// answer there, which the message it sends tells apart.
TEST_F(SocialCommandsTest, OrganisationQuestionsHandTheirAnswersToTheDirectory) {
  Tqo_PlayerManager players;
  ScopedGlobal<Tqo_PlayerManager> playersSlot{qo_PlayerManager, &players};
  Tqo_OrgManager organisations;
  ScopedGlobal<Tqo_OrgManager> organisationsSlot{qo_OrgManager, &organisations};
  // The typed name is looked up among the known players, and the id 0x2222 is what shows up in the
  // messages as 22 22 00 00.
  Given(players.GetPlayer(players.AddPlayer(0x2222))).SetName("member");
  struct AnswerCase {
    int32_t command;
    int32_t rank;
    std::string typed;  // a text question's answer; empty: a number question answered with 300
    std::string sent;
  };
  // The first byte, or the first two for money, tells the answers apart. People go out as ids, the
  // new organisation's name as plain text, and the amount 300 as 2C 01 00 00.
  const AnswerCase cases[] = {
      {5000, 1, "member", "44 22 22 00 00"},    // recommendation
      {5001, 2, "Tiger", "45 54 69 67 65 72"},  // founding
      {5003, 1, "member", "47 22 22 00 00"},    // abdication
      {5013, 4, "member", "4E 22 22 00 00"},    // recruitment
      {5010, 1, "", "49 01 2C 01 00 00"},       // withdrawal
      {5015, 5, "", "49 02 2C 01 00 00"},       // donation
  };
  for (const AnswerCase& c : cases) {
    world.orgId = 12;
    // Founding runs with rank 2 because a leader is refused as having founded already, while the
    // leader's own commands need rank 1.
    world.orgRank = c.rank;
    // Enough for both the recommendation, which needs 20 fame, and the founding, which also looks
    // at the recommendation value.
    world.fame = 150;
    world.recommendValue = 30;
    EXPECT_TRUE(form.RunSocialCommand(c.command)) << c.command;
    if (c.typed.empty()) {
      // Stops the test if no question was asked, since calling an empty function would throw.
      ASSERT_TRUE(world.numberAnswer) << c.command;
      world.numberAnswer(true, 300);
    } else {
      ASSERT_TRUE(world.textAnswer) << c.command;
      world.textAnswer(true, c.typed);
    }
    EXPECT_EQ(SentHex(), c.sent) << c.command;
    ResetWorld();
  }
}

TEST_F(SocialCommandsTest, OrganisationRequestsShareOneTick) {
  SocialMember(world, 1);
  // Exactly 5000 ms old, the youngest tick that lets a rule request through.
  form.lastOrganisationRequestTick = world.now - 5000;
  form.RunSocialCommand(5002);
  EXPECT_EQ(SentHex(), "24 05 02 | 51 03");
  world.now += 4999;
  form.RunSocialCommand(5002);
  EXPECT_EQ(SentHex(), "") << "5000 ms between two rule requests";
  // The refused request must not have moved the tick: had it done so, the online list would now
  // come 1 ms after it and be dropped.
  world.now += 1;
  form.RunSocialCommand(5019);
  EXPECT_EQ(SentHex(), "51 04");
  world.now += 999;
  form.RunSocialCommand(5021);
  form.RunSocialCommand(5022);
  EXPECT_EQ(SentHex(), "") << "1000 ms after the online list";
  // Now 1000 ms have passed since the online list was sent. The two refusals in between did not
  // restart the wait.
  world.now += 1;
  form.RunSocialCommand(5022);
  EXPECT_EQ(SentHex(), "8C");
  // Puts the player in the hall, so that the wait is what holds arranging back and not the place.
  world.sceneMode = 6;
  world.now += 1999;
  form.RunSocialCommand(5024);
  EXPECT_TRUE(world.TakeJournal().empty()) << "arranging waits 2000 ms";
}

TEST_F(SocialCommandsTest, TheDissolvePasswordIsTypedMaskedAndGoesOutAsTyped) {
  Tqo_MenuHandler manager;
  // The box and its manager are locals reached through global pointers, which is why the pointers
  // are cleared again further down, before the locals go.
  qo_MenuHandler = &manager;
  Tqo_TextInputForm box;
  qo_TextInputForm = &box;
  SetCommandWorld(nullptr);  // the running client's dialogs

  bool answered = false;
  std::string typed;
  // The callback copies the text out, so the password can still be checked after the box has wiped
  // its editor.
  box.AskMaskedText(GB("欲解散组织请输入密码"), [&](bool ok, const std::string& text) {
    answered = ok;
    typed = text;
  });
  EXPECT_TRUE(box.maskedEditor->visible);
  EXPECT_FALSE(box.plainEditor->visible);
  box.maskedEditor->SetText("secret");
  box.Confirm();
  EXPECT_TRUE(answered);
  EXPECT_EQ(typed, "secret");
  EXPECT_EQ(box.maskedEditor->Text(), "") << "wiped once answered";
  EXPECT_FALSE(box.maskedEditor->visible);
  // The plain editor has to come back, or the next ordinary question would have no visible field.
  EXPECT_TRUE(box.plainEditor->visible);

  // From here on questions go to the recording world again, so the command below leaves its
  // callback there and opens no box.
  SetCommandWorld(&world);
  qo_TextInputForm = nullptr;
  qo_MenuHandler = nullptr;

  SocialMember(world, 1);
  form.RunSocialCommand(5027);
  ASSERT_TRUE(world.textAnswer);
  // A cancelled question sends nothing even though text comes with it.
  world.textAnswer(false, "secret");
  EXPECT_EQ(SentHex(), "");
  world.textAnswer(true, "secret");
  EXPECT_EQ(SentHex(), "4F 02 73 65 63 72 65 74");
}

TEST_F(SocialCommandsTest, OrganisationNamesAreTrimmedAndNeverTheOwn) {
  struct NameCase {
    uint8_t kind;
    std::string typed;
    std::string notice;
    std::string sent;
  };
  world.orgName = "Tiger";
  // Blanks are trimmed for the comparison only: the message is 88, the kind and the text as typed,
  // so the leading 20 of the third kind's name stays. The fifth kind drops the own name without a
  // notice.
  const NameCase cases[] = {
      {1, "   ", GB("组织名字不能空白"), ""},           {1, " Tiger ", GB("不能跟自己宣战"), ""},
      {2, "Tiger", GB("不能跟自己求援"), ""},           {3, " Crane", "", "88 03 20 43 72 61 6E 65"},
      {4, " Tiger ", "", "88 04 20 54 69 67 65 72 20"},  // the alliance compares the text as typed
      {4, "Tiger", GB("不能跟自己挡幅"), ""},           {5, " Tiger", "", ""},
  };
  for (const NameCase& c : cases) {
    form.OrgNameEntered(c.kind, true, c.typed);
    EXPECT_EQ(world.OnlyNotice(), c.notice) << int{c.kind} << " [" << c.typed << "]";
    EXPECT_EQ(SentHex(), c.sent) << int{c.kind} << " [" << c.typed << "]";
  }
  EXPECT_EQ(form.ownSideDiplomacyFlag, 1) << "set by the peace request";

  form.diplomacyOrgName = "Crane";
  form.DiplomacyAnswered(true, 2);
  form.DiplomacyAnswered(false, 5);
  // Just the accepted answer is sent: 89, the kind, 01 and the name stored beforehand. Declining
  // kind 5 adds no message.
  EXPECT_EQ(SentHex(), "89 02 01 43 72 61 6E 65");
}

TEST_F(SocialCommandsTest, TheMergeAnswerRefusesTheOwnNameByteForByteAndSendsAnyOtherAsTyped) {
  world.orgName = "Tiger";
  form.AnswerOrgMerge(true, "Tiger");
  EXPECT_EQ(world.OnlyNotice(), GB("你耍我呀,自己的组织怎么合并?!"));
  EXPECT_EQ(SentHex(), "");
  // Differing only in case or by a leading blank already makes it another name, and both go out
  // unchanged.
  form.AnswerOrgMerge(true, "tiger");
  form.AnswerOrgMerge(true, " Tiger");
  form.AnswerOrgMerge(false, "Crane");
  EXPECT_EQ(world.OnlyNotice(), "");
  EXPECT_EQ(SentHex(), "4F 04 74 69 67 65 72 | 4F 04 20 54 69 67 65 72");
}

TEST_F(SocialCommandsTest, NamesAreCheckedBeforeTheyAreSent) {
  struct NameCase {
    std::string name;
    bool valid;
  };
  world.forbiddenTexts = {"bad"};
  // Refused are the empty name, a blank, a control byte and a forbidden text.
  const NameCase cases[] = {
      {"Hero", true},
      {"He ro", false},
      {"", false},
      {"bad", false},
      {std::string("\xB0\x20", 2), true},  // a two-byte character's second byte is not tested
      {std::string("a\x1F", 2), false},
  };
  for (const NameCase& c : cases) {
    form.NicknameEntered(true, c.name);
    // The failure text gives the name in hex because some of these names hold bytes that do not
    // print.
    EXPECT_EQ(SentHex(), c.valid ? "13 " + ToHex(c.name) : "") << ToHex(c.name);
    EXPECT_EQ(world.OnlyNotice(), c.valid ? "" : GB("不正确的新外号")) << ToHex(c.name);
    // The new name passes the same checks as the nickname; the leading bytes and the wording of
    // the refusal differ.
    form.NewNameEntered(true, c.name);
    EXPECT_EQ(SentHex(), c.valid ? "31 3B 76 93 " + ToHex(c.name) : "") << ToHex(c.name);
    EXPECT_EQ(world.OnlyNotice(), c.valid ? "" : GB("不正确的新名称")) << ToHex(c.name);
  }
}

TEST_F(SocialCommandsTest, AuthorisingOneselfWithdrawsTheAuthorisation) {
  world.ownName = "Me";
  world.players["Me"] = TKnownPlayer{.id = 5000};
  world.players["Friend"] = TKnownPlayer{.id = 6000};
  form.AuthoriseNameEntered(true, " Me ");
  form.AuthoriseNameEntered(true, "Friend");
  // The own name, found after trimming, goes out as id 0, which withdraws; any other person goes
  // out by id, 6000 being 70 17 00 00.
  EXPECT_EQ(SentHex(), "25 00 00 00 00 | 25 70 17 00 00");
  form.AuthoriseNameEntered(true, "  ");
  EXPECT_EQ(world.OnlyNotice(), GB("姓名不能空白"));
  form.AuthoriseNameEntered(true, "Stranger");
  EXPECT_EQ(world.OnlyNotice(), GB("此人目前不在线上"));
  EXPECT_EQ(SentHex(), "");
}

TEST_F(SocialCommandsTest, SchoolManagementAnswers) {
  world.schoolId = 7;
  world.players["Pupil"] = TKnownPlayer{.id = 6000, .schoolId = 7};
  world.players["Master"] = TKnownPlayer{.id = 6001, .schoolId = 7, .isOwnMaster = true};
  world.players["Other"] = TKnownPlayer{.id = 6002, .schoolId = 8};
  // Has the id 5000 and is refused as oneself, although the school matches.
  world.players["Self"] = TKnownPlayer{.id = 5000, .schoolId = 7};

  form.WarnMemberEntered(true, "Pupil");
  form.WarnMemberEntered(true, "Away");  // not online: the server decides
  // Warnings carry the name and not an id, so they can be sent for someone who is not online.
  EXPECT_EQ(SentHex(), "A1 1A 50 75 70 69 6C | A1 1A 41 77 61 79");
  // Each of the three fails a different check; the master is in the same school and is refused
  // only for being the own master.
  const std::pair<std::string, std::string> refusals[] = {
      {"Other", GB("此人非本门派")}, {"Self", GB("掌门不能警告自己")}, {"Master", GB("不能警告自己的师父")}};
  for (const auto& [name, notice] : refusals) {
    form.WarnMemberEntered(true, name);
    EXPECT_EQ(world.OnlyNotice(), notice) << name;
  }
  // 19 letters are typed and the last three, QRS, are dropped.
  form.UnwarnMemberEntered(true, "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(SentHex(), "A1 1E " + ToHex("ABCDEFGHIJKLMNOP")) << "cut to 16 bytes";

  form.TitleMemberEntered(true, "Pupil");
  // Naming the member does not send yet. It opens a second question for the title, and the
  // member's id is kept for that answer.
  ASSERT_TRUE(world.textAnswer);
  world.textAnswer(true, "Elder");
  EXPECT_EQ(SentHex(), "A1 0D 70 17 00 00 45 6C 64 65 72");
  // The input limit is lowered to 8 before the title is asked and is back at 16 afterwards, so
  // later questions are not cut short.
  EXPECT_EQ(world.TakeJournal(), (std::vector<std::string>{"input limit 8", "ask text", "input limit 16"}));

  // Unlike a warning, this message needs the person's id, so someone who is not online is refused.
  form.SuccessorEntered(true, "Away");
  EXPECT_EQ(world.OnlyNotice(), GB("此人不在线上"));
  form.SuccessorEntered(true, "Pupil");
  EXPECT_EQ(world.prompts.back(), GB("确定要把掌门的位置让给") + "Pupil" + GB("(会扣名声喔)"));
  // Nothing goes out until the prompt naming the successor is confirmed.
  world.confirmAnswer(true);
  EXPECT_EQ(SentHex(), "A1 06 70 17 00 00");

  // The message is sent although the answer passed in is false.
  form.FactionConsentTimedOut(false, 0);
  EXPECT_EQ(SentHex(), "A1 21");
}

TEST_F(SocialCommandsTest, MarriageAndProgramAnswers) {
  world.spouseName = "Wife";
  // The spouse is not among the known players yet, so there is a notice and no message; the bytes
  // checked below start with the second try.
  form.DivorceConfirmed(true, 0);
  EXPECT_EQ(world.OnlyNotice(), GB("此人目前不在线上"));
  world.players["Wife"] = TKnownPlayer{.id = 6000};
  form.DivorceConfirmed(true, 0);
  form.PaidDivorceConfirmed(true, 0);
  form.DivorceRequestAnswered(false, 6000);
  form.JointPracticeAnswered(true, 6000);
  form.ExplosiveShipConfirmed(true, 0);
  form.OrgMailConfirmed(true, 0);
  form.DeposeConfirmed(true, 0);
  // Seven calls give seven messages in call order. The two answers to requests end in a verdict
  // byte: 02 for the declined divorce, 01 for the accepted practice.
  EXPECT_EQ(SentHex(),
            "8A 0B 70 17 00 00 | 8A 12 | 8A 0C 70 17 00 00 02 | 94 02 70 17 00 00 01 | 9E 48 | 54 | 52 01");
  EXPECT_EQ(world.TakeJournal(), std::vector<std::string>{"mail button 3"});

  TTargetPerson partner;
  partner.id = 6000;
  partner.hasPlayerRecord = true;
  // Both target clicks take the person from what the pointer is over, not from an argument.
  world.hover.kind = TTargetKind::Person;
  world.hover.person = partner;
  form.ProposalTargetClicked();
  form.CoupleTargetClicked();
  EXPECT_EQ(SentHex(), "8A 06 70 17 00 00 | 8A 0E 70 17 00 00");
  EXPECT_EQ(world.OnlyNotice(), GB("讯息已送出等待回应"));
  // Changing this one value turns the same target from accepted to refused.
  world.hover.person.secondRank = 12;
  form.ProposalTargetClicked();
  EXPECT_EQ(world.OnlyNotice(), GB("选择的对象无法联姻"));

  form.SacrificeAnswered(true, 0);
  // The sacrifice is accepted on two maps but a single scene action is recorded, so the map
  // decides whether it happens.
  world.ownMap = 4345;
  form.SacrificeAnswered(true, 0);
  form.AnswerFreePkWarning(true, 0);
  form.AnswerFreePkWarning(false, 0);
  form.RoleDeletedClosed();
  EXPECT_EQ(world.TakeJournal(), (std::vector<std::string>{"scene action 17", "quit", "disconnect", "quit"}));
}

// The running client's command world reads the word list (no stage: the list alone).
TEST(LiveCommandWorld, NamesWithAForbiddenWordAreForbidden) {
  DGL_DirtyWord filter;
  filter.AddWord("bad");
  ScopedGlobal<DGL_DirtyWord> filterSlot{DirtyWordFilter, &filter};
  // The word is found inside a longer text; the name need not equal it.
  EXPECT_TRUE(LiveCommandWorld().IsForbiddenText("a bad name"));
  EXPECT_FALSE(LiveCommandWorld().IsForbiddenText("a good name"));
}

}  // namespace
