// The game-table lobby's tables: the game kinds, the server's page lists and table messages, the seats
// and the lobby players, the own requests and the game start that hands the table to the scene.
#include "features/minigames/game_lobby.h"

#include <algorithm>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"
#include "common/text_utils.h"
#include "features/growth/martial/practice_window.h"
#include "link/msg_sender.h"
#include "platform/clock.h"
#include "scene/scene_ctrl.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/window_manager.h"

// Keeps the client's picture of the game-table lobby: server messages fill the tables, seats and
// player lists, and the player's clicks go out as short commands. FillCasinoTables creates the one
// window in Dox_Casino on demand, and CasinoLobbyMessage passes it the later messages. Tables
// holds what is known by table number, while Slots is a copy for the page on show and has to be
// updated beside it. SelectedTable is the table looked at, SeatTable the one joined or hosted,
// which a game start must match. Release ends the window, so nothing may use it afterwards.
TDox_Casino* Dox_Casino = nullptr;
// The kind the next lobby opens for; Open takes it over and sets it back to 0.
int32_t CasinoPendingKind = 0;

namespace {

constexpr uint8_t kLobbyPageRequest = 22;
constexpr uint8_t kLobbyLeaveGuestSeat = 24;
constexpr uint8_t kLobbyOpenTable = 25;
constexpr uint8_t kLobbyJoinTable = 26;
constexpr uint8_t kLobbyStartGame = 27;
constexpr uint8_t kLobbyDismissTable = 28;

// JoinClick acts on these states: a public table is joined at once, a private one asks for a
// password, and one being set up only gives a notice.
constexpr uint8_t kLobbyTableFree = 0;
constexpr uint8_t kLobbyTableSettingUp = 1;
constexpr uint8_t kLobbyTablePublic = 2;
constexpr uint8_t kLobbyTablePrivate = 3;

// Kind n is entry n - 1, so the order must follow the kind numbers of the titles below.
constexpr TLobbyKind kLobbyKinds[] = {
    {2, 16, "amuse02", 36}, {2, 16, "amuse02", 37}, {4, 40, "amuse03", 38},
    {2, 16, "amuse02", 39}, {4, 40, "amuse03", 55}, {4, 40, "amuse03", 56},
};
// Used for kinds outside 1..6; its scene game 0 makes ReadGameStart do nothing.
constexpr TLobbyKind kNoLobbyKind = {0, 16, "amuse02", 0};
constinit const TextTable<1, 6> kLobbyTitles{"围棋", "象棋", "麻将", "五子棋", "象棋麻将", "步步高升"};
// Stake texts of choices 1..4: chess-piece mahjong in money and in coins, then the cards likewise.
constinit const TextTable<0, 16> kLobbyStakes{"底   5000 - 台  1000",
                                              "底  10000 - 台  2000",
                                              "底  50000 - 台 10000",
                                              "底 100000 - 台 20000",
                                              "底   5 - 台  1",
                                              "底  10 - 台  2",
                                              "底  50 - 台 10",
                                              "底 100 - 台 20",
                                              "一张牌 2000",
                                              "一张牌 4000",
                                              "一张牌 6000",
                                              "一张牌 8000",
                                              "一张牌 2",
                                              "一张牌 4",
                                              "一张牌 6",
                                              "一张牌 8"};

// A bounded walk over a body: every field is checked against the bytes left, a short body raises
// EReadError.
class TLobbyBody {
 public:
  explicit TLobbyBody(std::string_view body) : body_(body) {}
  uint8_t Byte() { return static_cast<uint8_t>(Take(1)[0]); }
  int32_t Long() {
    const std::string_view bytes = Take(4);
    return ByteStringToLongInt(bytes);
  }
  std::string_view Bytes(size_t count) { return Take(count); }
  bool AtEnd() const { return at_ >= body_.size(); }
  size_t Remaining() const { return body_.size() - at_; }

