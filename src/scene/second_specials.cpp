// The functions of event effect kind 27 as table rows, by function and, where the parameter chooses the
// work, by parameter: mercenaries, organisation bids, carts, contests, the timed pointer action, the
// tool-group list, logistics, the famous-person shop, hall commands and the slot machines.
#include <algorithm>
#include <cstdint>

#include "common/format.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "scene/event_effect.h"
#include "scene/scene_ctrl.h"
#include "scene/special_functions.h"

using namespace special_rows;
using F = TOwnFact;
using W = TFeatureWindow;
using Op = TTestOp;

namespace {

// The rows are built once and their actions run later, so the sender is fetched at the moment of
// sending instead of being stored in a row. Callers in this file test it for null and skip only
// the send; the windows around it still open.
Tqo_MsgSender* Sender() {
  return qo_MsgSender;
}

// A subject's NPC number is set ahead of the bid target. Without a subject that step drops out,
// but the target and the request still go ahead. The window takes the whole Param, the request its
// low byte.
void BidAtNpc(TSpecialRun& run) {
  if (run.subject != nullptr) run.Open(W::SetCommandNpc, {run.services.SubjectNpcNumber(run.subject)});
  run.Open(W::SetBidTarget, {run.effect.Param});
  if (Sender() != nullptr) Sender()->SendActionCmd(8, 0, static_cast<uint8_t>(run.effect.Param), {});
}

// The pointer's timed action of `Param` seconds: the effect stays at the head until the scene's timed
// work, which measures from the frame tick stamped here, ends the action and the effect. A script's
// negative or oversized parameter is held to 0 .. INT32_MAX ms.
void TimedPointer(TSpecialRun& run) {
  // The multiplication is done in 64 bits because 3,000,000 seconds would already be 3,000,000,000
  // ms, too much for int32. That value is held to 2147483647 and -5 becomes 0, so the cast on the
  // next line loses nothing.
  const int64_t ms = std::clamp<int64_t>(int64_t{run.effect.Param} * 1000, 0, INT32_MAX);
  run.Open(W::TimedPointer, {static_cast<int32_t>(ms)});
  run.scene.WorkStartedAt = FrameTick;
  run.scene.Working = 1;
}

// The lines come from ToolGroupNames in its fixed order, 27 in all. The callbacks are given as
// strings, which the compiler cannot check, so a renamed handler has to be renamed here as well.
void ToolGroupList(TSpecialRun& run) {
  TSpecialList list{.picture = "get003",
                    .bounds = {280, 85, 368, 411},
                    .title = GB("请选择工具组"),
                    .titleColour = 65028,
                    .titleTop = 22,
                    .lineColour = 65535,
                    .leftMargin = 45,
                    .callback = "OnToolGroupChoice",
                    .lines = ToolGroupNames(),
                    .mode = 2,
                    .hoverCallback = "OnToolGroupHover",
                    .scrollBar = {.left = 361,
                                  .heightLess = 87,
                                  .width = 15,
                                  .picturesA = {362, 0},
                                  .picturesB = {362, 313},
                                  .picturesC = {362, 0},
                                  .shift = {-2, -28}}};
  run.services.ShowList(list);
}

// Param 1, 2, 4, 5, 6 send the utility request for the item 58239 with a choice byte, 3 opens the list
// of tool groups; any other value sends the request without a text. The effect ends before the request
// goes out.
void UtilityChoice(TSpecialRun& run) {
  const int32_t param = run.effect.Param;
  // This path returns before the effect is finished below, so opening the list neither ends the
  // effect here nor sets run.ended.
  if (param == 3) return ToolGroupList(run);
  // The choice byte is not the parameter itself: 1 and 2 map to themselves, but 4, 5 and 6 become
  // 1E, 1F and 20 in hex.
  static constexpr struct {
    int32_t param;
    char choice;
  } kChoices[] = {{1, '\x01'}, {2, '\x02'}, {4, '\x1E'}, {5, '\x1F'}, {6, '\x20'}};
  std::string text;
  for (const auto& c : kChoices) {
    // The left operand is already a string, so the two chars are appended as raw bytes and not
    // added up as integers. Parameter 5 gives the item word, a zero word, C8 and 1F.
    if (c.param == param) text = SpecialWordBytes(58239) + SpecialWordBytes(0) + '\xC8' + c.choice;
  }
  // Param was copied into a local at the start, so nothing reads run.effect once the effect is
  // finished. run.ended records that this step has ended it.
  run.scene.FinishCurrentEffect();
  run.ended = true;
  if (Sender() != nullptr) Sender()->SendUtilityCmd(18, text);
}

void Logistics(TSpecialRun& run) {
  Tqo_MsgSender* sender = Sender();
  switch (run.effect.Param) {
    case 1:
      if (sender != nullptr) sender->SendLogisticsCmd42();
      break;
    case 2:
    case 3:
    case 6:
      // Parameters 2, 3 and 6 share this request, which does not carry the choice; the choice goes
      // to the window alone.
      if (sender != nullptr) sender->SendLogisticsCmd47();
      // The window numbers its choices without gaps: 2 becomes 1, 3 becomes 2 and 6 becomes 3.
      run.Open(W::LogisticsChoice, {run.effect.Param == 2 ? 1 : run.effect.Param == 3 ? 2 : 3});
      break;
    case 4:
      if (sender != nullptr) sender->SendLogisticsCmd44();
      break;
    case 5:
      if (sender != nullptr) sender->SendLogisticsCmd40();
      break;
    default:
      break;
  }
}

// Runs for code 44 with parameter 2, after that row's tests on the hall war and the organisation
// number have passed.
void HallWarSides(TSpecialRun& run) {
  TSpecialList list{.picture = "cwugon2",
                    .bounds = {280, 140, 326, 295},
                    .title = GB("总坛攻防战时间已到，欲加入何方？"),
                    .titleColour = 21,
                    .titleTop = 40,
                    .leftMargin = 40,
                    .callback = "OnHallWarSideChoice",
                    .mode = 2};
  for (const char* line : {"1.加入攻方", "2.加入守方", "3.取消"}) list.lines.push_back(Utf8ToGb(line));
  run.services.ShowList(list);
}

void MovingMechanism(TSpecialRun& run) {
  if (run.subject == nullptr) return;
  const int32_t npc = run.services.SubjectNpcNumber(run.subject);
  // Both ends of the NPC range count. Another NPC, or a fact that is already nonzero, ends the
  // step without a notice.
  if (npc < 41234 || npc > 41243 || run.Fact(F::MovingMechanism) != 0) return;
  int32_t x = 0, y = 0;
  run.services.SubjectPosition(run.subject, x, y);
  // The window's first value is Param less 2, so parameter 3 passes 1.
  run.Open(W::MovingMechanism, {run.effect.Param - 2, x, y});
}

// The table uses this step for parameters 1 to 3 only, so the last branch stands for 3. The price
// tests are in the rows, not here.
void TreasureBox(TSpecialRun& run) {
  run.RawHex(run.effect.Param == 1 ? "31 C1 01" : run.effect.Param == 2 ? "31 C1 02" : "31 C1 03");
}

// A param of -1 makes the row answer for any parameter of its code that has no row of its own.
TSpecialRow R(int32_t code, int32_t param, std::vector<TSpecialTest> tests, TSpecialAction action,
              bool stays = false) {
  return TSpecialRow{code, param, std::move(tests), std::move(action), stays};
}

// Above is a strict bound, so a limit is written one below the smallest accepted amount: money
// above 199999 means 200000 or more.
std::vector<TSpecialRow> BuildRows() {
  const TSpecialTest box = NeedItem(33250, "身上无聚宝盒");
  std::vector<TSpecialRow> rows = {
      R(1, -1,
        {Need(F::AllMercenarySlotsUsed, Op::Equal, 0, "你目前拥有的佣兵人数已达最大数量,无法再雇用佣兵!")},
        Win(W::MercenaryHire)),
      R(2, -1, {}, Step([](TSpecialRun& run) {
          if (Sender() != nullptr) Sender()->SendOrgZoneCmd(1, static_cast<uint8_t>(run.effect.Param), 0);
        })),
      R(3, -1, {Need(F::OrgRank, Op::Equal, 1, "非帮主")}, Step([](TSpecialRun& run) {
          run.Open(W::SetBidTarget, {run.effect.Param});
          run.Open(W::AskBidPrice, {run.effect.Param});
        })),
      R(4, -1, {Need(F::PlayerRecordOrg, Op::NotEqual, 0, "你不是组织成员")}, Step(BidAtNpc)),
      R(5, -1, {}, Step([](TSpecialRun& run) {
          if (!run.WindowOpen(W::CartTicket)) run.Open(W::CartTicket, {run.effect.Param});
        })),
      R(6, -1, {}, Step([](TSpecialRun& run) {
          if (!run.WindowOpen(W::CartSchedule)) run.Open(W::CartSchedule, {run.effect.Param});
        })),
      R(9, -1, {}, Step([](TSpecialRun& run) { run.Open(W::FactionRace, {run.effect.Param}); })),
      R(10, -1, {}, Step([](TSpecialRun& run) {
          // The field is four bytes long, with the low byte of Param first and zeros after it. The
          // length is fixed even when the value is 0.
          std::string fields(4, '\0');
          fields[0] = static_cast<char>(run.effect.Param & 0xFF);
          if (Sender() != nullptr) Sender()->SendContestCmd(8, fields);
        })),
      R(12, -1, {}, Step(TimedPointer), true),
      R(32, -1, {}, Win(W::ServerChoiceList, {255, 110})),
      R(33, -1, {}, Step(UtilityChoice)),
      R(36, -1, {}, Step(Logistics)),
      R(37, 1, {}, Raw("31 1C 01")),
      R(37, 2, {}, WinIfAbsent(W::FamousBuyItem)),
      R(37, 3, {}, WinIfAbsent(W::FamousSelectNpc)),
      R(37, 4, {}, Raw("31 1C 06")),
      R(38, 1, {}, WinIfAbsent(W::EminentFight, {1, 0})),
      R(38, 2, {}, WinIfAbsent(W::EminentFight, {2, 0})),
      R(39, 2, {Token(51858), Online()}, Battle(480200, 14, 113465536)),
      R(44, 1, {Need(F::SeaHallOwned, Op::NotEqual, 0, "你不是海上总坛组织人员")}, Step([](TSpecialRun&) {
          if (Sender() != nullptr) Sender()->SendServiceCmd70_71(70);
        })),
      R(44, 2,
        {Need(F::HallWar, Op::NotEqual, 0, "总坛攻防战尚未开始"),
         Need(F::OrgId, Op::NotEqual, 0, "没有组织无法进入海上攻防战")},
        Step(HallWarSides)),
      R(46, -1, {}, WinIfAbsent(W::MovingArrow)),
      R(47, -1, {}, Step(MovingMechanism)),
      R(49, 1, {}, Step([](TSpecialRun& run) {
          // The request is the header, the person number and 600 as double words, then the
          // parameter as a word. This row exists for parameter 1 alone, so the last word is 1.
          run.Raw(SpecialHexBytes("31 AE 03") +
                  Tqo_MsgSender::DWordToBytes(static_cast<uint32_t>(run.Fact(F::PersonId))) +
                  Tqo_MsgSender::DWordToBytes(600) + SpecialWordBytes(run.effect.Param));
        })),
      R(50, 1, {NeedItem(58988, "身上无拉霸卷")}, WinIfAbsent(W::SlotMachine, {8})),
      R(50, 2,
        {Need(F::OnlineTime, Op::Above, 1199, kOnlineShortNotice),
         Need(F::Money, Op::Above, 88887, "金钱不足")},
        WinIfAbsent(W::SlotMachine, {9})),
      R(51, 1, {Need(F::Money, Op::Above, 19999, "金钱不足")}, Win(W::SelectBall)),
      R(51, 2, {}, Raw("31 C0 02")),
      R(52, -1, {box}, {}),
      R(52, 1, {box, Need(F::Money, Op::Above, 199999, "金钱不足")}, Step(TreasureBox)),
      R(52, 2, {box, Need(F::Money, Op::Above, 399999, "金钱不足")}, Step(TreasureBox)),
      R(52, 3, {box, Need(F::Money, Op::Above, 799999, "金钱不足")}, Step(TreasureBox)),
  };
  // Separate rows instead of one general row mean that code 45 with a parameter outside 1 to 3
  // finds nothing. The action reads Param when it runs, so p need not be captured.
  for (int32_t p = 1; p <= 3; ++p) {
    rows.push_back(R(45, p, {}, Step([](TSpecialRun& run) {
                       if (Sender() != nullptr)
                         Sender()->SendHallCmd(8, std::string(1, static_cast<char>(run.effect.Param)));
                     })));
  }
  for (int32_t p = 1; p <= 7; ++p) {
    rows.push_back(R(48, p, {}, Step([](TSpecialRun& run) {
                       if (Sender() != nullptr)
                         Sender()->SendServiceCmd85(static_cast<uint8_t>(run.effect.Param));
                     })));
  }
  return rows;
}

}  // namespace

