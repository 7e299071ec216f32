// The message table: its rows, the least body length checked before a handler runs, and the log of
// types and sub-codes that have no row (once each).
#include "handlers/message_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/errors.h"
#include "shell/stage_ctrl.h"
#include "support/error_log_capture.h"
#include "support/hex_bytes.h"
#include "support/stage_harness.h"

namespace {

// The error log's lines (written with CR LF) that tell of a message without a handler.
std::vector<std::string> NoHandlerLines(const std::string& log) {
  // Splits on LF, drops the trailing CR and keeps each match from "message " on, so whatever the
  // log writes before that word does not enter the comparisons.
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < log.size()) {
    size_t end = log.find('\n', start);
    // A last line without LF is still read: end becomes the log's size, and start = end + 1 then
    // ends the loop.
    if (end == std::string::npos) end = log.size();
    std::string line = log.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t at = line.find("message ");
    if (at != std::string::npos && line.find("has no handler") != std::string::npos)
      lines.push_back(line.substr(at));
    start = end + 1;
  }
  return lines;
}

TEST(MessageTableTest, EveryRowIsNamedAndOwnsItsTypeAlone) {
  std::set<uint8_t> seen;
  for (const TMessageRow& row : MessageRows()) {
    SCOPED_TRACE(static_cast<int>(row.type));
    // insert() reports false in .second when the type is already in the set, so a duplicate row
    // fails here under its own type in the trace.
    EXPECT_TRUE(seen.insert(row.type).second) << "a second row for the type";
    ASSERT_NE(row.handler, nullptr);
    EXPECT_NE(std::string(row.name), "");
    // Compares addresses, not contents: the lookup must return this very row of the table.
    EXPECT_EQ(FindMessageRow(row.type), &row);
  }
  // The battle types go to the battle receiver, never to a row.
  for (int type : {198, 210, 230, 251, 253}) EXPECT_EQ(FindMessageRow(static_cast<uint8_t>(type)), nullptr);
}

TEST(MessageTableTest, TypesAndSubCodesWithoutARowAreLoggedOnceEach) {
  ErrorLogCapture log;
  StageHarness h;
  // 41 bytes in all: the first, 2A, is logged as sub-code 42, and the 40 that follow make the body
  // longer than the part the log prints.
  const std::string longBody = std::string(1, '\x2A') + std::string(40, '\x7F');
  // Both rounds send the same four messages, yet four lines are expected in total, so the second
  // round must add none.
  for (int round = 0; round < 2; ++round) {
    h.stage->Dispatch(59, longBody);
    // An empty body has no first byte to serve as sub-code; the log line shows "-" in its place.
    h.stage->Dispatch(12, "");
    // Type 151 picks its handler by the first byte: 51 and 0 have none.
    h.stage->Dispatch(151, HexBytes("33 01"));
    h.stage->Dispatch(151, HexBytes("00"));
  }
  // The log prints only the first 32 bytes in hex: 2A and 31 times 7F, while its length still says
  // 41 bytes.
  const std::string hex32 = "2A" + [] {
    std::string rest;
    for (int i = 0; i < 31; ++i) rest += " 7F";
    return rest;
  }();
  EXPECT_EQ(NoHandlerLines(log.Text()), (std::vector<std::string>{
                                            "message 59 sub-code 42 (41 bytes) has no handler: " + hex32,
                                            "message 12 sub-code - (0 bytes) has no handler: ",
                                            "message 151 sub-code 51 (2 bytes) has no handler: 33 01",
                                            "message 151 sub-code 0 (1 bytes) has no handler: 00",
                                        }));
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST(MessageTableTest, ABodyShorterThanItsRowEndsBeforeTheHandlerWithTheRowsName) {
  StageHarness h;
  const TMessageRow* clock = FindMessageRow(51);
  ASSERT_NE(clock, nullptr);
  // Pins the least length the short body below depends on: 3 bytes are exactly one too few.
  ASSERT_EQ(clock->leastLength, 4);
  try {
    h.stage->Dispatch(51, HexBytes("09 00 00"));
    FAIL() << "a 3-byte clock message was handled";
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "HandleGameClock (51) needs 4 bytes");
  }
}

// The row handlers are plain function pointers and cannot capture a test's locals, so they report
// here. The list outlives a test, so each test that uses it clears it first.
std::vector<std::string> calls;

void FirstRow(THandlerContext& /*ctx*/, std::string& body) {
  calls.push_back("first " + ToHex(body));
}

