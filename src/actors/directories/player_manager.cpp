// The player directory: records by id and name, the person-info record, school and guild changes,
// school titles and the expecting marks.
#include "actors/directories/player_manager.h"

#include <utility>  // std::in_range, used by common/errors.h

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "login/login_stage_services.h"
#include "services/companion_services.h"
#include "services/hud_services.h"

Tqo_PlayerManager* qo_PlayerManager = nullptr;

namespace {

// Reads the person-info fields from the front of a text; a field that runs past the end raises
// ERangeError. The position counts the bytes read.
class TRecordCursor {
 public:
  // The cursor keeps a view, not a copy, and Text hands out parts of it, so the message must
  // outlive both.
  explicit TRecordCursor(std::string_view text) : text_(text) {}
  uint8_t Byte() {
    Need(1);
    return static_cast<uint8_t>(text_[pos_++]);
  }
  uint16_t Word() {
    Need(2);
    const auto low = static_cast<uint8_t>(text_[pos_]);
    const auto high = static_cast<uint8_t>(text_[pos_ + 1]);
    pos_ += 2;
    // The low byte comes first: 34 12 is read as 0x1234.
    return static_cast<uint16_t>(low | high << 8);
  }
  // A length byte and that many characters; all of them are read, whatever the field keeps.
  std::string_view Text() {
    const uint8_t length = Byte();
    Need(length);
    const std::string_view text = text_.substr(pos_, length);
    pos_ += length;
    return text;
  }
  size_t Position() const { return pos_; }

 private:
  void Need(size_t count) const {
    // The position never passes the end, so the subtraction cannot wrap, and a field is checked
    // before any of its bytes is read.
    if (text_.size() - pos_ < count) throw ERangeError();
  }
  std::string_view text_;
  size_t pos_ = 0;
};

int32_t ChildIdOf(int32_t playerId) {
  return CheckedAdd(playerId, Tqo_Man::kChildIdOffset);
}

}  // namespace

// --- Tqo_Player.

void Tqo_Player::ReadFromMessage(std::string_view& message) {
  // The cursor leaves `message` alone until all fields are read. A record that is cut short raises
  // with the start of `message` unmoved, though the fields read up to then have already changed. A
  // name of 4 bytes and an empty second name make a record of 5 + 1 + 2 + 6 = 14 bytes.
  TRecordCursor cursor(message);
  Name.assign(cursor.Text());
  Name.assign(Tqo_ManManager::CleanName(Name.str()));
  SecondName.assign(cursor.Text());
  FactionRank = cursor.Byte();
  Profession = cursor.Byte();
  FactionId = cursor.Word();
  OrgId = cursor.Word();
  // The word is taken as a signed number, as party ids are in the party directory: FF FF becomes
  // -1.
  PartyId = static_cast<int16_t>(cursor.Word());
  message.remove_prefix(cursor.Position());
  // The two names are not in the message but come from the ids just read, so these lines have to
  // follow them.
  FactionName.assign(Tqo_ManManager::FactionNameOf(FactionId));
  OrgName.assign(Tqo_ManManager::OrgNameOf(OrgId));
}

// Builds the shown name and leaves the stored one as it is. The pair A1 40 is replaced by A1 B7,
// so 41 A1 40 42 becomes 41 A1 B7 42. Pairs are stepped over whole, so a 40 that trails another
// lead byte, or stands alone, is kept.
std::string Tqo_Player::GetDisplayName() const {
  const std::string name = Name.str();
  std::string shown;
  shown.reserve(name.size());
  for (size_t i = 0; i < name.size();) {
    const auto byte = static_cast<uint8_t>(name[i]);
    if (byte < 0x80) {
      shown.push_back(name[i]);
      ++i;
      continue;
    }
    if (i + 1 >= name.size()) {
      // A lone A1 at the end gives no name; another lone lead byte is kept as it is.
      if (byte == 0xA1) return {};
      shown.push_back(name[i]);
      break;
    }
    if (byte == 0xA1 && static_cast<uint8_t>(name[i + 1]) == 0x40) {
      shown += "\xA1\xB7";
    } else {
      shown.append(name, i, 2);
    }
    i += 2;
  }
  return shown;
}

// --- Tqo_PlayerManager.

Tqo_PlayerManager::Tqo_PlayerManager() = default;
Tqo_PlayerManager::~Tqo_PlayerManager() = default;

int32_t Tqo_PlayerManager::IndexOfName(std::string_view name) const {
  // Letters are compared in upper case; the trail bytes of two-byte characters stay as they are.
  const std::string wanted = UpperCaseGbText(name);
  // Slots can be empty below the top, so each is tested; of several players with the same name the
  // one in the lowest slot is found.
  for (int32_t i = 0; i < Top(); ++i) {
    const Tqo_Player* player = slots_.At(i);
    if (player != nullptr && UpperCaseGbText(player->Name.str()) == wanted) return i;
  }
  return -1;
}

Tqo_Player* Tqo_PlayerManager::FindPlayer(int32_t id) const {
  return GetPlayer(IndexOfId(id));
}

int32_t Tqo_PlayerManager::AddPlayer(int32_t id) {
  return slots_.TryAdd(id);
}

