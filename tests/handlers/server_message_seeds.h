// Server messages of the types the first-level handlers read so far, one line each (name, type, body):
// the main paths, bodies cut inside a field and counts or lengths that run past the body. The handler
// tests replay every one, and every cut of it, through the stage pump; once a fuzz target of the server's
// messages exists, these bodies become its seed files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ServerMessageSeed {
  const char* name;
  uint8_t type;
  std::string body;
};

// The login reply markers' bodies are built with the controller's own marker texts.
const std::vector<ServerMessageSeed>& ServerMessageSeeds();
