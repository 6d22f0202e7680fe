#pragma once

namespace duskline {

class Fields;

struct AdvancedData {
    /// The data version stored on the device.
    int SavedDataVersionUser = 0;
    int SavedDataVersionFromBuild = 0;

    void Describe(Fields& fields);
};

/// A data asset that tells whether the player's stored data is older than this build can use.
class BuildConfirmationData {
public:
    void Describe(Fields& fields);

    /// True once on a fresh install, and once after each build that raises the data version.
    bool CheckIfShouldDeleteUserData();
    /// Stores the build's version as the device's.
    void ChangeSaveDataUserVersion();
    /// In the asset only.
    void IncrementSaveBuildVersion() { ++_advancedData.SavedDataVersionFromBuild; }
    void DecrementSaveBuildVersion() { --_advancedData.SavedDataVersionFromBuild; }
    /// Deletes the stored version, and sets both to 0.
    void DeleteSaveVersionKey();

    int GetSavedDataVersionUser() const { return _advancedData.SavedDataVersionUser; }
    int GetSavedDataVersionFromBuild() const { return _advancedData.SavedDataVersionFromBuild; }

private:
    static constexpr char _buildConfirmationDataKey[] = "BuildConfirmationData";

    AdvancedData _advancedData;
};

}  // namespace duskline
