#pragma once

#include "app/screen.h"

namespace quorvex {

// The choice of operation for the basic warm-up, opened over the welcome screen.
class basic_warmup_selection_form final : public Screen {
    Q_OBJECT
public:
    explicit basic_warmup_selection_form(AppContext& context);

private:
    void operation_clicked(int index);
};

}  // namespace quorvex
