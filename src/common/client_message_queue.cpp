// The hook through which the common services queue client messages on the link.
#include "common/client_message_queue.h"

int32_t (*QueueClientMessageHook)(const std::string& message) = nullptr;

int32_t QueueClientMessage(const std::string& message) {
  return QueueClientMessageHook ? QueueClientMessageHook(message) : 0;
}
