// Scenario files of the scripted server, one step per line ('#' starts a comment):
//   expect HEX          the client's next message, byte for byte (type byte first)
//   expect-type TYPE    the client's next message, of that type (decimal)
//   await HEX           the client's messages up to this one, byte for byte (those before it passed over)
//   await-type TYPE     the same up to the first message of that type (decimal), whatever its bytes
//   send TYPE HEX       a server message (short form when it fits, else long)
//   send-many N TYPE HEX  the same server message N times (decimal), one send after another (a flood)
//   handshake HEX       message 153 with the four challenge bytes
//   wait MS             milliseconds of the clock
//   hangup              the server closes the connection
//   await-close         the client closes the connection
//   reply HEX : TYPE HEX  not a step: whenever a client message begins with the first bytes, the server
//                       sends that message at once (for the whole run); "??" in the trigger matches
//                       any byte
//   sail SHIP X Y       not a step: the helm of ship SHIP (decimal), lying at (X, Y), answers every course
//                       the captain steers (156/16) with the ship's movement toward it (186/27,
//                       sea_helm_reply.h)
//   safe-box CODE MONEY FEE  not a step: the safe box's clerk (safe_box_clerk.h) answers withdrawals
//                       with the pieces when the code is CODE (else a ticker line), and storages
//                       with the money left of MONEY after FEE a piece (both decimal)
//   safe-box-list HEX : HEX  not a step: the box of the safe-box line before it holds the second
//                       HEX's 7-byte records (item id, second value, grade, count); a client message
//                       beginning with the trigger (as a reply line's) gets the withdrawal list
//                       (185/36) as the box stands, a withdrawal having taken its pieces out
//   send-aimed MS TYPE HEX  a send whose words @x and @y (@x+N, @y-N: N more or less; decimal) are
//                       where the helm of the sail line before it has its ship MS ms after the step
//                       runs, on the course it sails then (each a 16-bit word)
//   team-referee OWN MS  not a step: the referee of a team battle fought in turns (team_battle_referee.h)
//                       answers the own hero OWN's moves, blows and arts; a turn lasts MS (decimal)
//   team-hero ID TEAM ROW COLUMN HP MP REACH BLOW  a hero the referee knows (decimal)
//   team-art ART DAMAGE MP AREA  an art of the own hero: the life it takes within AREA cells, its cost
//   team-verdict won|lost TYPE HEX  a message the referee sends once the battle is so decided
//   team-turn           the referee grants the first turn (198) and starts the turn's clock
//   await-team-verdict  waits until the referee has decided the battle
// and the built-in scenario of a login that reaches the world.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ScriptedServer;

// Adds the steps of a scenario text to the server. A line that cannot be read raises
// std::runtime_error naming the line.
void AddScenarioSteps(ScriptedServer& server, std::string_view text);

// The own character as the world entry's attribute block carries it at a first login: the four pools
// (full unless a current value below the maximum is given), the seven attributes, satiety and thirst, attack
// and defence, the load the server counts and its capacity, sex and birthday.
struct OwnCharacterValues {
  uint16_t energy = 0;  // 精, its maximum
  int32_t health = 0;   // 气, its maximum
  uint16_t spirit = 0;  // 神, its maximum
  // The current 精, 气 and 神 where they stand below their maximum; 0 for a full pool.
  uint16_t energyNow = 0;
  int32_t healthNow = 0;
  uint16_t spiritNow = 0;
  int32_t innerForce = 0;  // 内力
  uint8_t strength = 0, courage = 0, insight = 0, fortune = 0, composure = 0, agility = 0, constitution = 0;
  uint8_t satiety = 0, thirst = 0;
  int32_t attack = 0, defence = 0;
  uint16_t load = 0, maxLoad = 0;
  uint8_t sex = 0;  // 1 male, 2 female
  uint8_t birthMonth = 0, birthDay = 0;
};

// The values the built-in scenario gives the client.
struct LoginScenarioValues {
  std::string challenge =
      std::string("\x11\x22\x33\x44", 4);  // the handshake's and the login reply's key bytes
  std::string characterName =
      "Wanderer";                      // the login reply's marker: the account's character, chosen at once
  std::string replyAccount = "12345";  // the account number of the login reply
  uint32_t loginId = 4321;
  uint8_t serverGroup = 2;
  uint32_t clockValue = 9;    // the world entry's game clock
  uint8_t featureSwitch = 1;  // the world entry's feature switch (the first of its trailing fields)
  std::string secondName;     // the own person's second name (外号), in the world entry and its looks
  // The own character's attribute block; none: all 0 but the money.
  std::optional<OwnCharacterValues> character;
};

// The built-in scenario as text: the client's login (any account and password); the handshake and the
// login reply naming the account's character; the client's version report and its choice of character
// 1; the world entry and the scene-ready message; the switches the client reports on entering the world.
// It ends with the client in the world stage (add "await-close" to wait for it to quit).
std::string LoginScenarioText(const LoginScenarioValues& values = {});
// The own scene change (message 8) into `scene` at (x, y) with `facing`, then the scene-ready message
// (49), as scenario lines.
std::string SceneArrivalText(uint16_t scene, uint16_t x, uint16_t y, uint8_t facing);
// The login reply of the built-in scenario: accepted with the challenge, its marker the account's
// character (chosen at once), then the account number, seven login bytes, the login id and the group.
std::string CharacterLoginReply(const LoginScenarioValues& values = {});
// The world entry's body: the clock, then the own character's record: three bag records (the worn
// sword and two stacks of antidotes of the sample item table), the sword in equipment slot 6, the own
// person's block ("Wanderer" in kWorldEntryScene at (400, 300)), an attribute block whose only value is
// the money, and the trailing fields (the feature switch, on unless given, the game-server number and the
// stage byte).
std::string WorldEntryBody(uint32_t clockValue, uint8_t featureSwitch = 1);
// The same with the values' second name and own character (the built-in scenario's world entry).
std::string WorldEntryBody(const LoginScenarioValues& values);
constexpr uint16_t kWorldEntrySword = 101;
constexpr uint16_t kWorldEntryAntidote = 102;
constexpr uint32_t kWorldEntryMoney = 5000;
constexpr uint32_t kWorldEntryServerNumber = 123;  // the game-server number of the trailing fields
constexpr uint8_t kWorldEntryStageByte = 7;        // the byte handed to the stage controller
