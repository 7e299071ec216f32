// Fixed values of the wire protocol that the client and the scripted test server share.
#pragma once

#include <cstdint>

// The 32-bit marker the server expects in the teleport request of the automation panel.
constexpr uint32_t kTeleportRequestMarker = 0x13572468;
