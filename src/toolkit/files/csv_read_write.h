#pragma once

#include <string>
#include <vector>

namespace duskline {

class CsvReadWrite {
public:
    /// Writes PATH.csv in the data folder, unquoted, with an empty last line. Throws when it cannot.
    static void Save(const std::vector<std::vector<std::string>>& rowData, const std::string& path);
};

}  // namespace duskline
