#include "toolkit/files/csv_read_write.h"

#include <fstream>

#include "toolkit/files/binary_serializer.h"

namespace duskline {

void CsvReadWrite::Save(const std::vector<std::vector<std::string>>& rowData, const std::string& path) {
    const std::string name = BinarySerializer::GetDataPath().string() + "/" + path + ".csv";
    std::ofstream file(name);
    for (const std::vector<std::string>& row : rowData) {
        for (std::size_t column = 0; column < row.size(); ++column) file << (column > 0 ? "," : "") << row[column];
        file << '\n';
    }
    if (!(file << std::endl)) throw std::runtime_error("cannot write " + name);
}

}  // namespace duskline