 private:
  std::string_view Take(size_t count) {
    // at_ does not pass the size, so the subtraction cannot wrap and a huge count is refused
    // without an overflow. The views returned point into the body and are valid only as long as it
    // is.
    if (body_.size() - at_ < count) throw EReadError();
    const std::string_view bytes = body_.substr(at_, count);
    at_ += count;
    return bytes;
  }
  std::string_view body_;
  size_t at_ = 0;
};

// One table entry as the page list and the table update carry it.
struct TLobbyEntry {
  uint8_t state = 0;
  uint8_t timeLimit = 0;
  bool hasCurrency = false;
  uint8_t currency = 0;
  // Without a stake part the text is added to the table's message (a page request clears it first).
  bool appended = false;
  std::string message;
};

void StoreLobbyMessage(TLobbyTable& table, const TLobbyEntry& entry) {
  // The cut comes after the joining, so repeated additions stay within the limit.
  const std::string whole = entry.appended ? table.message + entry.message : entry.message;
  table.message = CutToWholeCharacters(whole, kLobbyMessageBytes);
}

bool LobbyHasChipAmount(uint8_t kind) {
  return kind == 1 || kind == 2 || kind == 4;
}

bool LobbyHasStakeChoice(uint8_t kind) {
  // These kinds send one byte that picks a ready stake text, where the kinds above send a
  // four-byte amount. Kind 3 is in neither group and has no stake part.
  return kind == 5 || kind == 6;
}

// State, time limit, stake part and message; the stake is written in front of the entry's text.
TLobbyEntry ReadLobbyEntry(TLobbyBody& body, uint8_t kind) {
  TLobbyEntry entry;
  // The reads must follow the order of the bytes: state, time limit, the kind's stake part, text
  // length, text. For kind 1 that is 1 + 1 + 1 + 4 + 1 bytes and the text; for kind 5 the amount
  // shrinks to one choice byte.
  entry.state = body.Byte();
  entry.timeLimit = body.Byte();
  std::string stake;
  if (LobbyHasChipAmount(kind)) {
    entry.hasCurrency = true;
    entry.currency = body.Byte();
    stake = Format("%d", body.Long());
  } else if (LobbyHasStakeChoice(kind)) {
    entry.hasCurrency = true;
    entry.currency = body.Byte();
    stake = LobbyStakeText(kind, entry.currency, body.Byte());
  }
  const uint8_t length = body.Byte();
  const std::string_view text = body.Bytes(length);
  if (entry.hasCurrency) {
    // Blanks fill the stake up to a fixed width, so the text after it starts at the same column.
    if (stake.size() < kLobbyStakeWidth) stake.resize(kLobbyStakeWidth, ' ');
    entry.message = CutToWholeCharacters(stake + std::string(text), kLobbyMessageBytes);
  } else {
    entry.appended = true;
    entry.message = std::string(text);
  }
  return entry;
}

int32_t OwnLobbyId() {
  // 0 means the own id is unknown. Empty seats hold 0 as well, so a comparison with a seat needs a
  // test for 0 first.
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

const Tqo_Player* LobbyPlayer(int32_t id) {
  // Null for an empty seat as well, so callers need a single test before using the player.
  if (id == 0 || qo_PlayerManager == nullptr) return nullptr;
  return qo_PlayerManager->FindPlayer(id);
}

std::string LobbyName(const Tqo_Player& player) {
  // The player list is searched by this shortened name, so a name has to be cut here before it is
  // stored or compared.
  return CutToWholeCharacters(player.GetName(), kLobbyNameBytes);
}

void SendLobbyCommand(uint8_t subCode, const std::string& body) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGameCmd(subCode, body);
}

std::string LobbyKindAndTable(uint8_t kind, int32_t table) {
  // The braces build a string of exactly two bytes, so a zero byte stays part of the message.
  return std::string{static_cast<char>(kind), static_cast<char>(table)};
}

// A seat on show taken by the player: his name and figure when the directory knows him, a fresh blink.
void FillLobbySeat(TLobbySeat& seat, int32_t playerId) {
  // Starting from an empty seat removes the former player's name and figure even when the new one
  // is unknown.
  seat = TLobbySeat{};
  seat.id = playerId;
  if (const Tqo_Player* player = LobbyPlayer(playerId)) {
    seat.name = LobbyName(*player);
    seat.figure = LobbyFigureOf(player->FactionRank);
  }
  seat.interval = static_cast<uint16_t>(3000 + Random(3000));
  seat.stamp = MillisecondsSinceStart();
}

}  // namespace

