// Tqo_MsgSender, the single object that turns player actions into client messages: its state (sequence
// number, last walk target and own position, walk count, scene mark time, server list), the packing and
// check-byte helpers, and the builders of the message catalogue, one source file per area.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/item_triple.h"

struct TServerLine;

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
  // The lines of the client folder's server.ini (ServerListFile) into ServerList (at most 10,001 lines)
  // and ServerListCount. A file that cannot be read raises EInOutError.
  void ReadServerList();
  // The first kMaxServerListLines lines of a server list into ServerList and ServerListCount; later
  // lines are not kept.
  void KeepServerLines(const std::vector<TServerLine>& servers);
  // After the link is re-opened following a loss: sequence number and last own position back to 0.
  void ResetAfterLinkLoss();
  // Keeps the value that the server's periodic notice (kind 4) gives.
  void SetServerValue(int32_t value) { ServerValue = value; }

  // --- Helpers of the builders ---

  // The sequence field of a guarded message: NextSequence as 4 bytes.
  std::string SequenceBytes();
  // The check byte of a guarded message: the fields that choose it are added to the builder's constant
  // (CheckChoiceConstant of its type and sub-code) and the sum picks the calculator.
  static uint8_t ChooseCheckByte(uint32_t builderConstant, std::initializer_list<uint64_t> choiceFields);
  // Queues a finished message on the link.
  static void Queue(const std::string& message);
  // Queues a guarded message that carries nothing but its code and sequence number: type, sub-code, seq,
  // chk(seq).
  void QueueGuardedCode(uint8_t type, uint8_t subCode);
  // A client battle message: the code byte followed by the payload, queued like every other message.
  static void SendBattleMessage(uint8_t code, const std::string& payload);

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
  // 4: b count, count x d person id (more than 255 raise ERangeError), item-link block, t line.
  void SendNearbyChat(const std::vector<uint32_t>& personIds, const std::string& itemLinks,
                      const std::string& line);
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
  // 150/15: w the recipe's exchange number (one request per exchange).
  void SendItemExchange(uint16_t number);
  // 149: b headquarters scene number mod 10, w seconds; then the scene controller's waiting flag is set.
  void SendHallTest(int32_t sceneNumber, int32_t seconds);
  // 87/1 (paid rest accepted) and 87/2: seq, chk(seq).
  void SendRestStart();
  void SendCheckedCmd87_2();
  // 110: seq, b result kind, b value, chk(seq, kind, value); nothing during a battle or in the battle
  // scene mode.
  void SendPracticeResult(uint8_t resultKind, uint8_t value);
  // 133: none.
  void SendCommand133();

  // Item, storage, shop and trade messages (messages_items.cpp)

  // An item dropped on the ground: its item triple, w ground x, w ground y.
  struct TItemDrop {
    ItemTriple item;
    uint16_t groundX = 0;
    uint16_t groundY = 0;
  };
  // A bag slot offered to a shop: its item triple, d the slot's last four bytes.
  struct TShopSale {
    ItemTriple item;
    uint32_t slotValue = 0;
  };
  // One unit bought from a shop: w item number, w second value, d the shop entry's price value.
  struct TShopPurchase {
    uint16_t itemNumber = 0;
    uint16_t secondValue = 0;
    uint32_t price = 0;
  };

  // 11: w item, w second, b grade, b count, seq, chk(item, count, seq), d target's person id (0 none).
  // A count of 1 unless the automatic restoring uses several of a short-cut entry at once.
  void SendUseItem(uint16_t itemNumber, uint16_t secondValue, uint8_t grade, uint32_t targetId,
                   uint8_t count = 1);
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
  void SendCreateParty(const std::string& partyName);               // 38
  void SendDisbandParty();                                          // 39
  void SendJoinParty(uint32_t personId);                            // 40
  void SendLeaveParty();                                            // 41
  void SendPartyAddMember(uint32_t personId);                       // 44
  void SendPartyInviteAnswer(uint8_t answer, uint32_t inviterId);   // 45: 1 accept, 0 refuse
  void SendChallengeAnswer(uint8_t answer, uint32_t challengerId);  // 49/1 accept, 49/2 refuse
  // 49/29: one point of the resistance 1..5 given back (the character window's resistance buttons).
  void SendGiveBackResistancePoint(uint8_t resistance);
  // 48. Nothing is sent from an own id in 71..400 unless b6 is 6. The target goes out as 0 when the
  // first value is not 0; the check byte is chosen with the target as passed.
  void SendStartBattle(uint32_t targetId, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, uint8_t b5,
                       uint8_t b6, uint32_t opponentGroup, uint32_t randomTag, uint16_t firstValue,
                       uint16_t secondValue);
  // 97; the slot of arts 5500..5529 follows AdjustArtSlot.
  void SendSelectMartialArt(uint8_t slot, uint16_t artNumber);
  // 98; the target id follows the check byte only when one is given.
  void SendForceAction(uint8_t kind, std::optional<uint32_t> targetId);
  // 99 with the practice window's count (the window is closed when that count is not 0); in the
  // window's offline mode 49/131, then the stage controller's log-out, and the link is closed.
  void SendPractice(uint16_t artNumber, uint8_t value);
  // 94 with the study window's teacher value; nothing while the study window does not exist.
  void SendLearnArt(uint16_t artNumber, uint16_t lessons);
  void SendInnerForceKind(uint8_t kind);                   // 83
  void SendInspect(uint32_t target);                       // 102: person id, or NPC number + 100,000,000
  void SendNpcRequest(uint32_t npcNumber);                 // 104
  void SendRecommendMentor(uint32_t personId);             // 117
  void SendLootPermission(uint32_t personId);              // 37: 0 cancels
  void SendMergeInvite(uint32_t personId);                 // 144/1
  void SendMergeAnswer(uint32_t askerId, uint8_t answer);  // 144/2: 1 yes, 2 no
  void SendMergeCmd(uint8_t subCode);                      // 144/3, 144/4
  void SendOrgNominate(uint32_t personId);                 // 68
  void SendCreateOrg(const std::string& orgName);          // 69
  void SendOrgRules(const std::string& ruleRecords);       // 70: per rule b number, b length, text
  void SendOrgHandOver(uint32_t personId);                 // 71
  void SendOrgSetRank(uint32_t personId, uint8_t rank, const std::string& name);  // 72
  void SendOrgWithdraw(uint32_t amount);                                          // 73/1
  void SendOrgDonate(uint32_t amount);                                            // 73/2
  // 77; under the traditional interface the title is converted from Big5 to the simplified encoding.
  void SendOrgSetTitle(uint32_t personId, const std::string& title);
  void SendOrgRecruit(uint32_t personId);      // 78
  void SendOrgJoinAccept(uint32_t askerId);    // 79/1
  void SendOrgJoinRefuse(uint32_t inviterId);  // 79/0
  // 79: 1 accepts, 0 refuses the inviting player's guild invitation.
  void SendOrgInviteAnswer(uint8_t answer, uint32_t inviterId);
  // 80; the name follows only when the id is 0 (a name the player directory does not know).
  void SendExpelFromGang(uint32_t memberId, const std::string& name);
  void SendOrgViewRequest(uint8_t kind);  // 81: 1, 2 rank list, 3 rules
  void SendOrgChiefVote(uint8_t choice);  // 82

  // Service, game and game-master messages (messages_services.cpp)
  // 90; a stop (action 3) sends every field after the action as 0.
  void SendWork(uint8_t action, uint8_t workKind, uint8_t toolGrade, uint16_t toolSecondValue,
                uint16_t toolItemNumber, uint8_t areaIndex);
  void SendWorkCmd(uint8_t areaIndex, uint16_t seedItemNumber);  // 91
  // 92: the farm plot, the action (1 tilling starts, 2 tilling finished) and the hoe.
  void SendWorkArea(uint8_t areaIndex, uint8_t action, const ItemTriple& tool);
  void SendBillboardRequest(uint8_t page);                                                       // 86
  void SendBillboardFirst();                                                                     // 86/1
  void SendMailRowPick(const std::vector<uint8_t>& rows);                                        // 58
  void SendMailMarks(const std::vector<uint8_t>& lines);                                         // 66
  void SendMailCmd255(const std::vector<std::string>& recipients, const std::string& mailText);  // 55/255
  void SendBirdCall();                                                                           // 56
  void SendDiceTableCmd(uint8_t command);                                                        // 125
  // 126: one record (field, stake) for every field of the table whose stake is not 0.
  void SendDiceBets(const std::array<uint16_t, 26>& stakes);
  void SendLotteryTicket(uint8_t first, uint8_t second, uint8_t third);  // 132
  void SendTeamDiceStake(uint8_t subCode, uint32_t amount);              // 135/1, 135/5
  void SendTeamDiceCmd(uint8_t subCode);                                 // 135/2 .. 135/4
  // 115 in its forms; each records what it sends as the window manager's last game-master request.
  void SendGmCommand(uint32_t targetId, uint8_t command, const std::string& windowText);
  void SendGmCommandText(uint32_t targetId, uint8_t command, const std::string& text);
  void SendGmItemCommand(uint32_t targetId, uint8_t command, uint16_t itemValue);
  void SendGmCommandValue(uint32_t targetId, uint8_t command, uint16_t value, uint8_t number);
  // The characters whose prison commands are written to the prison log.
  static constexpr std::array<uint32_t, 9> kPrisonLogStaffIds = {100, 127, 130, 145, 151, 311, 312, 324, 329};
  // After queueing, a character of kPrisonLogStaffIds appends a line to ZEB_GM_Prison.txt under the
  // resource root, naming the server by SERVER.INI under the same root (its first 10,001 lines, read
  // afresh into ServerList); file errors (EInOutError, e.g. SERVER.INI missing) leave the builder after
  // the message is queued.
  void SendGmPrison(uint32_t targetId, uint8_t command, uint8_t days);
  // Any type byte followed by the caller's body.
  void SendTyped(uint8_t type, const std::string& body);

  // Social, command-window and guarded messages (messages_social.cpp)
  void SendCommand119();                                                 // 119
  void SendCommand84();                                                  // 84
  void SendMailText85(const std::string& mailText);                      // 85
  void SendOrgRelationCmd(uint8_t subCode, const std::string& orgName);  // 136/1 .. 136/5
  // 137; only relation kinds 1..4 are sent.
  void SendOrgRelationAnswer(uint8_t kind, uint8_t answer, const std::string& orgName);
  void SendCommand140();                                             // 140
  void SendWeddingCmd(const std::string& body);                      // 138: sub-code and fields
  void SendMarriageProposal(uint32_t personId);                      // 138/6
  void SendWeddingItemUse(const ItemTriple& item);                   // 138/10
  void SendWeddingCmd11(uint32_t personId);                          // 138/11
  void SendWeddingCmd12(uint32_t requestValue, uint8_t answer);      // 138/12
  void SendWeddingCmd14(uint32_t personId);                          // 138/14
  void SendWeddingSubCmd(uint8_t subCode, const std::string& text);  // 138/x
  void SendNpcCmd143(uint32_t npcId);                                // 143
  void SendNpcCmd154(uint32_t npcId);                                // 154
  // 4/255 to the given online friends; nothing when there are none. The count is a byte, so only the
  // first 255 friends are addressed.
  void SendFriendsChat(const std::vector<uint32_t>& friendIds, const std::string& chatText);
  void SendMapRequest();                // 122
  void SendCommand127(uint8_t choice);  // 127
  // 127 from the list window: choice 1 sends 2, choice 2 sends 2, 3; other choices send nothing.
  void SendCommand127Text(int32_t listChoice);
  void SendFlowers(uint16_t flowerItemNumber, uint32_t recipientId);  // 128
  void SendHunterCmd130(const std::vector<uint16_t>& hunterNumbers);  // 130
  void SendHunterCmd131(const std::vector<uint16_t>& hunterNumbers);  // 131
  void SendJailChoice(uint16_t jailList);                             // 139/1
  void SendJailRescue(uint16_t jailList, uint32_t prisonerId);        // 139/2
  void SendCatchEnemy(uint32_t targetId);                             // 139/3
  void SendOrgMergeText(const std::string& password);                 // 79/2
  // 79/4 (the name), 79/5 (the leader and the password), 79/6 (the leader alone); ERangeError for any
  // other sub-code.
  void SendOrgMergeCmd(uint8_t subCode, uint32_t leaderId, const std::string& text);
  void SendOrgMemberListRequest();                    // 79/7
  void SendServiceMail(const std::string& mailText);  // 199/3
  void SendServiceChatLine(const std::string& line);  // 199/4
  void SendMailReadCmd(uint8_t choice);               // 49/170: 1 or 3
  void SendMailFeeChoice(uint8_t kind);               // 49/170/2
  // Guarded: a fresh sequence number and a check byte.
  void SendCheckedCmd87_3();
  void SendCheckedCmd87_4();
  void SendCheckedCmd87_5();
  void SendCheckedCmd87_6();
  // 107 behind the sum of its bytes; every list value must lie in 0..65535 (ERangeError otherwise).
  void SendEventTrigger(uint16_t mapNumber, uint16_t eventIndex, int32_t eventValue,
                        const std::vector<int32_t>& firstList, const std::vector<int32_t>& secondList);
  void SendEventAnswer(uint16_t mapNumber, uint16_t eventIndex, uint16_t chosenValue);  // 111
  // --- map events' messages (messages_events.cpp): the own person's map number comes from the actors.
  // 107: a map event for the server to confirm, with its check value.
  void SendEventFired(int32_t eventNo, const std::vector<int32_t>& conditions, uint32_t checkValue,
                      const std::vector<int32_t>& effects);
  // 111: one effect of an event for the server to carry out.
  void SendEventEffect(int32_t eventNo, int32_t effectNo);
  // The amusements' family 49 ("1" and a code: 0x31 xx): the code followed by the caller's bytes. Every
  // window and game message of the family goes out through it.
  static void SendAmusementCmd(uint8_t code, const std::string& payload);
  // 49/124: an event game's three words (least significant byte first) and its outcome, 0 for success.
  static void SendEventGameResult(uint16_t a, uint16_t b, uint16_t c, bool success);
  // --- end map events' messages
  // 142; the random pick and the picture byte are the builder's; the text goes out for kind 2 only. A
  // fresh sequence number takes part in the check byte's choice without being sent.
  void SendFirework(uint8_t kind, const ItemTriple& firework, uint32_t x, uint32_t y,
                    const std::vector<uint32_t>& recipients, const std::string& text);
  // The same with the caller's pick (the burst kind 1..5, the colour 1..6 of kind 2; 0 lets the builder
  // pick), so that the local show and the message agree.
  void SendFirework(uint8_t kind, const ItemTriple& firework, uint32_t x, uint32_t y, uint8_t pick,
                    const std::vector<uint32_t>& recipients, const std::string& text);
  // 145; the mode byte follows only for modes 1..3.
  void SendFaceOff(uint8_t faceValue, uint8_t facePart, uint8_t mode);

  // Q-pet, mercenary, air-light and devil messages (messages_companions.cpp)
  void SendMercenaryCmd1(uint8_t entry, const std::string& text);  // 151/1
  void SendMercenaryCmd2();                                        // 151/2
  void SendMercenaryCmd3();                                        // 151/3
  void SendMercenaryCmd4(uint8_t rowPlusOne);                      // 151/4
  void SendMercenaryCmd5(uint8_t mercenary);                       // 151/5
  void SendMercenaryListCmd(int32_t row);                          // 151/6; no row (-1) sends nothing
  // 151/7; mode 1 buys the kind of a shop row (1-based; nothing without a row).
  void SendQPetShopCmd(uint8_t mode, int32_t shopRow);
  void SendRenameQPet(const std::string& name);  // 151/8
  void SendClaimQPet();                          // 151/9
  void SendBoardQPet();                          // 151/10
  void SendQPetListCmd(uint8_t slot);            // 151/11
  void SendQPetCmd12(uint8_t pet);               // 151/12
  void SendQPetItemUse(uint16_t itemNumber);     // 151/13
  void SendQPetCmd14();                          // 151/14
  void SendQPetCmd15(uint16_t itemNumber);       // 151/15
  void SendPunishQPet();                         // 151/16
  void SendScoldQPet();                          // 151/17
  // 151/18 with (attribute code, points added) per changed attribute; nothing when none changed.
  void SendQPetPoints(const std::vector<std::pair<uint8_t, uint8_t>>& changes);
  void SendHealQPet();                                                          // 151/19
  void SendRestQPet();                                                          // 151/20
  void SendQPetLook(uint32_t personId);                                         // 151/21
  void SendQPetTradeState(uint8_t state);                                       // 151/22
  void SendQPetTradeItems(uint8_t mode, const std::vector<ItemTriple>& items);  // 151/23
  void SendQPetCmd24(uint32_t requestValue);                                    // 151/24
  void SendQPetInfoRequest();                                                   // 151/25
  void SendMercenaryInfoRequest();                                              // 151/26
  void SendTrainQPet(const std::string& choice);                                // 151/27
  // 151/28 (items put onto the pet) and 151/29 (taken from it); ERangeError for other sub-codes.
  void SendQPetBankCmd(uint8_t subCode, const std::vector<ItemTriple>& items);
  // 151/31 and 151/32 with the typed amount; ERangeError for other sub-codes.
  void SendQPetBankCmd(uint8_t subCode, uint32_t amount);
  // 151/30: modes 1..4 the items, 5 the person and the items, 6 the person; ERangeError otherwise.
  void SendQPetLifeSkill(uint8_t mode, uint32_t personId, const std::vector<ItemTriple>& items);
  void SendQPetCmd33();                                              // 151/33
  void SendQPetArrived();                                            // 151/34
  void SendQPetCmd35();                                              // 151/35
  void SendDevilCmd(uint8_t subCode, const std::string& devilName);  // 151/40, 151/42
  void SendQPetCmd(uint8_t subCode);                                 // 151/41
  void SendDevilItem(const ItemTriple& item);                        // 151/43
  // 151/44 and 151/46 alone, 151/45 with the item and the battle command's target values;
  // ERangeError for other sub-codes.
  void SendDevilSummon(uint8_t subCode, const ItemTriple& item, uint8_t secondTarget, uint8_t firstTarget);
  // 152/1; the name (GB, as the window holds it) goes out in Big5 while the simplified interface is
  // active; a name shorter than 8 bytes is padded with blanks to 8; a longer one raises ERangeError.
  void SendAirLight(uint32_t recipientId, uint16_t kind, const std::string& name);

  // Game command messages, family 152 (messages_game_commands.cpp)
  // 152/sub + text. Sub-codes 4, 5 and 6 carry nothing else (the text is ignored); 0, 1, 7, 13, 30..89,
  // 164..170, 176 and 194..255 have no general form: an empty message goes to the link, which refuses it
  // with ERangeError.
  void SendGameCmd(uint8_t subCode, const std::string& text);
  // 152/13: each text behind a one-byte length; a text longer than 255 bytes raises ERangeError and
  // nothing is queued.
  void SendDeleteRoleCheck(const std::string& first, const std::string& second);
  // 152/41 and 152/43..53 of the mahjong table: sub-code, 3, table, then the action's bytes: 43 the seat
  // and those of `tiles` numbered 41..49; 44 `tiles`; 45, 46, 47 and 49 the first byte of `tiles` (the
  // tile); 50 its first three (the discard and the two own tiles); 48 and 52 the seat; 51 the seat and
  // the choice, the first byte of `tiles` (1 when empty); 53 the seat and the first byte of `tiles`.
  // A `tiles` shorter than the tiles its sub-code carries raises ERangeError, nothing queued. Other
  // sub-codes give an empty message (refused by the link).
  void SendMahjongCmd(uint8_t subCode, uint8_t table, uint8_t ownSeat = 0, const std::string& tiles = {});
  // 152/60: a move on the Chinese chess table. Points 1..90 are sent as the first player sees the
  // board: for the second player each point p becomes 91 - p (the board turned half round).
  void SendChessCmd60(uint8_t table, uint8_t piece, uint8_t fromPoint, uint8_t toPoint, uint8_t flag,
                      bool ownSideIsSecond);
  void SendChessCmd61(uint8_t table);
  void SendChessCmd62(uint8_t table, uint8_t answer);
  void SendChessCmd63(uint8_t table, uint8_t value);
  void SendChessCmd65(uint8_t table, uint8_t answer);
  void SendChessCmd66(uint8_t table, uint8_t piece, uint8_t attackerPoint, uint8_t generalPoint);
  // Go (152/80..83) and Gobang (152/110..113): the seat goes out as seat + 1, the later arguments in
  // reverse order.
  void SendGoMove(uint8_t table, uint8_t seat, uint8_t colour, uint8_t firstIndex, uint8_t secondIndex);
  void SendGoCmd81(uint8_t table, uint8_t seat);
  void SendGoCmd82(uint8_t table, uint8_t seat, uint8_t third, uint8_t fourth);
  void SendGoAnswer(uint8_t table, uint8_t answer);
  void SendGobangMove(uint8_t table, uint8_t seat, uint8_t colour, uint8_t firstIndex, uint8_t secondIndex);
  void SendGobangCmd111(uint8_t table, uint8_t seat, uint8_t third, uint8_t fourth);
  void SendGobangAnswer(uint8_t table, uint8_t answer);
  void SendGobangCmd113(uint8_t table, uint8_t seat, uint8_t third, uint8_t fourth, uint8_t fifth,
                        uint8_t sixth);
  // 152/150: kind, second byte, third byte; the companion code adds a 4-byte value.
  void SendGameCmd150(uint8_t kind, uint8_t second, uint8_t third);
  void SendGameCmd150(uint8_t kind, uint8_t second, uint8_t third, uint32_t value);
  void SendStudyCmd152_170();
  void SendGameCmd176(uint8_t kind, uint8_t second, uint8_t third);
  // 152/163: the key byte made from two counters of the own character and the result masked with it.
  void SendCatchManResult(uint32_t firstCounter, uint32_t secondCounter, uint16_t result);
  // The password field of 152/25 and 152/26: exactly 6 bytes, cut or padded with blanks (six blanks
  // for a table without a password).
  static std::string TablePasswordBytes(const std::string& password);

  // Ship and sea messages, family 156 (messages_sea.cpp)
  // 156/sub + text for sub-codes 1..70; other sub-codes give an empty message, which the link refuses
  // with ERangeError. Either way the scene's current event effect is finished afterwards.
  void SendShipCmd(uint8_t subCode, const std::string& text);

  // House and home-trade service messages, family 158 (messages_housing.cpp)
  // One good chosen at the buyer stall (158/23): its list byte and its item triple.
  struct TChosenGood {
    uint8_t listByte = 0;
    ItemTriple item;
  };
  // The tax class of a house kind that 158/15 carries (kinds 0 and above 20 are class 1).
  static uint8_t HouseTaxClass(uint8_t houseKind);

  void SendServiceCmd1(uint16_t plot, uint8_t landChoice);
  void SendServiceCmd2(uint16_t plot, uint8_t landChoice, uint8_t value);
  void SendServiceCmd3();
  // 158/4, 158/5 and the name of 158/9 carry the typed GB text, converted to Big5 while the simplified
  // interface is active.
  void SendServiceCmd4(const std::string& text);
  void SendServiceCmd5(const std::string& text);
  void SendServiceCmd6();
  void SendServiceCmd7();
  void SendServiceCmd8_1();
  void SendServiceCmd8_2();
  void SendServiceCmd9(uint8_t setting, const std::string& name);
  void SendServiceCmd10(uint8_t answer);
  void SendServiceCmd11(uint32_t firstAmount, uint32_t secondAmount);
  // 158/12, the answer to a rent offer: the offered house floor, the owner, the rent (echoing 188/11)
  // and 1 accept or 2 refuse.
  void SendServiceCmd12(uint16_t houseMap, uint32_t ownerId, uint32_t rent, uint8_t answer);
  void SendServiceCmd13();
  // 158/15: the fixed word 40840, the house number and the tax class of the house kind.
  void SendServiceCmd15(uint16_t houseNumber, uint8_t houseKind);
  void SendServiceCmd16();
  void SendServiceCmd17(uint8_t slot, uint16_t item, uint16_t count, uint32_t price);
  void SendServiceCmd18(uint8_t entry);
  void SendServiceCmd19(uint8_t entry);
  void SendServiceCmd20();
  void SendServiceCmd21(uint8_t slot, uint16_t item, uint16_t second, uint8_t grade, uint32_t price);
  void SendServiceCmd22(uint8_t entry);
  void SendServiceCmd23(const std::vector<TChosenGood>& goods);
  void SendHomeCmd24();
  void SendServiceCmd25(uint16_t plot, uint8_t landChoice);
  void SendServiceCmd26(uint16_t plot, uint8_t landChoice, uint32_t buyerId, uint32_t price);
  void SendServiceCmd27(uint16_t tradeItem, uint8_t value, uint32_t amount, uint32_t secondAmount,
                        uint8_t answer);
  void SendServiceCmd28();
  void SendServiceCmd29();
  void SendServiceCmd30(uint16_t plot, uint8_t landChoice);
  void SendServiceCmd31(uint32_t amount);
  void SendServiceCmd32(uint32_t amount);
  void SendServiceCmd33();
  void SendServiceCmd34();
  void SendServiceCmd35();
  void SendServiceCmd36();
  void SendServiceCmd37();
  // 158/39: the automatic work is short of a supply (1, 2 and 3 the materials of the three kinds of
  // work, 4 the tool).
  void SendServiceCmd39(uint8_t supply);
  // 158/38, then the ticker notice that the porter is cancelled (posted even when none was hired).
  void SendCancelPorter();
  void SendServantCmd(uint8_t action);

  // NPC service, hall and sea-zone messages, families 158, 165 and 166 (messages_npc_services.cpp)
  // The general builders: type, any sub-code, then the caller's text unchanged.
  void SendServiceCmd(uint8_t subCode, const std::string& text);
  void SendSeaBuildCmd(uint8_t subCode, const std::string& text);
  void SendHallCmd(uint8_t subCode, const std::string& text);

  void SendLogisticsCmd40();
  void SendServiceCmd41(uint16_t item, uint16_t second, uint16_t count);
  void SendLogisticsCmd42();
  // 158/43 with kind 1 or 2 and the typed name; another kind gives an empty message (refused by the
  // link).
  void SendServiceAuthorise(uint8_t kind, const std::string& name);
  void SendLogisticsCmd44();
  void SendServiceCmd45(const std::string& name);
  void SendServiceCmd46(uint32_t listHead, uint16_t item, uint16_t second, uint16_t count);
  void SendLogisticsCmd47();
  void SendServiceCmd48(uint8_t value);
  // 158/49: the life-skill practice item's start: b life-skill index (kind - 1), b band (0 or 1).
  void SendServiceCmd49(uint8_t lifeSkill, uint8_t band);
  void SendOwlCmd50();
  void SendOwlCmd51(uint8_t value);
  void SendServiceCmd52();
  void SendServiceCmd53();
  void SendServiceCmd54(uint8_t answer);
  void SendServiceCmd55(uint8_t action);
  void SendServiceCmd56();
  void SendServiceCmd57();
  void SendServiceCmd58(uint32_t personId);
  void SendServiceCmd59(uint8_t answer);
  void SendServiceCmd60(uint8_t answer);
  void SendServiceCmd61();
  void SendWishMessage(uint8_t kind, const std::string& text);
  void SendWishLight(uint8_t number);
  void SendServiceCmd64();
  void SendJewelBoxPut(uint16_t item, uint8_t count);
  void SendJewelBoxTake(uint16_t item, uint8_t count);
  void SendServiceCmd67(uint32_t ownId, uint16_t objectNumber);
  void SendServiceCmd68(uint32_t value, uint16_t shipValue);
  void SendServiceCmd69(uint16_t x, uint16_t y);
  // 158/70 (refused with a ticker note while the command window's hall flag is set) or 158/71 with the
  // side; another sub-code gives an empty message (refused by the link).
  void SendServiceCmd70_71(uint8_t subCode, uint8_t side = 0);
  void SendServiceCmd72();
  void SendServiceCmd73(const std::string& name);
  void SendServiceCmd74(uint8_t kind, uint8_t action);
  void SendServiceCmd75(uint8_t value, uint16_t secondValue);
  void SendStoneMakerOpen();
  void SendStoneMake(uint16_t first, uint16_t second, uint16_t third);
  void SendServiceCmd79(uint16_t value);
  void SendServiceCmd80(uint8_t kind, uint8_t action, uint16_t item, uint16_t second, uint8_t grade);
  void SendServiceCmd81(uint16_t item, uint16_t second, uint8_t grade);
  void SendServiceCmd82(uint16_t item, uint16_t second, uint8_t grade);
  void SendServiceCmd83(uint16_t lineItem, uint16_t item, uint16_t second, uint8_t grade);
  void SendServiceCmd84(uint16_t lineValue, uint16_t item, uint16_t second, uint8_t grade);
  void SendServiceCmd85(uint8_t choice);
  // 158/88 carries the low byte of the tool number.
  void SendServiceCmd88(int32_t toolNumber);
  void SendServiceCmd89(uint16_t value);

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
    ItemTriple item;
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
  // 153/12, the teaching levels: w art number, w value per entry.
  void SendDrillArts(const std::vector<ArtDrillEntry>& entries);
  // 153/13, the master's self-introduction: its text bytes as the rest of the message.
  void SendDrillArtsChanged(const std::string& introduction);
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
  // 160/3: d person id, w resource-area id (the area's owner lets the person work there).
  void SendSkillAuthorise(uint32_t personId, uint16_t areaId);
  // 160/4 (sub-code 0) or 160/<sub-code>, guarded: seq, b mode, b kind, w third, w second, w first,
  // b byte, chk(mode, kind, first, seq).
  void SendHighSkillUse(uint8_t mode, uint8_t skillKind, uint8_t subCode, uint8_t byteValue, uint16_t first,
                        uint16_t second, uint16_t third);
  // 160/6: the practice book's advanced skill: b grade, b kind.
  void SendHighSkillCmd6(uint8_t grade, uint8_t kind);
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

  // Card recharge, spar and automation-panel messages, families 120 and 193 (messages_plugin.cpp)

  // Card numbers and passwords of the recharge requests have 10 to 20 bytes.
  static constexpr size_t kMinRechargeCardBytes = 10;
  static constexpr size_t kMaxRechargeCardBytes = 20;
  // 193/7/2: d value, b byte (the answer to a spar invitation: 1 accept, 2 refuse; 101 withdraws the
  // spar card's wait); nothing for value 0.
  void SendPlugInCmd7(int32_t value, uint8_t byteValue);
  // 193/4/2: the daily login gift's claim.
  void SendDailyGiftClaim();
  // 193/3/3: d the panel's request marker, w recipe, then for mode 3 seq and chk(seq, recipe), for any
  // other mode d 0 and b 0.
  void SendAutoComposeRequest(uint8_t mode, uint16_t recipe);
  // 120: s card number, s card password (2-byte lengths), b kind (1 the batch recharge window, 0 the
  // point-card window). Nothing unless both texts have 10 to 20 bytes; every buffer that held the
  // password is wiped.
  void SendCardRechargeRequest(const std::string& cardNumber, const std::string& cardPassword, uint8_t kind);
  // 193/8: the fields of 120 for the play-card window; the same length rule and wiping.
  void SendMonthCardRecharge(const std::string& cardNumber, const std::string& cardPassword, uint8_t kind);
  // 193/5: the refresh request of the recharge windows (the account's points and payment codes).
  void SendRechargeRefresh();
  // 193/7/1: d the challenged person's id (a spar paid with a spar ticket); nothing for id 0.
  void SendSparChallenge(int32_t personId);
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
  // 162/51: w package item, b the chosen content.
  void SendPackageChoice(uint16_t item, uint8_t choice);
  // 162/50: w the slot-machine item whose spin is asked for.
  void SendSlotMachineSpin(uint16_t item);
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
  // 162/22: w count; 162/26: w number, w value; 162/27 and 162/29: w number (162/29 first stores the
  // draw number in the control panel's field, StoreLotteryDrawAsked).
  void SendNumberLotteryCount(uint16_t count);
  void SendNumberLotteryRange(uint16_t number, uint16_t value);
  void SendNumberLotteryCmd(uint16_t number);
  void SendNumberLotteryPick(uint16_t number);
  // 162/28: the lotto exchange: w the prize window's number, b its redemption entry (from 1), then for
  // each of the four prize ranks the chosen row's place in its rank (from 1).
  static void SendLottoExchange(uint16_t number, uint8_t entry, const std::array<uint8_t, 4>& ranks);
  // --- lottery: 162/4: d the asking person's id, b the answer (1 agreed, 2 refused) to a card trade.
  void SendCardTradeAnswer(int32_t personId, uint8_t answer);
  // --- end lottery

  // --- State ---

  int32_t LastTargetX = 0;  // destination of the last walk or place message; -1 = none
  int32_t LastTargetY = 0;
  int32_t LastOwnX = 0;  // own map position when the last walk or place message was built
  int32_t LastOwnY = 0;
  uint32_t Sequence = 0;
  uint32_t SceneMarkTime = 0;  // global tick of the last scene-change message with its mark byte
  int32_t ServerValue = 0;     // the third value of the last periodic notice
  int32_t WalkCount = 0;       // walk messages since the last one with a trailing byte 2
  std::vector<std::string> ServerList;
};

// Lines read by the last ReadServerList.
extern int32_t ServerListCount;
// The most lines of server.ini that the server list holds.
constexpr int32_t kMaxServerListLines = 10001;
// The server name that the prison log gives the address: the start of the last line of the server list
// that contains the address, up to two characters before the address (the separator between them is
// dropped); empty when no line does or the address is empty.
std::string ServerNameInList(const std::vector<std::string>& lines, const std::string& address);

// The one sender, created and freed by the stage controller; nullptr while there is none.
extern Tqo_MsgSender* qo_MsgSender;
