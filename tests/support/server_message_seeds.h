// Server messages of the types the first-level handlers read so far, one line each: the main paths,
// bodies cut inside a field and counts or lengths that run past the body. The handler tests replay every
// one through the stage pump; the dispatch benchmark mixes them; they are the seed inputs of a fuzz
// target of the server's messages.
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