const TLobbyKind& LobbyKindOf(uint8_t kind) {
  // The range test comes before the indexing, so a kind byte from a message cannot read past the
  // table.
  if (kind >= 1 && kind <= std::size(kLobbyKinds)) return kLobbyKinds[kind - 1];
  return kNoLobbyKind;
}

std::string LobbyTitle(uint8_t kind) {
  if (kind < 1 || kind > 6) return {};
  return kLobbyTitles[kind];
}

std::string LobbyStakeText(uint8_t kind, uint8_t currency, uint8_t choice) {
  if (choice < 1 || choice > 4 || !LobbyHasStakeChoice(kind)) return {};
  // Four groups of four texts: kind 6 adds two groups and a currency other than 1 adds one. Kind
  // 6, currency 2, choice 3 gives group 3 and entry 14, the text for cards at 6 coins.
  const int32_t group = (kind == 6 ? 2 : 0) + (currency == 1 ? 0 : 1);
  return kLobbyStakes[group * 4 + choice - 1];
}

std::string LobbyCurrencyName(uint8_t currency) {
  if (currency == 1) return GB("霁川币");
  if (currency == 2) return GB("娱乐币");
  return {};
}

const char* LobbyFigurePicture(uint8_t figure) {
  static constexpr const char* kPlain[] = {"amuse17", "amuse18", "amuse19", "amuse20"};
  static constexpr const char* kHigh[] = {"amuse12", "amuse13", "amuse14", "amuse15", "amuse16"};
  // Figures outside both ranges, such as 5 or 133, have no picture, so the caller has to handle
  // null.
  if (figure >= 1 && figure <= 4) return kPlain[figure - 1];
  if (figure >= 128 && figure <= 132) return kHigh[figure - 128];
  return nullptr;
}

const char* LobbyStartFramePicture(int32_t frame) {
  const bool simplified = IsSimplifiedChinese(false);
  if (frame == 0) return simplified ? "amuse09" : "amuse07";
  return simplified ? "amuse10" : "amuse08";
}

uint8_t LobbyFigureOf(uint8_t rank) {
  // Ranks 11 to 18 share the figures 1 to 8, and 138 to 145 share 128 to 135: rank 12 gives 2,
  // rank 140 gives 130. Other ranks pass through.
  if ((rank >= 11 && rank <= 18) || (rank >= 138 && rank <= 145)) return static_cast<uint8_t>(rank - 10);
  return rank;
}

TLobbyTable* TDox_Casino::Table(int32_t number) {
  // Numbers count from 1. Numbers taken from messages and the 0 of no selection both come through
  // here, so callers have to expect null.
  if (number < 1 || number > kLobbyTableCount) return nullptr;
  return &Tables[static_cast<size_t>(number - 1)];
}

const TLobbyTable* TDox_Casino::Table(int32_t number) const {
  if (number < 1 || number > kLobbyTableCount) return nullptr;
  return &Tables[static_cast<size_t>(number - 1)];
}

int32_t TDox_Casino::SlotOfTable(int32_t number) const {
  // Pages count from 1, so page 1 starts at table 1 and page 2 at kLobbySlots + 1. The result
  // counts from 0, and -1 means the table is not on the page shown.
  const int32_t first = Page * kLobbySlots - kLobbySlots + 1;
  if (number < first || number >= first + kLobbySlots) return -1;
  return number - first;
}

bool TDox_Casino::HostsSelectedTable() const {
  const TLobbyTable* table = Table(SelectedTable);
  // Seat 0 is the host's. The test for 0 keeps an empty seat from matching an unknown own id.
  return table != nullptr && table->seatIds[0] != 0 && table->seatIds[0] == OwnLobbyId();
}

void TDox_Casino::Open() {
  // Has to be set before a page list is read, as the kind decides the layout of its entries.
  GameKind = static_cast<uint8_t>(CasinoPendingKind);
  CasinoPendingKind = 0;
  const TLobbyKind& kind = LobbyKindOf(GameKind);
  TableCount = kind.tables;
  tablePicture_ = FindInterfacePictureId(kind.tablePicture);
  PlayerNames.clear();
  PlayerTables.clear();
  ResetPlayerList();
  visible = true;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(this);
}

