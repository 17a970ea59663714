/*
 * A help-style screen that charts the signed-in player's progress. load reads the score file once
 * into a ProgressCollector and enables only the mode buttons whose mode has games. It then shows
 * the mode of the last game played. show_mode rebuilds the legend and hands the Progress to the
 * chart. Legend entry i takes its swatch from ProgressChart::line_colour(i), so it matches line i.
 */
#include "records/progress_window.h"

#include "app/game_state.h"
#include "app/look.h"
#include "app/services.h"
#include "records/progress_chart.h"
#include "records/score_file.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QListWidget>
#include <QPixmap>
#include <QRadioButton>

#include <cmath>

namespace quorvex {

namespace {

constexpr QSize window_size(720, 500);
constexpr int legend_width = 196;

// A solid 14-pixel square, used as the legend entry's icon.
QIcon swatch(const QColor& colour)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

}  // namespace

ProgressWindow::ProgressWindow(AppContext& context)
    : HelpScreen(context, {"progress_window", QT_TRANSLATE_NOOP("quorvex::HelpScreen", "Progress Chart"),
                           "trophy.svg", "ok_command", QT_TRANSLATE_NOOP("quorvex::HelpScreen", "OK"), window_size})
{
    auto* modes = new QWidget(surface());
    modes->setObjectName(QStringLiteral("mode_row"));
    auto* mode_layout = new QHBoxLayout(modes);
    mode_layout->setContentsMargins(0, 0, 0, 0);
    mode_layout->setSpacing(16);
    player_label_ = make_label(modes, "player_label", QString(), arial(12, true));
    player_label_->setWordWrap(false);
    set_text_colour(player_label_, heading_blue);
    // A stretch of 1 lets the name take the spare width and pushes the buttons to the right.
    mode_layout->addWidget(player_label_, 1);
    ten_problem_button_ = new QRadioButton(tr("Ten Problem Games"), modes);
    ten_problem_button_->setObjectName(QStringLiteral("ten_problem_button"));
    time_trial_button_ = new QRadioButton(tr("Time Trial Games"), modes);
    time_trial_button_->setObjectName(QStringLiteral("time_trial_button"));
    for (QRadioButton* button : {ten_problem_button_, time_trial_button_}) {
        button->setFont(arial(10, true));
        // A mode without games stays readable on the cyan.
        QPalette palette = button->palette();
        palette.setColor(QPalette::Disabled, QPalette::WindowText, colour::gray);
        button->setPalette(palette);
        button->setCursor(Qt::PointingHandCursor);
        mode_layout->addWidget(button);
    }
    add_body_part(modes);

    auto* charts = new QWidget(surface());
    charts->setObjectName(QStringLiteral("chart_row"));
    auto* chart_layout = new QHBoxLayout(charts);
    chart_layout->setContentsMargins(0, 0, 0, 0);
    chart_layout->setSpacing(8);
    chart_ = new ProgressChart(charts);
    chart_layout->addWidget(chart_, 1);
    legend_ = new QListWidget(charts);
    legend_->setObjectName(QStringLiteral("legend"));
    legend_->setFont(arial(9));
    legend_->setFixedWidth(legend_width);
    legend_->setSelectionMode(QAbstractItemView::NoSelection);
    legend_->setFocusPolicy(Qt::NoFocus);
    legend_->setWordWrap(true);
    legend_->setSpacing(2);
    chart_layout->addWidget(legend_);
    add_body_part(charts, 1);

    // clicked fires only for user clicks, not for setChecked, so show_mode checking a button does
    // not call itself again.
    connect(ten_problem_button_, &QRadioButton::clicked, this, [this] { show_mode(false); });
    connect(time_trial_button_, &QRadioButton::clicked, this, [this] { show_mode(true); });
}

void ProgressWindow::load()
{
    HelpScreen::load();
    const std::string& player = state().player_full_name;
    // A fresh collector on each load keeps records from an earlier opening from being counted
    // twice.
    games_.emplace(player);
    // One pass over the file that keeps this player's games alone.
    const bool read = for_each_record(services().working_directory, [this](const RecordView& record) {
        games_->add(record.player, record.date, record.game, record.time_trial, record.score);
    });
    if (!read)
        games_.emplace(player);  // a file that fails part way shows no games, as an unreadable one

    player_label_->setText(player.empty() ? QString() : QString::fromStdString(player));
    // Each button stays usable only when its mode has games.
    ten_problem_button_->setEnabled(games_->played(false));
    time_trial_button_->setEnabled(games_->played(true));
    show_mode(games_->last_time_trial());
}

void ProgressWindow::show_mode(bool time_trial)
{
    (time_trial ? time_trial_button_ : ten_problem_button_)->setChecked(true);
    Progress progress = games_->progress(time_trial);
    legend_->clear();
    for (std::size_t i = 0; i < progress.lines.size(); ++i) {
        const ProgressLine& line = progress.lines[i];
        // An average of 1149.7 is shown as 1149, because it is floored rather than rounded.
        const QString text = tr("%1\naverage %2, %3")
                                 .arg(QString::fromStdString(game_title(line.game_number)))
                                 .arg(static_cast<long long>(std::floor(line.average)))
                                 .arg(QString::fromStdString(band_caption(line.rank, time_trial)));
        legend_->addItem(new QListWidgetItem(swatch(ProgressChart::line_colour(static_cast<int>(i))), text));
    }
    // The Progress is moved only after the legend has read its lines.
    chart_->set_progress(std::move(progress));
}

void ProgressWindow::button_clicked()
{
    // Plays the cue before the window closes.
    cue(Cue::musica);
    close_by_program();
}

}  // namespace quorvex
