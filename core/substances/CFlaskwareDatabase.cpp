/*
 * Keeps an owned list of substances with a name index, a revision number and a modified flag, and
 * reads and writes them as one block of the database file. Every change to the list calls Changed;
 * edits set modified_, while Clear and Serialize leave it false. Write stores the version, the
 * count, the records and an end marker. Read accepts the current version, tries ReadOlderBlock for
 * any other, and records whether the end marker was found or the version was unknown.
 */
#include "substances/CFlaskwareDatabase.h"

#include "substances/Archive.h"
#include "substances/ElementTableBlock.h"
#include "substances/FileMessages.h"

#include <atomic>
#include <stdexcept>

namespace solvo {

void CFlaskwareDatabase::Changed()
{
    // The counter is static and atomic, so every Changed call in any instance or thread gets a
    // number no other call has received.
    static std::atomic<std::uint64_t> lastRevision{0};
    revision_ = ++lastRevision;
}

void CFlaskwareDatabase::Clear()
{
    substances_.clear();
    nameIndex_.Clear();
    Changed();
    // Clear moves the revision on but leaves the database unmodified.
    modified_ = false;
}

void CFlaskwareDatabase::TakeContentOf(CFlaskwareDatabase& other)
{
    substances_ = std::move(other.substances_);
    nameIndex_ = std::move(other.nameIndex_);
    // The revision is carried over with the content; other is then cleared, which leaves it empty,
    // unmodified and with a fresh revision.
    revision_ = other.revision_;
    modified_ = other.modified_;
    endMarkerFound_ = other.endMarkerFound_;
    blockVersionUnknown_ = other.blockVersionUnknown_;
    other.Clear();
}

void CFlaskwareDatabase::DeleteSubstance(std::int32_t index)
{
    // An out-of-range index is ignored here, whereas At and Replace throw.
    if (index < 0 || index >= GetSubstanceCount())
        return;
    substances_.erase(substances_.begin() + index);
    // Erasing shifts every later index down by one, so the name index is rebuilt.
    RebuildIndex();
    Changed();
    modified_ = true;
}

std::int32_t CFlaskwareDatabase::FindIndexByName(std::string_view name) const
{
    return nameIndex_.Find(substances_, name);
}

const CSubstance& CFlaskwareDatabase::At(std::int32_t index) const
{
    if (index < 0 || index >= GetSubstanceCount())
        throw std::out_of_range("substance index " + std::to_string(index));
    return *substances_[static_cast<std::size_t>(index)];
}

void CFlaskwareDatabase::Append(std::unique_ptr<CSubstance> substance)
{
    // An appended name never displaces an earlier one of the same text, so
    // the index needs no rebuilding.
    substances_.push_back(std::move(substance));
    nameIndex_.AddLast(substances_);
    Changed();
    modified_ = true;
}

void CFlaskwareDatabase::Replace(std::int32_t index, std::unique_ptr<CSubstance> substance)
{
    if (index < 0 || index >= GetSubstanceCount())
        throw std::out_of_range("substance index " + std::to_string(index));
    substances_[static_cast<std::size_t>(index)] = std::move(substance);
    RebuildIndex();
    Changed();
    modified_ = true;
}

void CFlaskwareDatabase::RebuildIndex()
{
    nameIndex_.Rebuild(substances_);
}

void CFlaskwareDatabase::Serialize(Archive& ar, const ElementTable& elements)
{
    if (ar.IsLoading())
        Read(ar, elements);
    else
        Write(ar, elements);
    // Both loading and saving leave the database unmodified.
    modified_ = false;
}

void CFlaskwareDatabase::Write(Archive& ar, const ElementTable& elements)
{
    ar.WriteUInt32(version_);
    ar.WriteUInt32(static_cast<std::uint32_t>(substances_.size()));
    // Records are written last to first, while Read appends them in file order.
    for (auto it = substances_.rbegin(); it != substances_.rend(); ++it)
        (*it)->Serialize(ar, elements);
    ar.WriteString(kDatabaseEndMarker);
}

void CFlaskwareDatabase::Read(Archive& ar, const ElementTable& elements)
{
    Clear();
    endMarkerFound_ = true;
    blockVersionUnknown_ = false;
    const std::uint32_t version = ar.ReadUInt32();
    if (version == version_) {
        const std::uint32_t count = ar.ReadUInt32();
        // Every record opens with its version word.
        ar.Require(4ULL * count);
        for (std::uint32_t i = 0; i < count; ++i) {
            std::unique_ptr<CSubstance> substance = CreateSubstance();
            substance->Serialize(ar, elements);
            substances_.push_back(std::move(substance));
        }
        endMarkerFound_ = ar.ReadString() == kDatabaseEndMarker;
    } else if (!ReadOlderBlock(ar, elements, version)) {
        // With an unknown version the database stays empty and the notice is added to the archive.
        ar.AddNotice(std::string(kUnknownVersionMessage));
        blockVersionUnknown_ = true;
    }
    // The index is rebuilt and the revision moved on for every outcome, including an unknown
    // version.
    RebuildIndex();
    Changed();
}

} // namespace solvo