void TDox_Casino::ReadPageList(std::string_view data) {
  TLobbyBody body(data);
  const uint8_t seats = LobbyKindOf(GameKind).seats;
  try {
    while (!body.AtEnd()) {
      // An entry is read to its end before its table is touched, so one cut short changes nothing,
      // and one with an unknown number is skipped with the reading still in step.
      const uint8_t number = body.Byte();
      const TLobbyEntry entry = ReadLobbyEntry(body, GameKind);
      std::array<int32_t, kLobbySeats> ids{};
      for (size_t seat = 0; seat < seats; ++seat) ids[seat] = body.Long();
      TLobbyTable* table = Table(number);
      if (table == nullptr) continue;
      table->state = entry.state;
      table->timeLimit = entry.timeLimit;
      table->seatCount = seats;
      if (entry.hasCurrency) {
        // The lobby remembers the last currency; ReadTableOpened gives it to a table whose entry
        // carries none.
        LobbyCurrency = entry.currency;
        table->currency = LobbyCurrency;
      }
      StoreLobbyMessage(*table, entry);
      table->seatIds = ids;
      if (const Tqo_Player* host = LobbyPlayer(ids[0])) table->hostName = LobbyName(*host);
    }
  } catch (const EReadError&) {
    // An entry cut short ends the list; the entries before it stay.
  }
  RebuildPageSlots();
}

void TDox_Casino::RebuildPageSlots() {
  for (int32_t slot = 0; slot < kLobbySlots; ++slot) {
    TLobbySlot& shown = Slots[static_cast<size_t>(slot)];
    // A slot starts empty, so those past the last table show nothing.
    shown = TLobbySlot{};
    const TLobbyTable* table = Table(Page * kLobbySlots - kLobbySlots + 1 + slot);
    if (table == nullptr) continue;
    shown.state = table->state;
    shown.seatCount = table->seatCount;
    // Empty seats go through here too and keep id 0, which HasFreeSeat looks for.
    for (size_t seat = 0; seat < kLobbySeats; ++seat) FillLobbySeat(shown.seats[seat], table->seatIds[seat]);
  }
}

void TDox_Casino::ReadTableOpened(std::string_view data) {
  TLobbyBody body(data);
  const uint8_t kind = body.Byte();
  const uint8_t number = body.Byte();
  // Read with the kind in the message, since that fixes the layout. The whole body is read before
  // the first change, so a short one raises EReadError with the lobby unchanged.
  const TLobbyEntry entry = ReadLobbyEntry(body, kind);
  const int32_t hostId = body.Long();
  TLobbyTable* table = Table(number);
  if (kind != GameKind || table == nullptr) return;
  table->state = entry.state;
  table->timeLimit = entry.timeLimit;
  if (entry.hasCurrency) LobbyCurrency = entry.currency;
  StoreLobbyMessage(*table, entry);
  table->seatCount = LobbyKindOf(kind).seats;
  table->seatIds[0] = hostId;
  const Tqo_Player* host = LobbyPlayer(hostId);
  if (host != nullptr) table->hostName = LobbyName(*host);
  const int32_t slot = SlotOfTable(number);
  if (slot >= 0) {
    TLobbySlot& shown = Slots[static_cast<size_t>(slot)];
    shown.state = table->state;
    shown.seatCount = table->seatCount;
    FillLobbySeat(shown.seats[0], hostId);
  }
  table->currency = LobbyCurrency;
  // The player becomes host on the server's message, not on sending the request.
  if (hostId != 0 && hostId == OwnLobbyId()) BecomeHost(number);
}

void TDox_Casino::BecomeHost(int32_t table) {
  SelectedTable = static_cast<uint8_t>(table);
  // A new host has no guests yet. SeatTable below is what lets ReadGameStart accept the start of
  // this table.
  GuestNames = {};
  SeatTable = static_cast<uint16_t>(table);
}

bool TDox_Casino::ReadSeatMessage(std::string_view data, TLobbySeatMessage& message) {
  TLobbyBody body(data);
  const uint8_t kind = body.Byte();
  message.number = body.Byte();
  message.playerId = body.Long();
  message.table = Table(message.number);
  if (kind != GameKind || message.table == nullptr) return false;
  message.slot = SlotOfTable(message.number);
  message.selected = message.number == SelectedTable;
  message.seats = std::min<size_t>(message.table->seatCount, kLobbySeats);
  // False also for a table neither on the page nor selected; its seats stay as they were until a
  // page list brings them.
  return message.slot >= 0 || message.selected;
}

