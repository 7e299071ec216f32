// The effect executor's shared pieces: what it reads of an effect's subject, the own person's recurring
// tests, the pixel point of a target cell, the script's mini-game numbers and the small scene services
// its effect kinds ask.
#pragma once

#include <cstdint>
#include <string>

class Tqo_SceneCtrl;
class TEffectServices;

// The conversation speech number that keeps the speech the window already shows.
constexpr int32_t kKeepShownSpeech = 54186;
// The conversation window's answer places.
constexpr size_t kTalkAnswerPlaces = 6;

// What the executor reads of an effect's subject. A subject is a map object of Lir_objArray (a hunter's
// object), read here, or a scene object (an NPC or a person), which its owner describes through the
// effect services; null is none.
struct TEffectSubject {
  bool present = false;
  // The subject is a map object: its number in Lir_objArray.
  bool mapObject = false;
  int32_t objectNumber = -1;
  // The NPC number of an NPC (or of an NPC's map object), 0 otherwise.
  int32_t npcNumber = 0;
  std::string name;
};
TEffectSubject DescribeEffectSubject(void* subject);

// The windows and features above the scene; while none are there, one that answers with the defaults
// (nothing open, nobody in a team, no horse).
TEffectServices& EffectFacts();

// The conversation window's answer callback: the scene controller's answer while it exists (the window
// may outlive it).
bool AnswerOfSceneTalk(int32_t index);

// The own person is a reserved person (id 71..400) or a merchant (profession 11..18, 138..145).
bool OwnIsReservedPerson();
bool OwnIsMerchant();

// The pixel point of a target cell of a scene change: 48-pixel cells in the listed tile-map scenes,
// 20-pixel cells elsewhere; the point is the cell's centre.
bool UsesLargeEffectCells(int32_t scene);
void EffectCellToPixels(int32_t scene, int32_t cellX, int32_t cellY, int32_t& x, int32_t& y);
// Boarding a ship from a port or a harbour: the first thing the person may not take aboard (a pet, a
// mercenary, escorted goods, a horse) is told on the ticker, and true returned.
bool RefuseShipBoarding(TEffectServices& facts);
// Scenes that a hired porter cannot follow into.
bool IsPorterScene(int32_t scene);

// The mini-game kind of a script's mini-game number for effect kind 18 or 26, or 0 when none starts; a
// refusal posts its notice.
int32_t MiniGameKindOfScript(int32_t effectKind, int32_t number);

// The own character's level of a martial art (its art list scanned in order), -1 when it lacks it.
int32_t ArtLevelOf(uint16_t art);
// Whether the place named by the subject is a sect contest's sign-up place of the kind (own school).
bool IsSectContestPlace(int32_t kind, const std::string& place);

// The effect kinds that leave the scene (3) or hand the player over (2, 10, 15, 18, 20, 25, 26, 35); each
// returns true when the effect stays at the head for its carrier to end.
bool RunSceneChangeEffect(Tqo_SceneCtrl& scene);
bool RunHandoverEffect(Tqo_SceneCtrl& scene);
