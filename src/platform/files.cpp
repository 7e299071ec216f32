// Path resolution and file-system helpers on POSIX.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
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
  std::vector<std::string> names;  // in name order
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
std::unordered_map<std::string, std::shared_ptr<const TListing>> listings;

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

// The host folder as the system names it ("" is the current folder).
const char* SystemName(const std::string& folder) {
  return folder.empty() ? "." : folder.c_str();
}

// The names of the folder's entries, "." and ".." among them: every one, or only those equal to `only`
// without regard to case. False when the folder cannot be listed.
bool ReadNames(const std::string& folder, std::vector<std::string>& names, const std::string* only) {
  DIR* dir = opendir(SystemName(folder));
  if (!dir) return false;
  while (dirent* e = readdir(dir)) {
    if (only == nullptr || strcasecmp(e->d_name, only->c_str()) == 0) names.emplace_back(e->d_name);
  }
  closedir(dir);
  return true;
}

// The listing kept of `folder` while it is the folder of status `st`, else null (and one kept of an
// earlier state of it goes).
std::shared_ptr<const TListing> KeptListing(const std::string& folder, const struct stat& st) {
  const std::lock_guard<std::mutex> hold(listingsLock);
  const auto kept = listings.find(folder);
  if (kept == listings.end()) return nullptr;
  const TListing& listing = *kept->second;
  if (listing.device == st.st_dev && listing.inode == st.st_ino && SameTime(listing.modified, st.st_mtim) &&
      SameTime(listing.changed, st.st_ctim)) {
    return kept->second;
  }
  listings.erase(kept);
  return nullptr;
}

// The whole listing of `folder`, whose status the caller took: kept for later look-ups when the folder
// has settled. Null when the folder cannot be listed.
std::shared_ptr<const TListing> ReadListing(const std::string& folder, const struct stat& st) {
  auto listing = std::make_shared<TListing>(TListing{st.st_dev, st.st_ino, st.st_mtim, st.st_ctim, {}, {}});
  if (!ReadNames(folder, listing->names, nullptr)) return nullptr;
  std::sort(listing->names.begin(), listing->names.end());
  for (const std::string& name : listing->names) listing->firstOfFolded.try_emplace(Folded(name), name);
  if (Settled(st)) {
    const std::lock_guard<std::mutex> hold(listingsLock);
    if (listings.size() >= kMaxListings) listings.clear();
    listings[folder] = listing;
  }
  return listing;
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
  struct stat st;
  if (folderStat != nullptr) {
    st = *folderStat;
  } else if (stat(SystemName(folder), &st) != 0 || !S_ISDIR(st.st_mode)) {
    return component;
  }
  if (const std::shared_ptr<const TListing> kept = KeptListing(folder, st)) {
    return FirstMatch(*kept, component, none);
  }
  if (Settled(st)) {
    const std::shared_ptr<const TListing> listing = ReadListing(folder, st);
    return listing ? FirstMatch(*listing, component, none) : component;
  }
  // Only the names that match, as the listing would go at once.
  std::vector<std::string> names;
  if (!ReadNames(folder, names, &component)) return component;
  return FirstMatch(names, component, none);
}

// `component` as Resolve appends it to `folder`.
std::string Joined(const std::string& folder, const std::string& component) {
  if (folder.empty()) return component;
  if (folder == "/") return folder + component;
  return folder + '/' + component;
}

