#pragma once

#include "app/screen.h"

class QLabel;

namespace quorvex {

// The last screen: a goodbye and an Exit that ends the program.
class Good_bye_form final : public Screen {
    Q_OBJECT
public:
    explicit Good_bye_form(AppContext& context);

    void load() override;

protected:
    // There is no close box; should the window be closed some other way, the
    // program ends rather than running on without a window.
    void close_box(QCloseEvent* event) override;

private:
    void exit_clicked();

    QLabel* goodbye_label_;
};

}  // namespace quorvex
