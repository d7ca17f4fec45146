/*
 * Starts the service's dependency check and returns without waiting for it. The rest runs later in
 * a continuation on the main thread, which captures the label but not this component, so it does
 * not need the component to be alive.
 */
#include "screens/AnalyticsInit.h"

#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/services/Analytics.h"

namespace {
const engine::ClassRegistrar<AnalyticsInit> registrar("AnalyticsInit");
}

void AnalyticsInit::OnStart() {
    engine::Analytics& analytics = engine::Analytics::Shared();
    // The label is held by reference: the screen may be gone by the time the check finishes.
    analytics.ContinueOnMainThread(analytics.CheckDependenciesAsync(),
                                   [label = text](engine::DependencyStatus) {
                                       engine::Analytics& service = engine::Analytics::DefaultInstance();
                                       service.SetCollectionEnabled(true);
                                       // An empty label only skips the text, as collection is
                                       // already on by then.
                                       if (label)
                                           label->SetText(std::string(engine::Analytics::kEventLevelStart) +
                                                          engine::Analytics::kEventAppOpen);
                                   });
}

void AnalyticsInit::Describe(engine::ClassDescription<AnalyticsInit>& d) {
    d.Field("text", &AnalyticsInit::text);
}
