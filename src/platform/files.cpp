// Path resolution and file-system helpers on POSIX.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

// The listing of a folder, kept while the folder stays as it was when listed (same file, same change
// times), so that the many look-ups of missing or differently cased names in one folder (the archives
// of a world entry) list it once. A listing is kept only once its folder has settled: last changed more
// than kSettledSeconds before it was listed, so that any later change of the folder (by this program or
// another) stamps a different time than the one kept, whatever the file system's time resolution.
struct TListing {
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  timespec changed{};
  std::vector<std::string> names;
  // Each name folded to lower case: the first name (in name order) that folds so.
  std::unordered_map<std::string, std::string> firstOfFolded;
};
constexpr time_t kSettledSeconds = 3;
constexpr size_t kMaxListings = 64;

// Whether a folder's or file's last change and status change were both stamped more than
// kSettledSeconds ago (see TFileIdentity).
bool Settled(const struct stat& st) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const time_t before = now.tv_sec - kSettledSeconds;
  return st.st_mtim.tv_sec < before && st.st_ctim.tv_sec < before;
}

std::mutex listingsLock;
std::unordered_map<std::string, TListing> listings;

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// ASCII letters in lower case, as strcasecmp compares them.
std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

// The first name (in name order) that equals `component` without regard to case; `component` itself
// when none does, and then `none` is set.
std::string FirstMatch(const std::vector<std::string>& names, const std::string& component, bool* none) {
  const std::string* first = nullptr;
  for (const std::string& name : names) {
    if (strcasecmp(name.c_str(), component.c_str()) == 0 && (first == nullptr || name < *first))
      first = &name;
  }
  if (first == nullptr && none != nullptr) *none = true;
  return first != nullptr ? *first : component;
}

std::string FirstMatch(const TListing& listing, const std::string& component, bool* none) {
  const auto found = listing.firstOfFolded.find(Folded(component));
  if (found != listing.firstOfFolded.end()) return found->second;
  if (none != nullptr) *none = true;
  return component;
}

// Name of the entry of `folder` that matches `component`: exact first, then without regard to case.
// `missing`: the caller found no entry of that exact name already. `folderStat`: the folder's own
// status when the caller has it (a folder, not a link to one). `none` is set when no entry matches.
std::string MatchComponent(const std::string& folder, const std::string& component, bool missing = false,
                           const struct stat* folderStat = nullptr, bool* none = nullptr) {
  if (component == "." || component == "..") return component;
  if (!missing) {
    std::string probe = folder.empty() ? component : folder + "/" + component;
    struct stat st;
    if (lstat(probe.c_str(), &st) == 0) return component;
  }
  const char* host = folder.empty() ? "." : folder.c_str();
  struct stat st;
  if (folderStat != nullptr) {
    st = *folderStat;
  } else if (stat(host, &st) != 0 || !S_ISDIR(st.st_mode)) {
    return component;
  }
  {
    const std::lock_guard<std::mutex> hold(listingsLock);
    const auto kept = listings.find(folder);
    if (kept != listings.end()) {
      const TListing& listing = kept->second;
      if (listing.device == st.st_dev && listing.inode == st.st_ino &&
          SameTime(listing.modified, st.st_mtim) && SameTime(listing.changed, st.st_ctim)) {
        return FirstMatch(listing, component, none);
      }
      listings.erase(kept);
    }
  }
  const bool keep = Settled(st);
  DIR* dir = opendir(host);
  if (!dir) return component;
  // Every name when the listing is kept, else those that match.
  TListing listing{st.st_dev, st.st_ino, st.st_mtim, st.st_ctim, {}};
  while (dirent* e = readdir(dir)) {
    if (keep || strcasecmp(e->d_name, component.c_str()) == 0) listing.names.emplace_back(e->d_name);
  }
  closedir(dir);
  std::string matched = FirstMatch(listing.names, component, none);
  if (keep) {
    for (const std::string& name : listing.names) {
      const auto [at, added] = listing.firstOfFolded.try_emplace(Folded(name), name);
      if (!added && name < at->second) at->second = name;
    }
    const std::lock_guard<std::mutex> hold(listingsLock);
    if (listings.size() >= kMaxListings) listings.clear();
    listings[folder] = std::move(listing);
  }
  return matched;
}

