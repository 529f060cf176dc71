/*
 * Reads and writes the program database file as a version word, a password digest for version
 * 0x20000, the element table block and the substance block, in that order. Read first calls
 * ReadHead, which stops at an unknown version before either table is touched, and then passes the
 * rest to the substance database's own Serialize. ReadFile wraps Read for a reading done apart
 * from the program's tables, turning an ArchiveError into an incomplete result. ReadStoredDigest
 * reads only the string after the version word.
 */
#include "substances/DatabaseFile.h"

#include "formula/ElementTable.h"
#include "substances/ArchiveError.h"
#include "substances/ArchiveFile.h"
#include "substances/ArchiveReader.h"
#include "substances/ElementTableBlock.h"
#include "substances/FileMessages.h"

namespace solvo {

void DatabaseFile::Write(Archive& ar, std::string_view digest, ElementTable& elements,
                         CFlaskwareDatabase& substances)
{
    // Writing always uses the current version with a digest, so files of version 0x10000 are only
    // ever read.
    ar.WriteUInt32(kFileVersion);
    ar.WriteString(digest);
    SerializeElementTable(ar, elements);
    substances.Serialize(ar, elements);
}

bool DatabaseFile::Read(Archive& ar, ElementTable& elements, CFlaskwareDatabase& substances,
                        std::string& digest)
{
    if (!ReadHead(ar, elements, digest))
        return false;
    substances.Serialize(ar, elements);
    // Both blocks are read before completeness is judged: the file counts as complete only when
    // the element table is complete and the substance block found its end marker.
    return elements.IsComplete() && substances.EndMarkerFound();
}

bool DatabaseFile::ReadHead(Archive& ar, ElementTable& elements, std::string& digest)
{
    const std::uint32_t version = ar.ReadUInt32();
    // Only version 0x20000 carries a digest; for 0x10000 digest keeps what the caller passed,
    // which is how ReadFile keeps a digest for such files.
    if (version == kFileVersion) {
        digest = ar.ReadString();
    } else if (version != kFileVersionWithoutDigest) {
        ar.AddNotice(std::string(kWrongDatabaseVersionMessage));
        return false;
    }
    SerializeElementTable(ar, elements);
    return true;
}

DatabaseFileContent DatabaseFile::ReadFile(const FilePath& path,
                                           std::unique_ptr<CFlaskwareDatabase> substances,
                                           std::string digest)
{
    DatabaseFileContent content;
    content.substances = std::move(substances);
    content.digest = std::move(digest);
    // The lambda fills content in place, so ReadArchiveFile's own result has to say only whether
    // the file opened; content.stamp is handed over to be filled as well.
    content.opened = ReadArchiveFile(path, [&content](ArchiveReader& reader) {
        try {
            content.complete = Read(reader, content.elements, *content.substances, content.digest);
        } catch (const ArchiveError&) {
            // Truncated or malformed: the same outcome as an incomplete file.
            content.complete = false;
        }
        // This runs after the catch too, so a truncated file still reports the notices met before
        // the break.
        content.notices = reader.Notices();
    }, &content.stamp);
    return content;
}

std::string DatabaseFile::ReadStoredDigest(const FilePath& path)
{
    std::string digest(kUnreadableDigest);
    try {
        ReadArchiveFile(path, [&digest](ArchiveReader& reader) {
            // The version word is read and ignored, whatever its value.
            reader.ReadUInt32();
            digest = reader.ReadString();
        });
    } catch (const ArchiveError&) {
        // A file too short to hold a digest is as unreadable as a missing
        // one; digest was not assigned.
    }
    return digest;
}

} // namespace solvo