// A row gives the sub-code, the name used in errors, the least body length and the handler. Both
// rows share FirstRow; only the length check tells them apart.
constexpr TSubCodeRow kRows[] = {
    {1, "FirstRow", 0, FirstRow},
    {7, "SeventhRow", 3, FirstRow},
};

TEST(MessageTableTest, SubCodeRowsRunTheirHandlerCheckTheirLengthAndLogTheRest) {
  ErrorLogCapture log;
  StageHarness h;
  calls.clear();
  std::string body = HexBytes("AA BB");
  // The sub-code comes as an argument, so the row for 1 runs although the body starts with AA, and
  // the handler receives both bytes.
  EXPECT_TRUE(DispatchSubCode(h.Context(), 200, 1, kRows, body));
  EXPECT_EQ(calls, std::vector<std::string>{"first AA BB"});
  // Row 7 wants 3 bytes and the body has 2, so the error comes before the handler; calls still
  // holds one entry at the end.
  try {
    DispatchSubCode(h.Context(), 200, 7, kRows, body);
    FAIL() << "a short body reached its row";
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "SeventhRow (200/7) needs 3 bytes");
  }
  // Both calls return false, but only the first writes a line.
  EXPECT_FALSE(DispatchSubCode(h.Context(), 200, 9, kRows, body));
  EXPECT_FALSE(DispatchSubCode(h.Context(), 200, 9, kRows, body));
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(NoHandlerLines(log.Text()),
            std::vector<std::string>{"message 200 sub-code 9 (2 bytes) has no handler: AA BB"});
}

void RunOfCodes(THandlerContext& /*ctx*/, std::string& body) {
  calls.push_back("run " + ToHex(body));
}
void OtherCodes(THandlerContext& /*ctx*/, std::string& body) {
  calls.push_back("other " + ToHex(body));
}

// The optional fifth field is the last sub-code of a run: the second row serves 10 to 12, while
// the first, without it, serves 3 alone.
constexpr TSubCodeRow kRunRows[] = {
    {3, "ThirdRow", 0, FirstRow},
    {10, "RunOfCodes", 0, RunOfCodes, 12},
};

TEST(MessageTableTest, ARowServesItsRunOfSubCodesAndAFamilysOwnRoutineTakesTheCodesWithoutARow) {
  ErrorLogCapture log;
  StageHarness h;
  calls.clear();
  std::string body = HexBytes("0B 01");
  // Tries both ends of the run; 13 below is the first code past it.
  for (const uint8_t code : {10, 12}) EXPECT_TRUE(DispatchSubCode(h.Context(), 200, code, kRunRows, body));
  EXPECT_FALSE(DispatchSubCode(h.Context(), 200, 13, kRunRows, body)) << "past the run";
  EXPECT_FALSE(DispatchSubCode(h.Context(), 200, 4, kRunRows, body)) << "a one-code row serves no run";
  // With a fallback routine, 11 still goes to its row and only 9 reaches OtherCodes. Neither
  // leaves a line in the log, unlike the codes of message 200 above.
  DispatchSubCode(h.Context(), 201, 11, kRunRows, body, OtherCodes);
  DispatchSubCode(h.Context(), 201, 9, kRunRows, body, OtherCodes);
  EXPECT_EQ(calls, (std::vector<std::string>{"run 0B 01", "run 0B 01", "run 0B 01", "other 0B 01"}));
  EXPECT_EQ(NoHandlerLines(log.Text()),
            (std::vector<std::string>{"message 200 sub-code 13 (2 bytes) has no handler: 0B 01",
                                      "message 200 sub-code 4 (2 bytes) has no handler: 0B 01"}));
}

// A row's reader starts after the sub-code byte and hands the stage controller to routines that ask.
void ReadsAfterCode(TBodyReader& reader) {
  calls.push_back("reader " + std::to_string(reader.Byte()));
}
void ReadsWithContext(THandlerContext& /*ctx*/, TBodyReader& reader) {
  calls.push_back("stage " + std::to_string(reader.Word()));
}

// Past the 05, Byte() gives 34 hex = 52 and Word() reads 34 12 low byte first, 1234 hex = 4660.
// The second call starts at the same place, so the first has not used up the body.
TEST(MessageTableTest, AfterSubCodeReadsTheBodyPastItsFirstByte) {
  StageHarness h;
  calls.clear();
  std::string body = HexBytes("05 34 12");
  AfterSubCode<ReadsAfterCode>(h.Context(), body);
  AfterSubCode<ReadsWithContext>(h.Context(), body);
  EXPECT_EQ(calls, (std::vector<std::string>{"reader 52", "stage 4660"}));
}

}  // namespace
