// Bodies of the conversation window's server message: 94 carries the NPC's speech as raw bytes to the
// end of the body; the cut-short copy ends inside it (a character's lead byte without its trail).
#pragma once

#include <cstddef>
#include <string>

inline std::string NpcSpeechBody(const std::string& speech = std::string()) {
  return speech;
}

// The first `bytes` bytes of a body, as a message cut short on the way.
inline std::string CutShort(const std::string& body, size_t bytes) {
  return body.substr(0, bytes);
}
