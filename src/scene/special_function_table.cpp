// The functions of event effect kind 19 as table rows: service windows, marriage and companions, ships
// and houses, challenges and event battles, contests, plain server requests and choice lists; the
// functions whose work does not fit a row have a step of their own here.
#include <algorithm>
#include <map>

#include "common/format.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "scene/event_pack.h"
#include "scene/scene_ctrl.h"
#include "scene/special_functions.h"
#include "services/shell_services.h"

using namespace special_rows;
using F = TOwnFact;
using W = TFeatureWindow;
using Op = TTestOp;

namespace {

// Row actions run long after the table was built, so they ask for the sender at the time of use. A
// null sender drops the send alone; the other steps of the function go on.
Tqo_MsgSender* Sender() {
  return qo_MsgSender;
}

// --- Service windows.

void OpenPostOffice(TSpecialRun& run) {
  run.Open(W::PostOffice);
  run.RawHex("3B");
}

// Code 8 comes here with mode 0 and code 10 with mode 1. The open request is sent ahead of the
// window, and it does not carry the mode; only the window learns it.
void OpenBankInMode(TSpecialRun& run, int32_t mode) {
  if (Sender() != nullptr) Sender()->SendOpenBank();
  run.Open(W::BankMode, {mode});
}

// Code 32 passes mode 0 and code 34 passes mode 2. Without a subject there is no jail kind to ask
// for, so the window gets -1 and no choice is sent.
void OpenJailList(TSpecialRun& run, int32_t mode) {
  if (run.subject == nullptr) {
    run.Open(W::JailList, {mode, -1});
    return;
  }
  const int32_t jail = run.services.SubjectJailKind(run.subject);
  run.Open(W::JailList, {mode, jail});
  // The request takes the jail kind as 16 bits, while the window above was given the full number.
  if (Sender() != nullptr) Sender()->SendJailChoice(static_cast<uint16_t>(jail));
}

// The row for code 47 runs this only while the talk window is closed. The NPC number is set before
// the state is looked at, so it is set even in a state that opens nothing.
void OpenSummitTalk(TSpecialRun& run) {
  if (run.subject != nullptr) run.Open(W::SetCommandNpc, {run.services.SubjectNpcNumber(run.subject)});
  switch (run.Fact(F::SummitState)) {
    case 1:
      run.Open(W::NpcTalk, {3});
      break;
    case 0:
      // In state 0 one piece of item 53071 is enough to be offered the battle; without it the talk
      // opens with 4 in place of the 3 used for state 1.
      if (run.Fact(F::ItemCount, 53071) >= 1) {
        run.Open(W::JoinSummitBattle);
      } else {
        run.Open(W::NpcTalk, {4});
      }
      break;
    default:
      break;
  }
}

// Being in a team or having the window open already ends this without a notice. Codes 63 and 64
// test the amusement hall in their rows first; code 69 has no such test.
void OpenMainSelect(TSpecialRun& run, int32_t a, int32_t b) {
  if (run.Fact(F::InTeam) != 0 || run.WindowOpen(W::MainSelect)) return;
  run.Open(W::MainSelect, {a, b});
}

// The same guard that WinIfAbsent gives a row, for a step that has other work to do before opening
// the machine.
void OpenSlotMachine(TSpecialRun& run, int32_t ticket) {
  if (!run.WindowOpen(W::SlotMachine)) run.Open(W::SlotMachine, {ticket});
}

// School numbers up to 100 are replaced by 101: 0 and 100 both give 101, while 105 stays 105.
// Codes 121 and 122 both rely on this, one for a request and one for a window.
int32_t OwnSchoolOr101(const TSpecialRun& run) {
  const int64_t school = run.Fact(F::SchoolId);
  return school > 100 ? static_cast<int32_t>(school) : 101;
}

void OpenExchangePoint(TSpecialRun& run) {
  // The limit is the last count that still opens the window. With 209 points used it opens and
  // with 210 the notice appears; the extended flag moves that step to 249 and 250.
  const int64_t limit = run.Fact(F::ExtendedArtFlag) != 0 ? 249 : 209;
  if (run.Fact(F::SpecialArtPointsUsed) > limit) {
    run.Notice("无剩余绝技点数");
    return;
  }
  run.Open(W::ExchangePoint);
}

// --- Marriage.

// School 10 and 19 marry with exactly one piece of their token item; school 23 without its item asks
// first, since marrying means leaving the school.
bool SectTokenMissing(const TSpecialRun& run) {
  const int64_t school = run.Fact(F::SchoolId);
  // Exactly one piece is required, so holding two counts as missing just as holding none does.
  if (school == 10) return run.Fact(F::ItemCount, 50060) != 1;
  if (school == 19) return run.Fact(F::ItemCount, 50521) != 1;
  return false;
}
// This does not refuse the marriage. It only tells the callers to open the question window in
// place of their normal last step.
bool SectAsksFirst(const TSpecialRun& run) {
  return run.Fact(F::SchoolId) == 23 && run.Fact(F::ItemCount, 50606) != 1;
}
// Either fact alone counts as married here, whereas the divorce row, code 21, wants both of them
// to be set.
bool Married(const TSpecialRun& run) {
  return run.Fact(F::MarriedFlag) != 0 || run.Fact(F::SpouseNamed) != 0;
}

// The checks return one by one, so one notice is shown at most: a married player hears of that
// before the token is looked at. The partner choice and its notice are reached when no check
// applies.
void Propose(TSpecialRun& run) {
  if (Married(run)) return run.Notice("你已婚");
  if (SectTokenMissing(run)) return run.Notice("俗家弟子才能结婚");
  // The value tells the question window where it was opened from: 1 for a proposal here, 0 for the
  // booking in BookWedding.
  if (SectAsksFirst(run)) return run.Open(W::AskSectMarriage, {1});
  run.Open(W::PickMarriagePartner);
  run.Notice("请慎重点选你的结婚对象");
}

// The order differs from Propose: token, money, marriage, then the school question. A player of
// school 23 is therefore asked only once the money and the unmarried state are settled.
void BookWedding(TSpecialRun& run) {
  if (SectTokenMissing(run)) return run.Notice("俗家弟子才能结婚");
  // 1999 is refused and 2000 is enough.
  if (run.Fact(F::Money) <= 1999) return run.Notice("钱不够");
  if (Married(run)) return run.Notice("已婚者不能预约婚礼");
  if (SectAsksFirst(run)) return run.Open(W::AskSectMarriage, {0});
  // The single byte selects the wedding command. Codes 29 and 39 send the same command with 09 and
  // 0D from their rows.
  if (Sender() != nullptr) Sender()->SendWeddingCmd(std::string(1, '\x01'));
}

// --- Ships, horses and the house.

void ShipCommand(uint8_t sub, const std::string& text) {
  // The sender ends the head effect as part of sending.
  if (Sender() != nullptr) Sender()->SendShipCmd(sub, text);
}

// Two silent refusals come first: scene 9857 while the hall war fact is nonzero, and a request
// flag that is already set.
void RequestShipControl(TSpecialRun& run) {
  if (run.scene.SceneId == 9857 && run.Fact(F::HallWar) != 0) return;
  if (run.Fact(F::ShipRequestFlag) != 0) return;
  // The flag is set before the command, so a repeated event stops at the test above. ShipCommand
  // has to come last, because sending ends the head effect.
  run.Open(W::SetShipRequestFlag);
  ShipCommand(19, {});
}

void StableHorse(TSpecialRun& run) {
  // A rider sends horse command 2 first; the stable request below follows whether or not the
  // player was riding.
  if (run.Fact(F::Riding) != 0 && Sender() != nullptr) Sender()->SendHorseCmd(2);
  run.RawHex("9F 04");
}

void AskRecordArts(TSpecialRun& run) {
  // Exactly one notebook is required; two pieces are refused with the same notice as none.
  if (run.Fact(F::ItemCount, 40787) != 1) return run.Notice("身上无武功手札");
  const int32_t fee = RecordArtsFee(static_cast<int32_t>(run.Fact(F::ReadingLevel)));
  // Money equal to the fee is enough. The notice carries a number, so its text is converted to GB
  // first and the digits are appended; ASCII digits have the same bytes in GB. NoticeGb then takes
  // the finished text.
  if (run.Fact(F::Money) < fee) return run.NoticeGb(GB("钱不够，纪录费用：") + std::to_string(fee));
  run.Open(W::AskRecordArts, {fee});
}

// The row for code 58 lets this run only outside a team.
void LeaveHouse(TSpecialRun& run) {
  int32_t street = 0, x = 0, y = 0, facing = 0;
  // A scene with no known house door returns here, before the busy state, the pending flag or the
  // person has been touched.
  if (!run.services.HouseDoorOf(run.scene.SceneId, street, x, y, facing)) return;
  if (Sender() != nullptr) Sender()->SendBusyState(2);
  // The pending flag and its tick are set, and the own person is stopped, before the change is
  // asked for. The scene is thus already marked as changing when the request is made.
  run.scene.SceneChangePending = 1;
  run.scene.ChangeAskedAt = FrameTick;
  run.Open(W::StopOwnPerson);
  if (ShellServices != nullptr) {
    ShellServices->RequestSceneChange(static_cast<uint16_t>(street), static_cast<uint16_t>(x),
                                      static_cast<uint16_t>(y), static_cast<uint8_t>(facing));
  }
}

// --- Challenges and event entries.

void ChallengeByNpc(TSpecialRun& run) {
  // A table is needed because the NPC numbers have gaps while the opponents run on without one:
  // 59004 gives 57005 and 59006 gives 57006. The missing NPCs 59005, 59009, 59010 and 59013 are
  // served by CallNpcValue.
  static const std::map<int32_t, uint32_t> kOpponents = {
      {59000, 57001}, {59001, 57002}, {59002, 57003}, {59003, 57004}, {59004, 57005}, {59006, 57006},
      {59007, 57007}, {59008, 57008}, {59011, 57009}, {59012, 57010}, {59014, 57011}, {59015, 57012},
      {59016, 57013}, {59017, 57014}, {59018, 57015}, {59019, 57016}, {59020, 57017}, {59021, 57018},
      {59022, 57019}, {59023, 57020}, {59024, 57021}};
  if (run.subject == nullptr) return;
  const auto it = kOpponents.find(run.services.SubjectNpcNumber(run.subject));
  // An NPC outside the table starts no battle and shows no notice.
  if (it != kOpponents.end()) run.StartBattle(it->second, 3, 99999);
}

// The text begins with the player's own name, so it is put together in GB and goes through
// NoticeGb. `first` picks the three-hour wording, otherwise the ten-minute one is used.
void RestNotice(TSpecialRun& run, bool first) {
  run.NoticeGb(run.services.OwnName() + " " +
               (first ? GB("休息是为了走更长远的路，请等现实时间3小时再来打吧！毕竟哪来那么多辽国兵让你杀！")
                      : GB("休息是为了走更长远的路，请等现实时间10分钟再来打吧！被人打那么惨还不检讨一下")));
}

// A nonzero grade of either token means the player still has to rest. The first token is looked at
// first, so a player with both sees the three-hour text. The online time is tested only when
// neither is present, and the request goes out last.
void EnterRestedEvent(TSpecialRun& run, int32_t firstToken, int32_t secondToken, const char* request) {
  if (run.Fact(F::BagFiveGrade, firstToken) != 0) return RestNotice(run, true);
  if (run.Fact(F::BagFiveGrade, secondToken) != 0) return RestNotice(run, false);
  if (!run.Passes({Online()})) return;
  run.RawHex(request);
}

// Shared by EnterTrial and the row for code 176, so both refusals read the same.
constexpr const char* kTeamText0 = "不可组队";
constexpr const char* kTeamText1 = "实战不足500万";
constexpr const char* kTeamText5 = "上线时间不足25小时";

void EnterTrial(TSpecialRun& run) {
  // The || of this condition's two early exits matters: a nonzero grade of item 64637 skips the
  // whole list of tests, money included, and goes straight to the request. Otherwise the list must
  // pass.
  if (run.Fact(F::BagFiveGrade, 64637) == 0 &&
      !run.Passes({Need(F::InTeam, Op::Equal, 0, kTeamText0),
                   Need(F::TotalExperience, Op::AtLeast, 5000000, kTeamText1),
                   Need(F::Money, Op::Above, 49999, "钱不够"),
                   Need(F::OnlineTime, Op::Above, 1199, kTeamText5)}))
    return;
  run.RawHex("31 B6 01");
}

void EnterTeamEvent(TSpecialRun& run) {
  bool holds = false;
  // One piece of any of the seven items 58940 to 58946 is enough. Once one is found, the remaining
  // numbers are no longer looked up.
  for (int32_t item = 58940; item <= 58946; ++item) holds = holds || run.Fact(F::ItemCount, item) > 0;
  if (!holds) return run.Notice("你身上没有此活动物品");
  run.RawHex("31 B0");
}

// --- Contests and plain requests.

void RestRequest(TSpecialRun&) {
  // The row for code 0 sets `stays`, unlike most plain requests. The send and the busy mark below
  // each have their own null check and do not depend on each other.
  if (Sender() != nullptr) Sender()->SendCheckedCmd87_3();
  if (Lir_Event != nullptr) Lir_Event->Busy = 1;
}

// The field has four bytes with the school in the first and zeros in the rest. School 105 gives 69
// 00 00 00 in hex; a school of 100 or below is sent as 101, or 65 in hex.
void ContestForSchool(TSpecialRun& run) {
  std::string fields(4, '\0');
  fields[0] = static_cast<char>(OwnSchoolOr101(run) & 0xFF);
  if (Sender() != nullptr) Sender()->SendContestCmd(8, fields);
}

void RelaxMeridians(TSpecialRun& run) {
  static constexpr const char* kInnerNotice = "基本内功等级不足 无法舒精活脉";
  // The last argument of the art tests picks which basic art is meant. Arts 1, 3 and 4 share the
  // inner-force notice and art 2 has its own wording, so the pairing of number and text must be
  // kept when tests are added.
  if (!run.Passes({Need(F::Relaxed, Op::Equal, 0, "你已经是舒精活脉状态 还来找我做什么"),
                   Need(F::PracticalExperience, Op::AtLeast, 20000000, "实战经验不足 无法舒精活脉"),
                   Need(F::Fame, Op::AtLeast, 500, "名声不足 无法舒精活脉"),
                   Need(F::JianghuExperience, Op::AtLeast, 500, "江湖历练不足 无法舒精活脉"),
                   Need(F::BasicArtLevel, Op::AtLeast, 120, kInnerNotice, 1),
                   Need(F::BasicArtLevel, Op::AtLeast, 120, "基本身法等级不足 无法舒精活脉", 2),
                   Need(F::BasicArtLevel, Op::AtLeast, 120, kInnerNotice, 3),
                   Need(F::BasicArtLevel, Op::AtLeast, 120, kInnerNotice, 4)}))
    return;
  // Looked at only after the tests have passed. The listed arts and the whole range 4023 to 4032,
  // both ends included, stop the request with a notice.
  const int64_t art = run.Fact(F::InnerForceArt);
  if (art == 2202 || art == 2203 || art == 3004 || art == 3843 || (art >= 4023 && art <= 4032))
    return run.Notice("勾选影响精气神的内功,无法舒精活脉");
  run.RawHex("9E 38");
}

void CallNpcValue(TSpecialRun& run) {
  // These four NPCs fill the gaps in ChallengeByNpc's table. Their requests differ in the last
  // byte alone, and another NPC sends nothing.
  static const std::map<int32_t, const char*> kRequests = {
      {59005, "31 0C 01"}, {59009, "31 0C 02"}, {59010, "31 0C 03"}, {59013, "31 0C 04"}};
  if (run.subject == nullptr) return;
  const auto it = kRequests.find(run.services.SubjectNpcNumber(run.subject));
  if (it != kRequests.end()) run.RawHex(it->second);
}

void CallNpcValueByte(TSpecialRun& run) {
  if (run.subject == nullptr) return;
  const int32_t npc = run.services.SubjectNpcNumber(run.subject);
  const uint8_t v = run.services.SubjectValueByte(run.subject);
  // The NPC range includes both ends. A value of 0 means there is nothing to send, so it ends the
  // step without a notice.
  if (npc < 56660 || npc > 56665 || v == 0) return;
  // The cast to char appends the value as one raw byte after the two header bytes.
  run.Raw(SpecialHexBytes("31 0D") + static_cast<char>(v));
}

void CallGateNpc(TSpecialRun& run) {
  if (run.subject == nullptr || run.services.SubjectNpcNumber(run.subject) != 60918) return;
  const int32_t v = run.services.SubjectValueWord(run.subject);
  // Only values below 3 go on to a request; from 3 upward nothing happens.
  if (v >= 3) return;
  const int64_t scene = run.Fact(F::OwnScene);
  // The player's own scene decides the form of the request. Outside 15935 to 15949 the value
  // follows as a word, inside it follows as a single byte after a longer header. Scene 15934 takes
  // the first form and 15935 the second.
  if (scene < 15935 || scene > 15949) {
    run.Raw(SpecialHexBytes("31 8A") + SpecialWordBytes(v));
  } else {
    run.Raw(SpecialHexBytes("31 B4 03") + static_cast<char>(v & 0xFF));
  }
}

void CallBySceneOfGate(TSpecialRun& run) {
  const int64_t scene = run.Fact(F::OwnScene);
  // The two scenes exclude each other, so at most one request goes out, and other scenes send
  // nothing. 15949 is also the last scene of the range in CallGateNpc.
  if (scene == 15933) run.RawHex("31 8B");
  if (scene == 15949) run.RawHex("31 B4 04");
}

void SendControlCommand(TSpecialRun& run) {
  // The services supply the complete request, header included, so nothing is put in front of it
  // here.
  run.Raw(run.services.ControlCommandText());
}

// Two tests make one closed range, 15901 to 15906, and share a notice because a weapon on either
// side of it is equally wrong. The money bound is strict: a caller passing 299999 asks for at
// least 300000.
bool WeaponReady(const TSpecialRun& run, int64_t moneyAbove) {
  return run.Passes({Need(F::EquippedWeapon, Op::AtLeast, 15901, "请先装备属性武器"),
                     Need(F::EquippedWeapon, Op::AtMost, 15906, "请先装备属性武器"),
                     Need(F::Money, Op::Above, moneyAbove, "金钱不足")});
}

// Looks for the weapon's own number among four records and sends one request for the first match.
// Without a match nothing is sent and no notice is shown, so the callers must have given their
// notices before.
void SendCultivatedWeapon(TSpecialRun& run, const char* request) {
  // A record with weapon number 0 is empty and matches nothing.
  const int64_t own = run.Fact(F::WeaponOwnNumber);
  for (int32_t k = 1; k <= 4; ++k) {
    if (own != 0 && run.Fact(F::CultivatedWeapon, k) == own) {
      run.Raw(SpecialHexBytes(request) + SpecialWordBytes(static_cast<int32_t>(own)));
      return;
    }
  }
}

void RefineWeapon(TSpecialRun& run) {
  // The material is looked at only after weapon and money have passed, because || stops at the
  // first condition that holds.
  if (!WeaponReady(run, 299999) || !run.Passes({NeedItem(44015, "所需原料不足")})) return;
  SendCultivatedWeapon(run, "31 39");
}

void ChargeWeapon(TSpecialRun& run) {
  if (!WeaponReady(run, 499999)) return;
  for (int32_t g = 1; g <= 3; ++g) {
    // Multiplying by 3 tests for a third without the rounding of a division. With a maximum of
    // 100, 33 is refused because 99 is below 100, and 34 passes.
    if (run.Fact(F::Gauge, g) * 3 < run.Fact(F::GaugeMax, g)) return run.Notice("精气神不足");
  }
  // The test above lets a gauge of 0 through when its maximum is 0 as well, since 0 is not below
  // 0. Gauge 2 must hold at least 1, so it is tested again by itself.
  if (run.Fact(F::Gauge, 2) < 1) return run.Notice("精气神不足");
  SendCultivatedWeapon(run, "31 3A");
}

void AncientWeapon(TSpecialRun& run) {
  const int64_t weapon = run.Fact(F::EquippedWeapon);
  const int64_t own = run.Fact(F::WeaponOwnNumber);
  // Without an equipped weapon the empty records (item 0) would match: nothing is equipped, so none does.
  for (int32_t k = 1; k <= 20 && weapon != 0; ++k) {
    // Item and own number have to match in the same record k. The item alone would not tell two
    // weapons of one kind apart.
    if (run.Fact(F::AncientWeaponItem, k) == weapon && run.Fact(F::AncientWeaponNumber, k) == own) {
      run.Raw(SpecialHexBytes("31 75") + SpecialWordBytes(static_cast<int32_t>(own)));
      return;
    }
  }
  // Reached both with no weapon equipped and with one that none of the 20 records matches.
  run.Notice("请先装备上古武器");
}

// --- Choice lists.

void CultivateWeaponList(TSpecialRun& run) {
  // The limit is reached when records 1 and 2 are both filled; if either is 0, there is room. This
  // is tested before the materials, so a full player is not told about missing ones.
  if (run.Fact(F::CultivatedWeapon, 1) != 0 && run.Fact(F::CultivatedWeapon, 2) != 0)
    return run.Notice("养成武器数量上限已满");
  // The last argument is the item and the one before the notice is the count: two of 44025, three
  // of 44015 and five of 44170. They are only counted here, not used up.
  if (!run.Passes({Need(F::ItemCount, Op::AtLeast, 2, "所需原料不足", 44025),
                   Need(F::ItemCount, Op::AtLeast, 3, "所需原料不足", 44015),
                   Need(F::ItemCount, Op::AtLeast, 5, "所需原料不足", 44170)}))
    return;
  run.Open(W::FeatureChoiceList, {5});
}

void GuardianList(TSpecialRun& run) {
  for (int32_t k = 1; k <= 2; ++k) {
    // A slot counts when its offering is above 0 and its flag is set; one of the two conditions
    // alone is not enough. The first slot that qualifies opens the list, so it opens once even if
    // both do.
    if (run.Fact(F::GuardianOffering, k) > 0 && run.Fact(F::GuardianFlag, k) != 0) {
      run.Open(W::FeatureChoiceList, {35});
      return;
    }
  }
  run.Notice("没有寄祀的守护神");
}

// Converts UTF-8 source text for TSpecialList and keeps the given order. The numbers at the front
// of some lines are part of the text and must be edited by hand when lines move.
std::vector<std::string> GbLines(std::initializer_list<const char*> lines) {
  std::vector<std::string> out;
  for (const char* line : lines) out.push_back(Utf8ToGb(line));
  return out;
}

void SeaHallMenu(TSpecialRun& run) {
  // Designated initializers have to follow the order in which TSpecialList declares its members;
  // those left out take their defaults. The same holds for the other lists in this file.
  TSpecialList list{.picture = "cwugon2",
                    .bounds = {280, 140, 326, 295},
                    .title = GB("海上总坛"),
                    .titleColour = 1344,
                    .titleStyle = true,
                    .leftMargin = 40,
                    .callback = "OnSeaHallMenuChoice",
                    .lines = GbLines({"1.布置海上总坛", "2.蛟龙特殊合成", "3.圣兽喂养", "4.设定收购金额"}),
                    .mode = 2};
  run.services.ShowList(list);
}

void ConfessionMenu(TSpecialRun& run) {
  TSpecialList list{.picture = "add005",
                    .bounds = {280, 120, 210, 238},
                    .title = GB("您要使用下列哪一项功能"),
                    .titleColour = 1397,
                    .callback = "OnConfessionMenuChoice",
                    .lines = GbLines({"观赏告白功能", "我要刊登告白", "我要帮人加油", "我要删除告白"}),
                    .mode = 1,
                    .spacing = 30,
                    .firstLineTop = 70};
  run.services.ShowList(list);
  // The old counts are cleared before the two read requests go out, so they do not stand beside
  // what the new reads bring. The menu itself is already on show by then and does not wait for
  // them.
  run.Open(W::ClearBoardListCounts);
  if (Sender() != nullptr) {
    Sender()->SendMailReadCmd(1);
    Sender()->SendMailReadCmd(3);
  }
}

void HeavenWeaponMenu(TSpecialRun& run) {
  TSpecialList list{.picture = "add004",
                    .bounds = {302, 228, 144, 196},
                    .callback = "OnHeavenWeaponChoice",
                    .lines = GbLines({"制作天勤武器", "强化天勤武器"}),
                    .mode = 1,
                    .spacing = 30,
                    .firstLineTop = 50};
  run.services.ShowList(list);
}

// The common frame of the two elixir menus. The lines are left empty on purpose, and the caller
// has to fill them before it shows the list.
TSpecialList ElixirList(const char* title, const char* callback) {
  return TSpecialList{.picture = "add005",
                      .bounds = {280, 120, 210, 238},
                      .title = Utf8ToGb(title),
                      .titleColour = 2113,
                      .titleTop = 16,
                      .callback = callback,
                      .mode = 1,
                      .spacing = 30,
                      .firstLineTop = 50};
}

void ElixirMenu(TSpecialRun& run) {
  TSpecialList list = ElixirList("选择五行内丹", "OnElixirChoice");
  // All five items are listed whether or not the player holds them, so the line position follows
  // the item number: the third line is 37311.
  for (uint16_t item = 37309; item <= 37313; ++item) list.lines.push_back(run.services.ItemName(item));
  run.services.ShowList(list);
}

// The elixir the role holds is the one to convert (its position 1..5); the others are the choices.
void ElixirConvertMenu(TSpecialRun& run) {
  TSpecialList list = ElixirList("选择要转换的五行内丹", "OnElixirConvertChoice");
  for (uint16_t item = 37309; item <= 37313; ++item) {
    if (run.Fact(F::ItemCount, item) > 0) {
      list.sourceNumber = item - 37309 + 1;
    } else {
      list.lines.push_back(run.services.ItemName(item));
    }
  }
  run.services.ShowList(list);
}

void TokenQueryMenu(TSpecialRun& run) {
  // The row for code 227 has no tests, so this list is shown on every call of that code.
  TSpecialList list{.picture = "cwugon2",
                    .bounds = {280, 140, 326, 295},
                    .title = GB("请点选要查询的物品效用"),
                    .titleColour = 2113,
                    .titleTop = 42,
                    .callback = "OnTokenQueryChoice",
                    .lines = GbLines({"根骨令牌", "胆识令牌"}),
                    .mode = 2};
  run.services.ShowList(list);
}

// Rows of this table are found by code alone, so param is fixed at -1. A function that depends on
// the parameter has to read it inside its step.
TSpecialRow R(int32_t code, std::vector<TSpecialTest> tests, TSpecialAction action, bool stays = false) {
  return TSpecialRow{code, -1, std::move(tests), std::move(action), stays};
}

const char* const kNoPet = "目前无Q宝跟随,无法使用此指令";
// One text for four different causes: growth, money, mood and fatigue. The tests of codes 79 and
// 80 share it, so the notice does not tell which of them failed.
const char* const kPetGrowth = "Q宝成长值不足或修行学费不足也有可能太疲劳或情绪不好 无法修行";
const char* const kShortMoney = "银两不足,无法使用此功能";

// Test groups used by several rows are made once at the top and copied into each row, which keeps
// their limits and notices the same. A change to a group reaches every row that uses it.
std::vector<TSpecialRow> BuildRows() {
  // It has no notice text, unlike most tests here. Codes 4, 5, 9 and 10 use it.
  const TSpecialTest allow = Need(F::AllowAction, Op::NotEqual, 0);
  const std::vector<TSpecialTest> petShop = {
      Need(F::AllPetSlotsUsed, Op::Equal, 0, "你目前拥有的Q宝已达最大数量,无法再雇用!"),
      Need(F::PetCarried, Op::Equal, 0, "身上已有一只Q宝,无法再购买,请先寄养")};
  // Codes 14, 18 and 19 open the same window with different values, so none of them may run while
  // that window or the ten board is open.
  const std::vector<TSpecialTest> lists = {Closed(W::TopList), Closed(W::TenBoard)};
  const std::vector<TSpecialTest> hall = {Need(F::AmusementHall, Op::Equal, 0, "请先离开娱乐场")};
  const std::vector<TSpecialTest> ship = {Need(F::ShipState, Op::NotEqual, 7)};
  // A pet must be present, must not be out and must be carried. Codes 79 and 80 both begin with
  // these three tests.
  const std::vector<TSpecialTest> trainPet = {Need(F::PetObject, Op::NotEqual, 0, kNoPet),
                                              Need(F::PetOut, Op::Equal, 0, "Q宝外出或修行去,无法使用此指令"),
                                              Need(F::PetCarried, Op::NotEqual, 0, kNoPet)};
  // The shared pet tests are placed first and the row's own follow. Capturing by reference is fine
  // because the lambda is used only while this function runs.
  const auto withTrain = [&](std::vector<TSpecialTest> more) {
    std::vector<TSpecialTest> all = trainPet;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // The notice for a missing group is a parameter because signing up and cancelling word it
  // differently; codes 86, 87 and 90 share the rest.
  const auto contestTeam = [](const char* noGroup) {
    return std::vector<TSpecialTest>{Need(F::SimplifiedChinese, Op::Equal, 0),
                                     Need(F::InGroup, Op::NotEqual, 0, noGroup),
                                     Need(F::TeamLeader, Op::NotEqual, 0, "你不是队长")};
  };
  // The money bound is strict, so healing with 499 asks for at least 500 and resting with 99 asks
  // for at least 100.
  const auto petCare = [](const char* outNotice, int64_t moneyAbove) {
    return std::vector<TSpecialTest>{Need(F::PetCarried, Op::NotEqual, 0, kNoPet),
                                     Need(F::PetOut, Op::Equal, 0, outNotice),
                                     Need(F::Money, Op::Above, moneyAbove, kShortMoney)};
  };

  // Rows stand by subject and not by code, since they are sorted at the end. A code may stand in
  // one row only: the lookup returns a single row, and std::sort does not keep the order of equal
  // codes.
  std::vector<TSpecialRow> rows = {
      // Service windows.
      R(1, {}, Raw("56 01")),
      R(3, {}, Step(OpenPostOffice)),
      R(4, {allow}, Win(W::EscortConsign)),
      R(5, {allow}, Win(W::EscortConsignedToMe)),
      R(6, {}, Win(W::EscortJobKind)),
      R(7, {}, Win(W::BankDeposit)),
      R(8, {}, Step([](TSpecialRun& run) { OpenBankInMode(run, 0); })),
      R(9, {allow}, Win(W::BankItems)),
      R(10, {allow}, Step([](TSpecialRun& run) { OpenBankInMode(run, 1); })),
      R(11, {}, Win(W::EscortReport)),
      R(12, {}, Win(W::PostOfficeReport)),
      R(13, {}, Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendBillboardRequest(9);
        })),
      R(14, lists, Win(W::TopList, {1})),
      R(18, lists, Win(W::TopList, {2})),
      R(19, lists, Win(W::TopList, {3})),
      R(15, {}, Win(W::PrizeHunterTarget)),
      R(16, {}, Win(W::PrizeHunterLicence)),
      R(17, {}, Win(W::SkillDeletion)),
      R(26, {}, Win(W::EscortValuables)),
      R(27, {}, Win(W::Lottery)),
      R(32, {}, Step([](TSpecialRun& run) { OpenJailList(run, 0); })),
      R(34, {}, Step([](TSpecialRun& run) { OpenJailList(run, 2); })),
      R(35, {}, Step([](TSpecialRun& run) {
          // Facts are 64 bits wide and the window values 32, and a braced list does not accept
          // such a narrowing without the casts.
          run.Open(W::FaceOff, {static_cast<int32_t>(run.Fact(F::FactionRank)),
                                static_cast<int32_t>(run.Fact(F::Profession)), 0});
        })),
      R(36, {}, Win(W::PickPersonToSend)),
      R(37, {}, Win(W::ZoneStore), true),
      R(40, {}, Win(W::BankRemit)),
      R(47, {Closed(W::NpcTalk)}, Step(OpenSummitTalk)),
      R(51, {}, WinIfAbsent(W::Pop5, {3, 1})),
      R(52, {}, WinIfAbsent(W::Pop5, {3, 0})),
      R(53, {}, WinIfAbsent(W::Pop5, {3, 2})),
      R(63, hall, Step([](TSpecialRun& run) { OpenMainSelect(run, 1, 2); })),
      R(64, hall, Step([](TSpecialRun& run) { OpenMainSelect(run, 2, run.scene.SceneId == 66 ? 5 : 3); })),
      R(69, {}, Step([](TSpecialRun& run) { OpenMainSelect(run, 2, 4); })),
      R(88, {Need(F::SimplifiedChinese, Op::Equal, 0)}, Win(W::NpcRace)),
      R(99, {}, Win(W::SelectNumber), true),
      R(100, {}, Win(W::NumberGift), true),
      R(101, {NeedItem(58216, "身上无拉霸卷")}, WinIfAbsent(W::SlotMachine, {1})),
      R(104, {NeedItem(58240, "身上无拉霸卷")}, WinIfAbsent(W::SlotMachine, {2})),
      R(211, {NeedItem(37287, "身上无拉霸卷")}, WinIfAbsent(W::SlotMachine, {6})),
      R(155, {NeedItem(63055, "身上无游乐卷")}, WinIfAbsent(W::SlotMachine, {3})),
      R(213, {NeedItem(37293, "身上无天神币")}, WinIfAbsent(W::SlotMachine, {7})),
      R(196, {Need(F::Money, Op::AtLeast, 60000, "钱不够")}, WinIfAbsent(W::SlotMachine, {4})),
      R(207, {}, Step([](TSpecialRun& run) {
          // The byte is cleared and the request sent even when the machine is already open; only
          // the opening in OpenSlotMachine depends on that.
          run.Open(W::ClearSlotMachineByte);
          run.RawHex("31 A9");
          OpenSlotMachine(run, 5);
        })),
      R(102, {}, Win(W::DeleteRole, {6})),
      R(122, {}, Step([](TSpecialRun& run) { run.Open(W::FactionRace, {OwnSchoolOr101(run)}); })),
      R(123, {Need(F::InGroup, Op::Equal, 0, "请解散队伍")}, WinIfAbsent(W::EminentFight, {2, 1, 22})),
      R(130, {}, Step(OpenExchangePoint)),
      R(149, {}, Win(W::Store)),
      R(150, {}, Win(W::Inlay)),
      R(152, {}, Win(W::StrongBox, {3})),
      R(156, {Need(F::OwnScene, Op::Equal, 17011)}, Win(W::DotaStore)),
      R(160,
        {Need(F::PlayModeFlag, Op::NotEqual, 1, nullptr, 1),
         Need(F::PlayModeFlag, Op::NotEqual, 1, nullptr, 2),
         Need(F::PlayModeFlag, Op::NotEqual, 1, nullptr, 3),
         Need(F::PlayModeFlag, Op::NotEqual, 1, nullptr, 4), Online()},
        Win(W::LabaSelect)),
      R(206, {}, Win(W::LogoutStudy)),
      R(209, {}, Win(W::GameBoard)),

      // Marriage, companions, mounts, ships and houses.
      R(20, {}, Step(Propose)),
      R(21,
        {Need(F::MarriedFlag, Op::NotEqual, 0, "你不是已婚者"),
         Need(F::SpouseNamed, Op::NotEqual, 0, "你不是已婚者")},
        Win(W::AskDivorce)),
      R(28, {}, Step(BookWedding)),
      R(29, {}, Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendWeddingCmd(std::string(1, '\x09'));
        })),
      R(39, {}, Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendWeddingCmd(std::string(1, '\x0D'));
        })),
      R(83, {Need(F::Money, Op::Above, 2999999, "身上钱不够")}, Win(W::AskPaidDivorce)),
      R(23, {Need(F::CurMercenary, Op::NotEqual, 0, "目前无佣兵跟随,无法使用此指令")}, Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendMercenaryCmd2();
        })),
      R(24, {}, Step([](TSpecialRun& run) {
          run.Open(W::MercenaryDismiss);
          if (Sender() != nullptr) Sender()->SendMercenaryCmd3();
        })),
      R(38, petShop, Win(W::PetStore)),
      R(44, petShop, Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendQPetShopCmd(2, 0);
        })),
      R(42,
        {Need(F::PetMoney, Op::Equal, 0, "目前Q宝还有金钱或物品,无法寄养"),
         Need(F::PetHasItems, Op::Equal, 0, "目前Q宝还有金钱或物品,无法寄养"),
         Need(F::PetCarried, Op::NotEqual, 0, kNoPet),
         Need(F::PetOut, Op::Equal, 0, "目前Q宝外出,无法寄放Q宝"),
         Need(F::Money, Op::Above, 999, kShortMoney)},
        Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendBoardQPet();
        })),
      R(43,
        {Need(F::HasBoardedPet, Op::NotEqual, 0, "目前无Q宝可供领取"),
         Need(F::PetCarried, Op::Equal, 0, "身上已有一只Q宝,无法再领取,请先寄养")},
        Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendClaimQPet();
        })),
      R(45, petCare("目前Q宝外出,无法治疗", 499), Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendHealQPet();
        })),
      R(46, petCare("目前Q宝外出,无法休息", 99), Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendRestQPet();
        })),
      R(79,
        withTrain({Need(F::PetKind, Op::NotEqual, 52009, "猫头鹰和蝙蝠不能开发职业技能"),
                   Need(F::PetSkillExperience, Op::Equal, 0, "你的Q宝已开发过职业技能"),
                   Need(F::PetGrowth, Op::AtLeast, 30000, kPetGrowth),
                   Need(F::Money, Op::AtLeast, 30000, kPetGrowth),
                   Need(F::PetMood, Op::AtLeast, 50, kPetGrowth),
                   Need(F::PetFatigue, Op::AtMost, 199, kPetGrowth)}),
        Step([](TSpecialRun&) {
          // The text is one zero byte. It is built with a length because a plain \"\\0\" literal
          // would turn into an empty string.
          if (Sender() != nullptr) Sender()->SendTrainQPet(std::string(1, '\0'));
        })),
      R(80,
        withTrain({Need(F::PetGrowth, Op::Above, 4999, kPetGrowth),
                   Need(F::Money, Op::Above, 2999, kPetGrowth), Need(F::PetMood, Op::Above, 49, kPetGrowth),
                   Need(F::PetFatigue, Op::Below, 200, kPetGrowth)}),
        Win(W::PetSkill)),
      R(81, {}, Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendQPetCmd33();
        })),
      R(67, {Need(F::Horse, Op::Equal, 0, "已有马匹跟随")}, Raw("9F 03")),
      R(68, {Need(F::Horse, Op::NotEqual, 0, "无马匹跟随")}, Step(StableHorse)),
      R(114,
        {IsMerchant("不是商人 无法购买枭"), Need(F::ItemCount, Op::Equal, 0, "已经有一支枭了", 58384),
         Need(F::RefiningLevel, Op::Above, 75, "等级过低 无法购买枭"),
         Need(F::UsedPlaces, Op::Below, 300, "空间或负重不足")},
        Raw("9E 32")),
      R(59, ship, Step([](TSpecialRun&) { ShipCommand(50, std::string(1, '\x01')); })),
      R(60, ship, Step([](TSpecialRun&) { ShipCommand(50, std::string(1, '\x02')); })),
      R(61, {Need(F::ShipAreaMarked, Op::Equal, 0), Need(F::ShipState, Op::NotEqual, 7)},
        Step([](TSpecialRun& run) {
          // The area is marked before the command because ShipCommand ends the head effect while
          // sending. The row's first test looks for this mark, so a second event does not send
          // again.
          run.Open(W::MarkShipArea);
          ShipCommand(50, std::string(1, '\x03'));
        })),
      R(62, {}, Step(RequestShipControl)),
      R(78, {}, Win(W::AskShipName)),
      R(133, {}, Win(W::AskBombShip)),
      R(146,
        {Need(F::Money, Op::Above, 9999, "金钱不足！"), Need(F::Shark, Op::Equal, 0, "你已经有鲨鱼了！")},
        Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendSharkCmd(8, {});
        })),
      R(147, {Need(F::Shark, Op::NotEqual, 0, "你没有鲨鱼了！")}, Win(W::SharkMenu)),
      R(148,
        {Need(F::Shark, Op::NotEqual, 0, "你没有鲨鱼了！"),
         Need(F::SharkSatiety, Op::Above, 10, "饱食度不足，无法参与比赛...")},
        Step([](TSpecialRun& run) {
          // 159/19 enters the race lobby (13 would start the catching game).
          if (Sender() != nullptr) Sender()->SendSharkCmd(19, {});
          // The satiety test in this row is strict: 10 is refused and 11 is enough.
          run.Open(W::SharkRace);
        })),
      R(41, {}, Win(W::RemoveEventItems)),
      R(57, {}, Step(AskRecordArts)),
      R(58, {Need(F::InTeam, Op::Equal, 0)}, Step(LeaveHouse)),

      // Challenges and event battles.
      R(124, {Token(51869), Token(51870), Online()}, Battle(819100, 14, 113465536)),
      R(125, {Online()}, Battle(999911, 15, 113465536)),
      R(134, {Token(51934), Online()}, Battle(380200, 14, 113465536)),
      R(135, {Token(51953), Online()}, Battle(127505, 14, 113465536)),
      R(153, {Need(F::BagFiveGrade, Op::Equal, 0, nullptr, 64012), Token(64011), Online()},
        Battle(491300, 14, 113465536)),
      R(174, {Token(64109), Online()}, Battle(211200, 14, 113465536)),
      R(175, {Token(64110), Token(64111), Online()}, Battle(1713100, 14, 113465536)),
      R(180, {Token(64494), Token(64495), Online()}, Battle(251200, 14, 113465536)),
      R(210,
        {NotMerchant(), Need(F::BagFiveGrade, Op::Equal, 0, "玩家条件不符。", 64597),
         Need(F::BagFiveGrade, Op::Equal, 0, "玩家条件不符。", 64598), Online()},
        Battle(1736404, 14, 113465536)),
      R(226,
        {NotMerchant(), Need(F::BagFiveGrade, Op::Equal, 0, "玩家条件不符。", 64644),
         Need(F::BagFiveGrade, Op::Equal, 0, "玩家条件不符。", 64645), Online(),
         Need(F::Money, Op::Above, 9999, "钱不够")},
        Battle(1739700, 14, 113465536)),
      R(128, {}, Step(ChallengeByNpc)),
      R(154, {}, Step([](TSpecialRun& run) { EnterRestedEvent(run, 64019, 64020, "D1 01 01"); })),
      R(192, {}, Step([](TSpecialRun& run) { EnterRestedEvent(run, 64572, 64573, "D1 01 04"); })),
      R(177, {Token(64480), Token(64481), Online()}, Raw("D1 01 03")),
      R(157, {}, Raw("D1 0F")),
      R(158, {}, Raw("D1 01 02")),
      R(127, {Online(), Need(F::Money, Op::Above, 299, "玩家身上无足够金额！")}, Raw("9B 29")),
      R(140,
        {Need(F::OnlineTime, Op::Above, 1199, "『参赛资格不符』"),
         Need(F::Money, Op::Above, 99999, "玩家身上无足够金额！")},
        Raw("31 30")),
      R(176,
        {Need(F::InTeam, Op::Equal, 0, kTeamText0),
         Need(F::PracticalExperience, Op::AtLeast, 5000000, kTeamText1),
         Need(F::Fame, Op::AtLeast, 50000, "名声不足5万"),
         Need(F::JianghuExperience, Op::AtLeast, 50000, "江湖历练不足5万"),
         Need(F::Money, Op::AtLeast, 250000, "霁川币不足25万"),
         Need(F::OnlineTime, Op::AtLeast, 1200, kTeamText5)},
        Raw("31 5F")),
      R(222, {}, Step(EnterTrial)),
      R(212,
        {Need(F::InGroup, Op::Equal, 0, "组队不能报名。"), Need(F::Money, Op::Above, 4999, "报名费不足。"),
         Need(F::BagFiveGrade, Op::Equal, 0, "您已经报名过了。", 64609)},
        Raw("31 AD")),
      R(217,
        {Need(F::OnlineTime, Op::Above, 575, kOnlineShortNotice),
         Need(F::InTeam, Op::NotEqual, 0, "你尚未组队无法报名"),
         Need(F::TeamLeader, Op::NotEqual, 0, "你不是队长"),
         Need(F::GroupMembers, Op::Above, 5, "组队人数未满七人")},
        Step(EnterTeamEvent)),
      R(228, {NotMerchant(), Online(), Need(F::Money, Op::Above, 99999, "钱不够")}, Raw("31 BE")),
      R(219,
        {Need(F::OnlineTime, Op::Above, 1199, kOnlineShortNotice), Need(F::Money, Op::Above, 9998, "钱不够")},
        Win(W::PickPersonInfo)),

      // Contests, plain requests and choice lists.
      R(0, {}, Step(RestRequest), true),
      R(48, {}, Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendActionCmd(8, 0, 0, {});
        })),
      R(234, {}, Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendActionCmd(21, 0, 0, {});
        })),
      R(49, {}, Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendContestCmd(1, std::string(1, '\x01'));
        })),
      R(50, {}, Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendContestCmd(2, std::string(1, '\x01'));
        })),
      R(115, {}, Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendContestCmd(16, std::string(1, '\x01'));
        })),
      R(86, contestTeam("你尚未组队无法报名"), Step([](TSpecialRun&) {
          // The command number is the function code less 75: 86 sends 11 to sign up, and 87 below
          // sends 12 to cancel.
          if (Sender() != nullptr) Sender()->SendContestCmd(86 - 75, {});
        })),
      R(87, contestTeam("你尚未组队无法取消报名"), Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendContestCmd(87 - 75, {});
        })),
      R(90, contestTeam("你尚未组队无法报名"), Step([](TSpecialRun&) {
          // Code 90 does not follow the subtraction used by 86 and 87. It sends command 16 with an
          // empty text, while code 115 sends the same command with the byte 01.
          if (Sender() != nullptr) Sender()->SendContestCmd(16, {});
        })),
      R(121, {}, Step(ContestForSchool)),
      R(84, {Need(F::OrgId, Op::NotEqual, 0, "你不是组织成员")}, Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendGameCmd(94, {});
        })),
      R(85, {}, Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendGameCmd(92, {});
        })),
      R(110, {}, Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendGameCmd(177, {});
        })),
      R(129, {}, Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendGameCmd(179, {});
        })),
      R(145, {}, Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendServiceCmd(86, {});
        })),
      R(25, {Need(F::BagThreeHolds, Op::NotEqual, 0, "您的身上没有字花", 40322)}, Raw("85")),
      R(118, {}, Step(RelaxMeridians)),
      R(112,
        {Need(F::InGroup, Op::Equal, 0, "组队状况下,不能使用此指令"),
         Need(F::Money, Op::Above, 999, "金钱不足")},
        Raw("31 08")),
      R(117, {}, Raw("31 15")),
      R(126, {}, Step(CallNpcValue)),
      R(131, {}, Step(CallNpcValueByte)),
      R(136,
        {Need(F::GameSetSwitch, Op::Equal, 0, "此功能暂不开放", 1),
         Need(F::GameSetSwitch, Op::Equal, 0, "此功能暂不开放", 2)},
        Raw("31 58")),
      R(141, {}, Raw("31 31")),
      R(173, {Need(F::PlayModeFlag, Op::Equal, 1, nullptr, 3)}, Raw("31 44")),
      R(178, {}, Raw("31 60")),
      R(179, {}, Raw("31 61")),
      R(181, {}, Raw("31 65")),
      R(182, {}, Raw("31 6B")),
      R(193, {}, Raw("31 62")),
      R(194, {}, Raw("31 86")),
      R(195, {}, Raw("31 87")),
      R(200, {}, Raw("31 63")),
      R(204, {}, Raw("31 A5")),
      R(205, {}, Raw("31 A6")),
      R(225, {}, Raw("31 BC")),
      R(229, {}, Raw("31 C2 01")),
      R(230, {}, Raw("31 C2 02")),
      R(233, {}, Raw("31 C9")),
      R(235, {}, Raw("31 CA")),
      R(236, {}, Raw("31 CC")),
      R(220, {}, Raw("31 B4 01")),
      R(221, {Need(F::InGroup, Op::Equal, 0, "请解散队伍")}, Raw("31 B4 02")),
      R(218, {Need(F::InTeam, Op::Equal, 0, "组队不能进入")}, Raw("31 B2")),
      R(197, {Need(F::InGroup, Op::Equal, 0, "请解散队伍"), Need(F::Money, Op::Above, 6665, "钱不够")},
        Raw("31 89")),
      R(198, {}, Step(CallGateNpc)),
      R(199, {}, Step(CallBySceneOfGate)),
      R(203, {Need(F::Reputation, Op::AtLeast, 2, "声望值太低..")}, Raw("31 96")),
      R(232,
        {Need(F::PracticalExperience, Op::Above, 49999999, "实战经验不足"),
         Need(F::OrgId, Op::NotEqual, 0, "没有组织不能使用")},
        Raw("31 C8")),
      R(223, {}, Step(SendControlCommand)),
      R(143, {}, Step(RefineWeapon)),
      R(144, {}, Step(ChargeWeapon)),
      R(183, {}, Step(AncientWeapon)),
      R(142, {Online(kOnlineShortNotice), NotMerchant("商人不能拥有此武器")}, Step(CultivateWeaponList)),
      R(201,
        {Need(F::ItemSlots, Op::AtLeast, 10, "条件不足", 44091),
         Need(F::ItemSlots, Op::AtLeast, 3, "条件不足", 37185),
         Need(F::Money, Op::AtLeast, 3600000, "条件不足")},
        Win(W::FeatureChoiceList, {34})),
      R(202, {}, Step(GuardianList)),
      R(224,
        {Need(F::Money, Op::Above, 499999, "钱不够"), Need(F::ItemCount, Op::AtLeast, 3, "条件不足", 44015)},
        Win(W::EquipmentPicker, {1})),
      R(132,
        {Need(F::HallWar, Op::Equal, 0, "你码帮帮忙!外面打得火热,您跑来里面乘凉..."),
         Need(F::SeaHallOwned, Op::NotEqual, 0, "你不是海上总坛组织人员")},
        Step(SeaHallMenu)),
      R(208, {}, Step(ConfessionMenu)),
      R(214, {}, Step(HeavenWeaponMenu)),
      R(215, {}, Step(ElixirMenu)),
      R(216,
        {Need(F::ForceSlotInUse, Op::Equal, 0, "请先卸劲", 2),
         Need(F::ForceSlotInUse, Op::Equal, 0, "请先卸劲", 3),
         Need(F::ForceSlotInUse, Op::Equal, 0, "请先卸劲", 4),
         Need(F::ForceSlotInUse, Op::Equal, 0, "请先卸劲", 5),
         Need(F::ForceSlotInUse, Op::Equal, 0, "请先卸劲", 6)},
        Step(ElixirConvertMenu)),
      R(227, {}, Step(TokenQueryMenu)),
  };
  // FindSpecialFunctionRow searches by halves and needs the rows in rising order of code. Without
  // this sort it would miss rows that are present.
  std::sort(rows.begin(), rows.end(),
            [](const TSpecialRow& a, const TSpecialRow& b) { return a.code < b.code; });
  return rows;
}

}  // namespace

