// The archives the scene objects open at every world entry (tile map, scene map, ground, map objects,
// event pack): an archive whose file the installation lacks is kept from one world entry to the next
// while its folder stays unchanged, so that a later entry does not look for it again.
#pragma once

#include <memory>
#include <string>
#include <vector>

class Tqo_MrgFile;

// The archive `name` (a game path below the resource root, or a full name), as Tqo_MrgFile opens it:
// one kept from an earlier world entry when its file was missing then and its folder has not changed
// since, else opened now.
std::unique_ptr<Tqo_MrgFile> OpenSceneArchive(const std::string& name);
// Gives the archives back when their scene object goes: a missing one is kept for the next opening of
// its name (nothing was ever read from it, so it is as a new one), any other closes.
void KeepSceneArchive(std::unique_ptr<Tqo_MrgFile> archive);
void KeepSceneArchives(std::vector<std::unique_ptr<Tqo_MrgFile>>& archives);

// While one lives (the scene objects' construction, in which nothing writes a file), each folder of a
// kept archive is looked at once, not once per archive.
class TSceneArchiveScope {
 public:
  TSceneArchiveScope();
  ~TSceneArchiveScope();
  TSceneArchiveScope(const TSceneArchiveScope&) = delete;
  TSceneArchiveScope& operator=(const TSceneArchiveScope&) = delete;
};