void TDox_Casino::ReadPlayerSeated(std::string_view data) {
  TLobbySeatMessage message;
  if (!ReadSeatMessage(data, message)) return;
  auto& [table, number, playerId, slot, selected, seats] = message;
  const auto guests = table->seatIds.begin() + 1;
  // At least 1, so that the guest range stays valid, merely empty, for a table whose seat count is
  // still 0.
  const auto end = table->seatIds.begin() + static_cast<std::ptrdiff_t>(std::max<size_t>(seats, 1));
  // A repeated message must not seat the player twice.
  if (std::find(guests, end, playerId) != end) return;
  const auto empty = std::find(guests, end, 0);
  if (empty == end) return;
  // Guests take the first empty seat after the host: with ids {5, 7, 0, 0} the new player gets
  // seat 2 and name entry 1, as GuestNames leaves the host out.
  const auto seat = static_cast<size_t>(empty - table->seatIds.begin());
  *empty = playerId;
  const Tqo_Player* player = LobbyPlayer(playerId);
  if (selected) GuestNames[seat - 1] = player != nullptr ? LobbyName(*player) : std::string();
  if (slot >= 0) {
    FillLobbySeat(Slots[static_cast<size_t>(slot)].seats[seat], playerId);
    if (playerId == OwnLobbyId()) {
      Joinable = false;
      ResetJoinButton();
      SelectedTable = number;
    }
  }
  const int32_t own = OwnLobbyId();
  // Only the host may start, and only when no guest seat is empty. ReadPlayerLeftSeat takes this
  // back.
  if (own != 0 && table->seatIds[0] == own && std::find(guests, end, 0) == end) Startable = true;
}

void TDox_Casino::ReadPlayerLeftSeat(std::string_view data) {
  TLobbySeatMessage message;
  if (!ReadSeatMessage(data, message)) return;
  auto& [table, number, playerId, slot, selected, seats] = message;
  // Only guest seats are searched; the end of a host's table is handled by ReadTableClosed.
  for (size_t seat = 1; seat < seats; ++seat) {
    if (table->seatIds[seat] != playerId) continue;
    table->seatIds[seat] = 0;
    if (slot >= 0) Slots[static_cast<size_t>(slot)].seats[seat] = TLobbySeat{};
    if (selected) GuestNames[seat - 1].clear();
    break;
  }
  const int32_t own = OwnLobbyId();
  if (own != 0 && table->seatIds[0] == own) {
    Startable = false;
    ResetStartButton();
  }
  if (playerId != 0 && playerId == own) {
    SelectedTable = 0;
    Idle = true;
  }
}

void TDox_Casino::ReadGameStart(std::string_view data) {
  TLobbyBody body(data);
  const uint8_t kind = body.Byte();
  const uint8_t number = body.Byte();
  const TLobbyTable* table = Table(number);
  // SeatTable is set on hosting or on asking to join, so the start of another table is ignored.
  if (kind != GameKind || table == nullptr || number != SeatTable) return;
  // A kind without a table game starts nothing and leaves the lobby as it is.
  const int32_t miniGame = LobbyKindOf(kind).miniGame;
  if (miniGame == 0 || qo_SceneCtrl == nullptr) return;
  Tqo_SceneCtrl& scene = *qo_SceneCtrl;
  // The table's data has to be in the scene before StartMiniGame, so that the new game can find
  // it.
  scene.TableNumber = number;
  scene.TableSeats.assign(table->seatIds.begin(), table->seatIds.begin() + table->seatCount);
  scene.TableSetting1 = table->timeLimit;
  scene.TableSetting2 = table->currency;
  scene.StartMiniGame(miniGame);
  if (Dox_DrillWugon != nullptr) Dox_DrillWugon->SetVisible(false);
  // Comes last, because Release may delete this object, and table points into it.
  Release();
}

