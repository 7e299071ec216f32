// Event sub-codes 66, 67 and 69: the move to another server and the second link. 67 stores the server's
// marker and the next address, blocks input and closes the main socket; the link's disconnect handler
// and the main timer then switch to the second socket and log in there (shell/). 69 takes input again.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/logs.h"
#include "features/kit/high_level_skill.h"
#include "handlers/server_event_rows.h"
#include "link/server_link.h"
#include "shell/main_window.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr size_t kMostAddressCharacters = 15;

// A dotted IPv4 literal: four decimal parts of one to three digits, each at most 255.
bool IsDottedAddress(std::string_view text) {
  if (text.empty() || text.size() > kMostAddressCharacters) return false;
  int parts = 0;
  size_t at = 0;
  for (;;) {
    size_t digits = 0;
    int value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 4) {
      value = value * 10 + (text[at] - '0');
      ++digits;
      ++at;
    }
    if (digits == 0 || digits > 3 || value > 255) return false;
    ++parts;
    if (at == text.size()) return parts == 4;
    if (text[at] != '.' || parts == 4) return false;
    ++at;
  }
}

void UseSecondLink(THandlerContext& ctx, TBodyReader&) {
  if (Tqo_Commute* link = ctx.stage.Link()) {
    link->SecondLinkFlag = true;
    link->LobbyFlag = true;
  }
  Tmav_HighLevelSkill::TimedEntries.fill(0);
}

void RedirectToServer(THandlerContext& ctx, TBodyReader& reader) {
  const int32_t marker = reader.Named("marker").Long();
  std::string address = reader.Rest();
  // Zero bytes after the address are padding of the field.
  address.erase(address.find_last_not_of('\0') + 1);
  if (!IsDottedAddress(address)) {
    WriteErrorLog("redirect ignored: the address is not a dotted IPv4 address of at most 15 characters");
    return;
  }
  if (Form1 != nullptr) Form1->BuildNumber = marker;
  ctx.stage.ServerAddress = address;
  ctx.stage.InputBlockedFlag = true;
  if (Tqo_Commute* link = ctx.stage.Link()) {
    link->ReopenPending = false;
    link->CloseMainSocket();
  }
}

void RedirectFinished(THandlerContext& ctx, TBodyReader&) {
  ctx.stage.InputBlockedFlag = false;
}

constexpr TSubCodeRow kRedirectionRows[] = {
    {66, "use second link", 1, AfterSubCode<UseSecondLink>},
    {67, "redirect", 5, AfterSubCode<RedirectToServer>},
    {69, "redirect finished", 1, AfterSubCode<RedirectFinished>},
};

}  // namespace

std::span<const TSubCodeRow> RedirectionRows() {
  return kRedirectionRows;
}
