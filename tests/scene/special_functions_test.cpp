// The NPC special functions of effect kinds 19 and 27: the family rules, each function's tests with
// their notices, the requests, windows and lists they lead to, and whether the effect stays or ends so
// that the next queued effect runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "hud/list_form.h"
#include "hud/special_lists.h"
#include "scene/special_functions.h"
#include "special_bench.h"

namespace {

using special_bench::Bench;
using special_bench::Case;
using special_bench::Check;
using F = TOwnFact;
using W = TFeatureWindow;

constexpr int64_t kSpecEnough = 100000000;  // money and experience that pass every bound
// The lowest online time that function 160 lets through: its cases refuse 1199 and open the window
// at 1200. The bound isn't shared by every function, since 217 passes with 576, so a case must not
// lean on this constant as a general limit.
constexpr int64_t kSpecOnline = 1200;

// Each refusal is paired with a neighbour that passes, so a shifted range shows up. Person id 100
// is refused 17 while 401 gets it, and professions 11 and 145 are refused while 19 is served. A
// refused function still ends its effect, so the queue moves on.
TEST(SpecialFunctionRules, ReservedMerchantAndEmptyFunctions) {
  // A fact that a case doesn't list reads as 0. Person id 0 and profession 0 therefore count as
  // neither reserved nor merchant, and the other cases run without naming them. Fields left off
  // the end mean no notice, an effect that ends and no subject NPC. Code 231 has to write out
  // nullptr and 0 just to reach its final true.
  const std::vector<Case> cases = {
      {"reserved: 17 gets nothing", 19, 17, 0, {{F::PersonId, 0, 100}}, {}, {}},
      {"reserved: 14 opens the top list", 19, 14, 0, {{F::PersonId, 0, 100}}, {}, {{W::TopList, {1}}}},
      {"id 401 is not reserved", 19, 17, 0, {{F::PersonId, 0, 401}}, {}, {{W::SkillDeletion, {}}}},
      {"merchant refused 20", 19, 20, 0, {{F::Profession, 0, 11}}, {}, {}},
      {"merchant 145 refused 130", 19, 130, 0, {{F::Profession, 0, 145}}, {}, {}},
      {"profession 19 is no merchant", 19, 130, 0, {{F::Profession, 0, 19}}, {}, {{W::ExchangePoint, {}}}},
      {"2 does nothing", 19, 2, 0, {}, {}, {}},
      {"191 does nothing", 19, 191, 0, {}, {}, {}},
      {"above 236 does nothing", 19, 237, 0, {}, {}, {}},
      {"negative does nothing", 19, -1, 0, {}, {}, {}},
      {"231 stays with nothing", 19, 231, 0, {}, {}, {}, nullptr, 0, true},
      {"second family: reserved may use 6", 27, 6, 4, {{F::PersonId, 0, 71}}, {}, {{W::CartSchedule, {4}}}},
      {"second family: reserved refused 5", 27, 5, 4, {{F::PersonId, 0, 400}}, {}, {}},
      {"second family: reserved non-merchant runs 4",
       27,
       4,
       7,
       {{F::PersonId, 0, 100}, {F::PlayerRecordOrg, 0, 3}},
       {"94 08"},
       {{W::SetCommandNpc, {41000}}, {W::SetBidTarget, {7}}},
       nullptr,
       0,
       false,
       41000},
      {"second family: reserved merchant refused 4",
       27,
       4,
       7,
       {{F::PersonId, 0, 100}, {F::Profession, 0, 12}, {F::PlayerRecordOrg, 0, 3}},
       {},
       {}},
      {"second family: 0 does nothing", 27, 0, 0, {}, {}, {}},
      {"second family: 53 does nothing", 27, 53, 0, {}, {}, {}},
  };
  // Check builds a fresh Bench for each case, so facts, messages and windows can't leak from one
  // row to the next. A failed ASSERT inside Check leaves that call alone, and the loop goes on to
  // the remaining cases with their names in the trace.
  for (const Case& c : cases) Check(c);
}

// Windows are compared as one ordered list with their arguments, so for 207 the clearing must come
// before the opening. Messages are held in a separate list. The order between a message and a
// window is therefore not checked here, as with 3, which has one of each.
TEST(SpecialFunctionServiceWindows, TestsAndWindows) {
  // WindowOpen takes the window's number as its argument, so the fact answers 1 for that window
  // and 0 for the others. Function 47 shows how the tests are ordered: an open talk window stops
  // it, then summit state 0 joins with item 53071 or opens talk 4 without it, state 1 opens talk
  // 3, and state 2 does nothing. For 122, school 12 is turned into contest 101 while 130 is passed
  // on unchanged.
  const std::vector<Case> cases = {
      {"1 asks the board", 19, 1, 0, {}, {"56 01"}, {}},
      {"3 post office", 19, 3, 0, {}, {"3B"}, {{W::PostOffice, {}}}},
      {"4 refused silently without the action", 19, 4, 0, {}, {}, {}},
      {"4 consign form", 19, 4, 0, {{F::AllowAction, 0, 1}}, {}, {{W::EscortConsign, {}}}},
      {"14 while the ten-board is open", 19, 14, 0, {{F::WindowOpen, int32_t(W::TenBoard), 1}}, {}, {}},
      {"19 board 3", 19, 19, 0, {}, {}, {{W::TopList, {3}}}},
      {"26 a new escort handle", 19, 26, 0, {}, {}, {{W::EscortValuables, {}}}},
      {"32 jail list with the NPC's jail",
       19,
       32,
       0,
       {},
       {"8B 01 00 00"},
       {{W::JailList, {0, 0}}},
       nullptr,
       0,
       false,
       5000},
      {"34 jail list without a subject", 19, 34, 0, {}, {}, {{W::JailList, {2, -1}}}},
      {"37 zone store stays", 19, 37, 0, {}, {}, {{W::ZoneStore, {}}}, nullptr, 0, true},
      {"47 while the NPC talk is open", 19, 47, 0, {{F::WindowOpen, int32_t(W::NpcTalk), 1}}, {}, {}},
      {"47 summit 0 with the item",
       19,
       47,
       0,
       {{F::ItemCount, 53071, 1}},
       {},
       {{W::SetCommandNpc, {3100}}, {W::JoinSummitBattle, {}}},
       nullptr,
       0,
       false,
       3100},
      {"47 summit 0 without", 19, 47, 0, {}, {}, {{W::NpcTalk, {4}}}},
      {"47 summit 1", 19, 47, 0, {{F::SummitState, 0, 1}}, {}, {{W::NpcTalk, {3}}}},
      {"47 summit 2", 19, 47, 0, {{F::SummitState, 0, 2}}, {}, {}},
      {"63 in the amusement hall", 19, 63, 0, {{F::AmusementHall, 0, 1}}, {}, {}, "请先离开娱乐场"},
      {"63 in a team", 19, 63, 0, {{F::InTeam, 0, 1}}, {}, {}},
      {"64 elsewhere", 19, 64, 0, {}, {}, {{W::MainSelect, {2, 3}}}},
      {"88 simplified does nothing", 19, 88, 0, {{F::SimplifiedChinese, 0, 1}}, {}, {}},
      {"99 stays", 19, 99, 0, {}, {}, {{W::SelectNumber, {}}}, nullptr, 0, true},
      {"101 without the ticket", 19, 101, 0, {}, {}, {}, "身上无拉霸卷"},
      {"101 with the ticket", 19, 101, 0, {{F::ItemCount, 58216, 1}}, {}, {{W::SlotMachine, {1}}}},
      {"101 with the machine open",
       19,
       101,
       0,
       {{F::ItemCount, 58216, 1}, {F::WindowOpen, int32_t(W::SlotMachine), 1}},
       {},
       {}},
      {"196 money 59999", 19, 196, 0, {{F::Money, 0, 59999}}, {}, {}, "钱不够"},
      {"196 money 60000", 19, 196, 0, {{F::Money, 0, 60000}}, {}, {{W::SlotMachine, {4}}}},
      {"207 clears, asks, opens",
       19,
       207,
       0,
       {},
       {"31 A9"},
       {{W::ClearSlotMachineByte, {}}, {W::SlotMachine, {5}}}},
      {"122 school 12", 19, 122, 0, {{F::SchoolId, 0, 12}}, {}, {{W::FactionRace, {101}}}},
      {"122 school 130", 19, 122, 0, {{F::SchoolId, 0, 130}}, {}, {{W::FactionRace, {130}}}},
      {"123 in a group", 19, 123, 0, {{F::InGroup, 0, 1}}, {}, {}, "请解散队伍"},
      {"130 points 210", 19, 130, 0, {{F::SpecialArtPointsUsed, 0, 210}}, {}, {}, "无剩余绝技点数"},
      {"130 points 249 extended",
       19,
       130,
       0,
       {{F::SpecialArtPointsUsed, 0, 249}, {F::ExtendedArtFlag, 0, 1}},
       {},
       {{W::ExchangePoint, {}}}},
      {"156 outside 17011", 19, 156, 0, {{F::OwnScene, 0, 17010}}, {}, {}},
      {"156 in 17011", 19, 156, 0, {{F::OwnScene, 0, 17011}}, {}, {{W::DotaStore, {}}}},
      {"160 play mode", 19, 160, 0, {{F::PlayModeFlag, 4, 1}, {F::OnlineTime, 0, kSpecOnline}}, {}, {}},
      {"160 online 1199",
       19,
       160,
       0,
       {{F::OnlineTime, 0, 1199}},
       {},
       {},
       "上线时数,需大于25小时才能开启此战役"},
      {"160 online 1200", 19, 160, 0, {{F::OnlineTime, 0, kSpecOnline}}, {}, {{W::LabaSelect, {}}}},
  };
  // These cases compare nothing in the services' lists or the shell's scene changes, because Check
  // doesn't look at them. A function whose result lands there needs a test that reads the bench
  // directly.
  for (const Case& c : cases) Check(c);
}

// Several functions test more than one fact, and the first that fails picks the notice. The rows
// fix that order: 42 complains of pet money even when no pet is carried, and 79 turns away the
// owl, kind 52009, before it looks at growth. Swapping two tests in a function changes the notice
// and fails the row.
TEST(SpecialFunctionCompanions, MarriagePetsHorsesShips) {
  // Limits are given from both sides where it matters: 28 refuses money 1999 and books at 2000,
  // and 148 refuses satiety 10 and enters at 11. Function 21 needs the married flag and a spouse
  // name together. School 23 is asked first by both 20 and 28, and the window's argument, 1 or 0,
  // tells which of them asked.
  const std::vector<Case> cases = {
      {"20 married", 19, 20, 0, {{F::SpouseNamed, 0, 1}}, {}, {}, "你已婚"},
      {"20 school 10 with two tokens",
       19,
       20,
       0,
       {{F::SchoolId, 0, 10}, {F::ItemCount, 50060, 2}},
       {},
       {},
       "俗家弟子才能结婚"},
      {"20 school 19 with its token",
       19,
       20,
       0,
       {{F::SchoolId, 0, 19}, {F::ItemCount, 50521, 1}},
       {},
       {{W::PickMarriagePartner, {}}},
       "请慎重点选你的结婚对象"},
      {"20 school 23 asks first", 19, 20, 0, {{F::SchoolId, 0, 23}}, {}, {{W::AskSectMarriage, {1}}}},
      {"21 flag without a spouse name", 19, 21, 0, {{F::MarriedFlag, 0, 1}}, {}, {}, "你不是已婚者"},
      {"21 married", 19, 21, 0, {{F::MarriedFlag, 0, 1}, {F::SpouseNamed, 0, 1}}, {}, {{W::AskDivorce, {}}}},
      {"28 money 1999", 19, 28, 0, {{F::Money, 0, 1999}}, {}, {}, "钱不够"},
      {"28 money 2000 books", 19, 28, 0, {{F::Money, 0, 2000}}, {"8A 01"}, {}},
      {"28 school 23 asks with tag 0",
       19,
       28,
       0,
       {{F::Money, 0, 2000}, {F::SchoolId, 0, 23}},
       {},
       {{W::AskSectMarriage, {0}}}},
      {"42 pet money before a carried pet",
       19,
       42,
       0,
       {{F::PetMoney, 0, 5}},
       {},
       {},
       "目前Q宝还有金钱或物品,无法寄养"},
      {"42 no pet", 19, 42, 0, {}, {}, {}, "目前无Q宝跟随,无法使用此指令"},
      {"42 boards", 19, 42, 0, {{F::PetCarried, 0, 1}, {F::Money, 0, 1000}}, {"97 0A"}, {}},
      {"79 owl before growth",
       19,
       79,
       0,
       {{F::PetObject, 0, 1}, {F::PetCarried, 0, 1}, {F::PetKind, 0, 52009}},
       {},
       {},
       "猫头鹰和蝙蝠不能开发职业技能"},
      {"79 trains",
       19,
       79,
       0,
       {{F::PetObject, 0, 1},
        {F::PetCarried, 0, 1},
        {F::PetGrowth, 0, 30000},
        {F::Money, 0, 30000},
        {F::PetMood, 0, 50},
        {F::PetFatigue, 0, 199}},
       {"97 1B 00"},
       {}},
      {"67 with a horse", 19, 67, 0, {{F::Horse, 0, 1}}, {}, {}, "已有马匹跟随"},
      {"68 riding", 19, 68, 0, {{F::Horse, 0, 1}, {F::Riding, 0, 1}}, {"9F 02 02", "9F 04"}, {}},
      {"114 no merchant", 19, 114, 0, {}, {}, {}, "不是商人 无法购买枭"},
      {"114 buys",
       19,
       114,
       0,
       {{F::Profession, 0, 138}, {F::RefiningLevel, 0, 76}, {F::UsedPlaces, 0, 299}},
       {"9E 32"},
       {}},
      {"59 state 7", 19, 59, 0, {{F::ShipState, 0, 7}}, {}, {}},
      {"61 marks and sends once", 19, 61, 0, {}, {"9C 32 03"}, {{W::MarkShipArea, {}}}},
      {"61 area marked", 19, 61, 0, {{F::ShipAreaMarked, 0, 1}}, {}, {}},
      {"62 request flag set", 19, 62, 0, {{F::ShipRequestFlag, 0, 1}}, {}, {}},
      {"62 asks control", 19, 62, 0, {}, {"9C 13"}, {{W::SetShipRequestFlag, {}}}},
      {"146 has a shark", 19, 146, 0, {{F::Money, 0, 10000}, {F::Shark, 0, 1}}, {}, {}, "你已经有鲨鱼了！"},
      {"148 enters the race lobby",
       19,
       148,
       0,
       {{F::Shark, 0, 1}, {F::SharkSatiety, 0, 11}},
       {"9F 13"},
       {{W::SharkRace, {}}}},
      {"148 hungry",
       19,
       148,
       0,
       {{F::Shark, 0, 1}, {F::SharkSatiety, 0, 10}},
       {},
       {},
       "饱食度不足，无法参与比赛..."},
      {"57 without the book", 19, 57, 0, {}, {}, {}, "身上无武功手札"},
      {"57 level 45 asks 15000",
       19,
       57,
       0,
       {{F::ItemCount, 40787, 1}, {F::ReadingLevel, 0, 45}, {F::Money, 0, 15000}},
       {},
       {{W::AskRecordArts, {15000}}}},
      {"58 in a team", 19, 58, 0, {{F::InTeam, 0, 1}}, {}, {}},
  };
  for (const Case& c : cases) Check(c);
}

// The fee falls as the reading level rises. Level 0 and the negative level both cost 50000, levels
// 1 and 9 share 40000, and 100, 109 and 500 all cost 5000, so the fee neither grows past the first
// value nor drops to zero at these levels.
TEST(SpecialFunctionCompanions, RecordFeeByReadingLevel) {
  // Level 45 with its fee of 15000 is the same pair that the case of function 57 uses, where the
  // fee reaches the window as its argument. A change to the scale must be made in both places.
  const std::pair<int32_t, int32_t> fees[] = {{0, 50000},  {1, 40000},  {9, 40000},  {45, 15000},
                                              {100, 5000}, {109, 5000}, {500, 5000}, {-3, 50000}};
  // The level is written into the failure text, since the loop runs through one shared line and
  // the fee alone wouldn't tell which pair failed.
  for (const auto& [level, fee] : fees) EXPECT_EQ(RecordArtsFee(level), fee) << level;
}

// Check can't set a scene id or a house door and doesn't look at scene changes, so this test
// drives the bench by hand.
TEST(SpecialFunctionCompanions, LeavingTheHouseAsksForTheStreet) {
  Bench b;
  b.scene.SceneId = 23001;
  // The fake door answers only when it is asked for exactly this scene, and its default of -1
  // matches no house. It must equal the SceneId set above, or the function finds no street to
  // leave to.
  b.services.doorScene = 23001;
  b.Run(19, 58);
  // Street, place and facing are the values the fake door hands out, so a match shows that they
  // travel unchanged from the door to the scene request.
  EXPECT_EQ(b.shell.changes, std::vector<std::string>{"21001 100,200 3"});
  // The pending mark is set by the function itself, as the fake shell does no more than record the
  // request.
  EXPECT_EQ(b.scene.SceneChangePending, 1);
  EXPECT_EQ(b.services.windows, (std::vector<special_bench::Window>{{W::StopOwnPerson, {}}}));
  const std::vector<std::string> sent = b.SentHex();
  // This has to stop the test on failure, because the next check reads the first message and an
  // empty list has none.
  ASSERT_EQ(sent.size(), 1u);
  // Eight characters are three bytes in hex with the two spaces between them. The rest of the
  // message is left unchecked.
  EXPECT_EQ(sent[0].substr(0, 8), "24 05 02");
  EXPECT_TRUE(b.Ended());
}

// Two refusals look alike from outside but differ in the notice: a token in the bag makes 124 tell
// the waiting time, while 153 ends without a word. The rows keep both behaviours apart, along with
// merchants, who are turned away silently by 210.
TEST(SpecialFunctionChallenges, TokensGatesAndBattles) {
  // The waiting time in the notice grows with the token's grade: grade 3 gives 15 minutes and
  // grade 1 gives 5, so five minutes a grade. These notices carry colour 2, the others colour 0.
  // The ninth byte of the start message differs between 124 and 125, 0E against 0F. For 176, a row
  // with experience alone must reach the fame notice, which proves experience is tested first. For
  // 222, the token sends at once even in a team and with no experience.
  const std::vector<Case> cases = {
      {"124 token grade 3",
       19,
       124,
       0,
       {{F::BagFiveGrade, 51869, 3}},
       {},
       {},
       "已开启过此战役,尚需等待 15分,方可在启动",
       2},
      {"124 second token",
       19,
       124,
       0,
       {{F::BagFiveGrade, 51870, 1}},
       {},
       {},
       "已开启过此战役,尚需等待 5分,方可在启动",
       2},
      {"124 starts",
       19,
       124,
       0,
       {{F::OnlineTime, 0, kSpecOnline}},
       {"30 00 00 00 00 01 01 00 0E 00 00 9C 7F 0C 00"},
       {}},
      {"125 kind 15",
       19,
       125,
       0,
       {{F::OnlineTime, 0, kSpecOnline}},
       {"30 00 00 00 00 01 01 00 0F 00 00 E7 41 0F 00"},
       {}},
      {"153 token 64012 ends silently",
       19,
       153,
       0,
       {{F::BagFiveGrade, 64012, 1}, {F::OnlineTime, 0, kSpecOnline}},
       {},
       {}},
      {"210 merchant silently",
       19,
       210,
       0,
       {{F::Profession, 0, 12}, {F::OnlineTime, 0, kSpecOnline}},
       {},
       {}},
      {"210 token", 19, 210, 0, {{F::BagFiveGrade, 64598, 1}}, {}, {}, "玩家条件不符。"},
      {"128 NPC 59005 starts nothing", 19, 128, 0, {}, {}, {}, nullptr, 0, false, 59005},
      {"128 NPC 59024",
       19,
       128,
       0,
       {},
       {"30 00 00 00 00 01 01 00 03 00 00 BD DE 00 00"},
       {},
       nullptr,
       0,
       false,
       59024},
      {"154 first token",
       19,
       154,
       0,
       {{F::BagFiveGrade, 64019, 1}},
       {},
       {},
       "hero 休息是为了走更长远的路，请等现实时间3小时再来打吧！毕竟哪来那么多辽国兵让你杀！"},
      {"154 enters", 19, 154, 0, {{F::OnlineTime, 0, kSpecOnline}}, {"D1 01 01"}, {}},
      {"177 gate", 19, 177, 0, {}, {}, {}, "上线时数,需大于25小时才能开启此战役"},
      {"127 money 299",
       19,
       127,
       0,
       {{F::OnlineTime, 0, kSpecOnline}, {F::Money, 0, 299}},
       {},
       {},
       "玩家身上无足够金额！"},
      {"140 online 1199", 19, 140, 0, {{F::OnlineTime, 0, 1199}}, {}, {}, "『参赛资格不符』"},
      {"176 experience 4999999", 19, 176, 0, {{F::PracticalExperience, 0, 4999999}}, {}, {}, "实战不足500万"},
      {"176 experience 5000000 then fame",
       19,
       176,
       0,
       {{F::PracticalExperience, 0, 5000000}},
       {},
       {},
       "名声不足5万"},
      {"176 passes",
       19,
       176,
       0,
       {{F::PracticalExperience, 0, 5000000},
        {F::Fame, 0, 50000},
        {F::JianghuExperience, 0, 50000},
        {F::Money, 0, 250000},
        {F::OnlineTime, 0, kSpecOnline}},
       {"31 5F"},
       {}},
      {"222 total 4999999", 19, 222, 0, {{F::TotalExperience, 0, 4999999}}, {}, {}, "实战不足500万"},
      {"222 token sends at once",
       19,
       222,
       0,
       {{F::BagFiveGrade, 64637, 1}, {F::InTeam, 0, 1}},
       {"31 B6 01"},
       {}},
      {"212 signed up",
       19,
       212,
       0,
       {{F::Money, 0, 5000}, {F::BagFiveGrade, 64609, 1}},
       {},
       {},
       "您已经报名过了。"},
      {"217 five members",
       19,
       217,
       0,
       {{F::OnlineTime, 0, 576}, {F::InTeam, 0, 1}, {F::TeamLeader, 0, 1}, {F::GroupMembers, 0, 5}},
       {},
       {},
       "组队人数未满七人"},
      {"217 six members and the item",
       19,
       217,
       0,
       {{F::OnlineTime, 0, 576},
        {F::InTeam, 0, 1},
        {F::TeamLeader, 0, 1},
        {F::GroupMembers, 0, 6},
        {F::ItemCount, 58943, 1}},
       {"31 B0"},
       {}},
      {"217 without the item",
       19,
       217,
       0,
       {{F::OnlineTime, 0, 576}, {F::InTeam, 0, 1}, {F::TeamLeader, 0, 1}, {F::GroupMembers, 0, 6}},
       {},
       {},
       "你身上没有此活动物品"},
      {"219 arms the pointer",
       19,
       219,
       0,
       {{F::OnlineTime, 0, kSpecOnline}, {F::Money, 0, 9999}},
       {},
       {{W::PickPersonInfo, {}}}},
  };
  // The expected notices are written in UTF-8 and converted to GB2312 by Check before the
  // comparison, and a name inside one, as for 154, is the fixed "hero" of the fake services.
  for (const Case& c : cases) Check(c);
}

// Many rows look for a record that matches the worn weapon. For 183 both the item and its own
// number must agree, here in record 20, and for 143 the number alone is given, in record 3.
// Without a match 143 sends nothing and shows no notice.
TEST(SpecialFunctionRequests, ContestsAndPlainRequests) {
  // Numbers go out low byte first: own number 0x1234 appears as 34 12, and school 130 as 82 00 00
  // 00. School 12 is sent as 65 00 00 00, which is the same 101 that function 122 passes to its
  // window. In 118 the experience, fame and first art are set high enough for 119 in the second
  // art to be what fails. With all four arts at 120 the inner art 4030 is reached.
  const std::vector<Case> cases = {
      {"0 stays for the server", 19, 0, 0, {}, {"57 03"}, {}, nullptr, 0, true},
      {"48 action 8", 19, 48, 0, {}, {"94 08"}, {}},
      {"86 simplified", 19, 86, 0, {{F::SimplifiedChinese, 0, 1}, {F::InGroup, 0, 1}}, {}, {}},
      {"86 no group", 19, 86, 0, {}, {}, {}, "你尚未组队无法报名"},
      {"87 no group", 19, 87, 0, {}, {}, {}, "你尚未组队无法取消报名"},
      {"86 member, not leader", 19, 86, 0, {{F::InGroup, 0, 1}}, {}, {}, "你不是队长"},
      {"87 leader", 19, 87, 0, {{F::InGroup, 0, 1}, {F::TeamLeader, 0, 1}}, {"9B 0C"}, {}},
      {"121 school 12", 19, 121, 0, {{F::SchoolId, 0, 12}}, {"9B 08 65 00 00 00"}, {}},
      {"121 school 130", 19, 121, 0, {{F::SchoolId, 0, 130}}, {"9B 08 82 00 00 00"}, {}},
      {"84 no organisation", 19, 84, 0, {}, {}, {}, "你不是组织成员"},
      {"25 with the ticket", 19, 25, 0, {{F::BagThreeHolds, 40322, 1}}, {"85"}, {}},
      {"118 second art",
       19,
       118,
       0,
       {{F::PracticalExperience, 0, kSpecEnough},
        {F::Fame, 0, 500},
        {F::JianghuExperience, 0, 500},
        {F::BasicArtLevel, 1, 120},
        {F::BasicArtLevel, 2, 119}},
       {},
       {},
       "基本身法等级不足 无法舒精活脉"},
      {"118 inner art 4030",
       19,
       118,
       0,
       {{F::PracticalExperience, 0, kSpecEnough},
        {F::Fame, 0, 500},
        {F::JianghuExperience, 0, 500},
        {F::BasicArtLevel, 1, 120},
        {F::BasicArtLevel, 2, 120},
        {F::BasicArtLevel, 3, 120},
        {F::BasicArtLevel, 4, 120},
        {F::InnerForceArt, 0, 4030}},
       {},
       {},
       "勾选影响精气神的内功,无法舒精活脉"},
      {"126 NPC 59010", 19, 126, 0, {}, {"31 0C 03"}, {}, nullptr, 0, false, 59010},
      {"126 other NPC", 19, 126, 0, {}, {}, {}, nullptr, 0, false, 59011},
      {"173 third play mode", 19, 173, 0, {{F::PlayModeFlag, 3, 1}}, {"31 44"}, {}},
      {"173 off", 19, 173, 0, {}, {}, {}},
      {"182", 19, 182, 0, {}, {"31 6B"}, {}},
      {"230", 19, 230, 0, {}, {"31 C2 02"}, {}},
      {"218 in a team", 19, 218, 0, {{F::InTeam, 0, 1}}, {}, {}, "组队不能进入"},
      {"198 outside the gate scenes",
       19,
       198,
       0,
       {{F::OwnScene, 0, 100}},
       {"31 8A 02 00"},
       {},
       nullptr,
       0,
       false,
       60918},
      {"198 inside", 19, 198, 0, {{F::OwnScene, 0, 15940}}, {"31 B4 03 02"}, {}, nullptr, 0, false, 60918},
      {"199 scene 15949", 19, 199, 0, {{F::OwnScene, 0, 15949}}, {"31 B4 04"}, {}},
      {"199 other scene", 19, 199, 0, {{F::OwnScene, 0, 15948}}, {}, {}},
      {"232 without an organisation",
       19,
       232,
       0,
       {{F::PracticalExperience, 0, 50000000}},
       {},
       {},
       "没有组织不能使用"},
      {"143 no weapon", 19, 143, 0, {}, {}, {}, "请先装备属性武器"},
      {"143 record 3",
       19,
       143,
       0,
       {{F::EquippedWeapon, 0, 15903},
        {F::WeaponOwnNumber, 0, 0x1234},
        {F::Money, 0, 300000},
        {F::ItemCount, 44015, 1},
        {F::CultivatedWeapon, 3, 0x1234}},
       {"31 39 34 12"},
       {}},
      {"143 no matching record",
       19,
       143,
       0,
       {{F::EquippedWeapon, 0, 15903},
        {F::WeaponOwnNumber, 0, 0x1234},
        {F::Money, 0, 300000},
        {F::ItemCount, 44015, 1}},
       {},
       {}},
      {"144 low gauge",
       19,
       144,
       0,
       {{F::EquippedWeapon, 0, 15901},
        {F::Money, 0, 500000},
        {F::Gauge, 1, 3},
        {F::GaugeMax, 1, 10},
        {F::Gauge, 2, 5},
        {F::GaugeMax, 2, 5}},
       {},
       {},
       "精气神不足"},
      {"183 no ancient weapon", 19, 183, 0, {}, {}, {}, "请先装备上古武器"},
      {"183 record 20",
       19,
       183,
       0,
       {{F::EquippedWeapon, 0, 900},
        {F::WeaponOwnNumber, 0, 7},
        {F::AncientWeaponItem, 20, 900},
        {F::AncientWeaponNumber, 20, 7}},
       {"31 75 07 00"},
       {}},
      {"142 merchant",
       19,
       142,
       0,
       {{F::OnlineTime, 0, kSpecOnline}, {F::Profession, 0, 18}},
       {},
       {},
       "商人不能拥有此武器"},
      {"142 both records in use",
       19,
       142,
       0,
       {{F::OnlineTime, 0, kSpecOnline}, {F::CultivatedWeapon, 1, 5}, {F::CultivatedWeapon, 2, 6}},
       {},
       {},
       "养成武器数量上限已满"},
      {"201 places",
       19,
       201,
       0,
       {{F::ItemSlots, 44091, 10}, {F::ItemSlots, 37185, 3}, {F::Money, 0, 3600000}},
       {},
       {{W::FeatureChoiceList, {34}}}},
      {"202 without an offering", 19, 202, 0, {{F::GuardianFlag, 1, 1}}, {}, {}, "没有寄祀的守护神"},
      {"216 a force slot in use", 19, 216, 0, {{F::ForceSlotInUse, 6, 1}}, {}, {}, "请先卸劲"},
  };
  // Expected messages are prefixes, so a row passes when the message goes on after the bytes it
  // names. Their number is exact, though: an extra message fails the case.
  for (const Case& c : cases) Check(c);
}

// These blocks read what Check leaves out: the whole text of a message, the contents of a list,
// and the busy mark of the event pack.
TEST(SpecialFunctionRequests, CommandTextAndLists) {
  {
    Bench b;
    // The length has to be given, because the third byte is zero. Built from the literal alone,
    // the string would end there and hold two bytes instead of four.
    b.services.command = std::string("\x31\x07\x00\x41", 4);
    b.Run(19, 223);
    // The whole message is compared here, not a prefix, so the zero byte and the one after it must
    // both survive the way to the link.
    EXPECT_EQ(b.SentHex(), std::vector<std::string>{"31 07 00 41"});
    EXPECT_TRUE(b.Ended());
  }
  {
    Bench b;
    // One item of a run of five is carried. It decides which item is converted and which four are
    // offered.
    b.Set({{F::ItemCount, 37311, 1}});
    b.Run(19, 216);
    ASSERT_EQ(b.services.lists.size(), 1u);
    const TSpecialList& list = b.services.lists[0];
    // The carried 37311 is missing from its own list of targets. The fake ItemName puts the number
    // in the text, so the lines show which items were named and in which order.
    EXPECT_EQ(list.lines, (std::vector<std::string>{"item37309", "item37310", "item37312", "item37313"}));
    // 37311 is the third of the numbers 37309 to 37313, counted from one, so the source is 3.
    EXPECT_EQ(list.sourceNumber, 3);
    // The list carries the name of its handler as text, and an answer is registered under such a
    // name, as the list window test further down does.
    EXPECT_EQ(list.callback, "OnElixirConvertChoice");
  }
  {
    Bench b;
    b.Run(19, 208);
    ASSERT_EQ(b.services.lists.size(), 1u);
    EXPECT_EQ(b.services.lists[0].lines.size(), 4u);
    // The stored counts are cleared once, by the same run that shows the list and sends the
    // requests.
    EXPECT_EQ(b.services.windows, (std::vector<special_bench::Window>{{W::ClearBoardListCounts, {}}}));
    const std::vector<std::string> sent = b.SentHex();
    // Two messages must be there before either is read by index below.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].substr(0, 8), "31 AA 01");
    // The two requests differ in their third byte, 01 and then 03, and their order is part of the
    // expectation.
    EXPECT_EQ(sent[1].substr(0, 8), "31 AA 03");
  }
  {
    Bench b;
    b.Run(19, 0);
    // The bench starts the pack with Busy at 0, so the 1 comes from the function. The row for 0 in
    // the cases above checks the message and that the effect stays, but not this mark.
    EXPECT_EQ(b.pack.Busy, 1);
  }
}

// In this family the code picks the function and the parameter picks a variant of it, so one code
// can send, open a window or do nothing. Function 45 sends for parameter 3 and is silent for 4,
// and 37 sends for 4 and ends quietly for 5.
TEST(SecondSpecialFunctions, ParametersAndRequests) {
  // The parameters are chosen so that the conversion shows. For 10, 0x1FF goes out as FF 00 00 00,
  // so the low byte alone is kept. For 33, parameter 1 ends in 01 and parameter 6 in hex 20, which
  // is one bit at place parameter minus one. For 49, the person id 0x01020304 has four different
  // bytes and arrives as 04 03 02 01. For 47, the 11 and 22 are the fixed position that the fake
  // gives for the subject.
  const std::vector<Case> cases = {
      {"1 all mercenary slots",
       27,
       1,
       0,
       {{F::AllMercenarySlotsUsed, 0, 1}},
       {},
       {},
       "你目前拥有的佣兵人数已达最大数量,无法再雇用佣兵!"},
      {"2 zone command", 27, 2, 9, {}, {"92 01 09"}, {}},
      {"3 not the leader", 27, 3, 4, {{F::OrgRank, 0, 2}}, {}, {}, "非帮主"},
      {"3 asks the bid", 27, 3, 4, {{F::OrgRank, 0, 1}}, {}, {{W::SetBidTarget, {4}}, {W::AskBidPrice, {4}}}},
      {"5 ticket already open", 27, 5, 2, {{F::WindowOpen, int32_t(W::CartTicket), 1}}, {}, {}},
      {"10 contest", 27, 10, 0x1FF, {}, {"9B 08 FF 00 00 00"}, {}},
      {"33 param 9 sends empty", 27, 33, 9, {}, {"A3 12"}, {}},
      {"33 param 1", 27, 33, 1, {}, {"A3 12 7F E3 00 00 C8 01"}, {}},
      {"33 param 6", 27, 33, 6, {}, {"A3 12 7F E3 00 00 C8 20"}, {}},
      {"36 param 3", 27, 36, 3, {}, {"9E"}, {{W::LogisticsChoice, {2}}}},
      {"37 param 4", 27, 37, 4, {}, {"31 1C 06"}, {}},
      {"37 param 5 ends", 27, 37, 5, {}, {}, {}},
      {"39 param 1 ends", 27, 39, 1, {{F::OnlineTime, 0, kSpecOnline}}, {}, {}},
      {"39 token",
       27,
       39,
       2,
       {{F::BagFiveGrade, 51858, 2}},
       {},
       {},
       "已开启过此战役,尚需等待 10分,方可在启动",
       2},
      {"39 starts",
       27,
       39,
       2,
       {{F::OnlineTime, 0, kSpecOnline}},
       {"30 00 00 00 00 01 01 00 0E 00 00 C8 53 07 00"},
       {}},
      {"44 param 2 no war", 27, 44, 2, {}, {}, {}, "总坛攻防战尚未开始"},
      {"45 param 3", 27, 45, 3, {}, {"A6 08 03"}, {}},
      {"45 param 4", 27, 45, 4, {}, {}, {}},
      {"47 NPC outside the range", 27, 47, 5, {}, {}, {}, nullptr, 0, false, 41244},
      {"47 mechanism", 27, 47, 5, {}, {}, {{W::MovingMechanism, {3, 11, 22}}}, nullptr, 0, false, 41234},
      {"49 param 1",
       27,
       49,
       1,
       {{F::PersonId, 0, 0x01020304}},
       {"31 AE 03 04 03 02 01 58 02 00 00 01 00"},
       {}},
      {"50 param 2 online", 27, 50, 2, {{F::Money, 0, 88888}}, {}, {}, "上线时数不足"},
      {"50 param 2",
       27,
       50,
       2,
       {{F::Money, 0, 88888}, {F::OnlineTime, 0, kSpecOnline}},
       {},
       {{W::SlotMachine, {9}}}},
      {"52 param 4 without the box", 27, 52, 4, {}, {}, {}, "身上无聚宝盒"},
      {"52 param 4 with the box", 27, 52, 4, {{F::ItemCount, 33250, 1}}, {}, {}},
      {"52 param 2 money 399999",
       27,
       52,
       2,
       {{F::ItemCount, 33250, 1}, {F::Money, 0, 399999}},
       {},
       {},
       "金钱不足"},
      {"52 param 2", 27, 52, 2, {{F::ItemCount, 33250, 1}, {F::Money, 0, 400000}}, {"31 C1 02"}, {}},
  };
  // The rows for 50 and 52 meet every earlier condition and miss a single one, so the notice can
  // be laid to that test: 88888 in money with no online time, or the box with 399999.
  for (const Case& c : cases) Check(c);
}

// Function 12 keeps its effect at the head of the queue while the pointer is out, whereas the tool
// group list of function 33 lets its effect end as soon as the list is shown.
TEST(SecondSpecialFunctions, TimedPointerStaysAndToolGroups) {
  {
    Bench b;
    b.Run(27, 12, 30);
    // The parameter is multiplied by 1000 on its way to the window: 30 becomes 30000.
    EXPECT_EQ(b.services.windows, (std::vector<special_bench::Window>{{W::TimedPointer, {30000}}}));
    // The scene is marked as working besides keeping the effect, so both must be undone before the
    // queue can go on.
    EXPECT_EQ(b.scene.Working, 1);
    EXPECT_TRUE(b.Stayed());
  }
  {
    Bench b;
    // Parameter 3 opens a list, unlike 1, 6 and 9 of the same function, which send a message
    // straight away.
    b.Run(27, 33, 3);
    ASSERT_EQ(b.services.lists.size(), 1u);
    const std::vector<std::string>& lines = b.services.lists[0].lines;
    // The lines are read by index up to 26, the last of 27, so a shorter list has to stop the test
    // here.
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[0], Utf8ToGb("进阶渔夫工具组"));
    EXPECT_EQ(lines[3], Utf8ToGb("进阶日系农夫工具组"));
    EXPECT_EQ(lines[26], Utf8ToGb("进阶星系伐木工具组"));
    // The scroll bar travels with the list as plain numbers, so a wrong layout can be caught here
    // without drawing a window.
    const TSpecialScrollBar& bar = b.services.lists[0].scrollBar;
    EXPECT_EQ(bar.left, 361);
    EXPECT_EQ(bar.heightLess, 87);
    EXPECT_EQ(bar.picturesB, (std::array<int32_t, 2>{362, 313}));
    EXPECT_EQ(bar.shift, (std::array<int32_t, 2>{-2, -28}));
    // Showing the list sends nothing.
    EXPECT_TRUE(b.SentHex().empty());
    EXPECT_TRUE(b.Ended());
  }
}

}  // namespace

