// What the scene's effect executor needs of the windows and features above the scene: the NPC shop, the
// study window, the chat panel's ticker list and mode byte, and the own character's team, group, horse,
// pet, porter and arrival state. The conversation window is reached through talk_services.h.
// Filled by TEffectServicesLive (shell/effect_services_live.h) with the world windows; the porter, ship,
// house and mini-game members wait for their features and answer the defaults.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The study window's lists and titles as the executor fills them before the window opens its art list.
struct TStudyArtList {
  std::vector<std::string> names;
  std::vector<int32_t> arts;
  std::vector<int32_t> levels;
  int32_t teacher = 0;
  std::string title;
};

class TEffectServices {
 public:
  virtual ~TEffectServices() = default;

  // --- The subject of an effect (an NPC or a person of the scene), as its owner knows it: an NPC's
  // number and name, a person's name (NPC number 0); false for a pointer it does not own.
  virtual bool DescribeSubject(const void* /*subject*/, int32_t& /*npcNumber*/, std::string& /*name*/) = 0;

  // --- The chat panel: whether that exact text is among the ticker's notices; its mode byte.
  virtual bool TickerHolds(const std::string& /*text*/) = 0;
  virtual void SetChatModeByte(uint8_t /*mode*/) = 0;
  // The command window's stored value of its pending command.
  virtual uint8_t CommandStoredValue() = 0;

  // --- Shop, study window and own ship.
  // A new NPC shop object (TLir_Store), kept as the current shop; it ends the head effect when it closes.
  virtual void CreateNpcShop() = 0;
  virtual bool StudyWindowExists() = 0;
  // Creates and registers the study window (TDox_StudyWugon), fills it and opens its art list 0.
  virtual void OpenStudyWindow(const TStudyArtList& /*list*/) = 0;
  virtual bool OwnShipExists() = 0;
  // The skill mini-games' last result flag (won = 1) cleared.
  virtual void ClearLastMiniGameWon() = 0;

  // --- The own person and character.
  virtual bool OwnInTeam() = 0;
  virtual bool OwnLeadsTeam() = 0;
  // The own person belongs to a formation group (Tqo_GroupManager).
  virtual bool OwnInGroup() = 0;
  virtual bool OwnHasHorse() = 0;
  virtual bool OwnRidesHorse() = 0;
  virtual bool CarriesPet() = 0;
  virtual bool HasMercenary() = 0;
  virtual bool CarriesRestrictedItem() = 0;
  // Tqo_Role.SceneNeedsStabledHorse: the horse stays in the stable when entering the scene.
  virtual bool SceneNeedsStabledHorse(int32_t /*scene*/) = 0;
  // The own character's attribute 66 (an NPC id).
  virtual int32_t TitleNpcId() = 0;
  // The own role's battle state byte and battle counter back to 0.
  virtual void ResetOwnBattleState() = 0;
  // LoadManAuraPictures for the own person and its aura flag set.
  virtual void StartOwnAura() = 0;
  // Tqo_Man.PlaceAt for the own person, the camera on the point and its pending path walk cancelled.
  virtual void PlaceOwnPerson(int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/) = 0;
  // Tqo_Group.PlaceMembers for the own group.
  virtual void PlaceTeamMembers(int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/) = 0;
  // The own person's horse remembered by the person manager for the arrival in another region.
  virtual void RememberHorseForArrival() = 0;
  // The advanced skills' hired porter, and its state cleared.
  virtual bool PorterHired() = 0;
  virtual void ClearPorterState() = 0;
  // The battle director's headquarters war at headquarters 1..8.
  virtual bool HeadquartersWarAt(int32_t /*index*/) = 0;
  // Tmav_homeHandle.IsHouseBuilt.
  virtual bool IsHouseBuilt(int32_t /*scene*/) = 0;
};

// Set by the owners of the windows above while they exist; null means none of them is there.
extern TEffectServices* EffectServices;
