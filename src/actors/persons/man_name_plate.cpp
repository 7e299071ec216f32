// Name plates: the column of titles, school, guild, craft title and names over a person with the badges
// of its guild's ranking places and the race lines, the shorter plate of the ride view, and the display
// form of a name that plates and emote sentences show.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>  // std::in_range, used by common/errors.h

#include "actors/actor_hooks.h"
#include "actors/directories/player_manager.h"
#include "actors/followers/horse.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_hooks.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/persons/name_plate_tables.h"
#include "actors/persons/overlay_drawing.h"
#include "common/format.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "platform/colours16.h"
#include "platform/rect.h"
#include "services/shell_services.h"

namespace {

constexpr uint8_t kWatchedKind = 2;
constexpr int32_t kLineHeight = 15;
constexpr int32_t kWrapWidth = 200;
constexpr int32_t kLineStep = 18;
constexpr int32_t kCrownStep = 20;
constexpr uint16_t kGold = 0xFE04;
constexpr uint16_t kRaceScene = 6457;

bool Redirected() {
  return qo_Commute != nullptr && qo_Commute->SecondLinkFlag;
}

bool OptionOn(int32_t number) {
  return ShellServices != nullptr && ShellServices->Option(number);
}

bool IsHolder(const std::array<int32_t, 3>& holders, int32_t id) {
  return std::find(holders.begin(), holders.end(), id) != holders.end();
}

// The ids whose own person, with names switched off, watches the battle plates of kind-2 persons.
bool IsBattleWatcherId(int32_t id) {
  return (id >= 4 && id <= 6) || (id >= 90 && id <= 400) || id == 1020 || id == 1069;
}

// The craft title of a title number 1..255: prefix by tens, grade by units.
std::string CraftTitle(uint8_t number) {
  const int32_t n = number - 1;
  return CraftTitlePrefix(n / 10) + CraftTitleGrade(n % 10);
}

// The badge rows of a guild's ranking places: the row base by the number of badges, then places 8 down
// to 1 with the offsets counted down from that number, place 9 last. `offsetShift` picks the offsets
// of the rider plate (numbers 9..13).
void DrawGuildBadges(TDirectDrawSurface& target, uint16_t guild, int32_t x0, int32_t y0, int32_t lastPlace,
                     int32_t offsetShift) {
  if (guild == 0 || !ActorHooks.rankingPlaceGuild) return;
  std::array<bool, 10> held{};
  int32_t n = 0;
  for (int32_t place = 1; place <= lastPlace; ++place) {
    held[static_cast<size_t>(place)] = ActorHooks.rankingPlaceGuild(place) == guild;
    if (held[static_cast<size_t>(place)]) ++n;
  }
  if (n == 0) return;
  const int32_t rowBase = y0 - GuildBadgeRowRise(n);
  const auto draw = [&](int32_t place) {
    const TBadgeOffset* offset = GuildBadgeOffset(n + offsetShift);
    // Badges past the offset table (more than five on the rider plate) are left out.
    if (offset != nullptr && ActorHooks.rankingBadgePicture) {
      DrawOverlayPicture(target, ActorHooks.rankingBadgePicture(place), x0 + offset->x, rowBase + offset->y);
    }
    --n;
  };
  for (int32_t place = std::min(lastPlace, 8); place >= 1; --place) {
    if (held[static_cast<size_t>(place)]) draw(place);
  }
  if (lastPlace == 9 && held[9]) draw(9);
}

std::string SchoolRankTitle(const Tqo_Man& person, const Tqo_Player& player) {
  if (!ActorHooks.schoolRankTitle) return {};
  return ActorHooks.schoolRankTitle(person.PersonId, player.FactionId, player.Profession);
}

}  // namespace

