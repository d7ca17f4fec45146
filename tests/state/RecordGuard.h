#pragma once
// Puts the game's globals back to a fresh start when made and when dropped: the player record, the
// windows' stacking order and the carried weight. Hold it as a fixture's member declared after the
// engine, so the record lets go of the scene's objects while the engine still has them, and no test
// sees what the one before it left.
class RecordGuard {
public:
    RecordGuard();
    ~RecordGuard();
    RecordGuard(const RecordGuard&) = delete;
    RecordGuard& operator=(const RecordGuard&) = delete;

    static void Reset();
};