namespace {

// Until the feature windows fill the special functions' services, their lists show in the list window.
TEST(SpecialFunctionRoleFacts, ListsShowInTheListWindow) {
  Bench b;
  // This must come after the bench, which puts its fake services into the same slot as it is
  // built. Declared earlier, it would be covered by the fake and the list would be recorded there
  // instead of reaching the window.
  ScopedGlobal<TSpecialFunctionServices> noServices{SpecialFunctionServices, nullptr};
  std::vector<int32_t> picks;
  // The answer holds a reference to picks, so it must not stay registered after this test returns.
  SetSpecialListAnswer("OnTokenQueryChoice", [&](int32_t row) { picks.push_back(row); });
  b.Run(19, 227);
  // The form is a global that the run is expected to create, and every check below reads through
  // it.
  ASSERT_NE(Dox_Form, nullptr);
  EXPECT_TRUE(Dox_Form->Showing);
  EXPECT_EQ(Dox_Form->Mode, 2);
  EXPECT_EQ(Dox_Form->Title, Utf8ToGb("请点选要查询的物品效用"));
  EXPECT_EQ(Dox_Form->Lines.size(), 2U);
  // The handler is called on the next line, so it must be set first.
  ASSERT_TRUE(Dox_Form->OnChoose);
  Dox_Form->OnChoose(2);
  // The row number comes through the window and the registered answer unchanged: choosing 2 yields
  // 2.
  EXPECT_EQ(picks, (std::vector<int32_t>{2}));
  // Clearing the answer takes away the reference to the local vector before that vector is
  // destroyed.
  SetSpecialListAnswer("OnTokenQueryChoice", nullptr);
  // The bench has no member that owns the list window, so the test frees it itself.
  delete Dox_Form;
}

}  // namespace