// Level 0 and below cost 50000. Above that, ten levels form a band: 1 to 9 give index 1 and cost
// 40000, 10 to 19 give 30000, and 35 gives 35 / 10 + 1 = 4, which is 20000. From 100 on the fee is
// 5000.
int32_t RecordArtsFee(int32_t readingLevel) {
  // The twelve entries belong to the bound of 11 below. A band added here needs that bound raised
  // with it, or it is not reached.
  static constexpr int32_t kFees[12] = {50000, 40000, 30000, 25000, 20000, 15000,
                                        10000, 9000,  8000,  7000,  6000,  5000};
  // Reading levels above 109 cost what the highest band costs.
  const int32_t index = readingLevel <= 0 ? 0 : std::min(readingLevel / 10 + 1, 11);
  return kFees[index];
}

const TSpecialRow* FindSpecialFunctionRow(int32_t code) {
  // Built and sorted once, on the first call. The vector is constant afterwards, so a returned
  // pointer stays valid.
  static const std::vector<TSpecialRow> rows = BuildRows();
  // This finds the first row whose code is not below the one asked for, which need not be the same
  // code: asking for 2 stops at the row for 3.
  const auto it = std::lower_bound(rows.begin(), rows.end(), code,
                                   [](const TSpecialRow& row, int32_t c) { return row.code < c; });
  // The end has to be tested before the row is read. A code above 236, the highest in the table,
  // lands on the end and gives null, and so does a gap such as 2.
  return it != rows.end() && it->code == code ? &*it : nullptr;
}
