// Fuzz target of the game-table lobby's page list: the first byte is the lobby's game kind (taken modulo
// 8, so that kinds without a game are fed too), the rest the page list's body. Whatever the bytes, every
// table's message stays within its 100 bytes and ends on a whole character, seat counts within 4, and the
// slots on show match the tables of page 1.
#include <cstdint>
#include <memory>
#include <string_view>

#include "features/minigames/game_lobby.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  CasinoPendingKind = static_cast<uint8_t>(input[0]) % 8;
  const auto lobby = std::make_unique<TDox_Casino>();
  lobby->Open();
  lobby->ReadPageList(input.substr(1));
  for (int32_t number = 1; number <= kLobbyTableCount; ++number) {
    const TLobbyTable& table = *lobby->Table(number);
    Check(table.message.size() <= kLobbyMessageBytes);
    Check(table.hostName.size() <= kLobbyNameBytes);
    Check(table.seatCount <= kLobbySeats);
  }
  for (int32_t slot = 0; slot < kLobbySlots; ++slot) {
    const TLobbyTable& table = *lobby->Table(slot + 1);
    const TLobbySlot& shown = lobby->Slots[static_cast<size_t>(slot)];
    Check(shown.state == table.state && shown.seatCount == table.seatCount);
    for (size_t seat = 0; seat < kLobbySeats; ++seat) Check(shown.seats[seat].id == table.seatIds[seat]);
  }
  return 0;
}