void TDox_Casino::ReadTableClosed(std::string_view data) {
  TLobbyBody body(data);
  const uint8_t kind = body.Byte();
  const uint8_t number = body.Byte();
  TLobbyTable* table = Table(number);
  if (kind != GameKind || table == nullptr) return;
  // Needs the host name, so it runs before the table is reset below.
  const auto listed = std::find(PlayerNames.begin(), PlayerNames.end(), table->hostName);
  if (!table->hostName.empty() && listed != PlayerNames.end()) {
    // PlayerTables goes first, as erasing from PlayerNames makes the iterator invalid. Both lists
    // must keep the same length and order.
    PlayerTables.erase(PlayerTables.begin() + (listed - PlayerNames.begin()));
    PlayerNames.erase(listed);
    ResetPlayerList();
  }
  const bool selected = number == SelectedTable;
  // These tests need the seats from before the reset. A host clears SetupDone; another player who
  // had the table selected asks for the page again.
  if (table->seatIds[0] != 0 && table->seatIds[0] == OwnLobbyId()) {
    SetupDone = false;
  } else if (selected) {
    SendPageRequest(Page);
  }
  *table = TLobbyTable{};
  const int32_t slot = SlotOfTable(number);
  if (slot >= 0) Slots[static_cast<size_t>(slot)] = TLobbySlot{};
  if (selected) {
    GuestNames = {};
    SelectedTable = 0;
    Joinable = false;
    Startable = false;
    ResetJoinButton();
    ResetStartButton();
    Idle = true;
  }
}

void TDox_Casino::AddLobbyPlayers(std::string_view data) {
  TLobbyBody body(data);
  if (body.Byte() != GameKind) return;
  // Trailing bytes too few for an id are left unread.
  while (body.Remaining() >= 4) {
    const Tqo_Player* player = LobbyPlayer(body.Long());
    // The own player and those the directory does not know are left out; the name test below keeps
    // a repeated message from listing anyone twice.
    if (player == nullptr || player->Id == OwnLobbyId()) continue;
    const std::string name = LobbyName(*player);
    if (std::find(PlayerNames.begin(), PlayerNames.end(), name) != PlayerNames.end()) continue;
    PlayerNames.push_back(name);
    PlayerTables.push_back(0);
  }
  ResetPlayerList();
}

void TDox_Casino::ReadLobbyPlayerChange(std::string_view data) {
  // Kind, four id bytes and the flag are the least. After this test the substr calls below stay
  // within the body, and the one from 6 may be empty.
  if (data.size() < 6) throw EReadError();
  if (static_cast<uint8_t>(data[0]) != GameKind) return;
  const uint8_t flag = static_cast<uint8_t>(data[5]);
  if (flag == 1) {
    // The id and the ids after the flag join as in a players-entered message.
    std::string ids = std::string(data.substr(0, 5)) + std::string(data.substr(6));
    AddLobbyPlayers(ids);
    return;
  }
  // A flag other than 1 takes the player off the list.
  const Tqo_Player* player = LobbyPlayer(ByteStringToLongInt(data.substr(1, 4)));
  if (player == nullptr) return;
  const auto listed = std::find(PlayerNames.begin(), PlayerNames.end(), LobbyName(*player));
  if (listed == PlayerNames.end()) return;
  PlayerTables.erase(PlayerTables.begin() + (listed - PlayerNames.begin()));
  PlayerNames.erase(listed);
  ResetPlayerList();
}

void TDox_Casino::ResetPlayerList() {
  // The scrolling fields are derived from the names, so this has to run after each change of the
  // list. A selected row past the new end is given up.
  firstItem = 0;
  itemCount = static_cast<int32_t>(PlayerNames.size());
  visibleCount = std::min(itemCount, kPlayerRows);
  if (SelectedRow >= itemCount) SelectedRow = -1;
  PlaceThumb();
}

void TDox_Casino::ClearPageTables() {
  const int32_t first = Page * kLobbySlots - kLobbySlots + 1;
  for (int32_t number = first; number < first + kLobbySlots; ++number) {
    TLobbyTable* table = Table(number);
    if (table == nullptr) continue;
    // The currency outlives the clearing, as page entries without a stake part bring none.
    const uint8_t currency = table->currency;
    *table = TLobbyTable{};
    table->currency = currency;
  }
}

void TDox_Casino::JoinTaken() {
  Joinable = false;
  ResetJoinButton();
}

