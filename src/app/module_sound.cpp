/*
 * Loads a sound module library off the main thread and plays cues through the Sound it creates.
 * start_loading runs library_.load() on loader_, which posts finish_loading to receiver_'s thread
 * with a queued call. finish_loading joins the thread, resolves the entry point and sets state_ to
 * ready or failed. Until then play keeps only the latest cue.
 */
#include "app/module_sound.h"

#include "sound/sound_module.h"

#include <QApplication>
#include <QFileInfo>
#include <QMetaObject>

#include <system_error>
#include <utility>

namespace quorvex {

QString first_existing_file(const QStringList& files)
{
    for (const QString& file : files)
        if (QFileInfo(file).isFile())
            return file;
    // An empty result is what the constructor treats as no module.
    return {};
}

ModuleSound::ModuleSound(QString module_file, std::filesystem::path working_directory)
    : working_directory_(std::move(working_directory))
{
    // Resolving every symbol at load keeps that work on the loading thread;
    // Qt Multimedia does not survive being unloaded.
    library_.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    if (!module_file.isEmpty())
        library_.setFileName(module_file);
}

ModuleSound::~ModuleSound()
{
    if (loader_.joinable())
        loader_.join();
}

void ModuleSound::start_loading()
{
    if (state_ != State::waiting)
        return;
    if (library_.fileName().isEmpty()) {
        // With no module file there is nothing to load; finish_loading(false) makes the run silent
        // at once.
        finish_loading(false);
        return;
    }
    state_ = State::loading;
    try {
        loader_ = std::thread([this] {
            const bool loaded = library_.load();
            QMetaObject::invokeMethod(&receiver_, [this, loaded] { finish_loading(loaded); }, Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        // No thread to be had: load it here.
        finish_loading(library_.load());
    }
}

void ModuleSound::finish_loading(bool loaded)
{
    // The loader posts its result as its last step, so this join waits only for it to return.
    if (loader_.joinable())
        loader_.join();
    const auto entry = loaded ? reinterpret_cast<SoundModuleEntry>(library_.resolve(sound_module_entry_name)) : nullptr;
    if (entry)
        sound_.reset(entry(working_directory_));
    if (!sound_) {
        qWarning("Quorvex plays without sound: %s",
                 library_.fileName().isEmpty() ? "its sound module is not installed"
                                               : qPrintable(library_.errorString()));
        state_ = State::failed;
        // A cue waiting from the load is dropped; later cues return at once.
        waiting_cue_.reset();
        return;
    }
    state_ = State::ready;
    if (waiting_cue_)
        sound_->play(*std::exchange(waiting_cue_, std::nullopt));
}

void ModuleSound::play(Cue cue)
{
    switch (state_) {
    case State::ready:
        sound_->play(cue);
        return;
    case State::failed:
        return;
    case State::waiting:
    case State::loading:
        waiting_cue_ = cue;
        // While loading this does nothing more, and the newest cue replaces any earlier one.
        start_loading();
        return;
    }
}

void ModuleSound::beep()
{
    // The system's beep needs no sound module.
    QApplication::beep();
}

}  // namespace quorvex
