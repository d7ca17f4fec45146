#pragma once
// The texts of the place and report windows, Russian for the language code "RUS", English otherwise.
#include <string>

#include "expeditions/ExpeditionReport.h"

struct Place;

class ExpeditionText {
public:
    static const std::string& Name(const Place& place, const std::string& language);
    // "3 ч 20 мин" / "3 h 20 min".
    static std::string Duration(int minutes, const std::string& language);
    // The time away and the cartridges the fights would take, against what the magazines hold.
    static std::string TimeAway(const Place& place, const std::string& language);
    static std::string Cartridges(const Place& place, int inMagazines, const std::string& language);
    // "≈ −12": a hazard's cost with what is worn.
    static std::string Cost(int health);
    static std::string ReportTitle(const Place& place, const ExpeditionReport& report,
                                   const std::string& language);
    // Time, health per hazard and fights, cartridges, wear, experience, what was left behind.
    static std::string ReportBody(const ExpeditionReport& report, int level, const std::string& language);
    // The one notice for what the bag could not take.
    static std::string LeftBehind(const ExpeditionReport& report);
};
