// Message 184, the leisure family: its sub-code rows lie in several files, one function per file
// (world pastimes, game tables, mahjong); HandleFamily184 looks through them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "handlers/message_table.h"

// A row's handler for a routine that serves several sub-codes: `Read(subCode, reader)` with a reader
// past the sub-code.
template <auto Read>
void WithSubCode(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(std::string_view(body).substr(body.empty() ? 0 : 1));
  Read(static_cast<uint8_t>(body.empty() ? 0 : body[0]), reader);
}

std::span<const TSubCodeRow> LeisurePastimeRows();  // leisure_pastimes.cpp
std::span<const TSubCodeRow> GameTableRows();       // game_table_messages.cpp
std::span<const TSubCodeRow> MahjongRows();         // mahjong_messages.cpp
std::span<const TSubCodeRow> LeisureFamilyRows();   // leisure_family.cpp: 13 and 177
std::span<const TSubCodeRow> BoardGameRows();       // board_game_moves.cpp: 70..78, 100..119
std::span<const TSubCodeRow> LookChangeRows();      // look_changes.cpp: 16, 150, 170..173, 181