std::string Resolve(std::string folder, std::string_view path) {
  std::string component;
  bool first = true;
  auto flush = [&] {
    if (component.empty()) return;
    std::string matched = MatchComponent(folder, component);
    if (folder.empty()) {
      folder = matched;
    } else if (folder == "/") {
      folder += matched;
    } else {
      folder += '/';
      folder += matched;
    }
    component.clear();
  };
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (first && folder.empty() && c == '/') folder.assign(1, '/');
      flush();
    } else {
      component.push_back(c);
    }
    first = false;
  }
  flush();
  return folder;
}

// `base` joined to `path` as Resolve joins components that it keeps as written: '/' for '\\', repeated
// and trailing separators dropped. `starts`: where each component of `path` begins.
std::string JoinAsWritten(std::string_view base, std::string_view path, std::vector<size_t>& starts) {
  std::string joined;
  joined.reserve(base.size() + path.size() + 1);
  joined.append(base);
  if (joined.empty() && !path.empty() && path.front() == '/') joined.push_back('/');
  for (size_t at = 0; at < path.size();) {
    const size_t end = std::min(path.find_first_of("\\/", at), path.size());
    if (end > at) {
      if (!joined.empty() && joined.back() != '/') joined.push_back('/');
      starts.push_back(joined.size());
      joined.append(path.substr(at, end - at));
    }
    at = end + 1;
  }
  return joined;
}

// What a resolution learnt of the path it answers, so that an existence test need not look again.
struct TFound {
  enum class Kind : uint8_t { Unknown, Present, Missing };
  Kind kind = Kind::Unknown;
  struct stat st {};  // the path's own status (not followed) when Present
};

// Resolve, answered with fewer look-ups where the system finds the path, or the folders it names, by
// the exact names written: each component found so is kept as written, which is what matching one
// component after another would give, and only the components after the longest such folder are
// matched. Most paths the game names exist as written, or name a missing file in a folder that exists;
// one look-up of the whole path (or of its folder) spares one per component.
std::string ResolveQuickly(std::string folder, std::string_view path, TFound* found = nullptr) {
  std::vector<size_t> starts;
  starts.reserve(8);
  const std::string joined = JoinAsWritten(folder, path, starts);
  struct stat st;
  if (!starts.empty() && lstat(joined.c_str(), &st) == 0) {
    if (found != nullptr) *found = TFound{TFound::Kind::Present, st};
    return joined;
  }
  // Component k (from 1) follows the folder joined[0, starts[k] - 1), its separator dropped; the folder
  // before the first component is `folder` itself, where Resolve starts anyway.
  for (size_t k = starts.size(); k-- > 1;) {
    std::string prefix = joined.substr(0, starts[k] - 1);
    if (lstat(prefix.c_str(), &st) != 0) continue;
    // Component k is missing as written (the folder it names was not found above, or it is the last):
    // it is matched in the folder's listing without looking for it again, and the folder's status
    // serves that listing unless the folder is a link (whose target's status counts).
    const bool plainFolder = S_ISDIR(st.st_mode);
    const size_t end = k + 1 < starts.size() ? starts[k + 1] - 1 : joined.size();
    bool none = false;
    const std::string matched = MatchComponent(prefix, joined.substr(starts[k], end - starts[k]), true,
                                               plainFolder ? &st : nullptr, &none);
    if (k + 1 < starts.size()) {
      return Resolve(prefix + '/' + matched, std::string_view(joined).substr(starts[k + 1]));
    }
    // No entry of the folder matches: the path names nothing (a folder that is not one gives no
    // listing and so decides nothing).
    if (found != nullptr && none && plainFolder) found->kind = TFound::Kind::Missing;
    return prefix + '/' + matched;
  }
  return Resolve(std::move(folder), path);
}

// The status of what the full game name names (links followed), as stat gives it; false when nothing.
// `hostPath`, when given, receives the path resolved.
bool StatOf(std::string_view name, struct stat& st, std::string* hostPath = nullptr) {
  TFound found;
  const std::string path = ResolveQuickly(std::string(), name, &found);
  if (hostPath != nullptr) *hostPath = path;
  switch (found.kind) {
    case TFound::Kind::Missing:
      return false;
    case TFound::Kind::Present:
      // A link is followed by the system's stat below.
      if (S_ISLNK(found.st.st_mode)) break;
      st = found.st;
      return true;
    case TFound::Kind::Unknown:
      break;
  }
  return stat(path.c_str(), &st) == 0;
}

}  // namespace

