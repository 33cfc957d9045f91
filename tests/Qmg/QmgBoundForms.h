#pragma once
// The forms of the LZ bounds a test runs in turn: every one this processor can run.

#include "Qmg/QmgLzCoarseBounds.h"

#include <vector>

// Narrowest first; the narrow form always.
inline std::vector<QmgLzBoundForm> RunnableBoundForms()
{
    std::vector<QmgLzBoundForm> forms;
    for (const QmgLzBoundForm form : {QmgLzBoundForm::Narrow, QmgLzBoundForm::Avx2, QmgLzBoundForm::Avx512})
        if (form <= QmgLzWidestBoundForm())
            forms.push_back(form);
    return forms;
}
