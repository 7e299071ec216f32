// The one way out for a finished client message from the lower layers: the link fills this hook when
// it is made, and message builders of the common services hand their messages to it.
#pragma once

#include <cstdint>
#include <string>

// Queues a finished message on the link and returns its length; filled by the link at start-up.
// While it is empty (no link yet) messages are dropped and 0 is returned.
extern int32_t (*QueueClientMessageHook)(const std::string& message);

int32_t QueueClientMessage(const std::string& message);
