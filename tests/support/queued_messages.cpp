// The capturing link of the message-builder tests.
#include "support/queued_messages.h"

#include <gtest/gtest.h>

#include "common/random_numbers.h"
#include "core/game_state_hooks.h"
#include "core/handshake.h"
#include "core/msg_sender.h"
#include "core/server_link.h"
#include "support/hex_bytes.h"

namespace {

uint32_t FixedRoleId() {
  return 12345;
}

}  // namespace

// The link and the id hook are in place before the handshake runs, because its results depend on
// the character id.
QueuedMessages::QueuedMessages() : link_(std::make_unique<Tqo_Commute>()) {
  qo_Commute = link_.get();
  OwnRoleIdHook = FixedRoleId;
  HandshakeRoutine(HexBytes("11 22 33 44"));
}

// The global pointer is cleared before the link is freed, so it never points at a dead object. The
// hook and handshake results are reset too, so that the next test starts from defaults.
QueuedMessages::~QueuedMessages() {
  qo_Commute = nullptr;
  link_.reset();
  OwnRoleIdHook = nullptr;
  Handshake = HandshakeResults{};
}

std::string QueuedMessages::TakeHex() {
  std::string text;
  for (auto* queue : {&link_->Queues().priority, &link_->Queues().normal}) {
    for (const std::string& message : *queue) {
      if (!text.empty()) text += " | ";
      text += ToHex(message);
    }
    queue->clear();
  }
  return text;
}

void QueuedMessages::ExpectCases(const std::vector<BuilderCase>& cases) {
  for (const BuilderCase& c : cases) {
    // Drops whatever was queued earlier, so that a row is compared with its own messages alone.
    // The link and the random generator are shared by all rows and not reset between them, so the
    // order of rows can matter.
    TakeHex();
    Tqo_MsgSender sender;
    c.call(sender);
    EXPECT_EQ(TakeHex(), c.expectedHex) << c.name;
  }
}

void QueuedMessages::SeedSequenceSteps() {
  RandSeed = 0x12345678;
}
