#include "app/CFlaskwareApp.h"

#include "app/DatabasePrompts.h"
#include "platform/FileAccess.h"
#include "solution/CFlaskwareDocument.h"
#include "substances/ArchiveError.h"
#include "substances/ArchiveFile.h"
#include "substances/ArchiveReader.h"
#include "substances/CFlaskwareDatabase.h"
#include "substances/DatabaseFile.h"
#include "substances/FileMessages.h"

#include <chrono>
#include <filesystem>
#include <system_error>

namespace solvo {

CFlaskwareApp::CFlaskwareApp(SettingsStore& store, DataFolder dataFolder)
    : settings_(store), dataFolder_(std::move(dataFolder))
{
}

void CFlaskwareApp::Initialise()
{
    displayDigits_ = settings_.DisplayDigits();
}

void CFlaskwareApp::Finalise()
{
    settings_.SetDisplayDigits(displayDigits_);
}

std::vector<std::int32_t> CFlaskwareApp::CountAllElementUses(
    const std::vector<const CFlaskwareDocument*>& openDocuments)
{
    SettleDatabase();
    std::vector<std::int32_t> counts(static_cast<std::size_t>(elements_.Count()) + 1, 0);
    for (const CFlaskwareDocument* document : openDocuments) {
        const std::vector<std::int32_t> uses = document->CountElementUses(elements_);
        if (uses.size() > counts.size())
            counts.resize(uses.size(), 0);
        for (std::size_t entry = 0; entry < uses.size(); ++entry)
            counts[entry] += uses[entry];
    }
    Database().CountElementUses(elements_, counts);
    return counts;
}

FilePath CFlaskwareApp::DatabaseFilePath() const
{
    const FilePath path = settings_.DatabasePath();
    if (path.Empty())
        return dataFolder_.File(DataFolder::kDefaultDatabaseFile);
    return path;
}

namespace {

constexpr std::string_view kIncorrectPasswordQuestion =
    "Incorrect password, do you wan't to retry?";

} // namespace

bool CFlaskwareApp::LoadDatabaseFile(const FilePath& path, DatabasePrompts& prompts)
{
    SettleDatabase();
    // What is loaded goes first, so that a large database is never held twice.
    elements_ = ElementTable();
    Database().Clear();
    const bool complete = TakeIn(path, DatabaseFile::ReadFile(path, NewDatabase(), passwordDigest_));
    ShowKeptMessages(prompts);
    return complete;
}

bool CFlaskwareApp::TakeIn(const FilePath& path, DatabaseFileContent content)
{
    databaseStamp_ = std::move(content.stamp);
    elements_ = std::move(content.elements);
    passwordDigest_ = std::move(content.digest);
    CFlaskwareDatabase& database = Database();
    database.TakeContentOf(*content.substances);
    keptMessages_.insert(keptMessages_.end(), content.notices.begin(), content.notices.end());
    // A block of an unknown version loads as empty; saving over it would
    // lose what it holds, so it is backed up like a file that failed.
    const bool readInFull = content.complete && !database.BlockVersionUnknown();
    unloadedFile_ = content.opened && !readInFull ? path : FilePath();
    if (!content.complete) {
        keptMessages_.emplace_back(kDatabaseLoadFailedMessage);
        InstallDefaults();
    }
    return content.complete;
}

void CFlaskwareApp::ShowKeptMessages(DatabasePrompts& prompts)
{
    std::vector<std::string> messages;
    messages.swap(keptMessages_);
    for (const std::string& message : messages)
        prompts.ShowMessage(message, PromptIcon::Exclamation);
}

bool CFlaskwareApp::IsFirstRun(const FilePath& path) const
{
    // Only a plain "no such file" counts: a dangling link or a folder that
    // cannot be searched gets the load and its message.
    std::error_code error;
    return settings_.DatabasePath().Empty() &&
           std::filesystem::symlink_status(path.Native(), error).type() ==
               std::filesystem::file_type::not_found;
}

void CFlaskwareApp::StartDatabase(DatabasePrompts& prompts, bool writeFirstFile)
{
    const FilePath path = DatabaseFilePath();
    if (!IsFirstRun(path)) {
        LoadDatabaseFile(path, prompts);
        return;
    }
    InstallDefaults();
    if (writeFirstFile)
        SaveDatabaseFile(path, false, prompts);
}

void CFlaskwareApp::BeginDatabase(std::function<void()> whenRead)
{
    SettleDatabase();
    startPath_ = DatabaseFilePath();
    firstRun_ = IsFirstRun(startPath_);
    if (firstRun_) {
        InstallDefaults();
        if (whenRead)
            whenRead();
        return;
    }
    std::string startDigest = passwordDigest_;
    if (!ReadDatabaseHead(startPath_))
        InstallDefaults(); // as the whole read will, with its messages
    // The read fills tables of its own, so nothing here is shared with the
    // thread; its content is taken in on this one.
    reading_ = std::async(std::launch::async, [path = startPath_, substances = NewDatabase(),
                                               digest = std::move(startDigest),
                                               whenRead = std::move(whenRead)]() mutable {
        DatabaseFileContent content = DatabaseFile::ReadFile(path, std::move(substances), std::move(digest));
        if (whenRead)
            whenRead();
        return content;
    });
}

bool CFlaskwareApp::ReadDatabaseHead(const FilePath& path)
{
    ElementTable elements;
    std::string digest = passwordDigest_;
    bool whole = false;
    try {
        ReadArchiveFile(path, [&](ArchiveReader& reader) {
            whole = DatabaseFile::ReadHead(reader, elements, digest) && elements.IsComplete();
        });
    } catch (const ArchiveError&) {
        whole = false;
    }
    if (whole) {
        elements_ = std::move(elements);
        passwordDigest_ = std::move(digest);
    }
    return whole;
}

void CFlaskwareApp::FinishDatabase(DatabasePrompts& prompts, bool writeFirstFile)
{
    SettleDatabase();
    ShowKeptMessages(prompts);
    if (firstRun_ && writeFirstFile)
        SaveDatabaseFile(startPath_, false, prompts);
    firstRun_ = false;
}

bool CFlaskwareApp::IsDatabaseReady() const
{
    return !reading_.valid() ||
           reading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void CFlaskwareApp::SettleDatabase() const
{
    if (!reading_.valid())
        return;
    // The application object is never const itself: a const use of the
    // database is one more use that must see the file's content.
    auto& self = const_cast<CFlaskwareApp&>(*this);
    self.TakeIn(startPath_, self.reading_.get());
}

bool CFlaskwareApp::SaveDatabaseFile(const FilePath& path, bool checkPassword,
                                     DatabasePrompts& prompts, std::string* error)
{
    if (checkPassword && !CheckPassword(path, prompts))
        return false;
    if (!BackUpUnloadedFile(path))
        return false;
    const bool elementsModified = elements_.IsModified();
    const bool substancesModified = Database().IsModified();
    const bool saved = WriteArchiveFile(path, [&](ArchiveWriter& writer) {
        DatabaseFile::Write(writer, passwordDigest_, elements_, Database());
    }, error);
    if (!saved) {
        // Writing clears the flags as it goes; nothing was saved after all.
        elements_.SetModified(elementsModified);
        Database().SetModified(substancesModified);
        return false;
    }
    databaseStamp_ = FileStamp(path);
    return true;
}

std::string CFlaskwareApp::ReadStoredDigest(const FilePath& path)
{
    return DatabaseFile::ReadStoredDigest(path);
}

bool CFlaskwareApp::CheckPassword(const FilePath& path,
                                  DatabasePrompts& prompts) const
{
    // A file that does not exist yet has nothing to protect: without this a
    // first database could never be saved, since a missing file reads as
    // the digest that no password matches.
    std::error_code error;
    if (!std::filesystem::exists(path.Native(), error))
        return true;
    const std::string stored = ReadStoredDigest(path);
    if (stored.empty())
        return true;
    for (;;) {
        const auto entered =
            prompts.RunPasswordDialog(PasswordDialogMode::EnterPassword, std::string_view());
        if (entered.value_or(std::string()) == stored)
            return true;
        if (prompts.Ask(kIncorrectPasswordQuestion, PromptButtons::YesNo,
                        PromptIcon::Exclamation) != PromptAnswer::Yes)
            return false;
    }
}

bool CFlaskwareApp::BackUpUnloadedFile(const FilePath& path)
{
    std::error_code error;
    if (unloadedFile_.Empty() ||
        !std::filesystem::equivalent(unloadedFile_.Native(), path.Native(), error))
        return true;
    if (std::filesystem::exists(path.Native(), error)) {
        // Better no save than a damaged library replaced with no copy left.
        std::string bytes;
        if (!ReadWholeFile(path, bytes) || !WriteFileAtomically(path.WithSuffix(".bak"), bytes))
            return false;
    }
    unloadedFile_ = FilePath();
    return true;
}

} // namespace solvo