// Server schools (100 and above) by their name and the player's nickname, the built-in schools 10..41 by
// the table; other ids by the rank title alone.
std::string Tqo_Man::PlateSchoolLine() const {
  const Tqo_Player* record = Player();
  if (record == nullptr || record->FactionId == 0) return {};
  const Tqo_Player& player = *record;
  const Tqo_Man& person = *this;
  const uint16_t school = player.FactionId;
  std::string line;
  if (school >= 100) {
    std::string name;
    if (!Redirected()) {
      name = player.GetFactionName();
    } else if (person.TitleTableIndex >= 1 && person.TitleTableIndex <= 200 && school >= 101 &&
               school <= 240 && ActorHooks.serverSchoolName) {
      // The server rows hold schools 101..240; 100 and ids past 240 have no name there.
      name = ActorHooks.serverSchoolName(person.TitleTableIndex, school);
    }
    line = name + " " + player.GetNickname();
  } else if (school >= kFirstBuiltInSchool && school <= kLastBuiltInSchool) {
    line = BuiltInSchoolName(school);
  }
  return line + SchoolRankTitle(person, player);
}

namespace {

const RacerEntry* RacerOf(int32_t personId) {
  if (qo_Role == nullptr) return nullptr;
  for (const RacerEntry& racer : qo_Role->Racers) {
    if (racer.personId == personId) return &racer;
  }
  return nullptr;
}

// The racers' mounts under the names, and for the own person its sprint state and speed bar.
void DrawRaceLines(const Tqo_Man& person, TDirectDrawSurface& target, int32_t t, int32_t secondNameY) {
  const Tqo_Man* own = OwnPersonOrNull();
  if (own == nullptr || own->SceneId != kRaceScene || qo_Role == nullptr || qo_Role->RaceFlag != 1) return;
  const RacerEntry* racer = RacerOf(person.PersonId);
  if (&person != own) {
    if (racer != nullptr)
      DrawOverlayText(target, t, secondNameY + 38, kColourYellow, kLineHeight, kWrapWidth,
                      HorseKindNameOf(racer->horseKind));
    return;
  }
  std::string mount = racer != nullptr ? HorseKindNameOf(racer->horseKind) : std::string();
  if (qo_Role->SprintFlag != 0) mount += GB(" (状态:冲刺)");
  DrawOverlayText(target, t, secondNameY + 38, kColourYellow, kLineHeight, 300, mount);
  const int32_t speed = qo_Role->RaceSpeed;
  const uint16_t bar = speed == 10 ? kColourGreen : (speed >= 6 ? kColourYellow : kColourRed);
  FillOverlayRect(target, TRect{t, secondNameY + 56, t + 10 * speed, secondNameY + 59}, bar);
  DrawOverlayText(target, t, secondNameY + 60, kColourCyan, kLineHeight, 300, Format("Speed:%d/10", speed));
}

}  // namespace

// --- Display name.

bool Tqo_Man::IsMarkedNameChar(int32_t kind, uint8_t first, uint8_t second) {
  if (kind == 1) return first == 0 || first == ' ';
  if (kind == 2) return IsMarkedNameCode(first, second);
  return false;
}

namespace {

// The name with a blank or zero byte at either end made a line break mark and a marked two-byte
// character at either end the middle dot.
std::string MarkedEnds(std::string_view source) {
  std::string name(source);
  const size_t size = name.size();
  size_t i = 0;
  while (i < size) {
    const auto lead = static_cast<uint8_t>(name[i]);
    if (lead >= 0x80) {
      // Only a character at either end of the name is marked.
      if (i + 1 < size && (i == 0 || i + 1 == size - 1) &&
          Tqo_Man::IsMarkedNameChar(2, lead, static_cast<uint8_t>(name[i + 1]))) {
        name[i] = static_cast<char>(0xA1);
        name[i + 1] = static_cast<char>(0xB7);
      }
      i += 2;
    } else {
      if ((i == 0 || i == size - 1) && Tqo_Man::IsMarkedNameChar(1, lead, 0)) name[i] = '\n';
      i += 1;
    }
  }
  return name;
}

}  // namespace

