/*
 * Constructor and destructor share one static Reset, which assigns a default-built record over the
 * global one.
 */
#include "tests/state/RecordGuard.h"

#include "inventory/Inventory.h"
#include "state/PlayerData.h"
#include "windows/Message.h"

RecordGuard::RecordGuard() {
    Reset();
}

RecordGuard::~RecordGuard() {
    Reset();
}

void RecordGuard::Reset() {
    PlayerData::data = PlayerData::Data{};
    Message::orderCounter = 50;
    Inventory::weight = 0;
}
