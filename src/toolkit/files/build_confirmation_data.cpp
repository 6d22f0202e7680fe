/*
 * Compares the data version stored on the device with the one in the asset, and reports when the
 * player's data should be deleted. The caller does the deleting; this code only keeps the version
 * up to date.
 */
#include "toolkit/files/build_confirmation_data.h"

#include "toolkit/files/binary_serializer.h"

namespace duskline {

void AdvancedData::Describe(Fields& fields) {
    fields.Optional("SavedDataVersionUser", SavedDataVersionUser);
    fields.Required("SavedDataVersionFromBuild", SavedDataVersionFromBuild);
}

void BuildConfirmationData::Describe(Fields& fields) {
    fields.Required("_advancedData", _advancedData);
}

bool BuildConfirmationData::CheckIfShouldDeleteUserData() {
    if (const auto stored = BinarySerializer::Find<AdvancedData>(_buildConfirmationDataKey)) {
        // Only the user's version is taken from the file; the build's stays the asset's. With 2
        // stored and 3 in the asset, the check stores 3 and returns true, and the next one returns
        // false.
        _advancedData.SavedDataVersionUser = stored->SavedDataVersionUser;
        if (GetSavedDataVersionUser() >= GetSavedDataVersionFromBuild()) return false;
    }
    // Also reached when no readable record exists. The record shares the folder that
    // DeleteAllDataFiles removes, so calling that afterwards makes the next check return true
    // again.
    ChangeSaveDataUserVersion();
    return true;
}

void BuildConfirmationData::ChangeSaveDataUserVersion() {
    _advancedData.SavedDataVersionUser = _advancedData.SavedDataVersionFromBuild;
    BinarySerializer::Save(_advancedData, _buildConfirmationDataKey);
}

void BuildConfirmationData::DeleteSaveVersionKey() {
    BinarySerializer::DeleteDataFile(_buildConfirmationDataKey);
    _advancedData = {};
}

}  // namespace duskline