void TDox_Casino::JoinRefused() {
  // Undoes what JoinClick or JoinWithPassword set when the request was sent.
  Idle = true;
  SeatTable = 0;
}

void TDox_Casino::SendPageRequest(uint8_t page) {
  SendLobbyCommand(kLobbyPageRequest, std::string{static_cast<char>(GameKind), static_cast<char>(page)});
}

void TDox_Casino::TurnPage(int32_t page) {
  // Set first, since ClearPageTables works on the current page. The slots keep showing the old
  // tables until the answer rebuilds them.
  Page = static_cast<uint8_t>(page);
  ClearPageTables();
  SendPageRequest(Page);
  SelectedRow = -1;
}

void TDox_Casino::PrevPage() {
  if (Page >= 2) TurnPage(Page - 1);
}

void TDox_Casino::NextPage() {
  if (Page < PageCount()) TurnPage(Page + 1);
}

void TDox_Casino::JoinClick() {
  if (!Joinable) return;
  const TLobbyTable* table = Table(SelectedTable);
  if (table == nullptr) return;
  if (table->state == kLobbyTablePrivate) {
    if (HudServices == nullptr) return;
    HudServices->AskText(GB("请输入该桌通行密码"), [](int32_t, bool ok, const std::string& text) {
      // The answer can come after the lobby has closed, so the callback looks the window up again
      // instead of keeping a pointer.
      if (Dox_Casino != nullptr) Dox_Casino->JoinWithPassword(ok, text);
    });
  } else if (table->state == kLobbyTablePublic) {
    SendLobbyCommand(kLobbyJoinTable, LobbyKindAndTable(GameKind, SelectedTable));
    Idle = false;
    // Taken before the server has agreed; JoinRefused sets it back to 0.
    SeatTable = SelectedTable;
  } else if (table->state == kLobbyTableSettingUp) {
    PostTicker(GB("开桌设定中..."));
  }
}

void TDox_Casino::JoinWithPassword(bool ok, const std::string& text) {
  // Looked up again because the selected table may have closed while the password was being typed.
  if (!ok || Table(SelectedTable) == nullptr) return;
  SendLobbyCommand(kLobbyJoinTable,
                   LobbyKindAndTable(GameKind, SelectedTable) + Tqo_MsgSender::TablePasswordBytes(text));
  Idle = false;
  SeatTable = SelectedTable;
}

void TDox_Casino::LeaveClick() {
  TLobbyTable* table = Table(SelectedTable);
  if (table == nullptr || Joinable) return;
  // A host only sends the request; the seats are cleared when ReadTableClosed gets the server's
  // message.
  if (HostsSelectedTable()) {
    SendLobbyCommand(kLobbyDismissTable, LobbyKindAndTable(GameKind, SelectedTable));
    SeatTable = 0;
    return;
  }
  const int32_t own = OwnLobbyId();
  if (own == 0) return;
  const auto guests = table->seatIds.begin() + 1;
  if (std::find(guests, table->seatIds.end(), own) == table->seatIds.end()) return;
  SendLobbyCommand(kLobbyLeaveGuestSeat, LobbyKindAndTable(GameKind, SelectedTable));
  // A guest's seat is cleared at once, without waiting for the server.
  LeaveOwnSeat();
}

void TDox_Casino::LeaveOwnSeat() {
  const int32_t own = OwnLobbyId();
  // Works on SeatTable, not on the selected table. The own id must not be 0 here, as empty seats
  // would match; LeaveClick has tested it.
  if (TLobbyTable* table = Table(SeatTable)) {
    const int32_t slot = SlotOfTable(SeatTable);
    for (size_t seat = 1; seat < kLobbySeats; ++seat) {
      if (table->seatIds[seat] != own) continue;
      table->seatIds[seat] = 0;
      if (slot >= 0) Slots[static_cast<size_t>(slot)].seats[seat] = TLobbySeat{};
      GuestNames[seat - 1].clear();
    }
  }
  SelectedTable = 0;
  SeatTable = 0;
  Idle = true;
}

void TDox_Casino::StartClick() {
  if (!Startable || !HostsSelectedTable()) return;
  SendLobbyCommand(kLobbyStartGame, LobbyKindAndTable(GameKind, SelectedTable));
  // Blocks a second request; ReadPlayerSeated can set it again.
  Startable = false;
}

