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
  // One drilled martial art of 153/12 and 153/13.
  struct ArtDrillEntry {
    uint16_t artNumber;
    uint16_t value;
  };
  // One of the learning-restriction window's condition editors: whether it holds a text, and its value.
  struct LearnCondition {
    bool filled;
    uint32_t value;
  };
  static constexpr int kLearnConditionCount = 26;
  // One bag stack offered to the storage window: its item triple and its count.
  struct StoreStack {
    uint16_t itemNumber;
    uint16_t secondValue;
    uint8_t grade;
    uint8_t count;
  };

  // 153 and the caller's text, which begins with the sub-code (boarding 1 to 4, tickets 5, bonus 35,
  // faction commands 41 and 42).
  void SendCartCmd(const std::string& body);
  // 153/6, 153/7, 153/8: d person id.
  void SendTeachCmd6(uint32_t personId);
  void SendTeachCmd7(uint32_t personId);
  void SendTeachCmd8(uint32_t personId);
  // 153/9, 153/10, 153/11: d value of the chosen row.
  void SendTeachCmd9(uint32_t value);
  void SendTeachCmd10(uint32_t value);
  void SendTeachCmd11(uint32_t value);
  // 153/12 and 153/13 (the list changed): w art number, w value per entry.
  void SendDrillArts(const std::vector<ArtDrillEntry>& entries);
  void SendDrillArtsChanged(const std::vector<ArtDrillEntry>& entries);
  // 153/14: d art number, then b index, d value for each editor that holds a text.
  void SendLearnRestriction(uint32_t artNumber, const LearnCondition (&conditions)[kLearnConditionCount]);
  // 153/15.
  void SendStudyCmd15();
  // 153/16, 153/17: d value, b 1 (yes) or 2 (no).
  void SendTeachAnswer16(uint32_t value, uint8_t answer);
  void SendTeachAnswer17(uint32_t value, uint8_t answer);
  // 153/18, guarded: d art value, w art number, w count or flags, seq, chk(art value, art number, seq).
  // Nothing (and no sequence number is taken) while no study window exists.
  void SendStudyArt(uint32_t artValue, uint16_t artNumber, uint16_t countOrFlags);
  // 153/19: two texts, each behind a length byte; a text of more than 255 bytes raises ERangeError.
  void SendDeleteRoleCheck153(const std::string& first, const std::string& second);
  // 153/20: d person id.
  void SendTeachQuery20(uint32_t personId);
  // 153/36 and 153/44: the text behind a length byte (ERangeError above 255 bytes).
  void SendStrongBoxApply(const std::string& text);
  void SendStrongBoxApply44(const std::string& text);
  // 153/37 from the storage window: the chosen item's stacks in order, each with its full count, until
  // the typed count is used up, the last with the remainder (a dragged item: its one stack).
  void SendPorterStore(const std::vector<StoreStack>& chosenStacks, uint32_t typedCount);
  // 153/37 for the porter: one entry with a 2-byte count.
  void SendPorterStore(uint16_t itemNumber, uint16_t secondValue, uint8_t grade, uint16_t count);
  // 153/38: the box code behind a length byte (ERangeError above 255 bytes), the entry's item triple,
  // then the mode byte (1, or the stage controller's box state).
  void SendStrongBoxTake(const std::string& boxCode, uint16_t itemNumber, uint16_t secondValue, uint8_t grade,
                         uint8_t modeByte);
  // 153/39: an item triple for the strong box.
  void SendStrongBoxItem(uint16_t itemNumber, uint16_t secondValue, uint8_t grade);
  // 153/40: b 1.
  void SendServiceFee();
  // 153/30 to 153/34 and 153/43, by the own character's pending force byte (see the source file).
  void SendForceCmd(uint8_t subCode, uint8_t value);

  // High-level skill, repair and street-stall messages, family 160 (messages_skills.cpp)
  // 160, a sub-code 1..50 and the caller's fields (the street stalls 20..27 and 41..50, the deletion
  // list 5); any other sub-code hands an empty message to the link, which refuses it.
  void SendStallCmd(uint8_t subCode, const std::string& fields);
  // 160/1: the tool's item triple and the product base + line for a known tool; the sub-code alone for
  // any other tool.
  void SendHighSkillCmd1(uint16_t toolItem, uint16_t toolSecond, uint8_t toolGrade, uint16_t line);
  // 160/2: w radar value, b 1 (on) or 2 (off).
  void SendRadarCmd(uint16_t radarValue, uint8_t onOff);
  // 160/3: d person id, w value.
  void SendSkillAuthorise(uint32_t personId, uint16_t value);
  // 160/4 (sub-code 0) or 160/<sub-code>, guarded: seq, b mode, b kind, w third, w second, w first,
  // b byte, chk(mode, kind, first, seq).
  void SendHighSkillUse(uint8_t mode, uint8_t skillKind, uint8_t subCode, uint8_t byteValue, uint16_t first,
                        uint16_t second, uint16_t third);
  // 160/6: b value.
  void SendHighSkillCmd6(uint8_t value);
  // 160/7: the low 2 bytes of the clicked map object's id.
  void SendHighSkillCmd7(uint32_t objectId);
  // 160/8: item triple, w value of the chosen row.
  void SendHighSkillCmd8(uint16_t itemNumber, uint16_t secondValue, uint8_t grade, uint16_t rowValue);
  // 160/11: d value, then the command window's item triple.
  void SendHighSkillCmd11(uint32_t value, uint16_t itemNumber, uint16_t secondValue, uint8_t grade);
  // 160/12: the thing's item triple, w the repair window's value.
  void SendRepairCmd12(uint16_t itemNumber, uint16_t secondValue, uint8_t grade, uint16_t value);
  // 160/13 (a repair crystal) and 160/14: an item triple.
  void SendRepairCmd13(uint16_t itemNumber, uint16_t secondValue, uint8_t grade);
  void SendRepairCmd14(uint16_t itemNumber, uint16_t secondValue, uint8_t grade);
  // 160/15: b 1 or 2, an item triple.
  void SendRepairCmd15(uint8_t which, uint16_t itemNumber, uint16_t secondValue, uint8_t grade);
  // 160/16: d amount.
  void SendRepairPay(uint32_t amount);
  // 160/17: b 1 (start) or 2 (cancel).
  void SendRepairStart(uint8_t startOrCancel);
  // 160/28: the start of practice; nothing is sent (see the source file).
  void SendHighSkillCmd28();
  // 160/29: w value; 160/30; 160/31.
  void SendGoldStoveCmd(uint16_t value);
  void SendGoldStoveCmd30();
  void SendHighSkillCmd31();

  // Self-founded sect, utility and children messages, families 161, 163 and 164 (messages_sects.cpp)
  // 161, a sub-code 1..40 and the caller's fields; another sub-code gives an empty message.
  void SendSectCmd(uint8_t subCode, const std::string& fields);
  // 163, a sub-code 1..20 and the caller's fields; another sub-code gives an empty message.
  void SendUtilityCmd(uint8_t subCode, const std::string& fields);
  // 164, any sub-code and the caller's fields.
  void SendChildCmd(uint8_t subCode, const std::string& fields);

  // Organisation zone, action, contest, box, horse, shark and lottery messages (messages_zones.cpp)
  // One placed piece of the house drawer: its number and position (each sent as its low byte).
  struct HousePiece {
    uint16_t number;
    uint16_t x;
    uint16_t y;
  };

  // 146/1: b value; 146/2: b zone, q amount; other sub-codes give an empty message.
  void SendOrgZoneCmd(uint8_t subCode, uint8_t value, int64_t amount);
  // 147/<sub-code 1..15>: `value` is the 2-byte field of 3 (composition number; guarded), 4, 5 and 6
  // (map number); the caller's fields follow. Sub-code 0 and those above 15 send the type byte alone.
  void SendZoneItemCmd(uint8_t subCode, uint16_t value, const std::string& fields);
  // 148/<sub-code 1..23> with the fields the sub-code carries (see the source file); sub-codes 0 and
  // 24..255 give an empty message.
  void SendActionCmd(uint8_t subCode, uint32_t value, uint8_t byteValue, const std::string& text);
  // 155, any sub-code and the caller's fields.
  void SendContestCmd(uint8_t subCode, const std::string& fields);
  // 157/1 and 157/4; another kind gives an empty message.
  void SendArrangeCmd(uint8_t kind);
  // 157/2: b piece number, b x, b y of each piece whose number is not 0.
  void SendArrangeList(const std::vector<HousePiece>& pieces);
  // 157/3.
  void SendArrangeEnd();
  // 157/5: b chosen value + 1 (nothing for values of 255 and more); 157/6 and others: b value.
  void SendPlayerBoxCmd(uint8_t subCode, uint32_t value);
  // 157/7 and 157/8: b box number, an item triple.
  void SendPlayerBoxSlot(uint8_t subCode, uint8_t boxNumber, uint16_t itemNumber, uint16_t secondValue,
                         uint8_t grade);
  // 157/14: b value.
  void SendPlayerBoxCmd14(uint8_t value);
  // 157 and the caller's text (sub-code, the home handle's fields, a value): six builders of one layout.
  void SendHouseText157_1(const std::string& body);
  void SendHouseText157_2(const std::string& body);
  void SendHouseText157_3(const std::string& body);
  void SendHouseText157_4(const std::string& body);
  void SendHouseText157_5(const std::string& body);
  void SendHouseText157_6(const std::string& body);
  // 159/1: t the horse's new name.
  void SendHorseName(const std::string& name);
  // 159/2: b 1 (mount) or 2 (dismount); 159/3, 159/4, 159/5.
  void SendHorseCmd(uint8_t command);
  void SendHorseCmd3();
  void SendHorseCmd4();
  void SendHorseCmd5();
  // 159/6: b horse row.
  void SendBuyHorse(uint8_t row);
  // 159/7: the route step's values in the order first, second, fourth, third.
  void SendHorseMove(uint16_t first, uint16_t second, uint16_t third, uint16_t fourth);
  // 159, any sub-code (sharks 8..29, the mall and inlaying 51..56) and the caller's fields.
  void SendSharkCmd(uint8_t subCode, const std::string& fields);
  // 162/1.
  void SendLotteryCardCmd();
  // 162/2: t the gift window's exchange text.
  void SendGiftExchange(const std::string& exchange);
  // 162/3: b word number.
  void SendChooseWord(uint8_t word);
  // 162/5: d value, b 2 in mode 0, else 1.
  void SendLotteryCard5(uint32_t value, uint8_t mode);
  // 162/6: b slot number (from 1), w count of every slot whose count is not 0.
  void SendWordExchange(const std::vector<uint16_t>& slotCounts);
  // 162/7, 162/8, 162/9.
  void SendWordCmd(uint8_t subCode);
  // 162/11: d number.
  void SendWordStake(uint32_t number);
  // 162/21: the six chosen numbers.
  void SendNumberLotteryCmd21(const uint8_t (&numbers)[6]);
  // 162/23: the window's 49 places (0 where empty).
  void SendNumberLotteryCmd23(const uint8_t (&places)[49]);
  // 162/24: five numbers to use first, then 48 other chosen numbers.
  void SendNumberLotteryCmd24(const uint8_t (&useFirst)[5], const uint8_t (&others)[48]);
  // 162/25: b count f, 48 bytes of the first group, b 6 - f, 48 bytes of the second group.
  void SendNumberLotteryCmd25(uint8_t firstCount, const uint8_t (&firstGroup)[48],
                              const uint8_t (&secondGroup)[48]);
  // 162/22: w count; 162/26: w number, w value; 162/27 and 162/29: w number.
  void SendNumberLotteryCount(uint16_t count);
  void SendNumberLotteryRange(uint16_t number, uint16_t value);
  void SendNumberLotteryCmd(uint16_t number);
  void SendNumberLotteryPick(uint16_t number);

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
