#include "state/PlayerData.h"

#include <algorithm>
#include <cstdint>

#include "sound/SoundManager.h"

PlayerData::Data PlayerData::data;

void PlayerData::Data::HealthControl(int d) {
    // Wide arithmetic: a huge change from a damaged template must clamp, not overflow.
    std::int64_t h = static_cast<std::int64_t>(health) + d;
    if (h >= 6 && h <= 14) SoundManager::PlaySound("hit_5");
    if (h <= 0) h = 0;
    if (h > maxHealth) h = maxHealth;
    health = static_cast<int>(h);
}

void PlayerData::Data::GetTime(int m) {
    for (int i = 0; i < m; ++i) {
        time.z += 1;
        if (time.z > 59) {
            time.y += 1;
            time.z = 0;
        }
        if (time.y > 23) {
            time.y = 0;
            time.x += 1;
        }
    }
}

std::string PlayerData::Data::ReturnTime() const {
    // A damaged save could hold any real; keep the conversion to whole numbers defined.
    auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1e9f, 1e9f)); };
    const int hour = whole(time.y);
    const int minute = whole(time.z);
    std::string text = hour <= 9 ? "0" : "";
    text += std::to_string(hour);
    text += minute > 9 ? ":" : ":0";
    text += std::to_string(minute);
    return text;
}

void PlayerData::Data::ReloadWeapon1(int) {}

void PlayerData::Data::Describe(engine::ClassDescription<Data>& d) {
    d.Field("health", &Data::health);
    d.Field("maxHealth", &Data::maxHealth);
    d.Field("energy", &Data::energy);
    d.Field("maxEnergy", &Data::maxEnergy);
    d.Field("hungry", &Data::hungry);
    d.Field("thirst", &Data::thirst);
    d.Field("weight", &Data::weight);
    d.Field("maxWeight", &Data::maxWeight);
    d.Field("rubles", &Data::rubles);
    d.Field("rads", &Data::rads);
    d.Field("flames", &Data::flames);
    d.Field("electro", &Data::electro);
    d.Field("chemistry", &Data::chemistry);
    d.Field("psi", &Data::psi);
    d.Field("def_rads", &Data::def_rads);
    d.Field("def_flames", &Data::def_flames);
    d.Field("def_electro", &Data::def_electro);
    d.Field("def_chemistry", &Data::def_chemistry);
    d.Field("def_psi", &Data::def_psi);
    d.Field("def_mut", &Data::def_mut);
    d.Field("def_armor", &Data::def_armor);
    d.Field("player_name", &Data::player_name);
    d.Field("player_avatar", &Data::player_avatar);
    d.Field("player_proff", &Data::player_proff);
    d.Field("player_proff_e", &Data::player_proff_e);
    d.Field("player_karma", &Data::player_karma);
    d.Field("time", &Data::time);
    d.Field("battles", &Data::battles);
    d.Field("deaths", &Data::deaths);
    d.Field("level", &Data::level);
    d.Field("exp", &Data::exp);
    d.Field("points", &Data::points);
    d.Field("traderRubles", &Data::traderRubles);
    d.Field("radioEnergy", &Data::radioEnergy);
}
