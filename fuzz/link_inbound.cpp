// Fuzz target of the link's inbound side: the input's first byte chooses how the rest is cut into
// read notifications, at most kMostReads of them (a long input is cut into longer pieces: small inputs
// still come a byte at a time); between them the link gets a tick. Checks that the parsers never read past
// their bytes and that the raw buffer (at most the longest transport frame) and the stream carry (at
// most the longest message) stay bounded.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "link/handshake.h"
#include "link/server_link.h"

namespace {
constexpr size_t kMostReads = 1024;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
  const size_t chunk = std::max<size_t>(1 + data[0] % 64 * 37, (stream.size() + kMostReads - 1) / kMostReads);
  Tqo_Commute link;
  for (size_t at = 0; at < stream.size(); at += chunk) {
    link.ReceiveBytes(stream.substr(at, chunk));
    link.PollSockets();
    for (const ReceivedMessage& m : link.Inbound()) Check(m.body.size() <= 65535);
    link.Inbound().clear();
    Check(link.RawReceive().size() <= kMaxTransportFrame);
    Check(link.StreamCarry().size() <= ServerFrame::kMaxMessage);
  }
  Check(Handshake.headerRow >= 0 && Handshake.headerRow <= 9);
  Check(Handshake.headerColumn >= 0 && Handshake.headerColumn <= 109);
  Handshake = HandshakeResults{};
  return 0;
}
