// Hooks through which the persons reach the parts of the actors and the layers above that fill them
// later: the map view's free-spot searches and centring, the rankings' union holder, and the pending
// multi-leg walk of the own person. An empty slot does nothing (or answers as noted).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct TActorHooks {
  // Tqo_MapCtrl.CanWalkBetweenCells on the headquarters or house grid; empty: false.
  std::function<bool(int32_t fromColumn, int32_t fromRow, int32_t toColumn, int32_t toRow)>
      canWalkBetweenCells;
  // The map view's free-spot search for the own person's stopping point in scene modes 0, 6 and 8
  // (moves the point onto a walkable one); empty: the point stays.
  std::function<void(int32_t mode, int32_t& x, int32_t& y)> snapToFreeSpot;
  // Tqo_MapCtrl.CenterViewOn; empty: nothing.
  std::function<void(int32_t x, int32_t y)> centerViewOn;
  // The holder id of the union record (Tqo_RankUnion); empty: 0.
  std::function<int32_t()> unionHolderId;
  // Tqo_Group.SendGather around the own person's stopping point while it leads its team; empty: nothing.
  std::function<void(int32_t x, int32_t y, uint8_t facing)> sendTeamGather;
  // The school's name in the school directory (Tqo_FactionManager) and the guild's name in the guild
  // directory (Tqo_OrgManager); empty: no name.
  std::function<std::string(uint16_t schoolId)> factionName;
  std::function<std::string(uint16_t guildId)> orgName;
  // The pending multi-leg walk of the own person goes on (the per-tick step); empty: nothing.
  std::function<void()> continuePendingWalk;
  // Tqo_StageCtrl.OnWornItemChanged: a worn item put on (0) or taken off (1) with its uses byte; empty:
  // nothing.
  std::function<void(uint16_t item, int32_t takenOff, uint8_t uses)> wornItemChanged;
  // Entry 0..11 of the school directory's table of twelve schools (Tqo_FactionManager): its school id
  // and the open flag the server sets; empty: false (no entry).
  std::function<bool(int32_t index, uint16_t& schoolId, bool& open)> schoolTableEntry;

  // --- What the name plates read of the directories and the battle director.
  // The school directory's rank title of a person (by id, school and body model); empty: none.
  std::function<std::string(int32_t personId, uint16_t schoolId, uint8_t bodyModel)> schoolRankTitle;
  // The stage controller's school name of a server row (title table index 1..200) for school ids
  // 101..240, used after a redirect; empty: none.
  std::function<std::string(int32_t titleTableIndex, uint16_t schoolId)> serverSchoolName;
  // The guild directory: the guild holding ranking place 1..9 (0 none), the badge picture of a place
  // (an interface picture id, -1 none) and the top guild; empty: none.
  std::function<uint16_t(int32_t place)> rankingPlaceGuild;
  std::function<int32_t(int32_t place)> rankingBadgePicture;
  std::function<uint16_t()> topGuildId;
  // The NPC code's second switch (toggled by the game master's key and window); empty: off.
  std::function<bool()> npcSecondSwitch;
  // The battle director's watched person id, read and written by the plates, and its battlefield
  // number; empty: 0 and nothing.
  std::function<int32_t()> watchedPersonId;
  std::function<void(int32_t personId)> setWatchedPersonId;
  std::function<int32_t()> battlefieldNumber;
  // TruncateRoleName: the origin server's name as plates show it; empty: cut to 6 bytes.
  std::function<std::string(std::string_view name)> truncateRoleName;
  // The class value of a martial art in the catalogue (TVO_KFManager.ArtIndex); empty: 0.
  std::function<double(uint16_t artId)> artClass;
  // The scene's text fireworks: when one of the ten text-firework slots is free, a group of bursts at
  // the burst point and the text written by a text firework prepared at the text point (map pixels);
  // false, nothing launched, when every slot is busy. Filled by the scene controller; empty: false.
  std::function<bool(int32_t burstX, int32_t burstY, int32_t textX, int32_t textY, const std::string& text)>
      launchTextFirework;
  // The school directory's own-sect flag cleared (the own character left its school); empty: nothing.
  std::function<void()> clearOwnSectFlag;

  // --- What the school and guild directories read of the stage controller.
  // Tqo_StageCtrl.IsTitleSuppressed: the person is on the list of persons whose school titles are not
  // shown; empty: false.
  std::function<bool(int32_t personId)> titleSuppressed;
  // IsForbiddenText (login/text_checks.h): the text holds a word of the forbidden-word list; filled with
  // the school and guild directories; empty: false.
  std::function<bool(const std::string& text)> forbiddenText;
  // The scene controller's last looked-up name (LastLookedUpName), kept when a guild rank is set for an
  // absent player; filled by the scene controller; empty: nothing.
  std::function<void(const std::string& name)> keepLookedUpName;
  // The figure id and name of the NPC record for a kind (FindNpcRecord; record 0 when absent), for the
  // carts that take their figure from the NPC data; empty: figure 0 and no name.
  std::function<void(int32_t kind, int32_t& figure, std::string& name)> npcFigureAndName;
};

extern TActorHooks ActorHooks;
