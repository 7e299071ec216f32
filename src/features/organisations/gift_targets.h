// What the sky-lantern and give-flowers windows share: the recipient chosen by pointing at a person or
// by a name of the player directory, the message assembled from a memo's lines, the announcement on a
// chat channel and the line in the own chat log.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The kind of the targeting pointer that gives flowers and lanterns.
inline constexpr int32_t kGiftPointerKind = 7;

struct TGiftRecipient {
  int32_t id = 0;
  std::string name;
};

// The person under the pointer when it is one with an id above 0.
std::optional<TGiftRecipient> PersonUnderPointer();
// The player of the directory with the name (ASCII letter case aside) when his id is above 0.
std::optional<TGiftRecipient> DirectoryPlayerNamed(const std::string& name);
// The pointer takes the gift kind and the next targeted click runs `click`.
void ArmGiftPointer(std::function<void()> click);
// The pointer carries and targets nothing any more.
void ResetGiftPointer();
// Every line trimmed and followed by one blank, in order.
std::string JoinTrimmedLines(const std::vector<std::string>& lines);
// The chat message on the channel: the chat editor's item-link block, then the line.
void SendGiftChat(uint8_t channel, const std::string& line);
// One line of kind 14 in the own chat log (links checked, value -1).
void AddGiftChatLine(const std::string& text);
// The own character's name.
std::string OwnGiftName();
