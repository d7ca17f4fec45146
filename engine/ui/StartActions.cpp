/*
 * Runs the bindings in onStart from a copy of the list, so a call may destroy this component
 * without cutting the others short.
 */
#include "engine/ui/StartActions.h"

#include "engine/core/ClassRegistry.h"
#include "engine/ui/ListenerList.h"

namespace engine {

namespace {
const ClassRegistrar<StartActions> registrar("StartActions");
}

void StartActions::OnStart() {
    ListenerList<>::InvokeAll(onStart, {});
}

void StartActions::Describe(ClassDescription<StartActions>& d) {
    d.Field("onStart", &StartActions::onStart);
}

}  // namespace engine
