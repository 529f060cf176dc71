#pragma once

#include "app/CMainFrame.h"
#include "app/CSolvoApp.h"
#include "app/QtSettingsStore.h"
#include "app/RecentFileList.h"

#include <QObject>
#include <QString>

#include <memory>

namespace solvo {

class DocumentManager;
class HelpCommands;

/// Runs Solvo's start-up and shut-down around the Qt event loop: it owns the
/// settings store, the application object, the main window and the open
/// solutions.
class SolvoApplication {
public:
    SolvoApplication();
    ~SolvoApplication();

    /// Start-up, in order: settings, recent files, the program database's
    /// element table, main window, unit labels, then the solution file
    /// named on the command line or a new solution, and the main window
    /// shown. False when the named file cannot be opened: the program then
    /// ends. The program database is read meanwhile (on the first run the
    /// built-in one, written to the data folder; the built-in one after a
    /// message when a file cannot be loaded); once it is, the event loop
    /// finishes the start: the database's messages, then on the first run
    /// after installation the tutorial, otherwise the tip of the day unless
    /// the user turned it off.
    bool Start(const QString& fileToOpen = {});
    /// Whether the start is finished (the tutorial or the tip of the day
    /// shown and closed).
    bool Started() const { return started_; }
    /// The end of the program: the last values go back to the settings store.
    void Finish();

    CSolvoApp& App() { return app_; }
    CMainFrame* MainFrame() { return mainFrame_.get(); }
    DocumentManager* Documents() { return documents_; }
    HelpCommands* Help() { return help_; }

private:
    /// Shut-down's questions: every modified solution, then the program
    /// database whatever the answers; false when a solution question was
    /// cancelled.
    bool MayQuit();
    void FinishStart();

    QtSettingsStore store_;
    // Outlives the application object, which waits for its database read to
    // end: the read's word that it is done always has somewhere to go.
    QObject startUp_;
    CSolvoApp app_;
    RecentFileList recentFiles_;
    std::unique_ptr<CMainFrame> mainFrame_;
    DocumentManager* documents_ = nullptr;
    HelpCommands* help_ = nullptr;
    bool startFinishing_ = false;
    bool started_ = false;
};

} // namespace solvo