void TDox_Casino::OpenConfirmed(bool ok) {
  if (ok) SendOpenTable();
}

void TDox_Casino::SendOpenTable() {
  // Six blanks are sent for a table without a password, so the field is there in either case.
  if (Visibility != 2) Password = std::string(6, ' ');
  // The time limit goes out as one byte, not as digits. The message comes last without a length,
  // so it runs to the end of the body.
  SendLobbyCommand(kLobbyOpenTable,
                   LobbyKindAndTable(GameKind, SelectedTable) + Tqo_MsgSender::TablePasswordBytes(Password) +
                       static_cast<char>(TimeLimit) + CutToWholeCharacters(HostMessage, kLobbyMessageBytes));
  Idle = false;
}

bool TDox_Casino::HasFreeSeat(int32_t slot) const {
  if (slot < 0 || slot >= kLobbySlots) return false;
  const TLobbySlot& shown = Slots[static_cast<size_t>(slot)];
  // Seat 0 counts as well, so a table without a host has a free seat, while a slot with seat count
  // 0 has none.
  const size_t seats = std::min<size_t>(shown.seatCount, kLobbySeats);
  for (size_t seat = 0; seat < seats; ++seat) {
    if (shown.seats[seat].id == 0) return true;
  }
  return false;
}

void TDox_Casino::SelectSlot(int32_t slot) {
  if (slot < 0 || slot >= kLobbySlots) return;
  const TLobbySlot& shown = Slots[static_cast<size_t>(slot)];
  if (shown.state != kLobbyTableFree) {
    // The names come from the page's copy, shifted by one because the host in seat 0 is not among
    // the guests.
    for (size_t seat = 1; seat < kLobbySeats; ++seat) GuestNames[seat - 1] = shown.seats[seat].name;
  }
  Joinable = HasFreeSeat(slot);
}

void TDox_Casino::Release() {
  PlayerNames.clear();
  PlayerTables.clear();
  // Cleared before the window goes, so later messages and a late password answer find no lobby.
  if (Dox_Casino == this) Dox_Casino = nullptr;
  if (qo_MenuHandler == nullptr) {
    // Members must not be touched after this, so callers make Release their last step.
    delete this;
    return;
  }
  qo_MenuHandler->SetModal(false, this);
  qo_MenuHandler->RemoveWindow(this);
  qo_MenuHandler->QueueFree(this);
}

void TDox_Casino::Close() {
  // A host dismisses the table on closing; anyone else sends a request for page 0, which is not a
  // page that can be shown.
  if (HostsSelectedTable()) {
    SendLobbyCommand(kLobbyDismissTable, LobbyKindAndTable(GameKind, SelectedTable));
  } else {
    SendPageRequest(0);
  }
  RestoreCasinoPointer();
  Release();
}

void FillCasinoTables(std::string_view body) {
  if (Dox_Casino == nullptr) {
    Dox_Casino = new TDox_Casino;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Dox_Casino);
    // Gives the window its kind, which ReadPageList needs to read the body. A lobby already open
    // keeps the kind it has.
    Dox_Casino->Open();
  }
  Dox_Casino->ReadPageList(body);
}

void CasinoLobbyMessage(uint8_t subCode, std::string_view body) {
  // Sub-codes 37..42 in order.
  using TLobbyReader = void (TDox_Casino::*)(std::string_view);
  static constexpr TLobbyReader kLobbyReaders[] = {
      &TDox_Casino::ReadPlayerSeated, &TDox_Casino::ReadPlayerLeftSeat, &TDox_Casino::ReadGameStart,
      &TDox_Casino::ReadTableClosed,  &TDox_Casino::AddLobbyPlayers,    &TDox_Casino::ReadLobbyPlayerChange,
  };
  // The range test guards the index: 37 gives entry 0 and 40 gives entry 3, ReadTableClosed. A
  // reader added to the list needs the next sub-code and a wider range here. EReadError from a
  // short body passes on to the caller.
  if (Dox_Casino == nullptr || subCode < 37 || subCode > 42) return;
  (Dox_Casino->*kLobbyReaders[subCode - 37])(body);
}
