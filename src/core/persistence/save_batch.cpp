/*
 * Chains the open batches through m_outer, with openBatch as the innermost, and so relies on them
 * ending in reverse order.
 */
#include "core/persistence/save_batch.h"

#include "platform/preferences.h"

#include <utility>

namespace {

SaveBatch* openBatch = nullptr;

} // namespace

SaveBatch::SaveBatch() : m_outer(std::exchange(openBatch, this)) {}

SaveBatch::~SaveBatch() {
    // Has to come before Save, so that a due save passes to the outer batch, or is made now when
    // there is none.
    openBatch = m_outer;
    if (m_isSaveDue)
        Save();
}

void SaveBatch::Save() {
    if (openBatch)
        openBatch->m_isSaveDue = true;
    else
        Platform::GetPreferences().Save();
}
