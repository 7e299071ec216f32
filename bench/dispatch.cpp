// Speed of the road of received messages: 10,000 mixed server messages of the types handled so far
// (login refusals and replies, departures, password and name results, recharge results, the referrer
// question, the game clock, scene ready, challenges, the battle relay, a type without a row, and bodies
// cut short that end in the guard) framed as the server sends them, cut into messages by
// Tqo_Commute::ReceiveBytes and handed to their handlers by one stage pump. One item is one message.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "link/server_link.h"
#include "shell/stage_ctrl.h"
#include "support/hex_bytes.h"
#include "support/scripted_server.h"
#include "support/stage_harness.h"

namespace {

constexpr size_t kMessages = 10000;

struct Sample {
  uint8_t type;
  const char* hex;
};

// Messages that leave the stage where it is, so that every round meets the same state.
constexpr Sample kMix[] = {
    {1, "00 11"},                               // refusal, back to the login window
    {1, "01 02 03"},                            // three bytes: nothing
    {3, "01 02"},                               // ignored
    {5, "09 00 00 00 02"},                      // another person leaves
    {5, "07 00"},                               // cut inside the id
    {22, "09"},                                 // unknown password result
    {22, "00"},                                 // password change failed: ticker
    {37, "01"},                                 // name taken
    {146, "03 00 00 00 00 04 00 41 31 32 33"},  // card used
    {146, "00 F4 01 00 00 FF 00 41"},           // card number past the body
    {148, "20 00 00 00 00"},                    // referrer, not asked
    {255, "61 62 63"},                          // length echo
    {51, "09 00 00 00 D2 04 00 00"},            // game clock
    {51, "09 00 00"},                           // cut
    {49, ""},                                   // scene ready
    {50, "00 07 00 00 00"},                     // duel request
    {59, "01 02 03"},                           // no row
    {220, "01 02 03 04"},                       // battle relay
    {2, "01 02 03 04 05 06 07 08"},             // still an empty handler
    {151, "05 01"},                             // SMS result
};

void BM_DispatchMixedMessages(benchmark::State& state) {
  StageHarness h;
  h.closeBoxes = false;
  h.stage->LeaveStage();  // the login stage: the sender exists
  h.stage->LoginId = 7;
  // The first reply ends the link's first-reply mode.
  qo_Commute->ReceiveBytes(ScriptedServer::ShortFrame(2, "okay"));
  qo_Commute->Inbound().clear();
  std::string stream;
  for (size_t i = 0; i < kMessages; ++i) {
    const Sample& sample = kMix[i % std::size(kMix)];
    stream += ScriptedServer::ShortFrame(sample.type, HexBytes(sample.hex));
  }
  for (auto _ : state) {
    qo_Commute->ReceiveBytes(stream);
    h.stage->Pump();
    state.PauseTiming();
    if (!qo_Commute->Inbound().empty()) state.SkipWithError("messages left undispatched");
    h.TakeJournal();
    h.TakeQueued();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kMessages));
}
BENCHMARK(BM_DispatchMixedMessages)->Unit(benchmark::kMillisecond);

}  // namespace
