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

  // 1: b 0, s account, s password, s version text. The account is normalised with the command line's
  // account as the prefix; account, password and the program's version text lose their blanks and are
  // lower-cased. The password is never logged; every buffer of the build that held it is wiped.
  void SendLogin(const std::string& account, const std::string& password,
                 const std::string& commandLineAccount);
  // 88: s new password, s new second code, both without blanks and lower-cased.
  void SendSetPasswords(const std::string& newPassword, const std::string& newSecondCode);
  // 20: s old password, s new password, s second code, each without blanks and lower-cased.
  void SendChangePassword(const std::string& oldPassword, const std::string& newPassword,
                          const std::string& secondCode);
  // 51/1: the password behind a length byte, then the second code to the end. The confirmation texts
  // below come upper-cased from the deletion window; one over 255 bytes raises ERangeError.
  void SendDeleteRole(const std::string& password, const std::string& secondCode);
  // 103: seq, password and second code each behind a length byte.
  void SendLeaveMaster(const std::string& password, const std::string& secondCode);
  // 106: b life skill, password and second code each behind a length byte, the chosen skill's text;
  // then one 160/5 per entry of the skill window's list (the same two texts, then the entry). Nothing
  // is sent while the window holds no chosen skill (an empty skill text).
  void SendDeleteSkill(uint8_t lifeSkill, const std::string& password, const std::string& secondCode,
                       const std::string& skillText, const std::vector<std::string>& listEntries);
  // 24: d 201, the byte of MessageCheckByte1, d 5, d the client build number.
  void SendClientInfo(uint32_t buildNumber);
  // 25: b role slot, t role name (may be empty).
  void SendChooseRole(uint8_t slot, const std::string& roleName);
  // 32: b role slot, t the wanted name.
  void SendNewRoleName(uint8_t slot, const std::string& name);
  // 26: d the value an earlier server message delivered.
  void SendTokenEcho(uint32_t value);
  // 121: d referrer id, d the referral question's value + 5.
  void SendReferrer(uint32_t referrerId, uint32_t questionValue);
  // 5: none.
  void SendLogout();
  // 2/255: the dotted address of the server the active link is connected to (empty when it is not).
  void SendServerAddress();
  // 2: b channel, the chat editor's item-link block (b count, 5 bytes per link), t line.
  void SendChannelChat(uint8_t channel, const std::string& itemLinks, const std::string& line);
  // 3: d addressee's person id, item-link block, t line.
  void SendPrivateChat(uint32_t personId, const std::string& itemLinks, const std::string& line);
  // 4: item-link block, t line (no recipient list).
  void SendNearbyChatText(const std::string& itemLinks, const std::string& line);
  // 42: 13 x (b channel 1..13, b 1 on or 0 off); element i is channel i + 1.
  void SendChannelSwitches(const bool (&on)[13]);
  // 19: t new nickname.
  void SendNickname(const std::string& nickname);
  // 109: b n, n x d person id; more than 255 ids raise ERangeError.
  void SendViewerList(const std::vector<uint32_t>& personIds);
  // 118: b value.
  void SendSwitch118(uint8_t value);
  // No message: the chat log gets the play-information line (kind 12) with the remaining points.
  void ShowPlayInfo(int32_t remainingPoints);
  // No message.
  void DoNothing();

  // Movement, scene and state messages (messages_movement.cpp)

  // A group member's or walker's entry: d person id, w x, w y.
  struct TPersonPlace {
    uint32_t personId = 0;
    uint16_t x = 0;
    uint16_t y = 0;
  };

  // 6: w from x, w from y, w to x, w to y, w distance since the last move message, chk(to x, to y),
  // every fourth one a trailing byte 2. Nothing to the last destination. On the race map 155/45 goes
  // instead, followed by the race check's messages at a checkpoint or the finish.
  void SendWalk(uint16_t fromX, uint16_t fromY, uint16_t toX, uint16_t toY);
  // 7/1: w x, w y, b facing, chk(x, y). Nothing to the last destination; otherwise the pending walk is
  // cancelled and the place becomes both the last destination and the last own position.
  void SendPlacePosition(uint16_t x, uint16_t y, uint8_t facing);
  // 7/2: w x, w y, b facing, then the members' entries.
  void SendGroupPlace(uint16_t x, uint16_t y, uint8_t facing, const std::vector<TPersonPlace>& members);
  // 8: seq, w map, w x, w y, b facing, chk(x, y, seq); a trailing byte 1 when more than 1,800,000 ms
  // passed since the last one that carried it.
  void SendSceneChange(uint16_t mapNumber, uint16_t x, uint16_t y, uint8_t facing);
  // 93: w map, w x, w y, b facing, seq, chk(x, y, seq).
  void SendSceneRechange(uint16_t mapNumber, uint16_t x, uint16_t y, uint8_t facing);
  // 47 after message 8 or 93: seq, w map, b facing, chk(map, facing, seq), the members' entries.
  void SendGroupSceneChange(uint16_t mapNumber, uint8_t facing, const std::vector<TPersonPlace>& members);
  void SendGroupSceneRechange(uint16_t mapNumber, uint8_t facing, const std::vector<TPersonPlace>& members);
  // 46: the walkers' entries.
  void SendGroupWalk(const std::vector<TPersonPlace>& walkers);
  // 18: b state.
  void SendMoveState(uint8_t state);
  // 114: none.
  void SendSceneReady();
  // 17: d target's person id (0 none), b action, then one d per viewer up to the end.
  void SendEmote(uint32_t targetId, uint8_t action, const std::vector<uint32_t>& viewerIds);
  // 36: 12 x (b switch kind, b 1 on or 2 off); element i belongs to the i-th kind of 7, 6, 3, 4, 8, 10,
  // 11, 12, 13, 14, 15, 16.
  void SendSpecialSwitches(const bool (&on)[12]);
  // 36/5: b state (2 busy, 1 free again).
  void SendBusyState(uint8_t state);
  // 36: b kind, b 1.
  void SendStateFree(uint8_t kind);
  // 36: b kind, b 2.
  void SendStateBusy(uint8_t kind);
  // 36: b kind, b state.
  void SendWindowState(uint8_t kind, uint8_t state);
  // 150/0 and 150/1: none; 150/2: d person id; 150/3: w value. The battle director's answer slot of the
  // sub-code is cleared first. Another sub-code raises ERangeError.
  void SendPersonInfoRequest(uint8_t subCode, uint32_t value = 0);
  // 150/sub (4..13): the fields the caller packed, to the end.
  void SendComboSkillRequest(uint8_t subCode, const std::string& fields);
  // 149: b headquarters scene number mod 10, w seconds.
  void SendHallTest(int32_t sceneNumber, int32_t seconds);
  // 87/1 and 87/2: seq, chk(seq).
  void SendCheckedCmd87_1();
  void SendCheckedCmd87_2();
  // 110: seq, b result kind, b value, chk(seq, kind, value); nothing during a battle or in the battle
  // scene mode.
  void SendMiniGameResult(uint8_t resultKind, uint8_t value);
  // 133: none.
  void SendCommand133();

  // Item, storage, shop and trade messages (messages_items.cpp)

  // An item dropped on the ground: w item number, w second value, b grade, w ground x, w ground y.
  struct TItemDrop {
    uint16_t itemNumber = 0;
    uint16_t secondValue = 0;
    uint8_t grade = 0;
    uint16_t groundX = 0;
    uint16_t groundY = 0;
  };
  // A bag slot offered to a shop: w item number, w second value, b grade, d the slot's last four bytes.
  struct TShopSale {
    uint16_t itemNumber = 0;
    uint16_t secondValue = 0;
    uint8_t grade = 0;
    uint32_t slotValue = 0;
  };
  // One unit bought from a shop: w item number, w second value, d the shop entry's price value.
  struct TShopPurchase {
    uint16_t itemNumber = 0;
    uint16_t secondValue = 0;
    uint32_t price = 0;
  };

  // 11: w item, w second, b grade, b 1, seq, chk(item, 1, seq), d target's person id (0 none).
  void SendUseItem(uint16_t itemNumber, uint16_t secondValue, uint8_t grade, uint32_t targetId);
  // 13: one record.
  void SendDropItem(uint16_t itemNumber, uint16_t secondValue, uint8_t grade, uint16_t groundX,
                    uint16_t groundY);
  // 13: the records one after another, no count (the type byte alone for none).
  void SendDropItems(const std::vector<TItemDrop>& drops);
  // 15: w ground x, w ground y, b grade, w item, w second, chk(ground x, item, second).
  void SendPickUpItem(uint16_t groundX, uint16_t groundY, uint8_t grade, uint16_t itemNumber,
                      uint16_t secondValue);
  // 21: b equipment slot, w item, w second, b grade.
  void SendEquipItem(uint8_t slot, uint16_t itemNumber, uint16_t secondValue, uint8_t grade);
  // 22: b equipment slot.
  void SendTakeOffItem(uint8_t slot);
  // 9: w shop number, seq, chk(shop number, seq).
  void SendOpenShop(uint16_t shopNumber);
  // 50: the offered slots' records, no count.
  void SendShopSell(const std::vector<TShopSale>& sales);
  // 10: one record per unit bought, no count.
  void SendShopBuy(const std::vector<TShopPurchase>& purchases);
  // 43: none.
  void SendShopRefresh();
  // 35: none. While the own money lock is on the ticker says so and nothing is sent.
  void SendOpenBank();
  // 33: b kind (0 or 1), d amount, seq, chk(amount, kind, seq).
  void SendBankMoney(uint8_t kind, uint32_t amount);
  // 33: b 2, d amount, seq, chk(amount, 2, seq), t the other party.
  void SendBankMoneyTo(uint32_t amount, const std::string& otherParty);
  // 34: b kind, w item, w second, b grade, w count, seq, chk(count, kind, seq).
  void SendDepositItem(uint8_t kind, uint16_t itemNumber, uint16_t secondValue, uint8_t grade,
                       uint16_t count);
  // 113: w item, w second, b grade.
  void SendStoreItem(uint16_t itemNumber, uint16_t secondValue, uint8_t grade);
  // 27: w recipe, seq, chk(recipe, seq), w first value, w second value, b count.
  void SendComposeItem(uint16_t recipeNumber, uint16_t firstValue, uint16_t secondValue, uint8_t count);
  // 95: w tool item, w value, b duration; the own character takes the tool's action first.
  void SendUseTool(uint16_t toolItemNumber, uint16_t value, uint8_t duration);
  // 96: w book item, w second, b grade.
  void SendReadBook(uint16_t itemNumber, uint16_t secondValue, uint8_t grade);
  // 28/1/1: d the pointed person's id. Nothing while the own id lies in 71..350 or 361..400.
  void SendTradeInvite(uint32_t personId);
  // 28/1/2: b state.
  void SendTradeState(uint8_t state);
  // 28/1/3: b action, s the 4 bytes (w item, w second), b grade, b count.
  void SendTradeItem(uint8_t action, uint16_t itemNumber, uint16_t secondValue, uint8_t grade, uint8_t count);
  // 28/1/4: d total money offered.
  void SendTradeMoney(uint32_t total);
  // 52: none.
  void SendAuctionOpen();
  // 36/2: none.
  void SendAuctionClosed();
  // 54: b channel + 1, d bid, chk(channel + 1, bid).
  void SendAuctionBid(uint8_t channel, uint32_t bid);
  // 53: b channel + 1, w item, w second, b grade, b count, d price, chk(count, price).
  void SendAuctionPutUp(uint8_t channel, uint16_t itemNumber, uint16_t secondValue, uint8_t grade,
                        uint8_t count, uint32_t price);
  // 59: none.
  void SendOpenPostOffice();
  // 60: w item, w second, b grade of the job item, seq, chk(item, seq).
  void SendPostJob(uint16_t itemNumber, uint16_t secondValue, uint8_t grade);
  // 67: b kind, d consignment id, seq, chk(consignment id, kind, seq).
  void SendPickConsignment(uint8_t kind, uint32_t consignmentId);
  // 64: b job kind.
  void SendEscortJob(uint8_t jobKind);
  // 65: w item, w second, b grade of the escort goods, seq, chk(item, seq).
  void SendEscortRequest(uint16_t itemNumber, uint16_t secondValue, uint8_t grade);
  // 62: none.
  void SendEscortConsignedToMe();
  // 61: the receiver's name behind a length byte, w first, w second, b entry value, b run length.
  void SendEscortConsign(const std::string& receiverName, uint16_t firstValue, uint16_t secondValue,
                         uint8_t entryValue, uint8_t runLength);
  // 63: chk(length of the list), t the list of chosen entries.
  void SendEscortReceive(const std::string& chosenEntries);
  // 100: the wanted person's name behind a length byte, d bounty.
  void SendBountyOffer(const std::string& wantedName, uint32_t bounty);
  // 101: none.
  void SendBountyLicence();
  // 141: 7 x b attribute points, then the trailing byte of the window's kind (none for kind 1).
  void SendTransmigrationPoints(const uint8_t (&points)[7], int32_t windowKind);
  // No message: card recharges are not sent.
  void SendCardRecharge(const std::string& cardNumber, const std::string& cardCode, uint8_t kind);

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
