/*
 * Builds the strings of the place and report windows from a Place or an ExpeditionReport. Every
 * method is static and works from its arguments alone, so the text follows the language, level and
 * loaded cartridges the caller passes. Numbers that need to stand out are wrapped in colour tags
 * inside the text itself. ReportBody is the largest: it gathers whole lines in a list, leaves out
 * those with nothing to tell, and joins them at the end, using Duration, Join and LeftBehind for
 * the pieces.
 */
#include "expeditions/ExpeditionText.h"

#include "expeditions/Place.h"
#include "state/PlayerData.h"

namespace {
// A no-break space before a loss, so a line never breaks between a name and its "−2".
constexpr const char* kBeforeLoss = "\u00a0−";

// An empty list gives an empty text, which ReportBody relies on when it tests the list before
// adding a heading.
std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& p : parts)
        text += (text.empty() ? "" : ", ") + p;
    return text;
}
}  // namespace

const std::string& ExpeditionText::Name(const Place& place, const std::string& language) {
    return PlayerData::Data::IsRussian(language) ? place.nameRus : place.nameEng;
}

// 200 minutes give "3 h 20 min", 180 give "3 h" and 45 give "45 min".
std::string ExpeditionText::Duration(int minutes, const std::string& language) {
    const bool rus = PlayerData::Data::IsRussian(language);
    const int h = minutes / 60;
    const int m = minutes % 60;
    std::string text;
    if (h > 0) text += std::to_string(h) + (rus ? " ч" : " h");
    // With no hours the minutes are written even when they are 0, so a duration of 0 reads "0 min"
    // and not as an empty text.
    if (m > 0 || h == 0) text += (text.empty() ? "" : " ") + std::to_string(m) + (rus ? " мин" : " min");
    return text;
}

std::string ExpeditionText::TimeAway(const Place& place, const std::string& language) {
    return (PlayerData::Data::IsRussian(language) ? "Вне лагеря: <color=white>"
                                                  : "Time away: <color=white>") +
           Duration(place.Minutes(), language) + "</color>";
}

std::string ExpeditionText::Cartridges(const Place& place, int inMagazines, const std::string& language) {
    // One to three fights at 10 cartridges each give "10–30"; when both ends are equal, a single
    // number is shown.
    const int least = place.fightsMin * place.cartridges;
    const int most = place.fightsMax * place.cartridges;
    const std::string need =
        least == most ? std::to_string(most) : std::to_string(least) + "–" + std::to_string(most);
    // The colour is judged against the most the fights can take: with a need of 10–30, 20 loaded
    // cartridges are red and 30 are white. A place with no fights needs 0 and is white even with
    // empty magazines.
    const char* colour = inMagazines >= most ? "white" : "red";
    return (PlayerData::Data::IsRussian(language) ? "Патроны: " : "Cartridges: ") + std::string("<color=") +
           colour + ">" + need + "</color>" +
           (PlayerData::Data::IsRussian(language) ? " (в магазинах " : " (loaded ") +
           std::to_string(inMagazines) + ")";
}

// The minus sign is part of the text, so the health passed in is a positive amount; 0 gives "≈
// −0".
std::string ExpeditionText::Cost(int health) {
    return "≈ −" + std::to_string(health);
}

std::string ExpeditionText::ReportTitle(const Place& place, const ExpeditionReport& report,
                                        const std::string& language) {
    if (report.died)
        return PlayerData::Data::IsRussian(language) ? "Меня принесли в лагерь" : "Carried back to camp";
    return Name(place, language);
}

// `level` is the hero's level after the trip's experience was added. It is printed only when the
// report counts at least one level gained.
std::string ExpeditionText::ReportBody(const ExpeditionReport& report, int level,
                                       const std::string& language) {
    const bool rus = PlayerData::Data::IsRussian(language);
    std::vector<std::string> lines;
    lines.push_back((rus ? "Вне лагеря: " : "Time away: ") + Duration(report.minutes, language));
    std::vector<std::string> losses;
    // The index k means the same kind in hazardLoss and in Hazards::Kinds(), so the losses come in
    // the order of that table. Kinds that took nothing are left out.
    for (std::size_t k = 0; k < Hazards::kCount; ++k)
        if (report.hazardLoss[k] > 0)
            losses.push_back(std::string(rus ? Hazards::Kinds()[k].nameRus : Hazards::Kinds()[k].nameEng) +
                             kBeforeLoss + std::to_string(report.hazardLoss[k]));
    if (report.fightLoss > 0)
        losses.push_back((rus ? "бои" : "fights") + std::string(kBeforeLoss) +
                         std::to_string(report.fightLoss));
    // The total and the list in brackets come from the same numbers: radiation 5 and fights 7 read
    // "−12 (radiation −5, fights −7)". With no losses the line stays, as "−0" without brackets.
    lines.push_back((rus ? "Здоровье: <color=red>−" : "Health: <color=red>−") +
                    std::to_string(report.HealthLost()) + "</color>" +
                    (losses.empty() ? "" : " (" + Join(losses) + ")"));
    if (report.fights > 0) {
        std::string fights = (rus ? "Бои: " : "Fights: ") + std::to_string(report.fights);
        if (report.fightsUnarmed > 0)
            fights += (rus ? ", без патронов: <color=red>" : ", with no cartridges: <color=red>") +
                      std::to_string(report.fightsUnarmed) + "</color>";
        fights += (rus ? ", патронов: " : ", cartridges: ") + std::to_string(report.cartridges);
        lines.push_back(fights);
    }
    std::vector<std::string> wear;
    for (const auto& w : report.wear)
        wear.push_back(w.names + kBeforeLoss + std::to_string(w.lost));
    if (!wear.empty()) lines.push_back((rus ? "Износ: " : "Wear: ") + Join(wear));
    // A hero who died gets one line in place of the experience and the "Found nothing." line.
    if (report.died) {
        lines.push_back(rus ? "<color=red>Всё найденное потеряно.</color>"
                            : "<color=red>Everything found is lost.</color>");
    } else {
        std::string exp = (rus ? "Опыт: <color=lime>+" : "Experience: <color=lime>+") +
                          std::to_string(report.exp) + "</color>";
        // Several levels gained in one trip are told once, by the level reached.
        if (report.levels > 0) exp += (rus ? ", новый уровень " : ", new level ") + std::to_string(level);
        lines.push_back(exp);
        if (report.found.empty()) lines.push_back(rus ? "Ничего не нашёл." : "Found nothing.");
    }
    if (!report.leftBehind.empty())
        lines.push_back((rus ? "Не поместилось: " : "No room for: ") + LeftBehind(report));
    std::string text;
    for (const auto& l : lines)
        text += (text.empty() ? "" : "\n") + l;
    return text;
}

// Each piece is named on its own, so two of the same article left behind appear twice in the list.
std::string ExpeditionText::LeftBehind(const ExpeditionReport& report) {
    std::vector<std::string> names;
    for (const auto& f : report.leftBehind)
        names.push_back(f.names);
    return Join(names);
}
