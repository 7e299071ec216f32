// Fixed values of the wire protocol that the client and the scripted test server share.
#pragma once

#include <cstdint>

// The 32-bit marker the server expects in the teleport request of the automation panel.
constexpr uint32_t kTeleportRequestMarker = 0x13572468;

// The 32-bit partner value the server expects in the player-trade request that answers the furniture
// family's fixed question (message 187, sub-code 20), and nowhere else.
constexpr uint32_t kFurnitureAnswerPartner = 0x5A3C0187;

// The automation panel's requests share one marker: the compose request (193/3/3) carries the same 32-bit
// value as the teleport request.
constexpr uint32_t kAutoComposeRequestMarker = kTeleportRequestMarker;