const std::string& Tqo_Man::DisplayNameOf(std::string_view source) const {
  if (Redirected()) {
    // The origin's name comes from a hook: made on every call.
    displayNameKept_ = false;
    const std::string origin = ActorHooks.truncateRoleName ? ActorHooks.truncateRoleName(OriginServerName)
                                                           : OriginServerName.substr(0, 6);
    displayName_ = origin + " " + MarkedEnds(source);
    return displayName_;
  }
  if (displayNameKept_ && displayNameSource_ == source) return displayName_;
  displayNameSource_.assign(source);
  displayName_ = MarkedEnds(source);
  displayNameKept_ = true;
  return displayName_;
}

// --- Full plate.

void Tqo_Man::DrawNamePlate(int32_t viewX, int32_t viewY, TDirectDrawSurface& target) {
  // A plate stands over a body: none before the person's looks and body pictures are there.
  if (NoBody != 0 || IsHiddenKind()) return;
  const Tqo_Player* player = Player();
  if (!BodyPicturesReady(player)) return;
  const bool deck = SeaDeckViewShown();
  const int32_t x0 = (deck ? DrawX : X) - viewX;
  const int32_t y0 = (deck ? DrawY : Y) - viewY;
  const uint16_t guild = player != nullptr ? player->OrgId : 0;
  DrawGuildBadges(target, guild, x0, y0, 9, 0);

  const int32_t t = x0 - 40;
  const bool npcSwitch = ActorHooks.npcSecondSwitch && ActorHooks.npcSecondSwitch();
  int32_t y = y0 - (npcSwitch ? 20 : 118);
  size_t lines = 0;
  const auto line = [&](const std::string& text, uint16_t colour, uint8_t style = kPlainTextStyle) {
    if (lines < PlateLineMemos.size()) {
      DrawOverlayText(target, t, y, colour, kLineHeight, kWrapWidth, text, PlateLineMemos[lines], style);
    } else {
      DrawOverlayText(target, t, y, colour, kLineHeight, kWrapWidth, text, style);
    }
    ++lines;
    y += kLineStep;
  };

  if (EnterWorldValues.worldEntryMode != 0) {
    const Tqo_Man* own = OwnPersonOrNull();
    if (!NamePlatesShown() && own != nullptr && IsBattleWatcherId(own->PersonId)) {
      if (Kind() != kWatchedKind) {
        if (ActorHooks.setWatchedPersonId) ActorHooks.setWatchedPersonId(0);
      } else if (own != this) {
        const int32_t watched = ActorHooks.watchedPersonId ? ActorHooks.watchedPersonId() : 0;
        if (watched != PersonId) {
          if (ActorHooks.setWatchedPersonId) ActorHooks.setWatchedPersonId(PersonId);
          if (qo_MsgSender != nullptr)
            qo_MsgSender->SendPersonInfoRequest(2, static_cast<uint32_t>(PersonId));
        }
      }
      const int32_t field = ActorHooks.battlefieldNumber ? ActorHooks.battlefieldNumber() : 0;
      if (Kind() == kWatchedKind && field != 0) {
        DrawOverlayText(target, t, y - kLineStep, kColourYellow, kLineHeight, kWrapWidth,
                        GB("第 ") + Format("%d", field) + GB(" 战场"));
      }
    }
    line(Format("%d", PersonId), kColourYellow);
  }

  if (qo_PlayerManager != nullptr) {
    const Tqo_PlayerManager& players = *qo_PlayerManager;
    if (PersonId == players.MarkedHolderId) {
      line(GB("自创第一人"), IsHolder(players.TitleHolders, PersonId) ? kColourCyan : kGold, kBoldTextStyle);
    }
    for (size_t i = 0; i < players.TitleHolders.size(); ++i) {
      if (players.TitleHolders[i] == PersonId)
        line(HolderTitle(static_cast<int32_t>(i)), kGold, kBoldTextStyle);
    }
    if (PersonId == players.WarGodId) line(GB("战神"), kGold, kBoldTextStyle);
  }

  const uint16_t topGuild = ActorHooks.topGuildId ? ActorHooks.topGuildId() : 0;
  if (guild != 0 && guild == topGuild) {
    const int32_t crown = qo_ManManager != nullptr ? qo_ManManager->OrgCrownPictureId : -1;
    if (crown < 0) {
      line(GB("天下第一帮"), kGold, kBoldTextStyle);
    } else {
      DrawOverlayPicture(target, crown, t, y);
      y += kCrownStep;
    }
    line(Tqo_ManManager::OrgNameOf(guild), kColourRed, kBoldTextStyle);
  }
  const int32_t rankingHolder = ActorHooks.unionHolderId ? ActorHooks.unionHolderId() : 0;
  if (rankingHolder != 0 && rankingHolder == PersonId) line(GB("群雄之首"), kColourYellow, kBoldTextStyle);

  if (player != nullptr && player->FactionId != 0) line(PlateSchoolLine(), kColourGreen);
  if (guild != 0 && guild != topGuild) {
    const std::string guildName = Tqo_ManManager::OrgNameOf(guild);
    if (!guildName.empty()) line(guildName, kColourRed, kBoldTextStyle);
  }
  if (TitleNumber != 0 && OptionOn(kCraftTitleOption)) line(CraftTitle(TitleNumber), kGold);

  const uint16_t colour = PlateNameColour(MoralValue, CrimeValue);
  const int32_t secondNameY = y;
  DrawOverlayText(target, t, y, colour, kLineHeight, kWrapWidth,
                  player != nullptr ? player->SecondNameView() : std::string_view(), PlateSecondNameMemo);
  y += kLineStep;
  uint16_t shade = 0;
  if (player != nullptr && player->ReservedFlag1 != 0) {
    shade = 0xA815;
  } else if (player != nullptr && player->ReservedFlag2 != 0) {
    shade = 0x001F;
  }
  DrawOverlayText(target, t, y, colour, kLineHeight, kWrapWidth,
                  DisplayNameOf(player != nullptr ? player->NameView() : std::string_view()), PlateNameMemo,
                  kPlainTextStyle, shade);
  DrawRaceLines(*this, target, t, secondNameY);
}