// The order is fixed: three single groups, then three series for each of eight trades. Counting
// from 0, the second trade's second series is at 3 + 1 * 3 + 1 = 7.
std::vector<std::string> ToolGroupNames() {
  std::vector<std::string> names = {GB("进阶渔夫工具组"), GB("进阶猎人工具组"), GB("进阶厨师工具组")};
  for (const char* trade : {"农夫", "工匠", "裁缝", "铸剑", "打铁", "织布", "采矿", "伐木"}) {
    for (const char* series : {"进阶日系", "进阶月系", "进阶星系"}) {
      names.push_back(Utf8ToGb(series) + Utf8ToGb(trade) + GB("工具组"));
    }
  }
  return names;
}

// The row made for this parameter wins over the row for any parameter.
const TSpecialRow* FindSecondSpecialRow(int32_t code, int32_t param) {
  // Built on the first call and not changed afterwards, so the returned row pointers stay valid.
  static const std::vector<TSpecialRow> rows = BuildRows();
  const TSpecialRow* any = nullptr;
  for (const TSpecialRow& row : rows) {
    if (row.code != code) continue;
    if (row.param == param) return &row;
    // The general row is only remembered, because an exact one may come later: code 52 lists its
    // -1 row first, yet parameter 2 must reach its own row. Parameter 9 falls back to the -1 row,
    // while code 37 with 9 yields null.
    if (row.param == -1) any = &row;
  }
  return any;
}
