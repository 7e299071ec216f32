// The server-message seeds of the second-level families, one function per group of handlers (each in its
// own second_level_seeds_<group>.cpp); ServerMessageSeeds() appends them all.
#pragma once

#include <vector>

#include "support/server_message_seeds.h"

std::vector<ServerMessageSeed> CompanionFamilySeeds();   // 183
std::vector<ServerMessageSeed> LeisureFamilySeeds();     // 184
std::vector<ServerMessageSeed> JailOrgBattleSeeds();     // 175, 133, 158, 173/11-17, 50/3-11, 183/52-55
std::vector<ServerMessageSeed> ContestEntrySeeds();      // 169: sign-ups to horse races
std::vector<ServerMessageSeed> ContestBattleSeeds();     // 169: special battles, grid marks, event switches
std::vector<ServerMessageSeed> ContestNoticeSeeds();     // 169: own values to list-window data
std::vector<ServerMessageSeed> FurnitureAndLandSeeds();  // 187, 188 land and registry
std::vector<ServerMessageSeed> EstateTradeSeeds();       // 188 transactions, shops, services
std::vector<ServerMessageSeed> EventCodeSeeds();         // 50: simple codes, relayed chat, redirection
std::vector<ServerMessageSeed> EventContestSeeds();      // 50: quiz, event NPCs, famous-family battles
std::vector<ServerMessageSeed> EventGameSeeds();         // 50: lobby, slot machines, poke game, history
std::vector<ServerMessageSeed>
LifeSkillSeeds();  // 188: logistics and money house excluded; life skills, owls, marks, weather, probe 97
std::vector<ServerMessageSeed> SeaZoneSeeds();  // 188 sect merges, wish lights, jewel box, sea zone; 194
std::vector<ServerMessageSeed>
AdvancedSkillSeeds();  // 189 inline sub-codes, advanced skills, work areas, repair, stove
std::vector<ServerMessageSeed> StallSeeds();     // 189 portable stalls, confession board, pass-code challenge
std::vector<ServerMessageSeed> PetBoardSeeds();  // 183 pet errands and ghost pet; 184 board games
std::vector<ServerMessageSeed>
LookMasterSeeds();  // 184 looks and state ends, 190, 199; 185 masters and apprentices
std::vector<ServerMessageSeed>
StorageSeeds();  // 188 logistics and money house; 185 safe box and memory points; 169/177-179
std::vector<ServerMessageSeed>
LotteryHorseSeeds();  // 188 pill effects; 151 lottery cards and number lottery; 172

// The growth windows' seeds, one function per area (growth_seeds_<area>.cpp).
std::vector<ServerMessageSeed>
LifeSkillModelSeeds();  // the advanced life-skill model and practice with books
std::vector<ServerMessageSeed>
GrowthTickerSeeds();  // the model's timers, important messages, light preview, art record
std::vector<ServerMessageSeed> LearningSeeds();      // learning results and copy books (104, 190/1)
std::vector<ServerMessageSeed> PracticeSeeds();      // practice and offline study
std::vector<ServerMessageSeed> InnerForceSeeds();    // inner force and automatic practice
std::vector<ServerMessageSeed> GrowthPointsSeeds();  // proficiency, special-skill and attribute points
std::vector<ServerMessageSeed> TeachingSeeds();      // master teaching (185)
std::vector<ServerMessageSeed> SelfMadeSeeds();      // self-made arts and the light board (182)

// The companions' and the player trade's seeds, one function per area (companion_seeds_<area>.cpp).
std::vector<ServerMessageSeed> FollowingPetSeeds();  // pet slots and the following pet
std::vector<ServerMessageSeed> PetWindowSeeds();     // the pet window and growth points
std::vector<ServerMessageSeed> PetTradeSeeds();      // the pet trade and its item selection
std::vector<ServerMessageSeed> PetPackSeeds();       // the pet pack, money and errand windows
std::vector<ServerMessageSeed> PetShopSeeds();       // pet shop, boarded pets, pet skills
std::vector<ServerMessageSeed> ChildActorSeeds();    // child actors and their manager
std::vector<ServerMessageSeed> KidSeeds();           // child directory, items, walk orders, work
std::vector<ServerMessageSeed> PlayerTradeSeeds();   // the player trade

