#pragma once

#include <memory>
#include <string>

#include "desktop/FolderLock.h"
#include "desktop/Options.h"

namespace desktop {

class JavaSide;

/// Gives the game its folders, its store, its Java side and its view, and takes it through its
/// life cycle. Time and input come from whoever owns the host. A process can have only one.
class Host {
public:
    /// The settings store, in the data folder.
    static constexpr const char* kStoreFile = "Settings.db";

    /// Launches the game. Null, after one line that says why, when it cannot run.
    static std::unique_ptr<Host> start(const Options& options);
    ~Host();

    /// Each does nothing when the game is there already.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return m_inBackground; }

    /// Returns once the Java side and the background jobs have posted all they have to post.
    void waitForOtherThreads();

private:
    Host();

    /// These return what went wrong, if anything.
    std::string openFolders(const Options& options);
    std::string launch(const Options& options);

    FolderLock m_lock;
    std::unique_ptr<JavaSide> m_java;
    bool m_inBackground = false;
};

}  // namespace desktop
