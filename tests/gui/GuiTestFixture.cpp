/*
 * Shared setup for GUI tests. The fixture points the XDG config, data and runtime directories into
 * its own root, runs Qt offscreen, and writes a default database there, so a started app reads
 * only files the test created. The helpers answer expected message boxes from a queue, fail on a
 * modal dialog left open, start the app and wait for it to report started, clear unsaved flags
 * before finishing, and find buttons by their text.
 */
#include "GuiTestFixture.h"

#include "app/CSolvoApp.h"
#include "app/DatabasePrompts.h"
#include "app/MemorySettingsStore.h"
#include "app/PathConversion.h"
#include "solution/DocumentManager.h"
#include "solution/SolvoDocument.h"

#include <QApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QTimer>
#include <QtTest>

namespace solvo::test {

namespace {

// Answers No to every question and returns no password, so saving the database during setup never
// waits on a user.
class NoPrompts final : public DatabasePrompts {
public:
    void ShowMessage(std::string_view, PromptIcon) override {}
    PromptAnswer Ask(std::string_view, PromptButtons, PromptIcon) override
    {
        return PromptAnswer::No;
    }
    std::optional<std::string> RunPasswordDialog(PasswordDialogMode, std::string_view) override
    {
        return std::nullopt;
    }
};

} // namespace

GuiTestFixture::GuiTestFixture()
{
    // All three XDG paths point inside root_, so the config, data and runtime files of a run stay
    // there.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root_.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root_.filePath(QStringLiteral("data"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root_.filePath(QStringLiteral("runtime"))));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QDir().mkpath(root_.filePath(QStringLiteral("runtime")));
    // The runtime directory gets owner-only permissions, as the XDG base directory rules expect of
    // it.
    QFile::setPermissions(root_.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QString dataFolder = root_.filePath(QStringLiteral("data/Flaskware/Solvo"));
    QDir().mkpath(dataFolder);
    MemorySettingsStore store;
    CSolvoApp app(store, DataFolder(ToFilePath(dataFolder)));
    app.InstallDefaults();
    NoPrompts prompts;
    // Writes the default database file before any test starts the app, using prompts that decline
    // everything.
    app.SaveDatabaseFile(app.DatabaseFilePath(), false, prompts);
}

MessageBoxAnswers::MessageBoxAnswers(std::deque<QMessageBox::StandardButton> answers)
    : answers_(std::move(answers))
{
    // The timer is parented to this object, so the polling stops when the answers object is
    // destroyed.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Does nothing until a message box is the active modal widget and answers remain; other
        // dialogs are left alone.
        if (!box || answers_.empty())
            return;
        texts_ << box->text();
        // Records the box's text and clicks the next answer; if the box has no such button it is
        // rejected instead, and the answer is used up either way.
        QAbstractButton* button = box->button(answers_.front());
        answers_.pop_front();
        if (button)
            button->click();
        else
            box->reject();
    });
    timer->start(20);
}

void GuiTestFixture::WatchForModalDialogs()
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [] {
        // The same modal widget seen on two ticks in a row, 3 seconds apart, counts as left open;
        // seen is static, so every installed watcher shares it.
        static QWidget* seen = nullptr;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal == seen) {
            QWARN(qPrintable(QStringLiteral("unexpected modal dialog: ") + modal->windowTitle()));
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            QFAIL("an unexpected modal dialog was left open");
        }
        seen = modal;
    });
    timer->start(3000);
}

bool StartFully(SolvoApplication& solvo, const QString& file)
{
    // Waits up to 10 seconds after a successful Start; a failed Start returns false at once.
    return solvo.Start(file) && QTest::qWaitFor([&solvo] { return solvo.Started(); }, 10000);
}

StartedSolvo::StartedSolvo()
{
    StartFully(solvo);
}

StartedSolvo::~StartedSolvo()
{
    // Clears the modified flags of every document and of the substance list, so Finish meets no
    // unsaved changes.
    for (SolvoDocument* document : solvo.Documents()->Documents())
        document->Data().SetModified(false);
    solvo.App().Substances().SetModified(false);
    solvo.Finish();
}

QPushButton* ButtonWithText(const QWidget& parent, const QString& text)
{
    // findChildren searches all descendants; the first button whose text matches exactly is
    // returned, or null if none does.
    for (QPushButton* button : parent.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace solvo::test