void Tqo_PlayerManager::RemovePlayer(int32_t id) {
  const int32_t slot = IndexOfId(id);
  if (slot < 0) return;
  // Sent while the record is still in the directory, so the receiver can still look the player up
  // by id.
  if (HudServices != nullptr) HudServices->NotifyFriendPresence(id, 2);
  slots_.RemoveAt(slot);
  if (CompanionServices != nullptr) {
    // The child's id is the player's id plus a fixed offset, so it can still be worked out after
    // the player's record has been freed.
    const int32_t child = ChildIdOf(id);
    if (CompanionServices->ChildExists(child)) {
      CompanionServices->RemoveChild(child);
      CompanionServices->RemoveKid(child);
    }
  }
}

void Tqo_PlayerManager::ReadPlayer(int32_t slot, std::string_view& message) {
  // For an empty slot nothing is read and the message does not move, so a caller reading several
  // records in a row needs a valid slot first.
  if (Tqo_Player* player = GetPlayer(slot)) player->ReadFromMessage(message);
}

void Tqo_PlayerManager::ClearOrgId(uint16_t orgId) {
  for (int32_t i = 0; i < Top(); ++i) {
    Tqo_Player* player = slots_.At(i);
    if (player != nullptr && player->OrgId == orgId) player->OrgId = 0;
  }
}

void Tqo_PlayerManager::ChangeOrgId(uint16_t oldId, uint16_t newId) {
  for (int32_t i = 0; i < Top(); ++i) {
    Tqo_Player* player = slots_.At(i);
    if (player != nullptr && player->OrgId == oldId) player->OrgId = newId;
  }
}

// The two arguments work separately, and 0 switches either off: the first takes one player out of
// whatever school it is in, the second takes out all players of one school.
void Tqo_PlayerManager::LeaveFaction(int32_t playerId, uint16_t factionId) {
  const auto leave = [](Tqo_Player& player) {
    player.FactionId = 0;
    player.FactionName.assign("");
    player.Nickname.assign("");
  };
  if (playerId != 0) {
    if (Tqo_Player* player = FindPlayer(playerId)) leave(*player);
  }
  // Without this test a school id of 0 would match every player who has no school and wipe their
  // nicknames.
  if (factionId != 0) {
    for (int32_t i = 0; i < Top(); ++i) {
      Tqo_Player* player = slots_.At(i);
      if (player != nullptr && player->FactionId == factionId) leave(*player);
    }
  }
}

void Tqo_PlayerManager::ReadTitles(std::string_view message) {
  constexpr size_t kEntryBytes = 13;
  if (message.size() < 2) throw ERangeError();
  // The first two bytes are skipped unread. Entries of 13 bytes follow: a 4-byte id, a length byte
  // and 8 bytes of text, so two entries make a message of 28 bytes.
  message.remove_prefix(2);
  while (!message.empty()) {
    // Entries before a cut one have already been applied when this raises.
    if (message.size() < kEntryBytes) throw ERangeError();
    uint32_t id = 0;
    // Low byte first: 01 02 00 00 is 513. The inner cast keeps a byte of 80 or more from being
    // widened as a negative number, which would set all the higher bits.
    for (size_t i = 0; i < 4; ++i) id |= static_cast<uint32_t>(static_cast<uint8_t>(message[i])) << (8 * i);
    // The cap keeps the text inside its 8-byte field; a length of 12 would otherwise run into the
    // next entry.
    const size_t length = std::min<size_t>(static_cast<uint8_t>(message[4]), 8);
    if (Tqo_Player* player = FindPlayer(static_cast<int32_t>(id)))
      player->SetNickname(message.substr(5, length));
    message.remove_prefix(kEntryBytes);
  }
}

void Tqo_PlayerManager::SetExpectingFlags(const std::vector<int32_t>& ids) {
  for (int32_t id : ids) {
    // The flag in the player's record and the mark in the person directory are set separately,
    // since a person may be in only one of the two directories.
    if (Tqo_Player* player = FindPlayer(id)) player->Expecting = 1;
    if (qo_ManManager != nullptr) qo_ManManager->ShowExpectingMark(id);
  }
}

void Tqo_PlayerManager::ClearExpectingFlags(const std::vector<int32_t>& ids) {
  for (int32_t id : ids) {
    if (Tqo_Player* player = FindPlayer(id)) player->Expecting = 0;
    if (qo_ManManager != nullptr) {
      // Hiding works by slot while showing works by id, so the person has to be found first; one
      // who is not there has no mark to hide.
      const int32_t slot = qo_ManManager->IndexOfId(id);
      if (slot >= 0) qo_ManManager->HideExpectingMark(slot);
    }
  }
}

// The flag lives in the player's record, so it can bring the mark back after the person was made
// anew. A player without the flag is left alone; no mark is hidden here.
void Tqo_PlayerManager::RefreshExpectingMark(int32_t id) {
  const Tqo_Player* player = FindPlayer(id);
  if (player != nullptr && player->Expecting != 0 && qo_ManManager != nullptr)
    qo_ManManager->ShowExpectingMark(id);
}

// An empty result can mean an unknown player or an empty name; `known` tells the two apart and may
// be null when the caller does not care.
std::string PlayerNameOf(int32_t id, bool* known) {
  const Tqo_Player* player = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(id) : nullptr;
  if (known != nullptr) *known = player != nullptr;
  return player != nullptr ? player->GetName() : std::string();
}
