// Reads the machine facts from the host: memory, processor, locale, addresses, program version.
#include "platform/machine_facts.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef JICHUAN_VERSION_TEXT
#define JICHUAN_VERSION_TEXT "1.0.0.0"
#endif

namespace {

uint64_t ReadPhysicalMemory() {
  FILE* f = std::fopen("/proc/meminfo", "r");
  if (!f) return 0;
  char line[256];
  uint64_t kb = 0;
  while (std::fgets(line, sizeof line, f)) {
    unsigned long long v;
    if (std::sscanf(line, "MemTotal: %llu kB", &v) == 1) {
      kb = v;
      break;
    }
  }
  std::fclose(f);
  return kb * 1024;
}

// The kernel's figures of the memory still to be had: MemAvailable, and the room left under the
// commit limit as the virtual memory a program may still take.
void ReadAvailableMemory(MachineFacts& facts) {
  FILE* f = std::fopen("/proc/meminfo", "r");
  if (!f) return;
  char line[256];
  unsigned long long available = 0, limit = 0, committed = 0;
  while (std::fgets(line, sizeof line, f)) {
    unsigned long long v;
    if (std::sscanf(line, "MemAvailable: %llu kB", &v) == 1) available = v;
    if (std::sscanf(line, "CommitLimit: %llu kB", &v) == 1) limit = v;
    if (std::sscanf(line, "Committed_AS: %llu kB", &v) == 1) committed = v;
  }
  std::fclose(f);
  facts.availablePhysicalBytes = static_cast<uint64_t>(available) * 1024;
  facts.availableVirtualBytes = limit > committed ? static_cast<uint64_t>(limit - committed) * 1024 : 0;
}

bool CpuMmx() {
#if defined(__x86_64__)
  return true;
#elif defined(__i386__)
  __builtin_cpu_init();
  return __builtin_cpu_supports("mmx");
#else
  return true;  // the blitters are plain C++ and need no particular instruction set
#endif
}

// Every IPv4 address of the host's interfaces; the loopback only when there is nothing else.
std::vector<std::string> ReadAddresses() {
  std::vector<std::string> result, loopback;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return result;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
    if (!inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) continue;
    ((a->ifa_flags & IFF_LOOPBACK) ? loopback : result).emplace_back(text);
  }
  freeifaddrs(list);
  return result.empty() ? loopback : result;
}

std::string StartupLocaleName() {
  for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return v;
  }
  return "C";
}

MachineFacts ReadFacts() {
  MachineFacts f;
  f.physicalMemoryBytes = ReadPhysicalMemory();
  ReadAvailableMemory(f);
  f.hasMmx = CpuMmx();
  f.versionText = JICHUAN_VERSION_TEXT;
  if (f.versionText.empty()) f.versionText = "1.0.0.0";
  f.startupLocale = LocaleIdOfName(StartupLocaleName());
  f.ipv4Addresses = ReadAddresses();
  return f;
}

}  // namespace

uint16_t LocaleIdOfName(const std::string& name) {
  struct Entry {
    const char* prefix;
    uint16_t id;
  };
  static const Entry kTable[] = {
      {"zh_CN", 0x0804}, {"zh_SG", 0x1004}, {"zh_TW", 0x0404}, {"zh_HK", 0x0C04}, {"zh_MO", 0x1404},
      {"ja_JP", 0x0411}, {"ko_KR", 0x0412}, {"en_GB", 0x0809}, {"en_US", 0x0409},
  };
  for (const Entry& e : kTable) {
    if (name.compare(0, std::strlen(e.prefix), e.prefix) == 0) return e.id;
  }
  return 0x0409;
}

MachineFacts& Machine() {
  static MachineFacts facts = ReadFacts();
  return facts;
}

uint64_t AvailableMemory() {
  MachineFacts& facts = Machine();
  if (!facts.availableMemoryFixed) ReadAvailableMemory(facts);
  // Added as the 64-bit values they are; neither comes near the type's end.
  return facts.availablePhysicalBytes + facts.availableVirtualBytes;
}
