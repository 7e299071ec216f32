// Message 189's portable stalls, confession board and pass-code challenge: the routines its rows run
// (stall_messages.cpp, pass_code_challenge.cpp) and the pass-code prompt's answer.
#pragma once

#include <cstdint>
#include <string>

#include "handlers/body_reader.h"
#include "handlers/handler_context.h"

class Tqo_StageCtrl;

// The first stall kind (sub-codes 21..33) and the second (41..60), with the reader past the sub-code.
void HandleStallMessage(uint8_t subCode, TBodyReader& reader);
void HandleStall2Message(uint8_t subCode, TBodyReader& reader);
// 63: the confession board's ranking (action 1), list (2) and the delete (3) and cheer (4) results.
void HandleConfessionBoard(TBodyReader& reader);
// 64: the pass-code challenge (action 1), the server's verdict (2) and its probe (3).
void HandlePassChallenge(THandlerContext& ctx, TBodyReader& reader);
// The verification prompt's answer: false on Cancel; the entry compared with the pending challenge's
// code (letters case-sensitive): equal sends the code and answers true; different tells the player, and
// after the last attempt closes the study window.
bool AnswerPassChallenge(Tqo_StageCtrl& stage, bool ok, bool lastAttempt, const std::string& entry);

// The pass-code table's file under the shared resource root.
inline constexpr const char* kPassCodeFile = "dat\\PassCode.dat";
