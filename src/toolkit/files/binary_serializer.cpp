/*
 * Stores records as YAML text behind a short header, and returns nothing for a file whose header
 * doesn't match its text. Saving and reading both build the header with the same function, so the
 * two sides can't drift apart. Every path goes through the name check and the data folder check.
 */
#include "toolkit/files/binary_serializer.h"

#include <fstream>
#include <sstream>

#include "engine/core/runtime.h"

namespace duskline {
namespace {

constexpr std::string_view signature = "DSK1";
// 4 bytes of signature and two 4-byte numbers, 12 in all.
constexpr std::size_t headerSize = signature.size() + 2 * sizeof(std::uint32_t);

/// 32-bit FNV-1a.
std::uint32_t Checksum(std::string_view text) {
    std::uint32_t sum = 2166136261u;
    // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which would
    // change the sum between platforms. The product wraps modulo 2^32, as unsigned arithmetic
    // does.
    for (const char letter : text) sum = (sum ^ static_cast<unsigned char>(letter)) * 16777619u;
    return sum;
}

// The low byte comes first whatever the machine's own order: 300 becomes 2C 01 00 00.
std::string LittleEndian(std::uint32_t number) {
    return {char(number), char(number >> 8), char(number >> 16), char(number >> 24)};
}

std::string HeaderFor(std::string_view text) {
    return std::string(signature) + LittleEndian(static_cast<std::uint32_t>(text.size())) +
           LittleEndian(Checksum(text));
}

}  // namespace

void BinarySerializer::Write(const Node& record, const std::string& name) {
    const std::filesystem::path path = GetFilePath(name), draft = path.string() + ".new";
    const std::string text = ToYaml(record);
    std::filesystem::create_directories(GetDirectoryPath());
    // The text goes to a draft beside the target, and the flush brings out write errors before the
    // test. The temporary stream is closed when the condition ends, ahead of the rename that
    // replaces the old file.
    if (!(std::ofstream(draft, std::ios::binary) << HeaderFor(text) << text << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
    std::filesystem::rename(draft, path);
}

std::optional<Node> BinarySerializer::Read(const std::string& name) {
    std::ostringstream stream;
    stream << std::ifstream(GetFilePath(name), std::ios::binary).rdbuf();
    const std::string bytes = stream.str();
    // A missing file yields no bytes and ends here as well. The check must precede substr, which
    // throws when the start lies past the end.
    if (bytes.size() < headerSize) return std::nullopt;
    const std::string text = bytes.substr(headerSize);
    std::string fault;
    // Rebuilding the header from the text tests signature, length and checksum in one comparison,
    // so a truncated file fails on its length.
    return bytes.starts_with(HeaderFor(text)) ? ParseYaml(text, "GameData", fault) : std::nullopt;
}

void BinarySerializer::DeleteDataFile(const std::string& name) {
    std::filesystem::remove(GetFilePath(name));
}

// Removes the folder itself; the next Write creates it again.
void BinarySerializer::DeleteAllDataFiles() {
    std::filesystem::remove_all(GetDirectoryPath());
}

std::filesystem::path BinarySerializer::GetDataPath() {
    const std::filesystem::path& folder = Runtime::Current().Settings().dataFolder;
    if (folder.empty()) throw std::runtime_error("this run has no data folder");
    return folder;
}

std::filesystem::path BinarySerializer::GetFilePath(const std::string& name) {
    // Rejects "", "..", ".hidden" and "a/b", for instance, before any file is touched.
    if (name.empty() || name.starts_with('.') || name.find('/') != std::string::npos) {
        throw std::invalid_argument("not a record's name: " + name);
    }
    return GetDirectoryPath() / name;
}

}  // namespace duskline
