// The message table of the received types: one row per type (type, name, least body length, handler)
// and the same form for the sub-codes of a second-level family; the dispatch that runs a row, and the
// log of types and sub-codes that have no row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "handlers/body_reader.h"
#include "handlers/handler_context.h"

using TMessageHandler = void (*)(THandlerContext& ctx, std::string& body);

// A type's row: a body shorter than `leastLength` raises EReadError naming the row, before the handler
// runs, so that the message's guard logs it.
struct TMessageRow {
  uint8_t type;
  const char* name;
  uint16_t leastLength;
  TMessageHandler handler;
};

// A sub-code's row of a second-level family, in the same form; `body` is what the family hands on (its
// whole body, sub-code byte first, unless the family says otherwise). A row with `lastSubCode` above
// `subCode` serves the run of sub-codes subCode..lastSubCode.
struct TSubCodeRow {
  uint8_t subCode;
  const char* name;
  uint16_t leastLength;
  TMessageHandler handler;
  uint8_t lastSubCode = 0;
};

// A row's handler that reads the family's body after its sub-code byte: `Read(reader)`, or
// `Read(ctx, reader)` for a routine that needs the stage controller.
template <auto Read>
void AfterSubCode(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(std::string_view(body).substr(body.empty() ? 0 : 1));
  if constexpr (requires { Read(ctx, reader); }) {
    Read(ctx, reader);
  } else {
    Read(reader);
  }
}

std::span<const TMessageRow> MessageRows();
// The row of a type, null for a type without one.
const TMessageRow* FindMessageRow(uint8_t type);

// Routes one received message: the battle types to the battle receiver, the others by their row; a type
// without a row is logged (once per type) and dropped.
void DispatchMessage(THandlerContext& ctx, uint8_t type, std::string& body);
// Runs the row of `subCode` among `rows`; a sub-code without a row is logged once per (type, sub-code)
// and false is returned.
bool DispatchSubCode(THandlerContext& ctx, uint8_t type, uint8_t subCode, std::span<const TSubCodeRow> rows,
                     std::string& body);
// The same for a family whose sub-codes without a row have a routine of their own: `otherCodes` runs
// for them, and nothing is logged.
void DispatchSubCode(THandlerContext& ctx, uint8_t type, uint8_t subCode, std::span<const TSubCodeRow> rows,
                     std::string& body, TMessageHandler otherCodes);
// The second-level families whose rows lie in several files: the row of `subCode` in the first of `tables`
// that has one, null when none has (FindSubCodeRowAmong); RunSubCodeRow checks the row's least length and
// runs it with the body.
const TSubCodeRow* FindSubCodeRowAmong(std::initializer_list<std::span<const TSubCodeRow>> tables,
                                       uint8_t subCode);
void RunSubCodeRow(THandlerContext& ctx, uint8_t type, uint8_t subCode, const TSubCodeRow& row,
                   std::string& body);
// Raises EReadError naming the row when the body is shorter than `least` (subCode -1: a first-level row).
void CheckLeastLength(uint8_t type, int32_t subCode, size_t least, const char* name, const std::string& body);

// One error-log line for a message nobody handles: type, sub-code (the first body byte, or the family's
// sub-code), length and the first 32 bytes in hex. A type is logged once (LogUnknownMessage), a family's
// sub-code once per (type, sub-code) (LogUnknownSubCode).
void LogUnknownMessage(uint8_t type, const std::string& body);
void LogUnknownSubCode(uint8_t type, uint8_t subCode, const std::string& body);
// Forgets what was logged, so that each test starts afresh.
void ForgetLoggedUnknownMessages();

// Fills the stage controller's StageHandlerHooks with the dispatch and the scene-ready step; the program
// calls it at start-up, the test harness when it makes its stage controller.
void InstallMessageHandlers();
