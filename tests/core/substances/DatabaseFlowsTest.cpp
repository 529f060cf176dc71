/*
 * Drives CSolvoApp's database file through saving, loading and start-up, and through the
 * prompt-driven commands built on them. It checks the exact bytes of a saved file and how a file
 * that fails to load falls back to the built-in defaults. It also covers start-up in one step and
 * in two, the .bak copy of a damaged file, password-digest checks on save, password change and
 * path change, and file names with any characters. Each test works in a temporary folder named
 * after the process, with an in-memory settings store and ScriptedPrompts. ScriptedPrompts hands
 * out queued answers and passwords, and records each message said and each password dialog opened,
 * with its mode and digest.
 */
#include "app/CSolvoApp.h"
#include "app/DatabaseCommands.h"
#include "app/DatabasePrompts.h"
#include "app/MemorySettingsStore.h"
#include "solution/CSolvoDoc.h"
#include "solution/RecipeTemplate.h"
#include "substances/ArchiveWriter.h"
#include "substances/DatabaseFile.h"
#include "substances/ElementTableBlock.h"
#include "substances/FileMessages.h"
#include "substances/PasswordDigest.h"

#include "../app/ScriptedPrompts.h"
#include "../platform/NonAsciiNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <fstream>
#include <unistd.h>

namespace solvo {
namespace {

using test::ScriptedPrompts;

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the file is complete before the
// next line reads it.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class DatabaseFlowsTest : public ::testing::Test {
protected:
    // folder and store are declared before app, so both exist when app is constructed from them.
    // The folder name carries the process id so that test processes running at the same time do
    // not share a folder.
    DatabaseFlowsTest()
        : folder(std::filesystem::temp_directory_path() / ("solvo_database_flows-" + std::to_string(::getpid()))),
          app(store, DataFolder(folder))
    {
        // Clears anything left behind by an earlier run of the same process id before the test
        // starts.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The default database path inside this data folder. The user path is unset, so this is
        // the file the commands write.
        file = app.DatabaseFilePath().Native();
    }
    ~DatabaseFlowsTest() override { std::filesystem::remove_all(folder); }

    // The defaults saved once, as the file of a user who never changed anything.
    std::string SavedDefaults(const std::string& digest = "")
    {
        // Passing false to SaveDatabaseFile skips the password check; PasswordCheckOnSave shows
        // that true prompts for one.
        app.InstallDefaults();
        app.SetPasswordDigest(digest);
        EXPECT_TRUE(app.SaveDatabaseFile(file, false, prompts));
        return ReadBytes(file);
    }