namespace {

// The functions that do nothing have no row; every other function of 0..236 (231 waits) has one.
TEST(SpecialFunctionRules, EveryFunctionHasARowUnlessItDoesNothing) {
  // Code 231 is listed although its effect stays, because it has no row either. A function that
  // gains a row must be taken out of this list or of the ranges below.
  std::vector<int32_t> idle = {2,   22,  30,  31,  33,  54,  55,  56,  65,  66,  82,  89,
                               103, 111, 113, 116, 119, 120, 137, 138, 139, 151, 159, 231};
  // Both ends belong to the range, so 184 to 191 adds eight codes, including the 191 that an
  // earlier case runs.
  const auto addRange = [&idle](int32_t from, int32_t to) {
    for (int32_t code = from; code <= to; ++code) idle.push_back(code);
  };
  addRange(70, 77);
  addRange(91, 98);
  addRange(105, 109);
  addRange(161, 172);
  addRange(184, 191);
  for (int32_t code = 0; code <= 236; ++code) {
    const bool isIdle = std::find(idle.begin(), idle.end(), code) != idle.end();
    // Comparing the two truths catches both mistakes: an idle code that has a row, and a working
    // code that has lost its row.
    EXPECT_EQ(FindSpecialFunctionRow(code) == nullptr, isIdle) << code;
  }
  // Together with the two loops below, these are the second family's codes without a row for any
  // parameter tried.
  std::vector<int32_t> secondIdle = {7, 8, 11, 34, 35};
  for (int32_t code = 13; code <= 31; ++code) secondIdle.push_back(code);
  for (int32_t code = 40; code <= 43; ++code) secondIdle.push_back(code);
  // The codes just outside, 0 and 53, are covered by cases of the first test, which expect them to
  // do nothing.
  for (int32_t code = 1; code <= 52; ++code) {
    const bool isIdle = std::find(secondIdle.begin(), secondIdle.end(), code) != secondIdle.end();
    bool anyRow = false;
    // Rows depend on the parameter too, so a code counts as served as soon as one value from 0 to
    // 9 finds a row. A code whose rows all lay above 9 would look idle here.
    for (int32_t param = 0; param <= 9 && !anyRow; ++param)
      anyRow = FindSecondSpecialRow(code, param) != nullptr;
    EXPECT_EQ(!anyRow, isIdle) << code;
  }
}

}  // namespace
