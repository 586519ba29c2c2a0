#pragma once

#include "rules/model/Element.h"

namespace tg
{

/// A copy made by a power: what granted it, and the card or Monument step that was copied.
struct CloneLink
{
    bool operator==(const CloneLink&) const = default;

    Element SourceElement = Element::Undefined;
    int SourceID = 0;
    Element ClonedElement = Element::Undefined;
    int ClonedID = 0;
};

} // namespace tg