// The growth windows' seeds, one function per area (growth_seeds_<area>.cpp).
std::vector<ServerMessageSeed> SkillWindowSeeds();  // bonus totals, prospecting lists, practice choice, radar
std::vector<ServerMessageSeed>
PermitSeeds();  // permits, logistics prompts, gun loading, skill deletion, repair box
std::vector<ServerMessageSeed> RepairSeeds();         // advanced repair, gold stove, crystal refining
std::vector<ServerMessageSeed> StorageWindowSeeds();  // safe-box, porter and depot storage, safe-box code
std::vector<ServerMessageSeed> RemoteServiceSeeds();  // jewel box, remote service menus, wish lanterns
std::vector<ServerMessageSeed> ScenerySeeds();  // scene decorations, verification, small map, holy beasts
std::vector<ServerMessageSeed> SpiritSeeds();   // guardian gods, ghost pet, zodiac
std::vector<ServerMessageSeed> InlaySeeds();    // inlay, multi-layout window, attribute upgrades

// The commerce windows' and the role services' seeds, one function per area (commerce_seeds_<area>.cpp).
std::vector<ServerMessageSeed>
StallWindowSeeds();  // the portable stalls' windows: goods, prices, buying, hawking
std::vector<ServerMessageSeed> AuctionSeeds();        // the auction hall and its consignment selection
std::vector<ServerMessageSeed> MallSeeds();           // the mall catalogue and bulletin
std::vector<ServerMessageSeed> NumberLotterySeeds();  // the number lottery ticket window
std::vector<ServerMessageSeed> LotteryPrizeSeeds();   // the number lottery's draws, tickets, winners and pool
std::vector<ServerMessageSeed> EscortSeeds();         // the escort agency and the post office
std::vector<ServerMessageSeed> CabinetSeeds();        // the house cabinets and the battle-map shop
std::vector<ServerMessageSeed> RoleServiceSeeds();  // sky lanterns and the own-role, person and NPC services

// The organisation and faction windows' seeds, one function per area (org_seeds_<area>.cpp).
std::vector<ServerMessageSeed>
OrgRankSeeds();  // the rank window, rank and title dialog, invitations, members on line, expulsion
std::vector<ServerMessageSeed> OrgRuleSeeds();  // organisation rules, war news, faction rules and punishments
std::vector<ServerMessageSeed>
MainHallSeeds();  // main-hall bids and ranking, siege schedule, scripted NPC talks
std::vector<ServerMessageSeed> FactionSeeds();  // the faction command window, status and duties
std::vector<ServerMessageSeed>
FactionExtraSeeds();  // feature points, notes, the feature guide, contest sign-up result
std::vector<ServerMessageSeed> WorldMapSeeds();   // the world map points and the person found, the team strip
std::vector<ServerMessageSeed> MercenarySeeds();  // the mercenary window and action modes, the jail roster
std::vector<ServerMessageSeed> ContestWindowSeeds();  // contest queries, prize choice, NPC-team contests

// The housing windows' seeds, one function per area (housing_seeds_<area>.cpp).
std::vector<ServerMessageSeed> HousingDirectorySeeds();  // the land and house directory: 188/10, 16, 31, 34
std::vector<ServerMessageSeed> HousingInteriorSeeds();   // the house interior scene and its pictures
std::vector<ServerMessageSeed>
HousingArrangementSeeds();  // the house furniture: 187/1-4 and 9, 188/38, 39, 43
std::vector<ServerMessageSeed> HeadquartersSceneSeeds();   // the headquarters scene, pieces and walk grid
std::vector<ServerMessageSeed> HeadquartersWindowSeeds();  // the headquarters windows and templates: 234/5-9
std::vector<ServerMessageSeed>
HousingCommerceSeeds();  // the land and house command window, dialogs and offers
std::vector<ServerMessageSeed>
HousingShopSeeds();  // the buy stall, house shop, permission list and chooser board
std::vector<ServerMessageSeed> WorkAreaSeeds();  // the city work areas: 100-109

// The family and friends windows' seeds, one function per area (social_seeds_<area>.cpp).
std::vector<ServerMessageSeed>
ChildWindowSeeds();  // the own child window and its item windows: 164 answers, 191 child codes
std::vector<ServerMessageSeed> ChildMenuSeeds();  // the child function menu, visit view and selection lists
std::vector<ServerMessageSeed> NameListSeeds();   // the friend, ignore and refuse lists: 190/4, 190/5
std::vector<ServerMessageSeed> NoticeFamilySeeds();  // the server notice family: 93 per sub-code
std::vector<ServerMessageSeed> MailSeeds();          // mail: 62, 63, 70, 152
std::vector<ServerMessageSeed> MarriageSeeds();      // marriage: 174
std::vector<ServerMessageSeed> GameMasterSeeds();    // the game-master windows: 156, 154/4, 140, 172/1

