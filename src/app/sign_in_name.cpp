#include "app/sign_in_name.h"

#include "records/score_file.h"

namespace quorvex {

NewPlayerName check_new_player_name(const QString& as_typed, std::span<const std::string> roster)
{
    // Blanks around a name are never meant: a space that left the splash
    // screen, or one typed by mistake, would give an invisible player.
    const QString typed = as_typed.trimmed();
    if (typed.isEmpty())
        return {NameProblem::empty, {}};
    std::string full_name = typed.toStdString();
    if (!name_can_be_stored(full_name))
        return {typed.contains(QLatin1Char('"')) ? NameProblem::quotation_mark : NameProblem::cannot_be_stored, {}};
    // Compared as it will be stored: text that UTF-8 cannot carry (a lone
    // surrogate) changes on the way, and could then match a roster name.
    const QString lowered = QString::fromStdString(full_name).toLower();
    for (const std::string& name : roster)
        if (QString::fromStdString(name).toLower() == lowered)
            return {NameProblem::already_used, {}};
    return {NameProblem::none, std::move(full_name)};
}

}  // namespace quorvex
