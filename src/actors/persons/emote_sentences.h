// The sentences of the 28 emotes: nine fragments per emote, joined with the names of the emoting person and
// its target by who shows the emote at whom; the sentence goes to the chat log.
#pragma once

#include <cstdint>
#include <string>

constexpr int32_t kEmoteCount = 28;
constexpr int32_t kEmoteFragments = 9;

// Fragment 0..8 of emote 0..27 in GB text; ERangeError outside the table.
const std::string& EmoteFragment(int32_t emote, int32_t fragment);

// Who is who in an emote: the person showing it, its target (0 none) and the own person.
struct TEmoteRoles {
  int32_t actorId = 0;
  int32_t targetId = 0;
  int32_t ownId = 0;
  std::string actorName;   // the actor's display name
  std::string targetName;  // the target's display name, empty when the target is not in the scene
};

// The chat sentence of emote 0..27 (ERangeError outside).
std::string EmoteSentence(int32_t emote, const TEmoteRoles& roles);