// The sea and transport features' seeds, one function per area (sea_seeds_<area>.cpp,
// transport_seeds_<area>.cpp).
std::vector<ServerMessageSeed> SeaShipSeeds();  // the ship manager, player ships and the sea frame: 186
std::vector<ServerMessageSeed> SeaBallSeeds();  // cannon balls, sea effects and the ball manager: 186/51, 52
std::vector<ServerMessageSeed> SeaNpcSeeds();   // NPC ships and the sea-zone facilities: 186, 188/82-90, 194
std::vector<ServerMessageSeed> SeaControlSeeds();  // the ship control window and its crew roster: 186
std::vector<ServerMessageSeed> SeaCrewSeeds();     // the crew job, invitation, supplies and talk windows: 186
std::vector<ServerMessageSeed> SeaYardSeeds();     // the ship layout editor and the stock window: 186
std::vector<ServerMessageSeed> SeaHarbourSeeds();  // the harbour menu, ship choice and part windows: 186
std::vector<ServerMessageSeed> SeaHqSeeds();       // the sea headquarters' windows: 194/2-5, 188/82-90, 165
std::vector<ServerMessageSeed> TransportNetworkSeeds();  // the transport manager and its vehicles: 185
std::vector<ServerMessageSeed> TransportTicketSeeds();   // the ticket, destination and timetable windows
std::vector<ServerMessageSeed> PlacedObjectSeeds();      // placed objects and the barbecue: 184, 189

// The board, table and wager games' seeds, one function per area (game_seeds_<area>.cpp).
std::vector<ServerMessageSeed> GameBoardSeeds();    // Go, Gobang and Chinese chess: 184
std::vector<ServerMessageSeed> GameMahjongSeeds();  // the mahjong table: 184, 198
std::vector<ServerMessageSeed> GameChipSeeds();     // chess-piece mahjong and the card table: 184/186-206
std::vector<ServerMessageSeed> GameDiceSeeds();     // the dice tables and odd-or-even: 154, 155, 171
std::vector<ServerMessageSeed> GameSharkSeeds();    // the pet shark, the race lobby and the race: 172/14-40
std::vector<ServerMessageSeed> GameLotterySeeds();  // the lottery characters and their trade: 151/11-22

// The team battle and event-battle windows' seeds, one function per area (battle_seeds_<area>.cpp).
std::vector<ServerMessageSeed> TeamBattleSeeds();   // the team battle family: 252 and its battle start
std::vector<ServerMessageSeed> TeamPanelSeeds();    // the team battle panel: 8 onto the maps, 209, talk line
std::vector<ServerMessageSeed> EventChoiceSeeds();  // the choice pop-up, famous-clan and character choice: 50
std::vector<ServerMessageSeed> EventLobbySeeds();   // the cross-server lobby and its history: 50
std::vector<ServerMessageSeed> EventBoardSeeds();   // champion king, bounty hunter, top-ten boards: 169, 57

// The skill games' and amusements' seeds, one function per area (minigame_seeds_<area>.cpp).
std::vector<ServerMessageSeed> MiniGameLobbySeeds();  // the game-table lobby: 184/32-42
std::vector<ServerMessageSeed> RechargeBatchSeeds();  // the batch recharge window's answers: 146
// the prize-ring slot machine and the poke board (50/96-98, 101-104), the lotto exchange (151/42)
std::vector<ServerMessageSeed> MiniGameLabaSeeds();
std::vector<ServerMessageSeed> MiniGameQuizSeeds();  // quizzes and lantern riddles: 181, 184, 50
// The ticket slot machine, the maze map and the treasure prompt: 190/16, 169/184, 189/62, 189/72, 169/98,
// 169/183, 184/11.
std::vector<ServerMessageSeed> MiniGameTicketSeeds();
std::vector<ServerMessageSeed> MiniGameBoxSeeds();  // the treasure-box amusements: 50/112-120

// One seed of one message.
inline ServerMessageSeed OneMessageSeed(std::string name, uint8_t type, std::string body) {
  return {std::move(name), {{type, std::move(body)}}};
}
