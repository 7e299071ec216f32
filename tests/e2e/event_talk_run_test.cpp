// A map event's effect chain end to end: entering the world puts the own person on a plain map object
// whose event has no conditions, so its effects run at once, one per frame: a question in the NPC
// conversation window that holds the rest of the chain until the input script clicks its answer (the
// answer's event hands one effect to the server), then a notice that reaches the ticker, then a chained
// event whose effects hand one effect to the server (message 111) and ask for the scripted battle (111
// for the battle effect, then the battle request 48). The battle effect waits at the head of the queue,
// so the object under the own person fires nothing more.
#include <algorithm>

#include "common/link_tables.h"
#include "e2e/client_run_fixture.h"
#include "e2e/event_run_helpers.h"
#include "link/msg_sender.h"
#include "scene/event_pack.h"
#include "support/event_archive_writer.h"

namespace {

constexpr int32_t kTalkRunTextNo = 9;
constexpr int32_t kTalkRunQuestionNo = 10;
constexpr int32_t kTalkRunAnswerNo = 11;
const std::string kTalkRunNotice = "The door creaks open";
// The first answer's place: the conversation window at (100, 100), answer 1 from (305, 330), one line of
// 15 pixels. The click comes well after the world is entered; a second click there, once the window has
// gone, falls on the map. It comes soon after the answer, so that the server's end of the login a second
// after the battle request finds the player done: its box is answered at once and the notice is still
// on the ticker when the program ends.
const std::string kTalkRunAnswerClicks = "396 move 310 335; 400 click 310 335; 440 click 310 335";

// Message 111 as the client sends it: byte sum of the body, then map, sequence, event, check byte and
// effect. The sequence is taken from the message itself.
std::string TalkRunEffectMessage(const std::string& sent, uint16_t eventNo, uint16_t effectNo) {
  const std::string bytes = HexBytes(sent);
  if (bytes.size() != 1u + 4 + 2 + 4 + 2 + 1 + 2) return "bad length: " + sent;
  const uint32_t seq = EventRunLe32(bytes, 7);
  const std::string body = Le16(kWorldEntryScene) + Le32(seq) + Le16(eventNo) +
                           std::string(1, static_cast<char>(Tqo_MsgSender::ChooseCheckByte(
                                              CheckChoiceConstant(111), {kWorldEntryScene, eventNo, seq}))) +
                           Le16(effectNo);
  uint32_t sum = 0;
  for (const char c : body) sum += static_cast<uint8_t>(c);
  return ToHex("\x6F" + Le32(sum) + body);
}

TEST_F(ClientRunTest, AnEventOnTheEntryPointShowsItsNoticeAndItsChainReportsToTheServer) {
  const ScratchDir share(root / "share");
  const std::string entry = MapEntryName(kWorldEntryScene);
  WriteEntryPointObject(share, entry);
  // Event 0: a question (effect 4) whose answer fires event 2, a notice (effect 0), then event 1 fired
  // (effect 1). Event 1: effect 2 handed to the server, then a scripted battle (effect 3, its own battle
  // place 0). Event 2: effect 5 handed to the server.
  EventScriptFixture script;
  script.events.push_back({.name = "door", .status = 1, .effects = {4, 0, 1}});
  script.events.push_back({.name = "guard", .status = 0, .effects = {2, 3}});
  script.events.push_back({.name = "answer", .status = 0, .effects = {5}});
  script.effects.push_back(TLir_Effect{.Kind = 14, .Code = kTalkRunTextNo});
  script.effects.push_back(TLir_Effect{.Kind = 11, .Param = 1});
  script.effects.push_back(TLir_Effect{.Kind = 22});
  script.effects.push_back(TLir_Effect{.Kind = 2});
  script.effects.push_back(TLir_Effect{
      .Kind = 9, .Code = kTalkRunQuestionNo, .Answers = {{.TextNo = kTalkRunAnswerNo, .EventNo = 2}}});
  script.effects.push_back(TLir_Effect{.Kind = 22});
  WritePackedArchive(share, "pic/EvtMrg3.mrg", {{entry, script.Bytes()}});
  WriteTextArchive(share, "pic/TextMrg2.mrg", "Text2",
                   {{kTalkRunTextNo, kTalkRunNotice},
                    {kTalkRunQuestionNo, "Who knocks?"},
                    {kTalkRunAnswerNo, "A friend"}});

  // After the battle request the server waits a second: nothing more may come from the event.
  const std::vector<std::string> received =
      RunLoggedIn(LoginScenarioText(values) + "await 72\nawait-type 48\nwait 1000\n" + EndOfLogin(),
                  kTalkRunAnswerClicks);
  const std::string log = ErrorLogText();
  EXPECT_EQ(log.find("refused"), std::string::npos) << log;

  const auto ofType = [](const std::string& prefix) {
    return [prefix](const std::string& m) { return m.rfind(prefix, 0) == 0; };
  };
  std::vector<std::string> chain;
  std::copy_if(received.begin(), received.end(), std::back_inserter(chain), [&](const std::string& m) {
    return ofType("6F ")(m) || ofType("30 ")(m) || ofType("6B ")(m);
  });
  // The answer's event comes first: its effect was queued behind the rest of event 0, so nothing of
  // event 0's chain had run before the click.
  ASSERT_EQ(chain.size(), 4u) << ::testing::PrintToString(received);
  EXPECT_EQ(chain[0], TalkRunEffectMessage(chain[0], 2, 5));
  EXPECT_EQ(chain[1], TalkRunEffectMessage(chain[1], 1, 2));
  EXPECT_EQ(chain[2], TalkRunEffectMessage(chain[2], 1, 3));
  EXPECT_LT(EventRunLe32(HexBytes(chain[1]), 7), EventRunLe32(HexBytes(chain[2]), 7));
  // 48: no target, then the request bytes, the place, the tag, effect 3 and no hunter item.
  const std::string battle = HexBytes(chain[3]);
  ASSERT_EQ(battle.size(), 28u) << chain[2];
  EXPECT_EQ(battle.substr(1, 4), Le32(0));
  EXPECT_EQ(battle.substr(19, 4), Le16(3) + Le16(0));

  // The notice ran first, once: it is on the ticker with colour 0.
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_EQ(TickerLinesOf(chat, kTalkRunNotice), 1) << chat;
}

}  // namespace
