/*
 * Plays the game's sound cues through Qt sound effects, creating one effect per cue on the first
 * play rather than at construction. cue_source picks each effect's file, play stops whichever
 * effect last played before starting another, and beep goes straight to the application's system
 * beep.
 */
#include "sound/qt_sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace quorvex {

QUrl cue_source(const std::filesystem::path& working_directory, Cue cue)
{
    const std::string_view name = cue_file_name(cue);
    const QFileInfo local(QString::fromStdString((working_directory / name).string()));
    if (local.isFile())
        return QUrl::fromLocalFile(local.absoluteFilePath());
    // The cue's file name is appended unchanged, so the built-in resource has the same name as the
    // local file it stands in for.
    return QUrl(QStringLiteral("qrc:/sounds/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

QtSound::QtSound(std::filesystem::path working_directory)
    : working_directory_(std::move(working_directory))
{
}

QtSound::~QtSound() = default;

void QtSound::load()
{
    // Set before the device check so that a machine without outputs is checked only once; effects_
    // then stays all null and every play returns early.
    loaded_ = true;
    // Without an audio output the game plays silently: nothing to load.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    for (Cue cue : all_cues()) {
        auto effect = std::make_unique<QSoundEffect>();
        effect->setSource(cue_source(working_directory_, cue));
        effects_[static_cast<std::size_t>(cue)] = std::move(effect);
    }
}

void QtSound::play(Cue cue)
{
    if (!loaded_)
        load();
    QSoundEffect* effect = effects_[static_cast<std::size_t>(cue)].get();
    if (!effect)
        return;
    if (playing_ && playing_ != effect)
        playing_->stop();
    playing_ = effect;
    // A file that failed to load leaves its effect in the error state.
    if (effect->status() != QSoundEffect::Error)
        effect->play();
}

void QtSound::beep()
{
    QApplication::beep();
}

}  // namespace quorvex
