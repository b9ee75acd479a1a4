#pragma once
// What the meta data loader needs of the configuration: the list of meta data files with the number of the one
// to use, and the props packs whose unlock levels the file sets. The configuration holder implements it; the
// defaults below are the configuration's defaults in code, with no props packs.
#include <string>
#include <vector>

namespace PellunKit::DataLoader {

class IMetaLoaderConfig {
  public:
    virtual ~IMetaLoaderConfig() = default;
    // The names of the meta data files below "Files/".
    virtual std::vector<std::string> MetaFileVersions() const = 0;
    // The entry of MetaFileVersions to use on the first launch.
    virtual int MetaFileVersion() const = 0;
    // How many props packs the ball game has.
    virtual int PropsPacksCount() const = 0;
    // Pack `index` (from 0) unlocks after `levels` levels, in memory only.
    virtual void SetPropsPackLevelsToUnlock(int index, int levels) = 0;
};

// A configuration held in plain fields, for start-up before the real one exists and for tests.
class MetaLoaderConfig : public IMetaLoaderConfig {
  public:
    std::vector<std::string> metaFileVersions{"AppleReviewMetaData", "metaData"};
    int metaFileVersion = 0;
    std::vector<int> propsPacksLevelsToUnlock;

    std::vector<std::string> MetaFileVersions() const override { return metaFileVersions; }
    int MetaFileVersion() const override { return metaFileVersion; }
    int PropsPacksCount() const override { return static_cast<int>(propsPacksLevelsToUnlock.size()); }
    void SetPropsPackLevelsToUnlock(int index, int levels) override { propsPacksLevelsToUnlock.at(index) = levels; }
};

}  // namespace PellunKit::DataLoader
