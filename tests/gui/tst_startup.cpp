/*
 * Checks how the application starts and exits by driving it through the fixture's StartFully and
 * answering each message box with MessageBoxAnswers, which replies in the given order and records
 * every text it answered. Each test builds its own SolvoApplication, starts it, checks the
 * outcome, and calls Finish. QSettings is shared by every application instance and every test, so
 * a value written in one step is seen by the next start. The init slot turns the start-up tip off
 * so that no extra modal dialog takes one of the prepared answers.
 */
#include "GuiTestFixture.h"

#include "app/CMainFrame.h"
#include "app/SolvoApplication.h"
#include "solution/DocumentManager.h"
#include "solution/SolvoDocument.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Builds the database path a start uses when no path is stored, under the user's writable generic
// data location, so the test checks the same file the application writes.
QString DefaultDatabaseFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Flaskware/Solvo/Solvodatabase.dat"));
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // The tip of the day that a start would show is tested on its own;
    // here it would only stand in the way of the questions asked.
    void init() { QSettings().setValue(QStringLiteral("Settings/ShowTipOfTheDay"), 0); }

    void first_run_shows_the_tutorial_once()
    {
        // FirstRun set to 1 makes the start open the tutorial, and the start must then store 0 so
        // the tutorial shows only once.
        QSettings().setValue(QStringLiteral("Settings/FirstRun"), 1);
        solvo::SolvoApplication solvo;
        QVERIFY(solvo::test::StartFully(solvo));
        QCOMPARE(QSettings().value(QStringLiteral("Settings/FirstRun")).toInt(), 0);
        // The tutorial is found by its visible window title among the top-level widgets, not by
        // its type.
        const auto windows = QApplication::topLevelWidgets();
        const bool tutorialShown = std::any_of(windows.begin(), windows.end(), [](QWidget* w) {
            return w->isVisible() && w->windowTitle().contains(QStringLiteral("Your first solution"));
        });
        QVERIFY(tutorialShown);
        solvo.Finish();
    }

    void exit_asks_for_documents_then_database_even_after_cancel()
    {
        solvo::SolvoApplication solvo;
        QVERIFY(solvo::test::StartFully(solvo));
        // Marking the active document edited and adding an element gives exit two separate things
        // to ask about: the document first, then the database.
        solvo.Documents()->ActiveDocument()->Edited();
        solvo.App().Elements().AddEntry("Cit", "", "", 189.1, 1);

        {
            // Cancel answers the document question and No the database question. The second
            // recorded text shows that the database is still asked about after the cancel, while
            // close returns false.
            solvo::test::MessageBoxAnswers answers({QMessageBox::Cancel, QMessageBox::No});
            QVERIFY(!solvo.MainFrame()->close());
            QCOMPARE(answers.Texts(), QStringList({QStringLiteral("Save changes to Solvo1?"),
                                                   QStringLiteral("Save changes to the program database?")}));
        }
        QVERIFY(solvo.MainFrame()->isVisible());

        {
            // Answering No to both questions lets close succeed, and the two questions are asked
            // again.
            solvo::test::MessageBoxAnswers answers({QMessageBox::No, QMessageBox::No});
            QVERIFY(solvo.MainFrame()->close());
            QCOMPARE(answers.Texts().size(), 2);
        }
        solvo.Finish();
    }

    void first_start_writes_the_built_in_database_without_a_word()
    {
        const QString file = DefaultDatabaseFile();
        // QFile::remove fails on a missing file, so this test needs the default database file to
        // be present beforehand.
        QVERIFY(QFile::remove(file));
        {
            solvo::SolvoApplication solvo;
            // The Ok answer only stands ready; the empty Texts list proves that no message box
            // appeared.
            solvo::test::MessageBoxAnswers answers({QMessageBox::Ok});
            QVERIFY(solvo::test::StartFully(solvo));
            QVERIFY(answers.Texts().isEmpty());
            // The built-in database holds 10 substances.
            QCOMPARE(solvo.App().Substances().GetSubstanceCount(), 10);
            solvo.Finish();
        }
        // After Finish the default file exists and is not empty.
        QVERIFY(QFileInfo(file).size() > 0);

        // The next start reads that file as any other.
        solvo::SolvoApplication next;
        solvo::test::MessageBoxAnswers answers({QMessageBox::Ok});
        QVERIFY(solvo::test::StartFully(next));
        QVERIFY(answers.Texts().isEmpty());
        next.Finish();
    }

    void a_missing_database_the_user_chose_is_reported_not_created()
    {
        QTemporaryDir folder;
        const QString chosen = folder.filePath(QStringLiteral("share/lab.dat"));
        // The chosen path lies in a subfolder that does not exist, so the start must report the
        // file as missing rather than create it.
        QSettings().setValue(QStringLiteral("Settings/DatabasePath"), chosen);
        {
            solvo::SolvoApplication solvo;
            solvo::test::MessageBoxAnswers answers({QMessageBox::Ok});
            QVERIFY(solvo::test::StartFully(solvo));
            QCOMPARE(answers.Texts(),
                     QStringList({QStringLiteral("Can't open program database file.\n"
                                                 "Program will start with a limited database.")}));
            solvo.Finish();
        }
        // Removing the key returns later tests to the default database path.
        QSettings().remove(QStringLiteral("Settings/DatabasePath"));
        // The start did not create the missing share folder.
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("share"))));
    }

    void a_file_that_cannot_be_read_ends_the_start()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("cut.sln"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Writes a few bytes that Start cannot read as a solution file.
        file.write(QByteArray("\x01\x00\x01\x00\x05", 5));
        file.close();

        solvo::SolvoApplication solvo;
        solvo::test::MessageBoxAnswers answers({QMessageBox::Ok});
        // Start is called directly with the file path. It returns false after one message box.
        QVERIFY(!solvo.Start(path));
        QCOMPARE(answers.Texts(), QStringList({QStringLiteral("Unexpected file format.")}));
        solvo.Finish();
    }
};

SOLVO_GUI_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
