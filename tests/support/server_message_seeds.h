// The seeds of the fuzz target server_messages, in one table: for every message type that a handler
// reads, bodies as the server sends them, framed as the link receives them. A newly written handler adds
// its rows to the table (server_message_seeds.cpp) and the folder is written again with
// jichuan_server_seeds (tests/support/programs/); test_handlers checks that the folder holds every row
// and that each seed's frames give exactly its messages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ServerSeedMessage {
  uint8_t type = 0;
  std::string body;
};

struct ServerMessageSeed {
  // How the link is opened before the messages: by the handshake (message 153/4 as the first reply,
  // which ends the first-reply mode), or not at all (the first message is the first reply).
  enum class Opening : uint8_t { Handshake, FirstReply };

  std::string name;  // the seed's file name
  std::vector<ServerSeedMessage> messages;
  Opening opening = Opening::Handshake;
};

// The challenge of the seeds' handshake.
extern const std::string kSeedChallenge;
// The login id of the client the seeds are written for (the fuzz target's client has logged in with it).
constexpr uint32_t kSeedLoginId = 4321;

// Every seed, each name once.
const std::vector<ServerMessageSeed>& ServerMessageSeeds();

// What the link receives for the seed: the opening, then one frame per message (the short form when it
// fits, else the long form; a first reply too long for the short form in the long first-reply form).
std::string ServerMessageSeedBytes(const ServerMessageSeed& seed);
// The messages the link delivers for the seed, the handshake included.
std::vector<ServerSeedMessage> ServerMessageSeedDelivery(const ServerMessageSeed& seed);

// Writes every seed into the folder (made when missing) as a file of its name.
void WriteServerMessageSeeds(const std::string& folder);