// --- Rider plate.

void Tqo_Man::DrawRiderPlate(int32_t viewX, int32_t viewY, TDirectDrawSurface& target) {
  if (IsHiddenKind()) return;
  const Tqo_Player* player = Player();
  // Persons of the vehicles up to 500 are placed on the ride picture itself.
  const int32_t px = VehicleId <= 500 ? X : X - viewX;
  const int32_t py = VehicleId <= 500 ? Y : Y - viewY;
  const uint16_t guild = player != nullptr ? player->OrgId : 0;
  DrawGuildBadges(target, guild, px, py, 8, 8);
  const int32_t t = px - 40;
  int32_t y = py - 118;
  const auto line = [&](const std::string& text, uint16_t colour, uint8_t style = kPlainTextStyle) {
    DrawOverlayText(target, t, y, colour, kLineHeight, kWrapWidth, text, style);
    y += kLineStep;
  };
  if (EnterWorldValues.worldEntryMode != 0) line(Format("%d", PersonId), kColourYellow);
  if (player != nullptr && player->FactionId >= kFirstBuiltInSchool &&
      player->FactionId <= kLastBuiltInSchool) {
    line(BuiltInSchoolName(player->FactionId) + SchoolRankTitle(*this, *player), kColourGreen);
  }
  if (guild != 0) {
    const std::string guildName = Tqo_ManManager::OrgNameOf(guild);
    if (!guildName.empty()) line(guildName, kColourRed, kBoldTextStyle);
  }
  if (TitleNumber != 0 && OptionOn(kCraftTitleOption)) line(CraftTitle(TitleNumber), kGold);
  const uint16_t colour = PlateNameColour(MoralValue, CrimeValue);
  line(GetSecondName(), colour);
  line(GetName(), colour);
}
