#pragma once

#include "formula/ElementTable.h"
#include "platform/FilePath.h"
#include "substances/CFlaskwareDatabase.h"
#include "substances/FileStamp.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace solvo {

class Archive;

/// A database file read into tables of its own, apart from the program's:
/// start-up reads it on another thread while the windows are made.
struct DatabaseFileContent {
    ElementTable elements;
    std::unique_ptr<CFlaskwareDatabase> substances;
    std::string digest;
    /// The reading's own messages, in the order met.
    std::vector<std::string> notices;
    /// Taken before the file was read.
    FileStamp stamp;
    /// Whether the file could be opened at all.
    bool opened = false;
    /// Whether both blocks were read to their end markers.
    bool complete = false;
};

/// The layout of the program database file: the file version word, the
/// password digest (a string, from version 0x20000 on), the element and
/// moiety table block, then the substance block.
class DatabaseFile {
public:
    static constexpr std::uint32_t kFileVersion = 0x20000;
    /// Files without the password digest.
    static constexpr std::uint32_t kFileVersionWithoutDigest = 0x10000;
    /// What ReadStoredDigest() gives for a file it cannot read: no digest of
    /// 32 hexadecimal digits equals it, so no password unlocks it.
    static constexpr std::string_view kUnreadableDigest = "pqmvzr";

    /// Writes the whole file; both tables are not modified afterwards.
    /// Throws ArchiveError when the archive cannot take it.
    static void Write(Archive& ar, std::string_view digest, ElementTable& elements,
                      CFlaskwareDatabase& substances);

    /// Reads the whole file into elements and substances (which should be
    /// empty) and the digest stored in it into digest (left as it was for a
    /// file without one). Returns true when the file is complete: both
    /// blocks ended with their end markers. An unknown file version reads
    /// nothing more, leaves the notice "Wrong version of the program
    /// database file." in the archive and returns false. Throws ArchiveError
    /// on malformed or truncated data; digest may already be assigned then.
    static bool Read(Archive& ar, ElementTable& elements, CFlaskwareDatabase& substances,
                     std::string& digest);
    /// Reads what comes before the substance block: the file version, the
    /// digest and the element table, as Read does. False, with the notice,
    /// for an unknown file version.
    static bool ReadHead(Archive& ar, ElementTable& elements, std::string& digest);
    /// Reads the file at path, stamped as it is read, into substances (an
    /// empty database of the program's kind) and fresh tables; digest is
    /// the digest to keep for a file without one. Malformed or truncated
    /// data gives an incomplete content, never an exception.
    static DatabaseFileContent ReadFile(const FilePath& path,
                                        std::unique_ptr<CFlaskwareDatabase> substances,
                                        std::string digest);

    /// The digest stored in the file at path: the string after the file's
    /// version word, whatever that word is; kUnreadableDigest when the file
    /// cannot be opened or ends before the string does.
    static std::string ReadStoredDigest(const FilePath& path);
};

} // namespace solvo
