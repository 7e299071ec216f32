// The scene objects' archives, missing ones kept between world entries.
#include "scene/scene_archives.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <utility>

#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "platform/files.h"

namespace {

// A missing archive and what showed it missing: its full name (and the name's hash), the folder it
// would lie in and that folder as it stood (settled) before the archive looked for its file. Any file
// made in the folder since changes the folder's times.
struct TMissingArchive {
  std::unique_ptr<Tqo_MrgFile> archive;
  size_t hash = 0;
  std::string name;
  std::string folder;
  TFileIdentity folderIdentity;
};

// The same noted for a missing archive while it is out, by its address. An archive freed without being
// given back leaves its note behind, which stands only for a missing archive of the same name made at
// that address later (see KeepSceneArchive).
struct TOutArchive {
  const Tqo_MrgFile* archive = nullptr;
  size_t hash = 0;
  std::string name;
  std::string folder;
  TFileIdentity folderIdentity;
};

// The folder an archive named `fullName` would lie in (its host path), with its identity; false when
// there is no such folder, or the file is there.
bool MissingFrom(const std::string& fullName, std::string& folder, TFileIdentity& identity) {
  TFileIdentity file;
  std::string host;
  if (FileIdentityOf(fullName, file, &host)) return false;
  const size_t slash = host.rfind('/');
  if (slash == std::string::npos || slash == 0) return false;
  folder = host.substr(0, slash);
  return FolderIdentityOf(folder, identity);
}

// Plain lists searched from the end (a world entry opens some eighty archives): once their room has
// grown, taking and giving back allocates nothing.
struct TPool {
  std::mutex lock;
  // One name may be open in several objects at once.
  std::vector<TMissingArchive> missing;
  std::vector<TOutArchive> out;
  // Within a TSceneArchiveScope: each folder's identity as looked up once in the scope.
  int scopes = 0;
  struct TFolder {
    std::string folder;
    bool found = false;
    TFileIdentity identity;
  };
  std::vector<TFolder> folders;
};

TPool& Pool() {
  static TPool pool;
  return pool;
}

constexpr size_t kMaxKept = 256;
constexpr size_t kMaxOut = 4096;

std::string FullName(const std::string& name) {
  return name.find(ResourceRoot) == std::string::npos ? ResourceRoot + name : name;
}

// Removes element `at` by moving the last one into its place.
template <typename T>
void RemoveAt(std::vector<T>& list, size_t at) {
  if (at + 1 != list.size()) list[at] = std::move(list.back());
  list.pop_back();
}

// The folder's identity now, or as first looked up within the open scope.
bool FolderNow(TPool& pool, const std::string& folder, TFileIdentity& identity) {
  if (pool.scopes == 0) return FolderIdentityOf(folder, identity);
  auto at = std::find_if(pool.folders.begin(), pool.folders.end(),
                         [&](const TPool::TFolder& f) { return f.folder == folder; });
  if (at == pool.folders.end()) {
    TPool::TFolder looked{folder, false, {}};
    looked.found = FolderIdentityOf(folder, looked.identity);
    pool.folders.push_back(std::move(looked));
    at = pool.folders.end() - 1;
  }
  identity = at->identity;
  return at->found;
}

}  // namespace

TSceneArchiveScope::TSceneArchiveScope() {
  const std::lock_guard<std::mutex> hold(Pool().lock);
  ++Pool().scopes;
}

TSceneArchiveScope::~TSceneArchiveScope() {
  TPool& pool = Pool();
  const std::lock_guard<std::mutex> hold(pool.lock);
  if (--pool.scopes == 0) pool.folders.clear();
}

std::unique_ptr<Tqo_MrgFile> OpenSceneArchive(const std::string& name) {
  std::string full = FullName(name);
  const size_t hash = std::hash<std::string>{}(full);
  TPool& pool = Pool();
  {
    const std::lock_guard<std::mutex> hold(pool.lock);
    for (size_t i = pool.missing.size(); i-- > 0;) {
      TMissingArchive& kept = pool.missing[i];
      if (kept.hash != hash || kept.name != full) continue;
      TFileIdentity now;
      if (FolderNow(pool, kept.folder, now) && now.settled && now.SameFile(kept.folderIdentity)) {
        std::unique_ptr<Tqo_MrgFile> archive = std::move(kept.archive);
        if (pool.out.size() >= kMaxOut) pool.out.clear();
        pool.out.push_back(
            {archive.get(), hash, std::move(kept.name), std::move(kept.folder), kept.folderIdentity});
        RemoveAt(pool.missing, i);
        return archive;
      }
      // The folder changed: the file may be there now.
      RemoveAt(pool.missing, i);
      break;
    }
  }
  // The folder's identity is taken before the archive opens its file: a file made since shows as a
  // changed folder at the next opening, and one made before is read (and so not kept).
  std::string folder;
  TFileIdentity identity;
  const bool missing = MissingFrom(full, folder, identity) && identity.settled;
  auto archive = std::make_unique<Tqo_MrgFile>(full);
  if (missing && !archive->Readable()) {
    const std::lock_guard<std::mutex> hold(pool.lock);
    if (pool.out.size() >= kMaxOut) pool.out.clear();
    // A note left behind at this address by a freed archive goes.
    const auto stale = std::find_if(pool.out.begin(), pool.out.end(),
                                    [&](const TOutArchive& o) { return o.archive == archive.get(); });
    if (stale != pool.out.end()) RemoveAt(pool.out, static_cast<size_t>(stale - pool.out.begin()));
    pool.out.push_back({archive.get(), hash, std::move(full), std::move(folder), identity});
  }
  return archive;
}

void KeepSceneArchive(std::unique_ptr<Tqo_MrgFile> archive) {
  if (archive == nullptr) return;
  TPool& pool = Pool();
  const std::lock_guard<std::mutex> hold(pool.lock);
  const auto found = std::find_if(pool.out.rbegin(), pool.out.rend(),
                                  [&](const TOutArchive& o) { return o.archive == archive.get(); });
  if (found == pool.out.rend()) return;
  const auto at = static_cast<size_t>(pool.out.rend() - found) - 1;
  TOutArchive noted = std::move(pool.out[at]);
  RemoveAt(pool.out, at);
  // What an opening noted stands only for a missing archive of its name (a note left behind by a freed
  // archive holds an identity taken before this archive looked for its file: a file made since shows as
  // a changed folder all the same).
  if (archive->Readable() || archive->EntryCount() != 0 || archive->FileName() != noted.name) return;
  if (pool.missing.size() >= kMaxKept) pool.missing.clear();
  pool.missing.push_back(
      {std::move(archive), noted.hash, std::move(noted.name), std::move(noted.folder), noted.folderIdentity});
}

void KeepSceneArchives(std::vector<std::unique_ptr<Tqo_MrgFile>>& archives) {
  for (auto& archive : archives) KeepSceneArchive(std::move(archive));
  archives.clear();
}
