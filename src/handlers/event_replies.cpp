// The server's answer to a map event the client sent for confirmation (message 125): the returned
// effects are queued, or after a refusal the object's next events are tried.
#include <string>

#include "common/logs.h"
#include "common/repeat_folder.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "link/msg_sender.h"
#include "scene/event_firing.h"
#include "scene/event_pack.h"
#include "scene/scene_ctrl.h"
#include "shell/stage_ctrl.h"

namespace {

void SendEventFree() {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendStateFree(5);
}

}  // namespace

// Body: i32 event number, then 2-byte effect numbers to the end (an odd last byte is ignored); or empty.
// An answer beyond the events sent for confirmation is dropped unread. Only events 0..2048 and effects
// 0..3199 exist: an answer naming any other number is refused whole
// and the pack is no longer busy.
void HandleEventReply(THandlerContext& /*ctx*/, std::string& body) {
  TLir_EventPack* pack = Lir_Event;
  if (pack == nullptr) return;
  if (pack->AnswersAwaited == 0) {
    // A server can send these without end: its repeats are folded into a count a second.
    WriteRepeatableErrorLog({"event answer dropped", body.size(), "nothing asked for it"});
    return;
  }
  --pack->AnswersAwaited;
  TBodyReader reader(body);
  int32_t eventNo = 0;
  std::string effects;
  if (!body.empty()) {
    const auto number = static_cast<uint32_t>(reader.Long());
    effects = reader.Rest();
    effects.resize(effects.size() / 2 * 2);
    bool known = number <= static_cast<uint32_t>(kLastEventNumber);
    for (size_t i = 0; known && i < effects.size(); i += 2) {
      const int32_t effect = static_cast<uint8_t>(effects[i]) | (static_cast<uint8_t>(effects[i + 1]) << 8);
      known = effect <= kLastEffectNumber;
    }
    if (!known) {
      pack->Busy = 0;
      return;
    }
    eventNo = static_cast<int32_t>(number);
  }
  // Any answer but one outside the tables frees the input, an empty one too.
  pack->InputLocked = 0;
  const auto count = static_cast<int32_t>(effects.size() / 2);
  if (count == 0) {
    pack->Busy = 0;
    SendEventFree();
    const std::vector<int32_t> events = pack->ObjectEventNos;
    const int64_t after = int64_t{pack->ObjectEventPos} + 1;
    for (size_t pos = after > 0 ? static_cast<size_t>(after) : 0; pos < events.size(); ++pos) {
      pack->ObjectEventPos = static_cast<int32_t>(pos);
      pack->Fired = 0;
      pack->Happen1(events[pos], pack->Subject);
      if (pack->Fired != 0) return;
    }
  }
  pack->FillReturnedEffects(count, effects);
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->QueueEventEffects(eventNo);
  pack->Busy = 0;
  SendEventFree();
}
