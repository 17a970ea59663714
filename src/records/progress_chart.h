#pragma once

#include "records/progress.h"

#include <QColor>
#include <QWidget>

namespace quorvex {

// The player's scores of one mode over time: the rank bands of that mode
// behind, one line per game and level, and each line's average of its last
// ten games as a dashed stretch over those games.
class ProgressChart final : public QWidget {
    Q_OBJECT
public:
    explicit ProgressChart(QWidget* parent);

    void set_progress(Progress progress);
    const Progress& progress() const { return progress_; }

    // The colour of the line at `index` in Progress::lines; the legend uses it too.
    static QColor line_colour(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Progress progress_;
};

}  // namespace quorvex
