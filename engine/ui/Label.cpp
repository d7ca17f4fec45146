/*
 * Stores a label's settings and gives the label a fresh revision when one that affects its text
 * layout or colour really changes. The setters here pass through Change, which compares and
 * stores, and then Touch, which takes the next number from one counter shared by all labels.
 */
#include "engine/ui/Label.h"

#include <atomic>

#include "engine/core/ClassRegistry.h"

namespace engine {

namespace {
const ClassRegistrar<Label> registrar("Label");

std::uint64_t NextRevision() {
    // Atomic, so labels made or changed on different threads still draw different numbers. The
    // first number handed out is 1.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

template <class V>
bool Change(V& field, V value) {
    // Equality is exact: even the smallest difference in a font size counts as a change.
    if (field == value) return false;
    field = std::move(value);
    return true;
}
}  // namespace

Label::Label() : revision_(NextRevision()) {}

void Label::Touch() {
    revision_ = NextRevision();
}

void Label::SetText(std::string text) {
    if (Change(text_, std::move(text))) Touch();
}

void Label::SetFontSize(float size) {
    if (Change(fontSize_, size)) Touch();
}

void Label::SetColor(Color color) {
    if (Change(color_, color)) Touch();
}

void Label::SetAlignment(Alignment alignment) {
    if (Change(alignment_, alignment)) Touch();
}

void Label::SetWrap(bool wrap) {
    if (Change(wrap_, wrap)) Touch();
}

void Label::Describe(ClassDescription<Label>& d) {
    d.Field("text", &Label::text_);
    d.Field("fontSize", &Label::fontSize_);
    d.Field("color", &Label::color_);
    d.Field("alignment", &Label::alignment_);
    d.Field("wrap", &Label::wrap_);
    d.Field("visible", &Label::visible_);
    d.Field("backing", &Label::backing_);
}

}  // namespace engine
