// Tqo_MsgSender, the single object that turns player actions into client messages: its state (sequence
// number, last walk target and own position, walk count, scene mark time, server list), the packing and
// check-byte helpers, and the builders of the message catalogue, one source file per area.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class Tqo_MsgSender {
 public:
  // Create: the scene mark time is the current global tick, the sequence number 0.
  Tqo_MsgSender();

  uint32_t GetSequence() const { return Sequence; }
  void SetSequence(uint32_t value) { Sequence = value; }
  // On the second link: 1 (and the sequence number becomes 1). Otherwise the sequence number grows by a
  // random step from 1 to 5 and the new value is returned.
  uint32_t NextSequence();

  // 2 and 4 bytes, least significant first (the same bytes as Int16ToLeBytes and Int32ToLeBytes).
  static std::string WordToBytes(uint16_t value);
  static std::string DWordToBytes(uint32_t value);
  // left <= x <= right and top <= y <= bottom, all bounds inclusive.
  static bool InRect(int32_t left, int32_t top, int32_t x, int32_t y, int32_t bottom, int32_t right);

  // Forgets the last walk destination, so that the next walk is sent even to the same place.
  void ClearLastTarget();
  // Hands a message that the caller built itself to the link unchanged.
  void SendPrebuilt(const std::string& message);
  // Reads SERVER.INI of the program's folder into ServerList (at most 10,001 lines) and sets
  // ServerListCount. A file that cannot be read raises EInOutError.
  void ReadServerList();
  // After the link is re-opened following a loss: sequence number and last own position back to 0.
  void ResetAfterLinkLoss();

  // --- Helpers of the builders ---

  // The sequence field of a guarded message: NextSequence as 4 bytes.
  std::string SequenceBytes();
  // The check byte of a guarded message: the fields that choose it are added to the builder's constant
  // (CheckChoiceConstant of its type and sub-code) and the sum picks the calculator.
  static uint8_t ChooseCheckByte(uint32_t builderConstant, std::initializer_list<uint64_t> choiceFields);
  // Queues a finished message on the link.
  static void Queue(const std::string& message);

  // --- Builders of the catalogue (each area in its own messages_<area>.cpp; declarations go right
  //     under the area's heading) ---



  // Login, account and chat messages (messages_login.cpp)

  // Movement, scene and state messages (messages_movement.cpp)

  // Item, storage, shop and trade messages (messages_items.cpp)

  // Party, organisation, battle and martial-art messages (messages_party.cpp)

  // Service, game and game-master messages (messages_services.cpp)

  // Social, command-window and guarded messages (messages_social.cpp)

  // Q-pet, mercenary, air-light and devil messages (messages_companions.cpp)

  // Game command messages, family 152 (messages_game_commands.cpp)

  // Ship and sea messages, family 156 (messages_sea.cpp)

  // House and home-trade service messages, family 158 (messages_housing.cpp)

  // NPC service, hall and sea-zone messages, families 158, 165 and 166 (messages_npc_services.cpp)

  // Carriage, teaching, study, strong-box and inner-force messages, family 153 (messages_carriage.cpp)

  // High-level skill, repair and street-stall messages, family 160 (messages_skills.cpp)

  // Self-founded sect, utility and children messages, families 161, 163 and 164 (messages_sects.cpp)

  // Organisation zone, action, contest, box, horse, shark and lottery messages (messages_zones.cpp)

  // --- State ---

  int32_t LastTargetX = 0;  // destination of the last walk or place message; -1 = none
  int32_t LastTargetY = 0;
  int32_t LastOwnX = 0;  // own map position when the last walk or place message was built
  int32_t LastOwnY = 0;
  uint32_t Sequence = 0;
  uint32_t SceneMarkTime = 0;  // global tick of the last scene-change message with its mark byte
  int32_t WalkCount = 0;       // walk messages since the last one with a trailing byte 2
  std::vector<std::string> ServerList;
};

// Lines read by the last ReadServerList.
extern int32_t ServerListCount;
// The most lines of SERVER.INI that the server list holds.
constexpr int32_t kMaxServerListLines = 10001;

// The one sender, created and freed by the stage controller; nullptr while there is none.
extern Tqo_MsgSender* qo_MsgSender;
