/*
 * Lets a scene control open the yes/no window without code of its own. Ask picks the texts by the
 * current language and hands ConfirmMessage an answer that holds its own copy of the `onYes`
 * bindings.
 */
#include "windows/ConfirmAction.h"

#include "engine/core/ClassRegistry.h"
#include "state/PlayerData.h"
#include "windows/ConfirmMessage.h"

namespace {
const engine::ClassRegistrar<ConfirmAction> registrar("ConfirmAction");
}

void ConfirmAction::Ask() {
    const bool russian = PlayerData::data.IsRussian();
    // The bindings are copied into the answer: it may come after this component's scene has changed.
    ConfirmMessage::Ask(GetEngine(), russian ? titleRus : titleEng, russian ? textRus : textEng,
                        [bindings = onYes] {
                            // The bindings run in the order the scene lists them, and an empty
                            // list makes "yes" just close the window.
                            for (const auto& binding : bindings)
                                binding.Invoke();
                        });
}

void ConfirmAction::Describe(engine::ClassDescription<ConfirmAction>& d) {
    d.Field("titleRus", &ConfirmAction::titleRus);
    d.Field("titleEng", &ConfirmAction::titleEng);
    d.Field("textRus", &ConfirmAction::textRus);
    d.Field("textEng", &ConfirmAction::textEng);
    d.Field("onYes", &ConfirmAction::onYes);
    d.Operation("Ask", &ConfirmAction::Ask);
}
