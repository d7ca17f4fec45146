#pragma once
// A component that shows the hero's record on screen (the top bar). The record refers to its view by
// this class, so it needs no screen's header; a scene still binds only an object that carries one.
#include "engine/core/Component.h"

class RecordView : public engine::Component {};
