// The targeted click actions on the map: seizing a school's public enemy and the fight that follows the
// server's yes, the two art actions on a person, setting sail from a coast, and placing a campfire, a
// pumpkin, a peace tree, a snowman or a sand castle. Each runs at the next click after a command or an
// item armed the pointer, checks the click locally and posts its refusal on the ticker, else sends one
// message. The clicked map point is the map view's origin plus the pointer position.
#pragma once

#include <cstdint>
#include <string>

// What the actions keep between the click and the server's answer: the scene slot of the seized person
// and the name of the last person an art action targeted.
// The pointer's target point of a sailing click is kept here as well.
struct TMapActionMemory {
  int32_t seizedSlot = -1;
  std::string lastTargetName;
  struct {
    int32_t x = 0;
    int32_t y = 0;
  } sailTarget;
};
extern TMapActionMemory MapActionMemory;

// The inn scenes, where nobody can be attacked.
bool IsInnScene(int32_t scene);

// Seizing the public enemy (command 2014, pointer kind 10): the person under the pointer, not in an inn,
// not the own person, with the own character in a school, is kept and 139/3 goes out with its id.
void CatchPublicEnemyClick();
// The server's yes to the seizure: the kept person's fight target, when it can be reached, is fought
// (the own person stops, the pointer's action ends, the battle request goes out).
void StartPublicEnemyFight();
// The art actions of commands 3008 (sub-code 12) and 3010 (sub-code 23): 148/sub-code with the id of
// the person under the pointer, whose name is kept; nothing for anything else.
void TargetActionClick(uint8_t subCode);
// Setting sail (command 2021, coast scenes): a click within 300 pixels on water that is not a flagged
// tile keeps the point as the pointer's target and sends 156/54 with it.
void SetSailClick();

// The placements and the messages they send (152/16 for the campfire, 152/90 for the others).
enum class TPlacement : uint8_t { Campfire, Pumpkin, PeaceTree, Snowman, SandCastle };
// Refused where one of the six cells from two rows above to three below the clicked cell is blocked,
// where a placed object covers the point, and beyond 100 pixels (the campfire only when both distances
// are beyond it); otherwise the message goes out with the point. The pointer's action ends on every
// path, except that a pumpkin, snowman or sand castle placed from a bag keeps it; one placed from the
// quick bar (not the campfire) takes its entry off the bar.
void PlaceObjectClick(TPlacement what);
void PlaceCampfireClick();
void PlacePumpkinClick();
void PlacePeaceTreeClick();
void PlaceSnowmanClick();
void PlaceSandCastleClick();
// Roasting meat is done on the campfire itself: the click sends nothing.
void RoastMeatClick();
