// The fixed answers to the server's probes: three among the event sub-codes (13 with verdict 3, 28, and
// 82 with byte 2) and one each in the families 188 (97) and 189 (38). Their values are agreed with the
// server and kept only here, so that the handlers, their tests and the scripted server's scenarios
// cannot drift apart.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// 13 with verdict 3: message 17, the 4-byte value, then the byte 4.
constexpr uint8_t kVerdictProbeType = 17;
constexpr uint32_t kVerdictProbeValue = 0x2C5E91A7;
constexpr uint8_t kVerdictProbeTail = 4;
// 28: a 9-byte message, its type byte and eight fixed bytes.
constexpr uint8_t kPresenceProbeType = 28;
constexpr std::array<uint8_t, 8> kPresenceProbeBytes = {0x4A, 0x43, 0x1B, 0x07, 0xD2, 0x66, 0x39, 0x80};
// 82 with byte 2: message 31 and the 4-byte value.
constexpr uint8_t kBusyProbeType = 31;
constexpr uint32_t kBusyProbeValue = 0x0B73E5D4;

// 188/97: message 37 and the 4-byte value.
constexpr uint8_t kEstateProbeType = 37;
constexpr uint32_t kEstateProbeValue = 0x6D2A94C1;
// 189/38: message 61, the byte 7, the 7-byte check word, two 16-bit zeros and two zero bytes.
constexpr uint8_t kToolProbeType = 61;
constexpr uint8_t kToolProbeKind = 7;
constexpr std::array<uint8_t, 7> kToolProbeCheckWord = {0x1E, 0x85, 0x3B, 0xC7, 0x52, 0x09, 0xF4};

// The four bytes of a value, least significant first.
inline std::string ProbeValueBytes(uint32_t value) {
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((value >> shift) & 0xFF);
  return bytes;
}

inline std::string VerdictProbeAnswer() {
  return std::string(1, static_cast<char>(kVerdictProbeType)) + ProbeValueBytes(kVerdictProbeValue) +
         std::string(1, static_cast<char>(kVerdictProbeTail));
}
inline std::string PresenceProbeAnswer() {
  std::string message(1, static_cast<char>(kPresenceProbeType));
  for (const uint8_t b : kPresenceProbeBytes) message += static_cast<char>(b);
  return message;
}
inline std::string BusyProbeAnswer() {
  return std::string(1, static_cast<char>(kBusyProbeType)) + ProbeValueBytes(kBusyProbeValue);
}
inline std::string EstateProbeAnswer() {
  return std::string(1, static_cast<char>(kEstateProbeType)) + ProbeValueBytes(kEstateProbeValue);
}
inline std::string ToolProbeAnswer() {
  std::string message{static_cast<char>(kToolProbeType), static_cast<char>(kToolProbeKind)};
  for (const uint8_t b : kToolProbeCheckWord) message += static_cast<char>(b);
  return message + std::string(6, '\0');
}
