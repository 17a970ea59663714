#pragma once

#include "core/sound.h"

#include <QLibrary>
#include <QObject>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

namespace quorvex {

// The first of the files that exists, or an empty string.
QString first_existing_file(const QStringList& files);

// The sound system, from a module loaded once the game runs: Qt Multimedia
// and the audio libraries behind it take longer to load than the rest of the
// game, and the first window should not wait for them. Silent until the
// module is ready, and for the whole run when it cannot be loaded. Of the
// cues asked for while it loads, the last one plays once it is ready (the
// splash screen's drum roll comes that early); one cue replaces another
// anyway.
class ModuleSound final : public Sound {
public:
    enum class State { waiting, loading, ready, failed };

    // `module_file` is an absolute path fixed by the program; empty when no
    // module was found, which means silence.
    ModuleSound(QString module_file, std::filesystem::path working_directory);
    ~ModuleSound() override;  // waits for a load under way
    ModuleSound(const ModuleSound&) = delete;
    ModuleSound& operator=(const ModuleSound&) = delete;

    // Loads the module on a thread of its own; the event loop then makes it
    // ready. Later calls do nothing. The first cue starts it too.
    void start_loading();
    State state() const { return state_; }

    void play(Cue cue) override;
    void beep() override;

private:
    void finish_loading(bool loaded);

    QLibrary library_;
    std::filesystem::path working_directory_;
    State state_ = State::waiting;
    std::unique_ptr<Sound> sound_;
    std::optional<Cue> waiting_cue_;
    std::thread loader_;
    QObject receiver_;  // hands the end of the load to the event loop
};

}  // namespace quorvex