    std::filesystem::path folder;
    MemorySettingsStore store;
    CSolvoApp app;
    std::filesystem::path file;
    ScriptedPrompts prompts;
};

// Kept as a std::string so it can be compared inside the vectors in prompts.said.
const std::string kLoadFailed(kDatabaseLoadFailedMessage);

// Nothing is installed before this save, so this is the layout of a database with no elements and
// no substances.
TEST_F(DatabaseFlowsTest, EmptyDatabaseFileLayout)
{
    app.SetPasswordDigest("");
    ASSERT_TRUE(app.SaveDatabaseFile(file, false, prompts));
    // The length is given explicitly because the bytes contain NULs, and a string built from the
    // literal alone would stop at the first one.
    EXPECT_EQ(ReadBytes(file), std::string("\x00\x00\x02\x00\x00"
                                           "\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x0C"
                                           "Database EOF"
                                           "\x00\x00\x03\x00\x00\x00\x00\x00\x0C"
                                           "Database EOF",
                                           49));
}

TEST_F(DatabaseFlowsTest, SavedDefaultsLoadBackReversedAndResaveIdentically)
{
    // A 32-character digest, so the check below shows that a digest of full length survives the
    // round trip.
    const std::string bytes = SavedDefaults("0123456789abcdef0123456789abcdef");
    app.SetPasswordDigest("");
    ASSERT_TRUE(app.LoadDatabaseFile(file, prompts));
    EXPECT_TRUE(prompts.said.empty());
    EXPECT_EQ(app.PasswordDigest(), "0123456789abcdef0123456789abcdef");
    // After loading, the first substance is the last of the defaults, which shows that loading
    // reverses their order.
    EXPECT_EQ(app.Substances().GetSubstance(0).Name(), "potassium dihydrogen phosphate");
    EXPECT_EQ(app.Elements().Count(), 104);
    EXPECT_FALSE(app.IsDatabaseModified());
    // Loaded in reverse, written in reverse again: one more cycle restores the bytes.
    ASSERT_TRUE(app.SaveDatabaseFile(file, false, prompts));
    ASSERT_TRUE(app.LoadDatabaseFile(file, prompts));
    ASSERT_TRUE(app.SaveDatabaseFile(file, false, prompts));
    EXPECT_TRUE(ReadBytes(file) == bytes);
}

TEST_F(DatabaseFlowsTest, FailedLoadsInstallTheDefaults)
{
    struct Case {
        std::string bytes;
        std::vector<std::string> said;
    };
    // good carries the digest "abc", which is replaced by "" once the failing files are read.
    const std::string good = SavedDefaults("abc");
    std::string wrongElementTrailer = good;
    // "Database EOF" has 12 characters, so index + 11 is its final 'F'. This spoils the first
    // marker, the one after the element table.
    wrongElementTrailer[good.find("Database EOF") + 11] = 'f';
    std::string wrongEndMarker = good;
    // Changes the last byte of the file, which is the final character of the second end marker.
    wrongEndMarker.back() = 'f';
    // In order: a wrong version number, which adds its own message; a spoiled element trailer; a
    // spoiled end marker; the file cut in half; and a 40-byte file built by hand.
    const Case cases[] = {
        {std::string("\x00\x00\x03\x00", 4) + good.substr(4),
         {std::string(kWrongDatabaseVersionMessage), kLoadFailed}},
        {wrongElementTrailer, {kLoadFailed}},
        {wrongEndMarker, {kLoadFailed}},
        {good.substr(0, good.size() / 2), {kLoadFailed}},
        {std::string("\x00\x00\x02\x00\x00\x00\x00\x02\x00\x05\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\xFF",
                     19) + std::string(21, '\0'),
         {kLoadFailed}},
    };
    for (const Case& c : cases) {
        WriteBytes(file, c.bytes);
        // Empties the substances and sets a digest first, so the checks below show that a failed
        // load puts back the ten defaults.
        app.Substances().Clear();
        app.SetPasswordDigest("before");
        prompts.said.clear();
        EXPECT_FALSE(app.LoadDatabaseFile(file, prompts));
        EXPECT_EQ(prompts.said, c.said);
        // The defaults are installed in their own order, with "sodium hydroxide" first, unlike the
        // reversed order of a load. The file on disk is never changed by a failed load.
        EXPECT_EQ(app.Substances().GetSubstanceCount(), 10);
        EXPECT_EQ(app.Substances().GetSubstance(0).Name(), "sodium hydroxide");
        EXPECT_EQ(app.Elements().Count(), 104);
        EXPECT_FALSE(app.IsDatabaseModified());
        EXPECT_TRUE(ReadBytes(file) == c.bytes);
    }
    // The digest is taken as soon as it is read, even when the file fails later.
    EXPECT_EQ(app.PasswordDigest(), "");
    // With no file at all, nothing is read, so the digest "before" is kept, unlike the failed
    // loads above.
    std::filesystem::remove(file);
    app.SetPasswordDigest("before");
    prompts.said.clear();
    EXPECT_FALSE(app.LoadDatabaseFile(file, prompts));
    EXPECT_EQ(prompts.said, std::vector<std::string>{kLoadFailed});
    EXPECT_EQ(app.PasswordDigest(), "before");
}

TEST_F(DatabaseFlowsTest, StartUpIsQuietOnlyWhenTheDefaultFileWasNeverWritten)
{
    const std::string good = SavedDefaults();
    const std::filesystem::path elsewhere = folder / "share" / "lab.dat";
    const std::filesystem::path dangling = folder / "gone.dat";
    enum class Setup { Missing, Good, Damaged, DanglingLink, UserPathMissing };
    struct Case {
        Setup setup;
        bool writeFirstFile;
        std::vector<std::string> said;
        bool defaultFileAfter; // the default file holds the built-in database afterwards
    };
    // writeFirstFile only matters when the default file is missing: true writes the built-in
    // database there and false leaves it absent. A damaged file, a dangling link and a user path
    // that does not exist are all reported and never overwritten.
    const Case cases[] = {
        {Setup::Missing, true, {}, true},
        {Setup::Missing, false, {}, false},
        {Setup::Good, true, {}, true},
        {Setup::Damaged, true, {kLoadFailed}, false},
#ifndef _WIN32 // a symbolic link takes privileges there
        {Setup::DanglingLink, true, {kLoadFailed}, false},
#endif
        {Setup::UserPathMissing, true, {kLoadFailed}, false},
    };
    // In one step as the command line does, and in two with the read on
    // another thread as the windows' start-up does: the same outcome.
    for (const bool twoSteps : {false, true})
    for (const Case& c : cases) {
        // Each trace is unique: Damaged (3) in two steps shows as 3 × 2 + 1 = 7.
        SCOPED_TRACE(static_cast<int>(c.setup) * 2 + static_cast<int>(twoSteps));
        std::filesystem::remove(file);
        // Resets the user path on every pass, so only the UserPathMissing case reads from
        // elsewhere.
        app.Settings().SetDatabasePath(FilePath());
        if (c.setup == Setup::Good)
            WriteBytes(file, good);
        if (c.setup == Setup::Damaged)
            WriteBytes(file, good.substr(0, 300));
        if (c.setup == Setup::DanglingLink)
            std::filesystem::create_symlink(dangling, file);
        if (c.setup == Setup::UserPathMissing)
            app.Settings().SetDatabasePath(elsewhere);
        app.Substances().Clear();
        prompts.said.clear();

        if (twoSteps) {
            std::atomic<int> told{0};
            // The callback may run on the reading thread, so the count is atomic. After
            // FinishDatabase it must have run exactly once.
            app.BeginDatabase([&told] { ++told; });
            // The first use waits for the read; its messages wait for the end.
            EXPECT_EQ(app.Substances().GetSubstanceCount(), 10);
            EXPECT_TRUE(app.IsDatabaseReady());
            EXPECT_TRUE(prompts.said.empty());
            app.FinishDatabase(prompts, c.writeFirstFile);
            EXPECT_EQ(told, 1);
        } else {
            app.StartDatabase(prompts, c.writeFirstFile);
        }
        EXPECT_EQ(prompts.said, c.said);
        EXPECT_EQ(app.Substances().GetSubstanceCount(), 10);
        EXPECT_FALSE(app.IsDatabaseModified());
        // A missing file reads as empty, which never equals good, so every case with no default
        // file written expects false.
        EXPECT_EQ(ReadBytes(file) == good, c.defaultFileAfter);
        // A place the user chose, or where a link points, is never created at start-up.
        EXPECT_FALSE(std::filesystem::exists(elsewhere.parent_path()));
        EXPECT_FALSE(std::filesystem::exists(dangling));
    }
}

TEST_F(DatabaseFlowsTest, StartUpHasTheFilesElementTableBeforeItsSubstancesAreIn)
{
    app.InstallDefaults();
    // Adds an element "Cit" of mass 189.1 that only the saved file's table knows about. The
    // defaults installed again below have 104 elements.
    app.Elements().AddEntry("Cit", "", "", 189.1, 1);
    SolvoSubstance citrate;
    citrate.SetName("citrate");
    citrate.SetFormula("Cit");
    citrate.UpdateMolarMass(app.Elements());
    app.Substances().AddSubstance(citrate);
    app.SetPasswordDigest("abc");
    ASSERT_TRUE(app.SaveDatabaseFile(file, false, prompts));
    app.InstallDefaults();
    app.SetPasswordDigest("");

    // BeginDatabase gives the file's element table, digest and substances before FinishDatabase is
    // called. A citrate weighed by the built-in table would not have the mass 189.1.
    app.BeginDatabase({});
    // Documents opened now already weigh by the file's table.
    EXPECT_EQ(app.Elements().Count(), 105);
    EXPECT_EQ(app.PasswordDigest(), "abc");
    const SolvoSubstance* read = app.Substances().FindByName("citrate");
    ASSERT_NE(read, nullptr);
    EXPECT_DOUBLE_EQ(read->MolarMass(), 189.1);
    app.FinishDatabase(prompts, true);
    EXPECT_TRUE(prompts.said.empty());
    EXPECT_FALSE(app.IsDatabaseModified());

    // A file whose head cannot be read starts on the built-in tables at once.
    WriteBytes(file, ReadBytes(file).substr(0, 40));
    // The damaged file's message waits for FinishDatabase, as the messages in the two-step
    // start-up do.
    app.BeginDatabase({});
    EXPECT_EQ(app.Elements().Count(), 104);
    EXPECT_EQ(app.Substances().GetSubstanceCount(), 10);
    app.FinishDatabase(prompts, true);
    EXPECT_EQ(prompts.said, std::vector<std::string>{kLoadFailed});
}

TEST_F(DatabaseFlowsTest, FileWithoutDigestKeepsTheStoredOne)
{
    const std::string good = SavedDefaults("");
    // Version 0x10000 has no digest: drop the empty digest's one byte.
    WriteBytes(file, std::string("\x00\x00\x01\x00", 4) + good.substr(5));
    // The stored digest comes from the settings or an earlier load. A file of the old version
    // leaves it unchanged, and the next save writes it out.
    app.SetPasswordDigest("kept");
    ASSERT_TRUE(app.LoadDatabaseFile(file, prompts));
    EXPECT_EQ(app.PasswordDigest(), "kept");
    ASSERT_TRUE(app.SaveDatabaseFile(file, false, prompts));
    const std::string rewritten = ReadBytes(file);
    // The rewrite is in the current version again, with "kept" stored as its digest.
    EXPECT_EQ(rewritten.substr(0, 9), std::string("\x00\x00\x02\x00\x04kept", 9));
}

TEST_F(DatabaseFlowsTest, DamagedFileIsBackedUpBeforeItIsOverwritten)
{
    const std::string damaged = SavedDefaults().substr(0, 300);
    WriteBytes(file, damaged);
    EXPECT_FALSE(app.LoadDatabaseFile(file, prompts));
    // Deleting a substance marks the database as modified, so SaveDatabaseCommand asks to save,
    // and the Yes answer is used for that question.
    app.Substances().DeleteSubstance(0);
    prompts.answers = {PromptAnswer::Yes};
    EXPECT_TRUE(SaveDatabaseCommand(app, prompts));
    auto backup = file;
    backup += ".bak";
    // The backup holds the exact bytes of the damaged file, taken before the save replaced it.
    EXPECT_TRUE(ReadBytes(backup) == damaged);
    EXPECT_TRUE(app.LoadDatabaseFile(file, prompts));
    EXPECT_EQ(app.Substances().GetSubstanceCount(), 9);

    // Once replaced, later saves leave the backup alone.
    std::filesystem::remove(backup);
    // The backup is made only for the file that failed to load. Once it has been replaced, an
    // ordinary save makes no new .bak.
    ASSERT_TRUE(app.SaveDatabaseFile(file, false, prompts));
    EXPECT_FALSE(std::filesystem::exists(backup));
}

TEST_F(DatabaseFlowsTest, UnreadableDigestProtectsAnExistingFile)
{
    // Too short to hold a digest: no password can unlock it.
    WriteBytes(file, std::string("\x00\x00\x02\x00\x05" "ab", 7));
    app.InstallDefaults();
    app.Substances().DeleteSubstance(0);
    // Yes to saving and No to retrying; the single empty password does not match, so the command
    // gives up.
    prompts.answers = {PromptAnswer::Yes, PromptAnswer::No};
    prompts.passwords = {std::string("")};
    EXPECT_FALSE(SaveDatabaseCommand(app, prompts));
    EXPECT_EQ(prompts.said.back(), "Error: database was NOT saved.");
    EXPECT_EQ(ReadBytes(file).size(), 7u);
    // ReadStoredDigest gives this same value for a missing file, as FirstSaveNeedsNoPassword
    // shows.
    EXPECT_EQ(CFlaskwareApp::ReadStoredDigest(file), "pqmvzr");
}

TEST_F(DatabaseFlowsTest, PasswordCheckOnSave)
{
    // The file is saved protected by "secret"; the deletion after it makes the database modified,
    // so a save is wanted.
    SavedDefaults(PasswordDigest("secret"));
    app.Substances().DeleteSubstance(0);
    const std::string before = ReadBytes(file);

    // Wrong, retry, cancel, give up: nothing written, the flags stay.
    prompts.passwords = {std::string("guess"), std::nullopt};
    // The Yes answers the retry question after "guess", and the nullopt password cancels the
    // second dialog.
    prompts.answers = {PromptAnswer::Yes, PromptAnswer::No};
    EXPECT_FALSE(app.SaveDatabaseFile(file, true, prompts));
    EXPECT_TRUE(ReadBytes(file) == before);
    EXPECT_TRUE(app.IsDatabaseModified());
    // The check during a save opens the EnterPassword dialog with an empty digest.
    EXPECT_EQ(prompts.dialogs.front(), std::make_pair(PasswordDialogMode::EnterPassword, std::string()));

    // Through the command: wrong once, then right.
    prompts.said.clear();
    prompts.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
    prompts.passwords = {std::string("guess"), std::string("secret")};
    EXPECT_TRUE(SaveDatabaseCommand(app, prompts));
    // Only these two questions are asked; a correct password adds no message.
    EXPECT_EQ(prompts.said, (std::vector<std::string>{"Save changes to the program database?",
                                                      "Incorrect password, do you wan't to retry?"}));
    EXPECT_FALSE(app.IsDatabaseModified());
    EXPECT_FALSE(ReadBytes(file) == before);

    // Not modified: not even asked.
    prompts.said.clear();
    // An unmodified database makes the command return false without a question.
    EXPECT_FALSE(SaveDatabaseCommand(app, prompts));
    EXPECT_TRUE(prompts.said.empty());
}

TEST_F(DatabaseFlowsTest, FirstSaveNeedsNoPassword)
{
    app.InstallDefaults();
    app.Substances().DeleteSubstance(0);
    prompts.answers = {PromptAnswer::Yes};
    // No file exists yet, so no password dialog is opened, and the new file stores an empty
    // digest.
    EXPECT_TRUE(SaveDatabaseCommand(app, prompts));
    EXPECT_TRUE(prompts.dialogs.empty());
    EXPECT_EQ(CFlaskwareApp::ReadStoredDigest(file), "");
    EXPECT_EQ(CFlaskwareApp::ReadStoredDigest(folder / "missing.dat"), "pqmvzr");
}

TEST_F(DatabaseFlowsTest, ChangePasswordSavesWithoutTheOldPassword)
{
    SavedDefaults(PasswordDigest("old"));
    app.Substances().DeleteSubstance(0);
    // Answered No, the command opens no password dialog and changes nothing.
    prompts.answers = {PromptAnswer::No};
    ChangePasswordCommand(app, prompts);
    EXPECT_TRUE(prompts.dialogs.empty());

    prompts.answers = {PromptAnswer::Yes};
    prompts.passwords = {std::string("new")};
    // The ChangePassword dialog gets the old digest to check against, and saving with the new
    // digest clears the modified flag.
    ChangePasswordCommand(app, prompts);
    EXPECT_EQ(prompts.dialogs.back(),
              std::make_pair(PasswordDialogMode::ChangePassword, PasswordDigest("old")));
    EXPECT_EQ(CFlaskwareApp::ReadStoredDigest(file), PasswordDigest("new"));
    EXPECT_FALSE(app.IsDatabaseModified());

    // Removing the password, then setting a first one.
    prompts.passwords = {std::string("")};
    // An empty new password stores an empty digest. The next change then opens the NewPassword
    // dialog, since there is no old password to ask for.
    ChangePasswordCommand(app, prompts);
    EXPECT_EQ(CFlaskwareApp::ReadStoredDigest(file), "");
    prompts.passwords = {std::string("first")};
    ChangePasswordCommand(app, prompts);
    EXPECT_EQ(prompts.dialogs.back().first, PasswordDialogMode::NewPassword);
    EXPECT_EQ(CFlaskwareApp::ReadStoredDigest(file), PasswordDigest("first"));
}

TEST_F(DatabaseFlowsTest, PathDialogOk)
{
    SavedDefaults();
    const FilePath elsewhere(folder / "elsewhere.dat");

    // A new path: protect? Cancel keeps the dialog open; No saves there.
    prompts.answers = {PromptAnswer::Cancel};
    // Cancel on the protect question keeps the dialog open and creates no file.
    EXPECT_EQ(AcceptDatabasePath(app, elsewhere, prompts), PathDialogOutcome::KeepOpen);
    EXPECT_FALSE(std::filesystem::exists(elsewhere.Native()));
    prompts.answers = {PromptAnswer::No};
    EXPECT_EQ(AcceptDatabasePath(app, elsewhere, prompts), PathDialogOutcome::ClosedWithOk);
    EXPECT_EQ(app.Settings().DatabasePath(), elsewhere);

    // An existing file read instead of overwritten.
    prompts.answers = {PromptAnswer::No};
    // A path whose file exists and loads is read in, and it becomes the database path without
    // being overwritten.
    EXPECT_EQ(AcceptDatabasePath(app, file, prompts), PathDialogOutcome::ClosedWithOk);
    EXPECT_EQ(app.Settings().DatabasePath(), FilePath(file));

    // An existing file that cannot be read: defaults, path unchanged.
    const std::filesystem::path broken = folder / "broken.dat";
    WriteBytes(broken, "junk");
    prompts.said.clear();
    prompts.answers = {PromptAnswer::No};
    // A file that exists but fails to load closes the dialog without OK and leaves the earlier
    // path set. The said list shows this case to the user.
    EXPECT_EQ(AcceptDatabasePath(app, broken, prompts), PathDialogOutcome::Closed);
    EXPECT_EQ(prompts.said.back(), "Database path not changed.");
    EXPECT_EQ(app.Settings().DatabasePath(), FilePath(file));

    // Overwriting a protected file needs its password (change form).
    app.SetPasswordDigest(PasswordDigest("p"));
    // Makes elsewhere a file protected by "p"; the checks below show that choosing it again needs
    // that password.
    ASSERT_TRUE(app.SaveDatabaseFile(elsewhere, false, prompts));
    prompts.answers = {PromptAnswer::Yes};
    prompts.passwords = {std::nullopt};
    EXPECT_EQ(AcceptDatabasePath(app, elsewhere, prompts), PathDialogOutcome::KeepOpen);
    prompts.answers = {PromptAnswer::Yes};
    prompts.passwords = {std::string("q")};
    // Giving "q" in the change dialog replaces the file's digest with that of "q".
    EXPECT_EQ(AcceptDatabasePath(app, elsewhere, prompts), PathDialogOutcome::ClosedWithOk);
    EXPECT_EQ(prompts.dialogs.back(),
              std::make_pair(PasswordDialogMode::ChangePassword, PasswordDigest("p")));
    EXPECT_EQ(CFlaskwareApp::ReadStoredDigest(elsewhere), PasswordDigest("q"));

    // A folder that cannot take the file.
    prompts.said.clear();
    prompts.answers = {PromptAnswer::No};
    // The missing folder "no" is not created; the dialog stays open, and the message adds the
    // system's text for ENOENT.
    EXPECT_EQ(AcceptDatabasePath(app, folder / "no" / "x.dat", prompts),
              PathDialogOutcome::KeepOpen);
    EXPECT_EQ(prompts.said.back(), "Can't save the database at specified location.\n" +
                                       std::generic_category().message(ENOENT));
}

// A save that fails says why, as the system said it.
TEST_F(DatabaseFlowsTest, FailedSaveGivesTheSystemsReason)
{
    app.InstallDefaults();
    const auto missing = folder / "gone";
    // The folder "gone" is never created, so the save fails, whereas the CLI's "db add" makes the
    // default data folder.
    app.Settings().SetDatabasePath(FilePath(missing / "lab.dat"));
    app.Substances().DeleteSubstance(0);
    prompts.answers = {PromptAnswer::Yes};
    EXPECT_FALSE(SaveDatabaseCommand(app, prompts));
    EXPECT_EQ(prompts.said.back(),
              "Error: database was NOT saved.\n" + std::generic_category().message(ENOENT));
    // The failed save keeps the modified flag, so the changes are not lost.
    EXPECT_TRUE(app.IsDatabaseModified());
}

// Every file the program keeps, in a data folder and under names with
// accents, ß, a CJK character and a space: each reaches the file of exactly
// that name, and the settings keep the real path.
TEST_F(DatabaseFlowsTest, EveryFileWorksUnderNamesWithAnyCharacter)
{
    for (const std::string& name : test::NonAsciiNames()) {
        SCOPED_TRACE(name);
        // The name is used twice over, as a folder inside a folder, so both path parts carry the
        // unusual characters.
        const FilePath data = FilePath(folder).Child(name).Child(name);
        MemorySettingsStore settings;
        CSolvoApp named(settings, DataFolder(data));
        ASSERT_TRUE(named.Data().EnsureExists());
        // After the unit labels and the template have been read, units.txt and template.txt both
        // exist in the data folder, and the template equals a default-constructed one.
        named.ReadUnitLabels();
        EXPECT_EQ(RecipeTemplate::Load(named.Data().File(DataFolder::kTemplateFile)),
                  RecipeTemplate());
        EXPECT_TRUE(std::filesystem::is_regular_file(data.Child("units.txt").Native()));
        EXPECT_TRUE(std::filesystem::is_regular_file(data.Child("template.txt").Native()));

        // The database at the default path and at a path the user chose.
        named.InstallDefaults();
        ASSERT_TRUE(named.SaveDatabaseFile(named.DatabaseFilePath(), false, prompts));
        const FilePath chosen = data.Child(name + ".dat");
        prompts.answers = {PromptAnswer::No};
        ASSERT_EQ(AcceptDatabasePath(named, chosen, prompts), PathDialogOutcome::ClosedWithOk);
        // The settings store keeps the chosen path as UTF-8 text under Settings/DatabasePath.
        EXPECT_EQ(settings.ReadString("Settings", "DatabasePath", ""), chosen.Utf8());
        EXPECT_EQ(named.DatabaseFilePath(), chosen);
        EXPECT_TRUE(named.LoadDatabaseFile(chosen, prompts));
        // Over an existing file the user is asked before anything is replaced.
        prompts.said.clear();
        prompts.answers = {PromptAnswer::Cancel};
        // The default file exists by now, so choosing it asks one question, and Cancel keeps the
        // dialog open.
        EXPECT_EQ(AcceptDatabasePath(named, named.Data().File(DataFolder::kDefaultDatabaseFile),
                                     prompts),
                  PathDialogOutcome::KeepOpen);
        EXPECT_EQ(prompts.said.size(), 1u);

        // A damaged file is kept as .bak beside it before it is replaced.
        WriteBytes(chosen.Native(), "junk");
        EXPECT_FALSE(named.LoadDatabaseFile(chosen, prompts));
        ASSERT_TRUE(named.SaveDatabaseFile(chosen, false, prompts));
        // WithSuffix(".bak") adds the suffix to the full name, giving name.dat.bak beside the
        // file.
        EXPECT_EQ(ReadBytes(chosen.WithSuffix(".bak").Native()), "junk");

        CSolvoDoc solution;
        const FilePath sln = data.Child(name + ".sln");
        ASSERT_TRUE(solution.WriteFile(sln, named.Elements()));
        EXPECT_EQ(CSolvoDoc().ReadFile(sln, named.Elements()).status, CSolvoDoc::ReadStatus::Read);

        // The listing must hold exactly these six names, so a file written under a differently
        // encoded form of the name would fail the check.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data.Native()))
            names.push_back(FilePath(entry.path().filename()).Utf8());
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected = {"Solvodatabase.dat", "template.txt", "units.txt",
                                             name + ".dat", name + ".dat.bak", name + ".sln"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
    }
}

} // namespace
} // namespace solvo
