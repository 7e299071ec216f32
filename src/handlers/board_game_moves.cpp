// Message 184's board games: Chinese chess (70..78), Go (100..109) and Gobang (110..119). The moves,
// clocks and results go to the table games with their sub-code.
#include <string>

#include "handlers/body_reader.h"
#include "handlers/leisure_rows.h"
#include "services/table_game_services.h"

namespace {

// The Chinese chess table's game kind; its sub-codes 75 and 76 act only while its board exists.
constexpr uint8_t kBoardChessKind = 2;

void BoardGameMove(uint8_t subCode, TBodyReader& reader) {
  if (TableGameServices == nullptr) return;
  if ((subCode == 75 || subCode == 76) && !TableGameServices->GameTableExists(kBoardChessKind)) return;
  TableGameServices->BoardGameMessage(subCode, reader.Rest());
}

constexpr TSubCodeRow kBoardGameRows[] = {
    {70, "BoardGameMove", 0, WithSubCode<BoardGameMove>, 78},
    {100, "BoardGameMove", 0, WithSubCode<BoardGameMove>, 119},
};

}  // namespace

std::span<const TSubCodeRow> BoardGameRows() {
  return kBoardGameRows;
}