std::string Resolve(std::string folder, std::string_view path) {
  std::string component;
  bool first = true;
  auto flush = [&] {
    if (component.empty()) return;
    folder = Joined(folder, MatchComponent(folder, component));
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
    size_t end = at;
    while (end < path.size() && path[end] != '\\' && path[end] != '/') ++end;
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

// What the open folder-look scopes saw of one folder, by its path as written (the base and the
// components before it joined as JoinAsWritten joins them).
struct TLookedFolder {
  enum class Kind : uint8_t {
    Listed,     // a folder, listed: its entries are matched from the listing
    Missing,    // nothing by that name (or a link to nothing): nothing lies below it
    NotFolder,  // something other than a folder: nothing lies below it
    Unlisted,   // a folder that cannot be listed (or a status the system would not give): asked each time
  };
  Kind kind = Kind::Unlisted;
  std::string host;  // as Resolve names it
  std::shared_ptr<const TListing> listing;
};

std::atomic<int> lookScopes{0};
// Held through a look-up within the scopes, system calls included, so that a writer's drop comes
// between two look-ups; taken before listingsLock where both are.
std::mutex lookLock;
// Looked up by a part of a joined path without copying it out.
struct TPathHash {
  using is_transparent = void;
  size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
};
std::unordered_map<std::string, TLookedFolder, TPathHash, std::equal_to<>> lookedFolders;

// The kind of what `host` names, as a folder that holds what is below it; a folder is listed.
TLookedFolder Look(std::string host) {
  TLookedFolder looked;
  struct stat st;
  if (stat(SystemName(host), &st) != 0) {
    // Gone (or a link to nothing), or a status the system would not give (which the system calls of an
    // ordinary look-up then meet again).
    looked.kind =
        errno == ENOENT || errno == ENOTDIR ? TLookedFolder::Kind::Missing : TLookedFolder::Kind::Unlisted;
  } else if (!S_ISDIR(st.st_mode)) {
    looked.kind = TLookedFolder::Kind::NotFolder;
  } else {
    looked.listing = KeptListing(host, st);
    if (!looked.listing) looked.listing = ReadListing(host, st);
    looked.kind = looked.listing ? TLookedFolder::Kind::Listed : TLookedFolder::Kind::Unlisted;
  }
  looked.host = std::move(host);
  return looked;
}

// The entry of the folder `within` that `component` names, as MatchComponent gives it; `none` is set
// when the folder holds nothing by that name.
std::string MatchWithin(const TLookedFolder& within, const std::string& component, bool& none) {
  switch (within.kind) {
    case TLookedFolder::Kind::Listed: {
      if (component == "." || component == "..") return component;
      const TListing& listing = *within.listing;
      const auto first = listing.firstOfFolded.find(Folded(component));
      if (first == listing.firstOfFolded.end()) {
        none = true;
        return component;
      }
      // The exact name, when the folder holds it, before the first of those equal by case.
      if (first->second == component ||
          std::binary_search(listing.names.begin(), listing.names.end(), component)) {
        return component;
      }
      return first->second;
    }
    case TLookedFolder::Kind::Missing:
    case TLookedFolder::Kind::NotFolder:
      none = true;
      return component;
    case TLookedFolder::Kind::Unlisted:
      return MatchComponent(within.host, component);
  }
  return component;
}

// Within the scopes: the folder that holds component k of `joined` (whose components begin at
// `starts`; `base` holds component 0), looked at once. The path as written is tried first, so that a
// folder found so is listed without listing the folders above it.
const TLookedFolder& LookedFolder(const std::string& joined, const std::vector<size_t>& starts,
                                  const std::string& base, size_t k) {
  const std::string_view written =
      k == 0 ? std::string_view(base) : std::string_view(joined).substr(0, starts[k] - 1);
  if (const auto kept = lookedFolders.find(written); kept != lookedFolders.end()) return kept->second;
  TLookedFolder looked = Look(std::string(written));
  if (k > 0 && looked.kind != TLookedFolder::Kind::Listed && looked.kind != TLookedFolder::Kind::NotFolder) {
    // Not found as written: matched in the folder above, by the letter case of its entries.
    const TLookedFolder& above = LookedFolder(joined, starts, base, k - 1);
    bool none = false;
    const size_t at = starts[k - 1];
    std::string matched = MatchWithin(above, joined.substr(at, starts[k] - 1 - at), none);
    std::string host = Joined(above.host, matched);
    if (none) {
      looked = TLookedFolder{TLookedFolder::Kind::Missing, std::move(host), nullptr};
    } else if (const auto same = lookedFolders.find(host); same != lookedFolders.end()) {
      looked = same->second;  // seen already by the name it has (another spelling named it)
    } else {
      looked = Look(host);
      lookedFolders.emplace(std::move(host), looked);
    }
  }
  return lookedFolders.insert_or_assign(std::string(written), std::move(looked)).first->second;
}

// Resolve within the scopes, and what it learnt of the path: Missing when a folder's listing shows it
// missing; a file's status is left to the caller.
std::string ResolveLooking(const std::string& folder, std::string_view path, TFound* found) {
  std::vector<size_t> starts;
  starts.reserve(8);
  const std::string joined = JoinAsWritten(folder, path, starts);
  if (starts.empty()) return Resolve(folder, path);
  const std::string base = folder.empty() && path.front() == '/' ? std::string("/") : folder;
  const std::lock_guard<std::mutex> hold(lookLock);
  const TLookedFolder& within = LookedFolder(joined, starts, base, starts.size() - 1);
  bool none = false;
  std::string matched = MatchWithin(within, joined.substr(starts.back()), none);
  if (none && found != nullptr) found->kind = TFound::Kind::Missing;
  return Joined(within.host, matched);
}

// Resolve, answered with fewer look-ups where the system finds the path, or the folders it names, by
// the exact names written: each component found so is kept as written, which is what matching one
// component after another would give, and only the components after the longest such folder are
// matched. Most paths the game names exist as written, or name a missing file in a folder that exists;
// one look-up of the whole path (or of its folder) spares one per component.
std::string ResolveQuickly(std::string folder, std::string_view path, TFound* found = nullptr) {
  if (lookScopes.load(std::memory_order_acquire) > 0) return ResolveLooking(folder, path, found);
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

TFolderLookScope::TFolderLookScope() {
  lookScopes.fetch_add(1, std::memory_order_acq_rel);
}

TFolderLookScope::~TFolderLookScope() {
  const std::lock_guard<std::mutex> hold(lookLock);
  if (lookScopes.fetch_sub(1, std::memory_order_acq_rel) == 1) lookedFolders.clear();
}

void LookedFoldersChanged() {
  if (lookScopes.load(std::memory_order_acquire) == 0) return;
  const int error = errno;  // the writer's own error
  {
    const std::lock_guard<std::mutex> hold(lookLock);
    lookedFolders.clear();
  }
  errno = error;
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
      const int made = mkdir(part.c_str(), 0755);
      LookedFoldersChanged();
      if (made != 0 && errno != EEXIST) return false;
    }
  }
  return true;
}

bool DeleteFileNamed(std::string_view name) {
  const int removed = unlink(HostPath(name).c_str());
  LookedFoldersChanged();
  return removed == 0;
}

bool RenameFileNamed(std::string_view from, std::string_view to) {
  const int renamed = std::rename(HostPath(from).c_str(), HostPath(to).c_str());
  LookedFoldersChanged();
  return renamed == 0;
}

bool CreateEmptyFile(std::string_view name) {
  std::string path = HostPath(name);
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  LookedFoldersChanged();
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
  LookedFoldersChanged();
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
  const int removed = rmdir(HostPath(name).c_str());
  LookedFoldersChanged();
  return removed == 0;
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