std::string ResolvePath(std::string_view base, std::string_view gamePath) {
  std::string folder(base);
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return ResolveQuickly(std::move(folder), gamePath);
}

std::string HostPath(std::string_view name) {
  return ResolveQuickly(std::string(), name);
}

bool FileExists(std::string_view name) {
  struct stat st;
  return StatOf(name, st) && S_ISREG(st.st_mode);
}

TFileIdentity FileIdentityOfStatus(const struct stat& st) {
  auto ns = [](const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; };
  return TFileIdentity{static_cast<uint64_t>(st.st_dev),
                       static_cast<uint64_t>(st.st_ino),
                       static_cast<int64_t>(st.st_size),
                       ns(st.st_mtim),
                       ns(st.st_ctim),
                       Settled(st)};
}

bool FileIdentityOf(std::string_view name, TFileIdentity& identity, std::string* hostPath) {
  struct stat st;
  if (!StatOf(name, st, hostPath) || !S_ISREG(st.st_mode)) return false;
  identity = FileIdentityOfStatus(st);
  return true;
}

bool FileIdentityOfDescriptor(int fd, TFileIdentity& identity) {
  struct stat st;
  if (fstat(fd, &st) != 0) return false;
  identity = FileIdentityOfStatus(st);
  return true;
}

bool FolderIdentityOf(const std::string& hostPath, TFileIdentity& identity) {
  struct stat st;
  if (stat(hostPath.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  identity = FileIdentityOfStatus(st);
  return true;
}

bool DirectoryExists(std::string_view name) {
  struct stat st;
  return StatOf(name, st) && S_ISDIR(st.st_mode);
}

int64_t FileSizeOf(std::string_view name) {
  struct stat st;
  if (!StatOf(name, st) || !S_ISREG(st.st_mode)) return -1;
  return static_cast<int64_t>(st.st_size);
}

bool ForceDirectories(std::string_view name) {
  std::string path = HostPath(name);
  if (path.empty()) return false;
  for (size_t i = 1; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      std::string part = path.substr(0, i);
      struct stat st;
      if (stat(part.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) return false;
        continue;
      }
      if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
  }
  return true;
}

bool DeleteFileNamed(std::string_view name) {
  return unlink(HostPath(name).c_str()) == 0;
}

bool RenameFileNamed(std::string_view from, std::string_view to) {
  return std::rename(HostPath(from).c_str(), HostPath(to).c_str()) == 0;
}

bool CreateEmptyFile(std::string_view name) {
  std::string path = HostPath(name);
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  close(fd);
  return true;
}

bool CopyFileNamed(std::string_view from, std::string_view to, bool replace) {
  std::string source = HostPath(from);
  std::string target = HostPath(to);
  int in = open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat st;
  if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(in);
    return false;
  }
  int out = open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (replace ? 0 : O_EXCL), 0644);
  if (out < 0) {
    close(in);
    return false;
  }
  bool ok = true;
  std::vector<char> buf(65536);
  for (;;) {
    ssize_t n = read(in, buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    for (ssize_t done = 0; done < n;) {
      ssize_t w = write(out, buf.data() + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        ok = false;
        break;
      }
      done += w;
    }
    if (!ok) break;
  }
  close(in);
  if (close(out) != 0) ok = false;
  return ok;
}

bool RemoveDirectoryNamed(std::string_view name) {
  return rmdir(HostPath(name).c_str()) == 0;
}

std::vector<std::string> ListDirectory(std::string_view name) {
  std::vector<std::string> names;
  DIR* dir = opendir(HostPath(name).c_str());
  if (!dir) return names;
  while (dirent* e = readdir(dir)) {
    std::string entry(e->d_name);
    if (entry != "." && entry != "..") names.push_back(std::move(entry));
  }
  closedir(dir);
  return names;
}

std::string ProgramFile() {
  std::vector<char> buf(4096);
  ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return std::string();
  return std::string(buf.data(), static_cast<size_t>(n));
}

std::string ProgramFolder() {
  std::string file = ProgramFile();
  size_t slash = file.rfind('/');
  return slash == std::string::npos ? std::string("./") : file.substr(0, slash + 1);
}
