// A map event end to end: the own person stands on a plain map object whose event has one condition, so
// the client asks the server to confirm it (message 107) and fires nothing else while it waits; the
// server's answer (message 125) returns the event's one effect, a ticker notice, which reaches the chat
// panel's ticker; once the event is over the object under the own person fires again.
#include <algorithm>

#include "common/link_tables.h"
#include "e2e/client_run_fixture.h"
#include "e2e/event_run_helpers.h"
#include "link/msg_sender.h"
#include "scene/event_archive_format.h"
#include "scene/event_pack.h"
#include "support/event_archive_writer.h"

namespace {

constexpr int32_t kEventRunTextNo = 7;
const std::string kEventRunNotice = "The gate stands shut";
const std::string kEventRunBusy = "24 05 02";  // window state kind 5: busy
const std::string kEventRunFree = "24 05 01";  // window state kind 5: free

TEST_F(ClientRunTest, AnEventWithAConditionIsConfirmedByTheServerAndItsNoticeReachesTheTicker) {
  const ScratchDir share(root / "share");
  const std::string entry = MapEntryName(kWorldEntryScene);
  WriteEntryPointObject(share, entry);
  // Event 0: condition 0 (kind 0, passed on to the server's judgement), effect 0 (kind 14, a notice).
  EventScriptFixture script;
  script.events.push_back({.name = "gate", .status = 1, .conditions = {0}, .effects = {0}});
  script.conditions.push_back(TLir_Condition{.Kind = 0});
  script.effects.push_back(TLir_Effect{.Kind = 14, .Code = kEventRunTextNo});
  WritePackedArchive(share, "pic/EvtMrg3.mrg", {{entry, script.Bytes()}});
  WriteTextArchive(share, "pic/TextMrg2.mrg", "Text2", {{kEventRunTextNo, kEventRunNotice}});

  // The server holds its answer back for a second (no second request may come meanwhile), then confirms
  // event 0 with effect 0 and waits for the object to fire again.
  const std::vector<std::string> received = RunLoggedIn(
      LoginScenarioText(values) + "await 72\nawait-type 107\nwait 1000\nsend 125 " +
      ToHex(Le32(0) + Le16(0)) + "\nawait " + kEventRunFree + "\nawait-type 107\n" + EndOfLogin());
  const std::string log = ErrorLogText();
  EXPECT_EQ(log.find("refused"), std::string::npos) << log;

  // The event's messages (the kind-5 window states and the requests) from the first request on: busy,
  // the request, nothing until the answer frees the state, then the same again when the object under
  // the own person fires once more.
  const auto isRequest = [](const std::string& m) { return m.rfind("6B ", 0) == 0; };
  std::vector<std::string> tail;
  std::copy_if(received.begin(), received.end(), std::back_inserter(tail), [&](const std::string& m) {
    return isRequest(m) || m == kEventRunBusy || m == kEventRunFree;
  });
  const auto first = std::find_if(tail.begin(), tail.end(), isRequest);
  ASSERT_NE(first, tail.end()) << ::testing::PrintToString(received);
  ASSERT_NE(first, tail.begin());
  tail.erase(tail.begin(), first - 1);
  ASSERT_EQ(tail.size(), 5u) << ::testing::PrintToString(received);
  EXPECT_EQ(tail[0], kEventRunBusy);
  EXPECT_EQ(tail[2], kEventRunFree);
  EXPECT_EQ(tail[3], kEventRunBusy);
  EXPECT_TRUE(isRequest(tail[4])) << ::testing::PrintToString(tail);

  // The request: type, byte sum of the body, map, sequence, event, check byte, sign flag (1 when the
  // check value as a signed number is not negative), the check value, the condition count, the
  // conditions and the effects.
  const std::string request = HexBytes(tail[1]);
  ASSERT_EQ(request.size(), 1u + 4 + 2 + 4 + 2 + 1 + 1 + 4 + 1 + 2 + 2) << tail[1];
  const uint32_t seq = EventRunLe32(request, 7);
  const uint32_t checkValue = EventCheckValue(0, {0}, {0});
  const std::string body = Le16(kWorldEntryScene) + Le32(seq) + Le16(0) +
                           std::string(1, static_cast<char>(Tqo_MsgSender::ChooseCheckByte(
                                              CheckChoiceConstant(107), {kWorldEntryScene, 0, seq}))) +
                           std::string(1, static_cast<char>(static_cast<int32_t>(checkValue) >= 0 ? 1 : 0)) +
                           Le32(checkValue) + std::string(1, '\x01') + Le16(0) + Le16(0);
  uint32_t sum = 0;
  for (const char c : body) sum += static_cast<uint8_t>(c);
  EXPECT_EQ(tail[1], ToHex("\x6B" + Le32(sum) + body));
  // The repeated request is the same event with the same lists and check value, under a later sequence
  // number.
  const std::string again = HexBytes(tail[4]);
  ASSERT_EQ(again.size(), request.size()) << tail[4];
  EXPECT_GT(EventRunLe32(again, 7), seq);
  EXPECT_EQ(again.substr(11, 2), request.substr(11, 2));
  EXPECT_EQ(again.substr(14), request.substr(14));

  // The confirmed effect ran once: its notice is on the ticker (colour 0), and the second firing, whose
  // answer never came, added no copy.
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_EQ(TickerLinesOf(chat, kEventRunNotice), 1) << chat;
}

}  // namespace
